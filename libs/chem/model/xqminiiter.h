// Iterators of the compact molecule: packed arrays, pointer lists that skip
// deleted entries, and the bond chain of one atom.
#ifndef XQCHEM_MODEL_XQMINIITER_H
#define XQCHEM_MODEL_XQMINIITER_H

#include <type_traits>
#include <vector>

#include "xqchem/xqminimol.h"
#include "xqsystem/xqiterbase.h"
#include "xqsystem/xqmempool.h"

namespace XqChem {

// Over a packed array of atoms or bonds.
template <class Base, class Elem>
class XqCompressedIter : public XqSystem::XqOffsetIterBase<Base> {
  using XqSystem::XqOffsetIterBase<Base>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqCompressedIter)
  explicit XqCompressedIter(std::vector<Elem>* v, unsigned offset = 0)
      : XqSystem::XqOffsetIterBase<Base>(offset), m_vec(v) {}
  // The copy shares the array and keeps the position; the iterator borrows the vector and never
  // frees it.
  XqCompressedIter* Copy() const override { return new XqCompressedIter(m_vec, m_offset); }
  XqCompressedIter& ForwardToEnd() override {
    // An empty array gives 0 - 1, which wraps to the largest unsigned value, so IsValid then
    // reports false.
    m_offset = unsigned(m_vec->size()) - 1;
    return *this;
  }
  // There is no bounds check here: the caller tests IsValid first.
  Base& Current() override { return (*m_vec)[m_offset]; }
  Base* CurrentPtr() override { return &(*m_vec)[m_offset]; }
  bool IsValid() const override { return m_vec && m_offset < m_vec->size(); }

 private:
  std::vector<Elem>* m_vec;
};

// Over a list of pointers, skipping deleted atoms or bonds.
template <class Base, class Elem>
class XqUnCompressedIter : public XqSystem::XqOffsetIterBase<Base> {
  using XqSystem::XqOffsetIterBase<Base>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqUnCompressedIter)
  explicit XqUnCompressedIter(std::vector<Elem*>* v) : m_vec(v) { Rewind(); }
  XqUnCompressedIter* Copy() const override {
    // The constructor rewinds to the first live entry, so the offset has to be put back afterwards
    // or the copy would lose its place.
    auto* c = new XqUnCompressedIter(m_vec);
    c->m_offset = m_offset;
    return c;
  }
  XqUnCompressedIter& Increment() override {
    Step(+1);
    return *this;
  }
  XqUnCompressedIter& Decrement() override {
    Step(-1);
    return *this;
  }
  XqUnCompressedIter& Forward(unsigned n) override {
    while (n--) Step(+1);
    return *this;
  }
  XqUnCompressedIter& Backward(unsigned n) override {
    while (n--) Step(-1);
    return *this;
  }
  XqUnCompressedIter& Advance(int n) override {
    return n >= 0 ? Forward(unsigned(n)) : Backward(unsigned(-n));
  }
  XqUnCompressedIter& Retreat(int n) override {
    return n >= 0 ? Backward(unsigned(n)) : Forward(unsigned(-n));
  }
  XqUnCompressedIter& Rewind() override {
    m_offset = 0;
    // Slot 0 may hold a deleted entry, so this moves on to the first live one; if all are deleted,
    // the offset ends at size() and IsValid is false.
    SkipDeleted(+1);
    return *this;
  }
  XqUnCompressedIter& ForwardToEnd() override {
    m_offset = m_vec ? unsigned(m_vec->size()) - 1 : 0;
    // Looks backwards for the last live entry; on an empty list the offset has already wrapped and
    // the search stops at once.
    SkipDeleted(-1);
    return *this;
  }
  Base& Current() override { return *(*m_vec)[m_offset]; }
  Base* CurrentPtr() override { return (*m_vec)[m_offset]; }
  bool IsValid() const override {
    return m_vec && m_offset < m_vec->size() && (*m_vec)[m_offset] &&
           !(*m_vec)[m_offset]->IsDeleted();
  }

 private:
  bool Inside() const { return m_vec && m_offset < m_vec->size(); }
  void SkipDeleted(int dir) {
    while (Inside() && (*m_vec)[m_offset] && (*m_vec)[m_offset]->IsDeleted()) m_offset += dir;
  }
  // With slot 1 of three deleted, a step from 0 goes to 1 and on to 2. A step back from 0 wraps
  // the unsigned offset past the end, which makes the iterator invalid.
  void Step(int dir) {
    m_offset += dir;
    SkipDeleted(dir);
  }
  std::vector<Elem*>* m_vec;
};

