// Molecule factories by implementation type and the value handles that own
// one molecule each.
#ifndef XQCHEM_XQMOLHANDLE_H
#define XQCHEM_XQMOLHANDLE_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"

namespace XqChem {

// Implementation types of the factories.
namespace XqMolImplType {
enum : unsigned { Graph = 1, Packed = 2, Compact = 3 };
}
namespace XqMCMolImplType {
enum : unsigned { MultiConf = 1, PackedMultiConf = 4 };
}

// A new molecule of the type (unknown types warn and give a graph molecule).
XqMolBase* XqCreateMolBase(unsigned type);
XqMolBase* XqCreateMolBase(const XqMolBase& source, unsigned type);
XqMCMolBase* XqCreateMCMolBase(unsigned type);
XqMCMolBase* XqCreateMCMolBase(const XqMCMolBase& source, unsigned type);
XqMCMolBase* XqCreateMCMolBase(const XqMolBase& source, unsigned type);
XqMCMolBase* XqCreateMCMolBase(const XqSystem::XqBase& source, unsigned type);

class XqMol;
class XqQMol;
class XqQMolBase;

// Owns one molecule behind the molecule interface.
class XqGraphMol {
 public:
  explicit XqGraphMol(unsigned type = XqMolImplType::Graph);
  XqGraphMol(const XqGraphMol& other);
  explicit XqGraphMol(const XqMolBase& mol);
  XqGraphMol(const XqGraphMol& other, unsigned type);
  XqGraphMol(const XqMol& other, unsigned type);
  XqGraphMol(const XqMolBase& mol, unsigned type);
  XqGraphMol(const XqMCMolBase& mol, unsigned type);
  ~XqGraphMol();

  XqGraphMol& operator=(const XqGraphMol& other);
  XqGraphMol& operator=(const XqMolBase& mol);
  XqGraphMol& operator=(const XqMol& other);
  XqGraphMol& operator=(const XqMCMolBase& mol);
  // A query molecule is copied into the molecule already held (its class stays).
  XqGraphMol& operator=(const XqQMol& other);
  XqGraphMol& operator=(const XqQMolBase& mol);

  XqMolBase& operator*() { return *m_mol; }
  const XqMolBase& operator*() const { return *m_mol; }
  XqMolBase* operator->() { return m_mol; }
  const XqMolBase* operator->() const { return m_mol; }
  operator XqMolBase&() { return *m_mol; }
  operator const XqMolBase&() const { return *m_mol; }
  XqMolBase* Get() const { return m_mol; }

 private:
  XqMolBase* m_mol;
};

// Owns one multi-conformer molecule.
class XqMol {
 public:
  explicit XqMol(unsigned type = XqMCMolImplType::MultiConf);
  XqMol(const XqMol& other);
  explicit XqMol(const XqMCMolBase& mol);
  XqMol(const XqMol& other, unsigned type);
  XqMol(const XqGraphMol& other, unsigned type);
  XqMol(const XqMCMolBase& mol, unsigned type);
  XqMol(const XqMolBase& mol, unsigned type);
  // Created by type, then carrying a copy of the object's generic data.
  XqMol(unsigned type, const XqSystem::XqBase& data);
  ~XqMol();

  XqMol& operator=(const XqMol& other);
  XqMol& operator=(const XqMCMolBase& mol);
  XqMol& operator=(const XqGraphMol& other);
  XqMol& operator=(const XqMolBase& mol);

  XqMCMolBase& operator*() { return *m_mol; }
  const XqMCMolBase& operator*() const { return *m_mol; }
  XqMCMolBase* operator->() { return m_mol; }
  const XqMCMolBase* operator->() const { return m_mol; }
  operator XqMCMolBase&() { return *m_mol; }
  operator const XqMCMolBase&() const { return *m_mol; }
  XqMCMolBase* Get() const { return m_mol; }

 private:
  XqMCMolBase* m_mol;
};

// Room to provide for n entries: n + 32 below 64, else n + n/2.
unsigned XqGrowCapacity(unsigned n);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLHANDLE_H
