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
  // Takes ownership of it; a null iterator is an empty range.
  explicit XqIterRange(XqSystem::XqIterBase<T>* it) : m_it(it) {}

  struct Sentinel {};
  // Over a plain pointer sequence the cursor steps by itself and hands the
  // distance it went back to the iterator when the loop ends, so the range
  // is left as the iterator's own steps would have left it.
  class Cursor {
   public:
    explicit Cursor(XqSystem::XqIterBase<T>* it) : m_it(it) {
      m_direct = m_it && m_it->GetPointerSequence(m_sequence);
      m_start = m_sequence.offset;
    }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    ~Cursor() {
      if (m_direct && m_sequence.offset != m_start) m_it->Forward(m_sequence.offset - m_start);
    }
    T& operator*() const {
      if (!m_direct) return m_it->Current();
      const unsigned i = m_sequence.offset;
      return *(m_sequence.vector ? (*m_sequence.vector)[i] : m_sequence.array[i]);
    }
    Cursor& operator++() {
      if (m_direct)
        ++m_sequence.offset;
      else
        m_it->Increment();
      return *this;
    }
    bool operator!=(Sentinel) const {
      if (!m_direct) return m_it && m_it->IsValid();
      const unsigned i = m_sequence.offset;
      return m_sequence.vector ? i < m_sequence.vector->size() : i < m_sequence.count;
    }

   private:
    XqSystem::XqIterBase<T>* m_it;
    XqSystem::XqPointerSequence<T> m_sequence;
    unsigned m_start = 0;
    bool m_direct = false;
  };

  Cursor begin() const { return Cursor(m_it.get()); }
  Sentinel end() const { return {}; }

  // Stepwise use, for walks that hold several ranges open at once (an
  // explicit depth-first stack, two lists read in step).
  bool Empty() const { return !(m_it && m_it->IsValid()); }
  T& Front() const { return m_it->Current(); }
  void PopFront() { m_it->Increment(); }

 private:
  std::unique_ptr<XqSystem::XqIterBase<T>> m_it;
};

// Any heap iterator as a range (takes ownership).
template <class T>
XqIterRange<T> XqRangeOf(XqSystem::XqIterBase<T>* it) {
  return XqIterRange<T>(it);
}

inline XqIterRange<XqAtomBase> XqAtomsOf(const XqMolBase& mol) {
  return XqIterRange<XqAtomBase>(mol.GetAtoms());
}
inline XqIterRange<XqBondBase> XqBondsOf(const XqMolBase& mol) {
  return XqIterRange<XqBondBase>(mol.GetBonds());
}
// The atoms or bonds the predicate accepts, in the same order.
inline XqIterRange<XqAtomBase> XqAtomsOf(const XqMolBase& mol, const XqAtomPred& pred) {
  return XqIterRange<XqAtomBase>(mol.GetAtoms(pred));
}
inline XqIterRange<XqBondBase> XqBondsOf(const XqMolBase& mol, const XqBondPred& pred) {
  return XqIterRange<XqBondBase>(mol.GetBonds(pred));
}
inline XqIterRange<XqAtomBase> XqNbrsOf(const XqAtomBase& atom) {
  return XqIterRange<XqAtomBase>(atom.GetAtoms());
}
inline XqIterRange<XqBondBase> XqBondsOf(const XqAtomBase& atom) {
  return XqIterRange<XqBondBase>(atom.GetBonds());
}
// The conformers of a multi-conformer molecule (XqMCMolBase or a handle).
template <class MCMol>
auto XqConfsOf(const MCMol& mol) {
  return XqRangeOf(mol.GetConfs());
}

// The first element of a range, or null when it is empty.
template <class T>
T* XqFirst(const XqIterRange<T>& range) {
  for (T& element : range) return &element;
  return nullptr;
}

}  // namespace XqChem

#endif  // XQCHEM_XQMOLRANGE_H
