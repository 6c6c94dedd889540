// The concrete iterator kinds: over a container's vector, array or deque of
// element pointers, over a private copy of such a sequence, over a vector of
// values, filtered by a predicate, mapped through a function, constant, and
// the iterator that yields nothing. The frequent small kinds take their
// blocks from the small-object pools.
#ifndef XQSYSTEM_XQITERKINDS_H
#define XQSYSTEM_XQITERKINDS_H

#include <deque>
#include <type_traits>
#include <vector>

#include "xqsystem/xqerror.h"
#include "xqsystem/xqiterbase.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqpredicate.h"

namespace XqSystem {

// The container's vector of element pointers (not owned); null entries are
// handed out as they are.
template <class T, class Vec = std::vector<T*>>
class XqVectorPtrIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqVectorPtrIter)
  explicit XqVectorPtrIter(Vec* v, unsigned offset = 0) : XqOffsetIterBase<T>(offset), m_vec(v) {}
  XqVectorPtrIter* Copy() const override { return new XqVectorPtrIter(m_vec, m_offset); }
  XqVectorPtrIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_vec->size()) - 1;
    return *this;
  }
  T& Current() override { return *(*m_vec)[m_offset]; }
  T* CurrentPtr() override { return (*m_vec)[m_offset]; }
  bool IsValid() const override { return m_offset < m_vec->size(); }
  // Only a plain vector can be walked directly; others go element by element.
  bool GetPointerSequence(XqPointerSequence<T>& sequence) const override {
    if constexpr (!std::is_same_v<Vec, std::vector<T*>>) return false;
    else {
      sequence.vector = m_vec;
      sequence.offset = m_offset;
      return true;
    }
  }

 private:
  Vec* m_vec;
};

// An array of element pointers and its count (not owned).
template <class T>
class XqPtrArrayIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqPtrArrayIter)
  XqPtrArrayIter(T** array, unsigned count, unsigned offset = 0)
      : XqOffsetIterBase<T>(offset), m_array(array), m_count(count) {}
  XqPtrArrayIter* Copy() const override { return new XqPtrArrayIter(m_array, m_count, m_offset); }
  XqPtrArrayIter& ForwardToEnd() override {
    m_offset = m_count - 1;
    return *this;
  }
  T& Current() override { return *m_array[m_offset]; }
  T* CurrentPtr() override { return m_array[m_offset]; }
  bool IsValid() const override { return m_array && m_offset < m_count; }
  bool GetPointerSequence(XqPointerSequence<T>& sequence) const override {
    sequence.array = m_array;
    sequence.count = m_array ? m_count : 0;
    sequence.offset = m_offset;
    return true;
  }

 private:
  T** m_array;
  unsigned m_count;
};

// The container's deque of element pointers (not owned).
template <class T>
class XqDequePtrIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqDequePtrIter)
  explicit XqDequePtrIter(std::deque<T*>* d, unsigned offset = 0)
      : XqOffsetIterBase<T>(offset), m_deque(d) {}
  XqDequePtrIter* Copy() const override { return new XqDequePtrIter(m_deque, m_offset); }
  XqDequePtrIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_deque->size()) - 1;
    return *this;
  }
  T& Current() override { return *(*m_deque)[m_offset]; }
  T* CurrentPtr() override { return (*m_deque)[m_offset]; }
  bool IsValid() const override { return m_deque && m_offset < m_deque->size(); }

 private:
  std::deque<T*>* m_deque;
};

// A deque of element pointers built by the producer on the heap and handed
// over to the iterator (owned when the flag is set).
template <class T>
class XqDequePtrCacheIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqDequePtrCacheIter)
  explicit XqDequePtrCacheIter(std::deque<T*>* d, bool owns = true, unsigned offset = 0)
      : XqOffsetIterBase<T>(offset), m_deque(d), m_owns(owns) {}
  XqDequePtrCacheIter(const XqDequePtrCacheIter&) = delete;
  XqDequePtrCacheIter& operator=(const XqDequePtrCacheIter&) = delete;
  ~XqDequePtrCacheIter() override {
    if (m_owns) delete m_deque;
  }
  XqDequePtrCacheIter* Copy() const override {
    return new XqDequePtrCacheIter(new std::deque<T*>(*m_deque), true, m_offset);
  }
  XqDequePtrCacheIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_deque->size()) - 1;
    return *this;
  }
  T& Current() override { return *(*m_deque)[m_offset]; }
  T* CurrentPtr() override { return (*m_deque)[m_offset]; }
  bool IsValid() const override { return m_offset < m_deque->size(); }

 private:
  std::deque<T*>* m_deque;
  bool m_owns;
};

