// Iterators over the lists of a parameter or an interface node: they walk a
// list in storage order and never see more elements than the list held when
// they were made.
#ifndef XQSYSTEM_XQPARAMITER_H
#define XQSYSTEM_XQPARAMITER_H

#include <type_traits>

#include "xqsystem/xqiterbase.h"

namespace XqSystem {

// Element access of XqSTLIter: the elements of a list as constants.
template <class List>
struct ConstIterGuts {
  using Container = const List;
  using Value = const typename List::value_type;
  static Value* At(Container& list, unsigned i) { return &list[i]; }
};

// The objects a list of pointers points at.
template <class List>
struct DerefIterGuts {
  using Container = const List;
  using Value = std::remove_pointer_t<typename List::value_type>;
  static Value* At(Container& list, unsigned i) { return list[i]; }
};

// The objects a list of pointers points at, as constants.
template <class List>
struct ConstDerefIterGuts {
  using Container = const List;
  using Value = const std::remove_pointer_t<typename List::value_type>;
  static Value* At(Container& list, unsigned i) { return list[i]; }
};

// Walks one list (not owned) by index; the position follows the index only
// while both stay inside the count taken at creation.
template <class Guts>
class XqSTLIter : public XqIterBase<typename Guts::Value> {
  using Value = typename Guts::Value;
  using Container = typename Guts::Container;

 public:
  explicit XqSTLIter(Container& list)
      : m_list(&list), m_count(static_cast<unsigned>(list.size())) {}

  XqSTLIter* Copy() const override { return new XqSTLIter(*this); }
  XqSTLIter& Increment() override {
    const unsigned next = m_index + 1;
    if (m_index < m_count && next < m_count) ++m_pos;
    m_index = next;
    return *this;
  }
  XqSTLIter& Decrement() override {
    const unsigned next = m_index - 1;
    if (m_index < m_count && next < m_count) --m_pos;
    m_index = next;
    return *this;
  }
  // A negative count moves back, as for the other iterators of the family.
  XqSTLIter& Advance(int n) override {
    return n >= 0 ? Forward(static_cast<unsigned>(n)) : Backward(0u - static_cast<unsigned>(n));
  }
  XqSTLIter& Forward(unsigned n) override {
    while (n--) Increment();
    return *this;
  }
  XqSTLIter& Retreat(int n) override {
    return n >= 0 ? Backward(static_cast<unsigned>(n)) : Forward(0u - static_cast<unsigned>(n));
  }
  XqSTLIter& Backward(unsigned n) override {
    while (n--) Decrement();
    return *this;
  }
  XqSTLIter& Rewind() override {
    m_index = m_pos = 0;
    return *this;
  }
  XqSTLIter& ForwardToEnd() override {
    const unsigned n = m_count < m_list->size() ? m_count : static_cast<unsigned>(m_list->size());
    m_index = m_pos = n ? n - 1 : 0;
    return *this;
  }
  Value& Current() override { return *Guts::At(*m_list, m_pos); }
  Value* CurrentPtr() override { return Guts::At(*m_list, m_pos); }
  bool IsValid() const override { return m_index < m_count && m_pos < m_list->size(); }

 private:
  Container* m_list;
  unsigned m_index = 0;
  unsigned m_pos = 0;
  unsigned m_count;
};

// New iterators over a list, handed to the caller.
template <class List>
XqIterBase<const typename List::value_type>* XqMakeListIter(const List& list) {
  return new XqSTLIter<ConstIterGuts<List>>(list);
}

}  // namespace XqSystem

#endif  // XQSYSTEM_XQPARAMITER_H