// The bonds of one atom along its chain; S is XqMiniBond for the packed
// array and XqMiniBond* for the pointer list.
template <class S>
class XqMiniAtomBondIter : public XqSystem::XqIterBase<XqBondBase> {
 public:
  XQ_POOLED_OBJECT(XqMiniAtomBondIter)
  XqMiniAtomBondIter(const XqMiniAtom* atom, S* store, std::int16_t current)
      : m_atom(atom), m_store(store), m_current(current) {}
  XqMiniAtomBondIter* Copy() const override {
    return new XqMiniAtomBondIter(m_atom, m_store, m_current);
  }
  XqMiniAtomBondIter& Increment() override {
    // Each bond carries one link per end, so LinkFor needs the atom to choose which chain to
    // follow.
    if (m_current != -1) m_current = At(m_current)->LinkFor(m_atom);
    return *this;
  }
  // From the end (-1) a step back reaches the last bond of the chain.
  XqMiniAtomBondIter& Decrement() override {
    if (m_current == m_atom->m_head) {
      m_current = -1;
      return *this;
    }
    // The chain is linked one way, so the predecessor is searched for from the head. In the chain
    // 5, 3, 0 a step back from 3 stops at 5, whose link is 3; from -1 it stops at 0, whose link is
    // -1.
    std::int16_t i = m_atom->m_head;
    while (i != -1 && At(i)->LinkFor(m_atom) != m_current) i = At(i)->LinkFor(m_atom);
    m_current = i;
    return *this;
  }
  XqMiniAtomBondIter& Forward(unsigned n) override {
    while (n-- && m_current != -1) Increment();
    return *this;
  }
  // Stops on reaching -1, since one more Decrement would come round to the last bond.
  XqMiniAtomBondIter& Backward(unsigned n) override {
    while (n-- && m_current != -1) Decrement();
    return *this;
  }
  XqMiniAtomBondIter& Advance(int n) override {
    return n >= 0 ? Forward(unsigned(n)) : Backward(unsigned(-n));
  }
  XqMiniAtomBondIter& Retreat(int n) override {
    return n >= 0 ? Backward(unsigned(n)) : Forward(unsigned(-n));
  }
  XqMiniAtomBondIter& Rewind() override {
    m_current = m_atom->m_head;
    return *this;
  }
  XqMiniAtomBondIter& ForwardToEnd() override {
    std::int16_t i = m_atom->m_head;
    while (i != -1 && At(i)->LinkFor(m_atom) != -1) i = At(i)->LinkFor(m_atom);
    m_current = i;
    return *this;
  }
  XqBondBase& Current() override { return *At(m_current); }
  XqBondBase* CurrentPtr() override { return At(m_current); }
  bool IsValid() const override { return m_current != -1; }

 private:
  // The branch not chosen is discarded at compile time; it would not compile, as one form stores
  // bonds and the other pointers. The index must not be -1.
  XqMiniBond* At(std::int16_t i) const {
    if constexpr (std::is_pointer_v<S>) return m_store[i];
    else return &m_store[i];
  }
  const XqMiniAtom* m_atom;
  // Points at elements rather than at a vector, so storage that moves while the iterator lives
  // leaves this pointer stale.
  S* m_store;
  std::int16_t m_current;
};

}  // namespace XqChem

#endif  // XQCHEM_MODEL_XQMINIITER_H
