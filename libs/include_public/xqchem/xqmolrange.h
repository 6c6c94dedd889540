// Range-for adaptors over the molecule interface's heap iterators, the one
// way our code loops over atoms, bonds and neighbours:
//   for (XqAtomBase& a : XqAtomsOf(mol)) ...
#ifndef XQCHEM_XQMOLRANGE_H
#define XQCHEM_XQMOLRANGE_H

#include <memory>

#include "xqchem/xqmolbase.h"

namespace XqChem {

template <class T>
class XqIterRange {
 public:
  explicit XqIterRange(XqSystem::XqIterBase<T>* it) : m_it(it) {}

  struct Sentinel {};
  class Cursor {
   public:
    explicit Cursor(XqSystem::XqIterBase<T>* it) : m_it(it) {}
    T& operator*() const { return m_it->Current(); }
    Cursor& operator++() {
      m_it->Increment();
      return *this;
    }
    bool operator!=(Sentinel) const { return m_it->IsValid(); }

   private:
    XqSystem::XqIterBase<T>* m_it;
  };

  Cursor begin() const { return Cursor(m_it.get()); }
  Sentinel end() const { return {}; }

 private:
  std::unique_ptr<XqSystem::XqIterBase<T>> m_it;
};

inline XqIterRange<XqAtomBase> XqAtomsOf(const XqMolBase& mol) {
  return XqIterRange<XqAtomBase>(mol.GetAtoms());
}
inline XqIterRange<XqBondBase> XqBondsOf(const XqMolBase& mol) {
  return XqIterRange<XqBondBase>(mol.GetBonds());
}
inline XqIterRange<XqAtomBase> XqNbrsOf(const XqAtomBase& atom) {
  return XqIterRange<XqAtomBase>(atom.GetAtoms());
}
inline XqIterRange<XqBondBase> XqBondsOf(const XqAtomBase& atom) {
  return XqIterRange<XqBondBase>(atom.GetBonds());
}

}  // namespace XqChem

#endif  // XQCHEM_XQMOLRANGE_H