// A private copy of a vector of element pointers, held in the iterator.
template <class T>
class XqVectorPtrCacheIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqVectorPtrCacheIter)
  explicit XqVectorPtrCacheIter(const std::vector<T*>& v, unsigned offset = 0)
      : XqOffsetIterBase<T>(offset), m_vec(v) {}
  XqVectorPtrCacheIter* Copy() const override { return new XqVectorPtrCacheIter(m_vec, m_offset); }
  XqVectorPtrCacheIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_vec.size()) - 1;
    return *this;
  }
  T& Current() override { return *m_vec[m_offset]; }
  T* CurrentPtr() override { return m_vec[m_offset]; }
  bool IsValid() const override { return m_offset < m_vec.size(); }

 private:
  std::vector<T*> m_vec;
};

// A private copy of a vector of values, held in the iterator.
template <class T>
class XqCacheIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  explicit XqCacheIter(const std::vector<T>& v, unsigned offset = 0)
      : XqOffsetIterBase<T>(offset), m_vec(v) {}
  XqCacheIter* Copy() const override { return new XqCacheIter(m_vec, m_offset); }
  XqCacheIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_vec.size()) - 1;
    return *this;
  }
  T& Current() override { return m_vec[m_offset]; }
  T* CurrentPtr() override { return &m_vec[m_offset]; }
  bool IsValid() const override { return m_offset < m_vec.size(); }

 private:
  std::vector<T> m_vec;
};

// A heap copy of a vector of values, owned when the flag is set.
template <class T>
class XqVectorCacheIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  explicit XqVectorCacheIter(const std::vector<T>& v, unsigned offset = 0)
      : XqOffsetIterBase<T>(offset), m_vec(new std::vector<T>(v)), m_owns(true) {}
  XqVectorCacheIter(const XqVectorCacheIter&) = delete;
  XqVectorCacheIter& operator=(const XqVectorCacheIter&) = delete;
  ~XqVectorCacheIter() override {
    if (m_owns) delete m_vec;
  }
  XqVectorCacheIter* Copy() const override { return new XqVectorCacheIter(*m_vec, m_offset); }
  XqVectorCacheIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_vec->size()) - 1;
    return *this;
  }
  T& Current() override { return (*m_vec)[m_offset]; }
  T* CurrentPtr() override { return &(*m_vec)[m_offset]; }
  bool IsValid() const override { return m_offset < m_vec->size(); }

 private:
  std::vector<T>* m_vec;
  bool m_owns;
};

// A vector of element pointers whose elements the iterator owns. A copy
// holds copies of the elements (T::CreateCopy) and starts at the first one.
template <class T>
class XqVectorOwnedPtrIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  explicit XqVectorOwnedPtrIter(const std::vector<T*>& v) : m_vec(v) {}
  XqVectorOwnedPtrIter(const XqVectorOwnedPtrIter&) = delete;
  XqVectorOwnedPtrIter& operator=(const XqVectorOwnedPtrIter&) = delete;
  ~XqVectorOwnedPtrIter() override {
    for (T* element : m_vec) delete element;
  }
  XqVectorOwnedPtrIter* Copy() const override {
    std::vector<T*> copies;
    copies.reserve(m_vec.size());
    for (T* element : m_vec) copies.push_back(element->CreateCopy());
    return new XqVectorOwnedPtrIter(copies);
  }
  XqVectorOwnedPtrIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_vec.size()) - 1;
    return *this;
  }
  T& Current() override { return *m_vec[m_offset]; }
  T* CurrentPtr() override { return m_vec[m_offset]; }
  bool IsValid() const override { return m_offset < m_vec.size(); }

 private:
  std::vector<T*> m_vec;
};

// By index over a vector of values (not owned).
template <class T>
class XqVectorIter : public XqOffsetIterBase<T> {
  using XqOffsetIterBase<T>::m_offset;

 public:
  explicit XqVectorIter(std::vector<T>* v, unsigned offset = 0)
      : XqOffsetIterBase<T>(offset), m_vec(v) {}
  XqVectorIter* Copy() const override { return new XqVectorIter(m_vec, m_offset); }
  XqVectorIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_vec->size()) - 1;
    return *this;
  }
  T& Current() override { return (*m_vec)[m_offset]; }
  T* CurrentPtr() override { return &(*m_vec)[m_offset]; }
  bool IsValid() const override { return m_vec && m_offset < m_vec->size(); }

 private:
  std::vector<T>* m_vec;
};

