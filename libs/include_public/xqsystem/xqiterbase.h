// The iterator interface, the owning handle, the offset base and the
// concatenating iterator (which the interface's default Concat makes).
#ifndef XQSYSTEM_XQITERBASE_H
#define XQSYSTEM_XQITERBASE_H

#include <cstddef>
#include <utility>
#include <vector>

namespace XqSystem {

template <class T>
class XqConcatIter;

// The plain sequence of element pointers under an iterator or a container,
// from its current offset: an array with its count, or a vector whose size
// is read at each step (so elements appended meanwhile are reached, as the
// iterator would reach them). Where arrayAt is set, the array is the one its
// owner points to at each step (arrayAt is the address of the owner's
// pointer): an owner that moves its entries to a larger block while a loop
// walks them leaves no dangling array behind; the count stays as it was.
template <class T>
struct XqPointerSequence {
  T* const* array = nullptr;
  unsigned count = 0;
  const std::vector<T*>* vector = nullptr;
  unsigned offset = 0;
  T* const* const* arrayAt = nullptr;
};

// A polymorphic iterator on the heap, owned by exactly one owner (normally
// an XqIter handle). It either stands on an element (IsValid) or is off the
// sequence; stepping off either end is allowed.
template <class T>
class XqIterBase {
 public:
  virtual ~XqIterBase() = default;
  // A new, independent iterator of the same kind at the same position.
  virtual XqIterBase* Copy() const = 0;
  // Takes ownership of other; returns the iterator that yields this one's
  // elements followed by other's.
  virtual XqIterBase* Concat(XqIterBase* other);
  virtual XqIterBase& Increment() = 0;
  virtual XqIterBase& Decrement() = 0;
  virtual XqIterBase& Advance(int n) = 0;
  virtual XqIterBase& Forward(unsigned n) = 0;
  virtual XqIterBase& Retreat(int n) = 0;
  virtual XqIterBase& Backward(unsigned n) = 0;
  virtual XqIterBase& Rewind() = 0;
  // On the last element (not past it).
  virtual XqIterBase& ForwardToEnd() = 0;
  virtual T& Current() = 0;
  virtual T* CurrentPtr() = 0;
  virtual bool IsValid() const { return false; }
  // For loops that step through a plain pointer sequence without a virtual
  // call per element; false for the kinds that are no such sequence.
  virtual bool GetPointerSequence(XqPointerSequence<T>&) const { return false; }
  // The current element's address; composite kinds reach inner elements so.
  T* Get() { return CurrentPtr(); }
};

// Joins iterators end to end; owns its parts.
template <class T>
class XqConcatIter : public XqIterBase<T> {
 public:
  XqConcatIter() = default;
  XqConcatIter(XqIterBase<T>* first, XqIterBase<T>* second) : m_parts{first, second} {
    if (!IsValid()) Increment();
  }
  XqConcatIter(const XqConcatIter&) = delete;
  XqConcatIter& operator=(const XqConcatIter&) = delete;
  ~XqConcatIter() override {
    for (XqIterBase<T>* part : m_parts) delete part;
  }

  XqConcatIter* Copy() const override {
    auto* copy = new XqConcatIter();
    copy->m_parts.reserve(m_parts.size());
    for (XqIterBase<T>* part : m_parts) copy->m_parts.push_back(part ? part->Copy() : nullptr);
    copy->m_index = m_index;
    return copy;
  }
  XqIterBase<T>* Concat(XqIterBase<T>* other) override {
    m_parts.push_back(other);
    if (!IsValid()) Increment();
    return this;
  }
  XqConcatIter& Increment() override {
    if (m_parts.empty()) return *this;
    m_parts[m_index]->Increment();
    while (!m_parts[m_index]->IsValid() && m_index + 1 < m_parts.size()) {
      ++m_index;
      m_parts[m_index]->Rewind();
    }
    return *this;
  }
  XqConcatIter& Decrement() override {
    if (m_parts.empty()) return *this;
    m_parts[m_index]->Decrement();
    while (!m_parts[m_index]->IsValid() && m_index > 0) {
      --m_index;
      m_parts[m_index]->ForwardToEnd();
    }
    return *this;
  }
  XqConcatIter& Advance(int n) override {
    return n >= 0 ? Forward(static_cast<unsigned>(n)) : Backward(0u - static_cast<unsigned>(n));
  }
  XqConcatIter& Forward(unsigned n) override {
    while (n--) Increment();
    return *this;
  }
  XqConcatIter& Retreat(int n) override {
    return n >= 0 ? Backward(static_cast<unsigned>(n)) : Forward(0u - static_cast<unsigned>(n));
  }
  XqConcatIter& Backward(unsigned n) override {
    while (n--) Decrement();
    return *this;
  }
  XqConcatIter& Rewind() override {
    for (m_index = 0; m_index < m_parts.size(); ++m_index) {
      m_parts[m_index]->Rewind();
      if (m_parts[m_index]->IsValid()) return *this;
    }
    m_index = 0;
    return *this;
  }
  XqConcatIter& ForwardToEnd() override {
    for (std::size_t i = m_parts.size(); i-- > 0;) {
      m_index = i;
      m_parts[i]->ForwardToEnd();
      if (m_parts[i]->IsValid()) return *this;
    }
    m_index = m_parts.empty() ? 0 : m_parts.size() - 1;
    return *this;
  }
  T& Current() override { return m_parts[m_index]->Current(); }
  T* CurrentPtr() override { return m_parts[m_index]->CurrentPtr(); }
  bool IsValid() const override {
    return !m_parts.empty() && m_index < m_parts.size() && m_parts[m_index] &&
           m_parts[m_index]->IsValid();
  }

