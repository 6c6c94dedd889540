// Value handles that own one molecule.
#include "xqchem/xqmolhandle.h"

namespace XqChem {

namespace {

// Generic-data level copy: a molecule of the same concrete class.
XqMolBase* SameClassCopy(const XqMolBase& mol) {
  // The cast to XqBase picks the const CreateCopy, which keeps the concrete class, instead of the
  // molecule-level overload used by MoleculeCopy.
  return static_cast<XqMolBase*>(static_cast<const XqSystem::XqBase&>(mol).CreateCopy());
}

// Molecule-level copy: multi-conformer molecules flatten into a graph.
XqMolBase* MoleculeCopy(const XqMolBase& mol) { return const_cast<XqMolBase&>(mol).CreateCopy(); }

// Class-level copy of a multi-conformer molecule, conformers included.
XqMCMolBase* ConfsCopy(const XqMCMolBase& mol) { return mol.CreateCopy(); }

}  // namespace

// ---- XqGraphMol ----

XqGraphMol::XqGraphMol(unsigned type) : m_mol(XqCreateMolBase(type)) {}
// Copying a handle copies the molecule, so two handles do not share one. The class of the source
// is kept here, while construction from a bare molecule may flatten it.
XqGraphMol::XqGraphMol(const XqGraphMol& other) : m_mol(SameClassCopy(*other.m_mol)) {}
XqGraphMol::XqGraphMol(const XqMolBase& mol) : m_mol(MoleculeCopy(mol)) {}
XqGraphMol::XqGraphMol(const XqGraphMol& other, unsigned type)
    : m_mol(XqCreateMolBase(*other.m_mol, type)) {}
XqGraphMol::XqGraphMol(const XqMol& other, unsigned type) : m_mol(XqCreateMolBase(*other, type)) {}
XqGraphMol::XqGraphMol(const XqMolBase& mol, unsigned type) : m_mol(XqCreateMolBase(mol, type)) {}
XqGraphMol::XqGraphMol(const XqMCMolBase& mol, unsigned type)
    : m_mol(XqCreateMolBase(mol, type)) {}
// The handle is the sole owner; pointers obtained from it end with it.
XqGraphMol::~XqGraphMol() { delete m_mol; }

// Replaces the molecule object, so the class may change and pointers into the old molecule become
// invalid.
XqGraphMol& XqGraphMol::operator=(const XqGraphMol& other) {
  if (this == &other || m_mol == other.m_mol) return *this;
  // The copy is made before the old molecule is deleted. If copying throws, the handle still holds
  // its old content.
  XqMolBase* copy = SameClassCopy(*other.m_mol);
  delete m_mol;
  m_mol = copy;
  return *this;
}

XqGraphMol& XqGraphMol::operator=(const XqMolBase& mol) {
  if (&mol == m_mol) return *this;
  XqMolBase* copy = MoleculeCopy(mol);
  delete m_mol;
  m_mol = copy;
  return *this;
}

XqGraphMol& XqGraphMol::operator=(const XqMol& other) {
  // Fills the existing molecule instead of replacing it, so its implementation class and its
  // address stay the same. The test avoids copying a molecule onto itself.
  if (other.Get() != m_mol) m_mol->Copy(*other);
  return *this;
}

XqGraphMol& XqGraphMol::operator=(const XqMCMolBase& mol) {
  if (&mol != m_mol) m_mol->Copy(mol);
  return *this;
}

// ---- XqMol ----

XqMol::XqMol(unsigned type) : m_mol(XqCreateMCMolBase(type)) {}
// Goes through ConfsCopy, so all conformers come along. The constructors with a type argument
// convert to the requested implementation instead.
XqMol::XqMol(const XqMol& other) : m_mol(ConfsCopy(*other.m_mol)) {}
XqMol::XqMol(const XqMCMolBase& mol) : m_mol(ConfsCopy(mol)) {}
XqMol::XqMol(const XqMol& other, unsigned type) : m_mol(XqCreateMCMolBase(*other.m_mol, type)) {}
XqMol::XqMol(const XqGraphMol& other, unsigned type)
    : m_mol(XqCreateMCMolBase(*other, type)) {}
XqMol::XqMol(const XqMCMolBase& mol, unsigned type) : m_mol(XqCreateMCMolBase(mol, type)) {}
XqMol::XqMol(const XqMolBase& mol, unsigned type) : m_mol(XqCreateMCMolBase(mol, type)) {}
XqMol::XqMol(unsigned type, const XqSystem::XqBase& data) : m_mol(XqCreateMCMolBase(type)) {
  // Only the generic data is assigned, through the base class operator; the new molecule receives
  // no atoms or conformers from it.
  static_cast<XqSystem::XqBase&>(*m_mol) = data;
}
XqMol::~XqMol() { delete m_mol; }

XqMol& XqMol::operator=(const XqMol& other) {
  if (this == &other || m_mol == other.m_mol) return *this;
  XqMCMolBase* copy = ConfsCopy(*other.m_mol);
  delete m_mol;
  m_mol = copy;
  return *this;
}

XqMol& XqMol::operator=(const XqMCMolBase& mol) {
  if (&mol == m_mol) return *this;
  // As in XqGraphMol, copying precedes deletion, which also covers a source that depends on the
  // molecule about to be freed.
  XqMCMolBase* copy = ConfsCopy(mol);
  delete m_mol;
  m_mol = copy;
  return *this;
}

XqMol& XqMol::operator=(const XqGraphMol& other) {
  if (other.Get() != m_mol) m_mol->Copy(*other);
  return *this;
}

XqMol& XqMol::operator=(const XqMolBase& mol) {
  // Converts into the existing object, so the implementation chosen at construction survives the
  // assignment.
  if (&mol != m_mol) m_mol->Copy(mol);
  return *this;
}

}  // namespace XqChem