// Element types of a mapping function F : XqUnaryFunction<A*, R*>.
template <class F>
struct XqDerefTypes {
  using Arg = std::remove_pointer_t<typename F::argument_type>;
  using Result = std::remove_pointer_t<typename F::result_type>;
};

// Maps the entries of a container's vector of A* (not owned) through F.
template <class F>
class XqDerefVectorPtrIter : public XqOffsetIterBase<typename XqDerefTypes<F>::Result> {
  using A = typename XqDerefTypes<F>::Arg;
  using R = typename XqDerefTypes<F>::Result;
  using XqOffsetIterBase<R>::m_offset;

 public:
  XQ_POOLED_OBJECT(XqDerefVectorPtrIter)
  XqDerefVectorPtrIter(const F& f, std::vector<A*>* v, unsigned offset = 0)
      : XqOffsetIterBase<R>(offset), m_fn(static_cast<F*>(f.CreateCopy())), m_vec(v) {}
  XqDerefVectorPtrIter(const XqDerefVectorPtrIter&) = delete;
  XqDerefVectorPtrIter& operator=(const XqDerefVectorPtrIter&) = delete;
  ~XqDerefVectorPtrIter() override { delete m_fn; }
  XqDerefVectorPtrIter* Copy() const override {
    return new XqDerefVectorPtrIter(*m_fn, m_vec, m_offset);
  }
  XqDerefVectorPtrIter& ForwardToEnd() override {
    m_offset = static_cast<unsigned>(m_vec->size()) - 1;
    return *this;
  }
  R& Current() override { return *CurrentPtr(); }
  R* CurrentPtr() override { return (*m_fn)((*m_vec)[m_offset]); }
  bool IsValid() const override { return m_vec && m_offset < m_vec->size(); }

 private:
  F* m_fn;
  std::vector<A*>* m_vec;
};

// Maps the elements of an inner iterator over A through F.
template <class F>
class XqDerefPtrIter : public XqIterBase<typename XqDerefTypes<F>::Result> {
  using A = typename XqDerefTypes<F>::Arg;
  using R = typename XqDerefTypes<F>::Result;

 public:
  XQ_POOLED_OBJECT(XqDerefPtrIter)
  XqDerefPtrIter(const F& f, XqIterBase<A>* inner)
      : m_fn(static_cast<F*>(f.CreateCopy())), m_inner(inner) {}
  XqDerefPtrIter(const XqDerefPtrIter&) = delete;
  XqDerefPtrIter& operator=(const XqDerefPtrIter&) = delete;
  ~XqDerefPtrIter() override {
    delete m_inner;
    delete m_fn;
  }
  XqDerefPtrIter* Copy() const override {
    return new XqDerefPtrIter(*m_fn, m_inner ? m_inner->Copy() : nullptr);
  }
  XqDerefPtrIter& Increment() override { return Step(&XqIterBase<A>::Increment); }
  XqDerefPtrIter& Decrement() override { return Step(&XqIterBase<A>::Decrement); }
  XqDerefPtrIter& Advance(int n) override {
    m_inner->Advance(n);
    return *this;
  }
  XqDerefPtrIter& Forward(unsigned n) override {
    m_inner->Forward(n);
    return *this;
  }
  XqDerefPtrIter& Retreat(int n) override {
    m_inner->Retreat(n);
    return *this;
  }
  XqDerefPtrIter& Backward(unsigned n) override {
    m_inner->Backward(n);
    return *this;
  }
  XqDerefPtrIter& Rewind() override { return Step(&XqIterBase<A>::Rewind); }
  XqDerefPtrIter& ForwardToEnd() override { return Step(&XqIterBase<A>::ForwardToEnd); }
  R& Current() override { return *CurrentPtr(); }
  R* CurrentPtr() override {
    A* element = m_inner->Get();
    return (*m_fn)(element);
  }
  bool IsValid() const override { return m_inner && m_inner->IsValid(); }

 private:
  XqDerefPtrIter& Step(XqIterBase<A>& (XqIterBase<A>::*move)()) {
    (m_inner->*move)();
    return *this;
  }

  F* m_fn;
  XqIterBase<A>* m_inner;
};

// Filters a container's vector of element pointers (not owned) by P. A null
// entry ends the walk: the iterator stops on it and is invalid there.
template <class P, class Vec = std::vector<typename P::argument_type*>>
class XqPredVectorPtrIter : public XqIterBase<typename P::argument_type> {
  using T = typename P::argument_type;

