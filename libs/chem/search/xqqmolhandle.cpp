// The query molecule factory and the handle that owns one query molecule.
#include "xqchem/xqqmolhandle.h"

#include "xqchem/xqqmol.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// Only the query molecule is known; anything else warns and gets it too.
void CheckQMolType(unsigned type) {
  if (type != XqQMolImplType::Query)
    XqSystem::XqGlobalErrorHandler.Warning("nonexistent XqQMolBase type requested");
}

// Class-level copy: a query molecule with its expressions.
XqQMolBase* QueryCopy(const XqQMolBase& mol) { return mol.CreateQueryCopy(); }

}  // namespace

XqQMolBase* XqCreateQMolBase(unsigned type) {
  CheckQMolType(type);
  return new XqGraphQMol();
}

XqQMolBase* XqCreateQMolBase(const XqQMolBase& source, unsigned type) {
  CheckQMolType(type);
  return new XqGraphQMol(source);
}

XqQMolBase* XqCreateQMolBase(const XqMolBase& source, unsigned type) {
  CheckQMolType(type);
  return new XqGraphQMol(source);
}

XqQMol::XqQMol(unsigned type) : m_mol(XqCreateQMolBase(type)) {}
XqQMol::XqQMol(const XqQMol& other) : m_mol(QueryCopy(*other.m_mol)) {}
XqQMol::XqQMol(const XqQMolBase& mol) : m_mol(QueryCopy(mol)) {}
XqQMol::XqQMol(const XqQMol& other, unsigned type)
    : m_mol(XqCreateQMolBase(*other.m_mol, type)) {}
XqQMol::XqQMol(const XqGraphMol& other, unsigned type) : m_mol(XqCreateQMolBase(*other, type)) {}
XqQMol::XqQMol(const XqQMolBase& mol, unsigned type) : m_mol(XqCreateQMolBase(mol, type)) {}
XqQMol::XqQMol(const XqMolBase& mol, unsigned type) : m_mol(XqCreateQMolBase(mol, type)) {}
XqQMol::~XqQMol() { delete m_mol; }

XqQMol& XqQMol::operator=(const XqQMol& other) {
  if (this == &other || m_mol == other.m_mol) return *this;
  XqQMolBase* copy = QueryCopy(*other.m_mol);
  delete m_mol;
  m_mol = copy;
  return *this;
}

XqQMol& XqQMol::operator=(const XqQMolBase& mol) {
  if (&mol == m_mol) return *this;
  XqQMolBase* copy = QueryCopy(mol);
  delete m_mol;
  m_mol = copy;
  return *this;
}

// Other families are copied into the held query molecule (graph only, no
// expressions); the molecule object stays.
XqQMol& XqQMol::operator=(const XqGraphMol& other) { return *this = *other; }
XqQMol& XqQMol::operator=(const XqMol& other) {
  return *this = static_cast<const XqMolBase&>(*other);
}

XqQMol& XqQMol::operator=(const XqMolBase& mol) {
  if (&mol != m_mol) m_mol->Copy(mol);
  return *this;
}

// XqGraphMol assignments from query molecules live beside the query handle,
// whose definition they need.
XqGraphMol& XqGraphMol::operator=(const XqQMol& other) {
  if (static_cast<const XqMolBase*>(other.Get()) != m_mol) m_mol->Copy(*other.Get());
  return *this;
}

XqGraphMol& XqGraphMol::operator=(const XqQMolBase& mol) {
  if (static_cast<const XqMolBase*>(&mol) != m_mol) m_mol->Copy(mol);
  return *this;
}

}  // namespace XqChem