 private:
  std::vector<XqIterBase<T>*> m_parts;
  std::size_t m_index = 0;
};

template <class T>
XqIterBase<T>* XqIterBase<T>::Concat(XqIterBase<T>* other) {
  return new XqConcatIter<T>(this, other);
}

// Base of the kinds that walk by an unsigned offset (0 = first element).
template <class T>
class XqOffsetIterBase : public XqIterBase<T> {
 public:
  XqOffsetIterBase& Increment() override {
    ++m_offset;
    return *this;
  }
  // From 0 this wraps to the largest unsigned value, which is invalid.
  XqOffsetIterBase& Decrement() override {
    --m_offset;
    return *this;
  }
  XqOffsetIterBase& Advance(int n) override {
    m_offset += static_cast<unsigned>(n);
    return *this;
  }
  XqOffsetIterBase& Forward(unsigned n) override {
    m_offset += n;
    return *this;
  }
  XqOffsetIterBase& Retreat(int n) override {
    m_offset -= static_cast<unsigned>(n);
    return *this;
  }
  XqOffsetIterBase& Backward(unsigned n) override {
    m_offset -= n;
    return *this;
  }
  XqOffsetIterBase& Rewind() override {
    m_offset = 0;
    return *this;
  }
  bool IsValid() const override { return false; }
  unsigned GetOffset() const { return m_offset; }

 protected:
  explicit XqOffsetIterBase(unsigned offset = 0) : m_offset(offset) {}
  unsigned m_offset;
};

template <class P>
class XqPredIter;
template <class T>
class XqUnaryPredicate;

// The owning handle of an iterator: two words, passed by value. Copying a
// handle copies the iterator; it is never shared.
template <class T>
class XqIter {
 public:
  XqIter(XqIterBase<T>* iter = nullptr) : m_iter(iter), m_second(nullptr) {}
  XqIter(const XqIter& other)
      : m_iter(other.m_iter ? other.m_iter->Copy() : nullptr),
        m_second(other.m_iter == other.m_second ? m_iter : nullptr) {}
  // Moving hands the iterator over without copying it (stream-driven
  // iterators cannot be copied).
  XqIter(XqIter&& other) noexcept : m_iter(other.m_iter), m_second(other.m_second) {
    other.m_iter = other.m_second = nullptr;
  }
  // The elements of iter that pred accepts; owns iter and a copy of pred.
  XqIter(const XqUnaryPredicate<T>& pred, XqIterBase<T>* iter);
  ~XqIter() { delete m_iter; }

  XqIter& operator=(XqIterBase<T>* iter) {
    delete m_iter;
    m_iter = iter;
    m_second = nullptr;
    return *this;
  }
  XqIter& operator=(const XqIter& other) {
    if (&other == this) return *this;
    delete m_iter;
    m_iter = other.m_iter ? other.m_iter->Copy() : nullptr;
    m_second = other.m_iter == other.m_second ? m_iter : nullptr;
    return *this;
  }
  XqIter& operator=(XqIter&& other) noexcept {
    if (&other == this) return *this;
    delete m_iter;
    m_iter = other.m_iter;
    m_second = other.m_second;
    other.m_iter = other.m_second = nullptr;
    return *this;
  }

  explicit operator bool() const { return m_iter && m_iter->IsValid(); }
  bool operator!() const { return !m_iter || !m_iter->IsValid(); }
  T* operator->() const { return m_iter->CurrentPtr(); }
  T& operator*() const { return m_iter->Current(); }
  XqIter& operator++() {
    m_iter->Increment();
    return *this;
  }
  // The iterator the handle owns (still owned by the handle).
  XqIterBase<T>* GetIter() const { return m_iter; }

 private:
  XqIterBase<T>* m_iter;    // owned
  XqIterBase<T>* m_second;  // never owned
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQITERBASE_H