 public:
  XqPredVectorPtrIter(const P& pred, Vec* v)
      : m_vec(v), m_pos(0), m_pred(static_cast<P*>(pred.CreateCopy())) {
    if (!m_vec) return;
    while (m_pos < m_vec->size() && (*m_vec)[m_pos] && !(*m_pred)(*(*m_vec)[m_pos])) ++m_pos;
  }
  XqPredVectorPtrIter(const XqPredVectorPtrIter&) = delete;
  XqPredVectorPtrIter& operator=(const XqPredVectorPtrIter&) = delete;
  ~XqPredVectorPtrIter() override { delete m_pred; }

  XqPredVectorPtrIter* Copy() const override {
    auto* copy = new XqPredVectorPtrIter(*m_pred, m_vec);
    copy->m_pos = m_pos;
    return copy;
  }
  XqPredVectorPtrIter& Increment() override {
    do {
      ++m_pos;
    } while (!Stop());
    return *this;
  }
  XqPredVectorPtrIter& Decrement() override {
    do {
      --m_pos;
    } while (!Stop());
    return *this;
  }
  XqPredVectorPtrIter& Advance(int n) override {
    return n >= 0 ? Forward(static_cast<unsigned>(n)) : Backward(0u - static_cast<unsigned>(n));
  }
  XqPredVectorPtrIter& Forward(unsigned n) override {
    while (n--) Increment();
    return *this;
  }
  XqPredVectorPtrIter& Retreat(int n) override {
    return n >= 0 ? Backward(static_cast<unsigned>(n)) : Forward(0u - static_cast<unsigned>(n));
  }
  XqPredVectorPtrIter& Backward(unsigned n) override {
    while (n--) Decrement();
    return *this;
  }
  XqPredVectorPtrIter& Rewind() override {
    m_pos = 0;
    if (Size() == 0) return *this;
    while (!Stop()) ++m_pos;
    return *this;
  }
  XqPredVectorPtrIter& ForwardToEnd() override {
    m_pos = Size() - 1;
    if (Size() == 0) return *this;
    while (!Stop()) --m_pos;
    return *this;
  }
  T& Current() override { return *(*m_vec)[m_pos]; }
  T* CurrentPtr() override { return (*m_vec)[m_pos]; }
  bool IsValid() const override {
    return m_vec && m_pos < m_vec->size() && (*m_vec)[m_pos] && (*m_pred)(*(*m_vec)[m_pos]);
  }

 private:
  unsigned Size() const { return m_vec ? static_cast<unsigned>(m_vec->size()) : 0u; }
  // Off the vector, on a null entry, or on an accepted one.
  bool Stop() const {
    return m_pos >= Size() || !(*m_vec)[m_pos] || (*m_pred)(*(*m_vec)[m_pos]);
  }

  Vec* m_vec;
  unsigned m_pos;
  P* m_pred;
};

// Filters the elements of an inner iterator by P.
template <class P>
class XqPredIter : public XqIterBase<typename P::argument_type> {
  using T = typename P::argument_type;

 public:
  XqPredIter(const P& pred, XqIterBase<T>* inner)
      : m_inner(inner), m_pred(static_cast<P*>(pred.CreateCopy())) {
    SkipRejected(&XqIterBase<T>::Increment);
  }
  XqPredIter(const XqPredIter&) = delete;
  XqPredIter& operator=(const XqPredIter&) = delete;
  ~XqPredIter() override {
    delete m_inner;
    delete m_pred;
  }

  XqPredIter* Copy() const override {
    // The copy's inner iterator already stands on an accepted element (or is
    // invalid), so the constructor's skip leaves it where it is.
    return new XqPredIter(*m_pred, m_inner ? m_inner->Copy() : nullptr);
  }
  XqPredIter& Increment() override { return Step(&XqIterBase<T>::Increment); }
  XqPredIter& Decrement() override { return Step(&XqIterBase<T>::Decrement); }
  XqPredIter& Advance(int n) override {
    return n >= 0 ? Forward(static_cast<unsigned>(n)) : Backward(0u - static_cast<unsigned>(n));
  }
  XqPredIter& Forward(unsigned n) override { return Count(&XqIterBase<T>::Increment, n); }
  XqPredIter& Retreat(int n) override {
    return n >= 0 ? Backward(static_cast<unsigned>(n)) : Forward(0u - static_cast<unsigned>(n));
  }
  XqPredIter& Backward(unsigned n) override { return Count(&XqIterBase<T>::Decrement, n); }
  XqPredIter& Rewind() override {
    m_inner->Rewind();
    SkipRejected(&XqIterBase<T>::Increment);
    return *this;
  }
  XqPredIter& ForwardToEnd() override {
    m_inner->ForwardToEnd();
    SkipRejected(&XqIterBase<T>::Decrement);
    return *this;
  }
  T& Current() override { return m_inner->Current(); }
  T* CurrentPtr() override { return m_inner->CurrentPtr(); }
  bool IsValid() const override {
    return m_inner && m_inner->IsValid() && (*m_pred)(m_inner->Current());
  }

