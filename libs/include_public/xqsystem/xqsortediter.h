// The sorted iterator: the elements of a source iterator, ordered by a
// comparison predicate with a stable merge sort.
#ifndef XQSYSTEM_XQSORTEDITER_H
#define XQSYSTEM_XQSORTEDITER_H

#include <vector>

#include "xqsystem/xqiterbase.h"
#include "xqsystem/xqpredicate.h"

namespace XqSystem {

// Orders two element pointers by a predicate on the pointed-to elements.
// Holds an owned copy of the predicate, or none (no ordering).
template <class T>
class SortedIterCriterion : public XqBinaryPredicate<T*, T*> {
 public:
  SortedIterCriterion() = default;
  explicit SortedIterCriterion(const XqBinaryPredicate<T, T>& pred) : m_pred(pred.CreateCopy()) {}
  SortedIterCriterion(const SortedIterCriterion& other)
      : XqBinaryPredicate<T*, T*>(), m_pred(other.m_pred ? other.m_pred->CreateCopy() : nullptr) {}
  SortedIterCriterion& operator=(const SortedIterCriterion&) = delete;
  ~SortedIterCriterion() override { delete m_pred; }

  bool operator()(T* const& a, T* const& b) const override { return (*m_pred)(*a, *b); }
  SortedIterCriterion* CreateCopy() const override { return new SortedIterCriterion(*this); }
  bool HasPredicate() const { return m_pred != nullptr; }

 private:
  XqBinaryPredicate<T, T>* m_pred = nullptr;
};

// Sorts an array of element pointers in place so that no element comes
// after one that the criterion orders before it; equal elements keep their
// order. Works in a scratch array (on the stack when small).
template <class T, class Criterion>
void XqStableMergeSort(T** items, unsigned count, const Criterion& before) {
  if (count < 2) return;
  constexpr unsigned StackItems = 64;
  T* stackScratch[StackItems];
  std::vector<T*> heapScratch;
  T** scratch = stackScratch;
  if (count > StackItems) {
    heapScratch.resize(count);
    scratch = heapScratch.data();
  }
  // Bottom-up: merge runs of width 1, 2, 4, ... from items into scratch and back.
  T** from = items;
  T** to = scratch;
  for (unsigned width = 1; width < count; width *= 2) {
    for (unsigned lo = 0; lo < count; lo += 2 * width) {
      const unsigned mid = lo + width < count ? lo + width : count;
      const unsigned hi = lo + 2 * width < count ? lo + 2 * width : count;
      unsigned i = lo, j = mid, k = lo;
      while (i < mid && j < hi) to[k++] = before(from[j], from[i]) ? from[j++] : from[i++];
      while (i < mid) to[k++] = from[i++];
      while (j < hi) to[k++] = from[j++];
    }
    T** swap = from;
    from = to;
    to = swap;
  }
  if (from != items)
    for (unsigned k = 0; k < count; ++k) items[k] = from[k];
}

template <class T>
class XqSortedIter : public XqIterBase<T> {
 public:
  // Takes over the source; no ordering, so the order is the source's.
  explicit XqSortedIter(XqIterBase<T>* source) { SetSource(source); }
  // Keeps a copy of the predicate; the source comes later (SetSource).
  explicit XqSortedIter(const XqBinaryPredicate<T, T>& pred) : m_criterion(pred) {}
  XqSortedIter(const XqSortedIter&) = delete;
  XqSortedIter& operator=(const XqSortedIter&) = delete;
  ~XqSortedIter() override { delete m_source; }

  // Takes over a new source (deleting the old one) and sorts again.
  void SetSource(XqIterBase<T>* source) {
    if (source != m_source) delete m_source;
    m_source = source;
    m_pos = 0;
    Sort();
  }
  void Sort() {
    m_sorted.clear();
    if (m_source) {
      m_source->Rewind();
      for (; m_source->IsValid(); m_source->Increment()) m_sorted.push_back(m_source->CurrentPtr());
    }
    if (m_criterion.HasPredicate() && m_sorted.size() >= 2)
      XqStableMergeSort(m_sorted.data(), static_cast<unsigned>(m_sorted.size()), m_criterion);
    m_pos = 0;
  }

  XqSortedIter* Copy() const override {
    auto* copy = new XqSortedIter(m_criterion);
    copy->m_source = m_source ? m_source->Copy() : nullptr;
    copy->Sort();
    copy->m_pos = m_pos;
    return copy;
  }
  // The source becomes the concatenation of the old source and other; the
  // current walk is not sorted again (copies see the added elements).
  XqIterBase<T>* Concat(XqIterBase<T>* other) override {
    m_source = m_source ? new XqConcatIter<T>(m_source, other) : other;
    return this;
  }
  XqSortedIter& Increment() override {
    ++m_pos;
    return *this;
  }
  XqSortedIter& Decrement() override {
    --m_pos;
    return *this;
  }
  XqSortedIter& Advance(int n) override {
    m_pos += static_cast<unsigned>(n);
    return *this;
  }
  XqSortedIter& Forward(unsigned n) override {
    m_pos += n;
    return *this;
  }
  XqSortedIter& Retreat(int n) override {
    m_pos -= static_cast<unsigned>(n);
    return *this;
  }
  XqSortedIter& Backward(unsigned n) override {
    m_pos -= n;
    return *this;
  }
  XqSortedIter& Rewind() override {
    m_pos = 0;
    return *this;
  }
  XqSortedIter& ForwardToEnd() override {
    m_pos = m_sorted.empty() ? 0 : static_cast<unsigned>(m_sorted.size()) - 1;
    return *this;
  }
  T& Current() override { return *m_sorted[m_pos]; }
  T* CurrentPtr() override { return m_sorted[m_pos]; }
  bool IsValid() const override { return m_pos < m_sorted.size(); }

 private:
  explicit XqSortedIter(const SortedIterCriterion<T>& criterion) : m_criterion(criterion) {}

  XqIterBase<T>* m_source = nullptr;
  std::vector<T*> m_sorted;
  unsigned m_pos = 0;
  SortedIterCriterion<T> m_criterion;
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQSORTEDITER_H
