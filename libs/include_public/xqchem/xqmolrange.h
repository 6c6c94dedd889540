// Range-for adaptors over the molecule interface's atoms, bonds and
// neighbours, the one way our code loops over them:
//   for (XqAtomBase& a : XqAtomsOf(mol)) ...
// Where the molecule or atom hands out its plain pointer sequence, the range
// steps that sequence itself and no iterator object is made; otherwise it
// walks the interface's heap iterator.
#ifndef XQCHEM_XQMOLRANGE_H
#define XQCHEM_XQMOLRANGE_H

#include <type_traits>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqChem {

template <class T>
class XqIterRange {
  // How the range walks: through the heap iterator; along a vector of
  // element pointers whose size is read at each step; along an array of
  // element pointers read through its owner's pointer (the count fixed at
  // the start); or, for atom ranges, along such an array of an atom's bonds,
  // each giving its far end.
  enum class Walk : unsigned char { Iterator, Vector, Array, Nbrs };
  static constexpr bool kNbrWalk = std::is_same_v<T, XqAtomBase>;

  // What the walk reads; the iterator is owned.
  union Source {
    XqSystem::XqIterBase<T>* it;
    const std::vector<T*>* vector;
    T* const* const* arrayAt;
    XqBondBase* const* const* bondsAt;
  };

 public:
  // Takes ownership of it; a null iterator is an empty range.
  explicit XqIterRange(XqSystem::XqIterBase<T>* it) { m_source.it = it; }
  // Straight along a pointer sequence that its container keeps (not owned):
  // a vector, or an array named by its owner's pointer (XqSteppable; any
  // other sequence makes an empty range).
  explicit XqIterRange(const XqSystem::XqPointerSequence<T>& elements)
      : m_count(elements.count), m_offset(elements.offset) {
    if (elements.vector) {
      m_walk = Walk::Vector;
      m_source.vector = elements.vector;
    } else if (elements.arrayAt) {
      m_walk = Walk::Array;
      m_source.arrayAt = elements.arrayAt;
    } else {
      m_source.it = nullptr;
    }
  }
  // The far ends of the bonds of centre, along centre's bond array (named by
  // its owner's pointer, bonds.arrayAt).
  XqIterRange(const XqAtomBase& centre,
              const XqSystem::XqPointerSequence<XqBondBase>& bonds) requires kNbrWalk
      : m_centre(&centre),
        m_count(bonds.count),
        m_offset(bonds.offset),
        m_walk(Walk::Nbrs) {
    m_source.bondsAt = bonds.arrayAt;
  }
  XqIterRange(XqIterRange&& other) noexcept
      : m_source(other.m_source),
        m_centre(other.m_centre),
        m_count(other.m_count),
        m_offset(other.m_offset),
        m_walk(other.m_walk) {
    other.m_walk = Walk::Iterator;
    other.m_source.it = nullptr;
  }
  XqIterRange& operator=(XqIterRange&& other) noexcept {
    if (this != &other) {
      Release();
      m_source = other.m_source;
      m_centre = other.m_centre;
      m_count = other.m_count;
      m_offset = other.m_offset;
      m_walk = other.m_walk;
      other.m_walk = Walk::Iterator;
      other.m_source.it = nullptr;
    }
    return *this;
  }
  XqIterRange(const XqIterRange&) = delete;
  XqIterRange& operator=(const XqIterRange&) = delete;
  ~XqIterRange() { Release(); }

  struct Sentinel {};
  // A loop's cursor steps its own copy of the position (along a pointer
  // sequence where the iterator is one, too) and hands the distance it went
  // back to the range when the loop ends, so the range is left as the
  // iterator's own steps would have left it.
  class Cursor {
   public:
    [[gnu::always_inline]] explicit Cursor(const XqIterRange& range)
        : m_range(&range),
          m_source(range.m_source),
          m_centre(range.m_centre),
          m_count(range.m_count),
          m_offset(range.m_offset),
          m_start(range.m_offset),
          m_walk(range.m_walk) {
      if (m_walk == Walk::Iterator) FromIterator();
    }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    [[gnu::always_inline]] ~Cursor() {
      if (m_walk == Walk::Iterator || m_offset == m_start) return;
      if (m_fromIterator) m_range->m_source.it->Forward(m_offset - m_start);
      else m_range->m_offset += m_offset - m_start;
    }
    [[gnu::always_inline]] T& operator*() const {
      if (m_walk == Walk::Array) return *(*m_source.arrayAt)[m_offset];
      if (m_walk == Walk::Vector) return *(*m_source.vector)[m_offset];
      if constexpr (kNbrWalk)
        if (m_walk == Walk::Nbrs) return *(*m_source.bondsAt)[m_offset]->GetNbr(m_centre);
      return m_source.it->Current();
    }
    [[gnu::always_inline]] Cursor& operator++() {
      if (m_walk == Walk::Iterator) m_source.it->Increment();
      else ++m_offset;
      return *this;
    }
    [[gnu::always_inline]] bool operator!=(Sentinel) const {
      if (m_walk == Walk::Vector) return m_offset < m_source.vector->size();
      if (m_walk != Walk::Iterator) return m_offset < m_count;
      return m_source.it && m_source.it->IsValid();
    }

