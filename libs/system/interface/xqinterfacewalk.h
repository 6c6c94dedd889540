// The walks of an interface node: its own lists in storage order, sorted by
// order number and name, and the recursive walks that join them.
#ifndef XQSYSTEM_INTERFACE_INTERFACEWALK_H
#define XQSYSTEM_INTERFACE_INTERFACEWALK_H

#include <type_traits>
#include <vector>

#include "xqsystem/xqinterface.h"
#include "xqsystem/xqparamiter.h"
#include "xqsystem/xqpredicate.h"
#include "xqsystem/xqsortediter.h"

namespace XqSystem {

namespace {

// Order number first, then the name in byte order.
template <class T>
class SortItfStuff : public XqBinaryPredicate<T, T> {
 public:
  bool operator()(const T& a, const T& b) const override {
    const int oa = a.GetOrder();
    const int ob = b.GetOrder();
    if (oa != ob) return oa < ob;
    return a.GetName() < b.GetName();
  }
  SortItfStuff* CreateCopy() const override { return new SortItfStuff(*this); }
};

template <class T>
using PtrList = std::vector<std::remove_const_t<T>*>;

template <class T>
using WalkGuts = std::conditional_t<std::is_const_v<T>, ConstDerefIterGuts<PtrList<T>>,
                                    DerefIterGuts<PtrList<T>>>;

// The list as stored.
template <class T>
XqIterBase<T>* InsertionOrder(const PtrList<T>& list) {
  return new XqSTLIter<WalkGuts<T>>(list);
}

// The list by order number, then name; ties keep storage order.
template <class T>
XqIterBase<T>* SortedOrder(const PtrList<T>& list) {
  auto* sorted = new XqSortedIter<T>(SortItfStuff<T>());
  sorted->SetSource(InsertionOrder<T>(list));
  return sorted;
}

// The direct children in storage order, then each child's own recursive
// walk, children taken in sorted order.
template <class I>
XqIterBase<I>* RecursiveInterfaces(const PtrList<I>& children) {
  auto* all = new XqConcatIter<I>();
  all->Concat(InsertionOrder<I>(children));
  for (XqIter<I> child(SortedOrder<I>(children)); child; ++child)
    all->Concat(child->GetInterfaces(true));
  return all;
}

// The own parameters in storage order, then each category's own parameters
// (sorted), categories in the order of `categories` (taken over).
template <class P, class I>
XqIterBase<P>* RecursiveParameters(const PtrList<P>& own, XqIterBase<I>* categories) {
  auto* all = new XqConcatIter<P>();
  all->Concat(InsertionOrder<P>(own));
  for (XqIter<I> cat(categories); cat; ++cat) all->Concat(cat->GetParameters(false));
  return all;
}

}  // namespace

}  // namespace XqSystem

#endif  // XQSYSTEM_INTERFACE_INTERFACEWALK_H