 private:
  using Move = XqIterBase<T>& (XqIterBase<T>::*)();

  bool Rejected() const { return !(*m_pred)(m_inner->Current()); }
  void SkipRejected(Move move) {
    if (!m_inner) return;
    while (m_inner->IsValid() && Rejected()) (m_inner->*move)();
  }
  XqPredIter& Step(Move move) {
    if (!m_inner) return *this;
    while (m_inner->IsValid()) {
      (m_inner->*move)();
      if (!(m_inner->IsValid() && Rejected())) break;
    }
    return *this;
  }
  // Passes exactly n accepted elements and lands on the n-th one.
  XqPredIter& Count(Move move, unsigned n) {
    if (!m_inner || !m_inner->IsValid()) return *this;
    for (unsigned c = 0; c < n;) {
      (m_inner->*move)();
      if (!m_inner->IsValid()) break;
      if (!Rejected()) ++c;
    }
    return *this;
  }

  XqIterBase<T>* m_inner;
  P* m_pred;
};

template <class T>
XqIter<T>::XqIter(const XqUnaryPredicate<T>& pred, XqIterBase<T>* iter)
    : m_iter(new XqPredIter<XqUnaryPredicate<T>>(pred, iter)), m_second(nullptr) {}

// The elements of an inner iterator, as constants.
template <class T>
class XqConstIter : public XqIterBase<const T> {
 public:
  explicit XqConstIter(XqIterBase<T>* inner) : m_inner(inner) {}
  XqConstIter(const XqConstIter&) = delete;
  XqConstIter& operator=(const XqConstIter&) = delete;
  ~XqConstIter() override { delete m_inner; }
  XqConstIter* Copy() const override { return new XqConstIter(m_inner->Copy()); }
  XqConstIter& Increment() override {
    m_inner->Increment();
    return *this;
  }
  XqConstIter& Decrement() override {
    m_inner->Decrement();
    return *this;
  }
  XqConstIter& Advance(int n) override {
    m_inner->Advance(n);
    return *this;
  }
  XqConstIter& Forward(unsigned n) override {
    m_inner->Forward(n);
    return *this;
  }
  XqConstIter& Retreat(int n) override {
    m_inner->Retreat(n);
    return *this;
  }
  XqConstIter& Backward(unsigned n) override {
    m_inner->Backward(n);
    return *this;
  }
  XqConstIter& Rewind() override {
    m_inner->Rewind();
    return *this;
  }
  XqConstIter& ForwardToEnd() override {
    m_inner->ForwardToEnd();
    return *this;
  }
  const T& Current() override { return m_inner->Current(); }
  const T* CurrentPtr() override { return m_inner->CurrentPtr(); }
  bool IsValid() const override { return m_inner->IsValid(); }

 private:
  XqIterBase<T>* m_inner;
};

// Reports a dereference of the empty iterator: an error, or with fatal set a
// fatal message that never returns.
void XqReportEmptyIterDeref(bool fatal);

// The iterator that yields nothing.
template <class T>
class XqEmptyIter : public XqIterBase<T> {
 public:
  XQ_POOLED_OBJECT(XqEmptyIter)
  XqEmptyIter* Copy() const override { return new XqEmptyIter(); }
  XqEmptyIter& Increment() override { return *this; }
  XqEmptyIter& Decrement() override { return *this; }
  XqEmptyIter& Advance(int) override { return *this; }
  XqEmptyIter& Forward(unsigned) override { return *this; }
  XqEmptyIter& Retreat(int) override { return *this; }
  XqEmptyIter& Backward(unsigned) override { return *this; }
  XqEmptyIter& Rewind() override { return *this; }
  XqEmptyIter& ForwardToEnd() override { return *this; }
  // There is no element to refer to: fatal whatever the strict setting.
  T& Current() override {
    XqReportEmptyIterDeref(true);
    __builtin_unreachable();
  }
  // An error; a null pointer when processing goes on.
  T* CurrentPtr() override {
    XqReportEmptyIterDeref(false);
    return nullptr;
  }
  bool IsValid() const override { return false; }
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQITERKINDS_H