   private:
    // Over an iterator that is a plain pointer sequence the cursor steps the
    // sequence (an array through the cursor's own copy of its pointer).
    void FromIterator() {
      XqSystem::XqPointerSequence<T> sequence;
      if (!m_source.it || !m_source.it->GetPointerSequence(sequence)) return;
      m_fromIterator = true;
      m_count = sequence.count;
      m_offset = m_start = sequence.offset;
      if (sequence.vector) {
        m_walk = Walk::Vector;
        m_source.vector = sequence.vector;
      } else {
        m_walk = Walk::Array;
        m_array = sequence.array;
        m_source.arrayAt = sequence.arrayAt ? sequence.arrayAt : &m_array;
      }
    }

    const XqIterRange* m_range;
    Source m_source;
    const XqAtomBase* m_centre;
    T* const* m_array = nullptr;
    unsigned m_count;
    unsigned m_offset;
    unsigned m_start;
    Walk m_walk;
    bool m_fromIterator = false;
  };

  [[gnu::always_inline]] Cursor begin() const { return Cursor(*this); }
  Sentinel end() const { return {}; }

  // Stepwise use, for walks that hold several ranges open at once (an
  // explicit depth-first stack, two lists read in step).
  [[gnu::always_inline]] bool Empty() const {
    if (m_walk == Walk::Vector) return m_offset >= m_source.vector->size();
    if (m_walk != Walk::Iterator) return m_offset >= m_count;
    return !(m_source.it && m_source.it->IsValid());
  }
  [[gnu::always_inline]] T& Front() const {
    if (m_walk == Walk::Array) return *(*m_source.arrayAt)[m_offset];
    if (m_walk == Walk::Vector) return *(*m_source.vector)[m_offset];
    if constexpr (kNbrWalk)
      if (m_walk == Walk::Nbrs) return *(*m_source.bondsAt)[m_offset]->GetNbr(m_centre);
    return m_source.it->Current();
  }
  [[gnu::always_inline]] void PopFront() {
    if (m_walk == Walk::Iterator) m_source.it->Increment();
    else ++m_offset;
  }

 private:
  void Release() {
    if (m_walk == Walk::Iterator) delete m_source.it;
  }

  Source m_source;
  const XqAtomBase* m_centre = nullptr;
  unsigned m_count = 0;
  // The position of a walk along a sequence; a loop's cursor moves it on by
  // the distance it went.
  mutable unsigned m_offset = 0;
  Walk m_walk = Walk::Iterator;
};

// True for a sequence a range can step by itself: a vector, or an array
// named by its owner's pointer.
template <class T>
bool XqSteppable(const XqSystem::XqPointerSequence<T>& sequence) {
  return sequence.vector || sequence.arrayAt;
}

// Any heap iterator as a range (takes ownership).
template <class T>
XqIterRange<T> XqRangeOf(XqSystem::XqIterBase<T>* it) {
  return XqIterRange<T>(it);
}

[[gnu::always_inline]] inline XqIterRange<XqAtomBase> XqAtomsOf(const XqMolBase& mol) {
  XqSystem::XqPointerSequence<XqAtomBase> atoms;
  if (mol.GetAtomSequence(atoms) && XqSteppable(atoms)) return XqIterRange<XqAtomBase>(atoms);
  return XqIterRange<XqAtomBase>(mol.GetAtoms());
}
[[gnu::always_inline]] inline XqIterRange<XqBondBase> XqBondsOf(const XqMolBase& mol) {
  XqSystem::XqPointerSequence<XqBondBase> bonds;
  if (mol.GetBondSequence(bonds) && XqSteppable(bonds)) return XqIterRange<XqBondBase>(bonds);
  return XqIterRange<XqBondBase>(mol.GetBonds());
}
// The atoms or bonds the predicate accepts, in the same order.
inline XqIterRange<XqAtomBase> XqAtomsOf(const XqMolBase& mol, const XqAtomPred& pred) {
  return XqIterRange<XqAtomBase>(mol.GetAtoms(pred));
}
inline XqIterRange<XqBondBase> XqBondsOf(const XqMolBase& mol, const XqBondPred& pred) {
  return XqIterRange<XqBondBase>(mol.GetBonds(pred));
}
[[gnu::always_inline]] inline XqIterRange<XqAtomBase> XqNbrsOf(const XqAtomBase& atom) {
  XqSystem::XqPointerSequence<XqBondBase> bonds;
  if (atom.GetBondSequence(bonds) && bonds.arrayAt && !bonds.vector)
    return XqIterRange<XqAtomBase>(atom, bonds);
  return XqIterRange<XqAtomBase>(atom.GetAtoms());
}
[[gnu::always_inline]] inline XqIterRange<XqBondBase> XqBondsOf(const XqAtomBase& atom) {
  XqSystem::XqPointerSequence<XqBondBase> bonds;
  if (atom.GetBondSequence(bonds) && XqSteppable(bonds)) return XqIterRange<XqBondBase>(bonds);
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
