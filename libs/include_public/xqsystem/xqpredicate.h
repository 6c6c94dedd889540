// Function objects: the polymorphic one- and two-argument functions and
// predicates that iterators filter and map their elements with.
//
// Function objects are passed by const reference; whoever keeps one keeps its
// own heap copy made by CreateCopy, so a caller's temporary may be given to an
// iterator that outlives it. They are immutable after construction.
#ifndef XQSYSTEM_XQPREDICATE_H
#define XQSYSTEM_XQPREDICATE_H

namespace XqSystem {

// One-argument function (the two last arguments are 1 in every use).
template <class A, class R, int Arity = 1, int Version = 1>
class XqUnaryFunction {
 public:
  using argument_type = A;
  using result_type = R;

  virtual ~XqUnaryFunction() = default;
  // For a pointer type A, the caller's pointer variable is passed by reference.
  virtual R operator()(const A& a) const = 0;
  virtual XqUnaryFunction* CreateCopy() const = 0;
};

// A predicate: a true result accepts the element.
template <class T>
class XqUnaryPredicate : public XqUnaryFunction<T, bool, 1, 1> {
 public:
  XqUnaryPredicate* CreateCopy() const override = 0;
};

// Two-argument function.
template <class A, class B, class R, int Arity = 1, int Version = 1>
class XqBinaryFunction {
 public:
  using first_argument_type = A;
  using second_argument_type = B;
  using result_type = R;

  virtual ~XqBinaryFunction() = default;
  virtual R operator()(const A& a, const B& b) const = 0;
  virtual XqBinaryFunction* CreateCopy() const = 0;
};

template <class A, class B>
class XqBinaryPredicate : public XqBinaryFunction<A, B, bool, 1, 1> {
 public:
  XqBinaryPredicate* CreateCopy() const override = 0;
};

// Conjunction of two predicates; the second is not asked when the first
// rejects. Owns copies of both.
template <class T>
class XqAnd : public XqUnaryPredicate<T> {
 public:
  XqAnd(const XqUnaryPredicate<T>& a, const XqUnaryPredicate<T>& b)
      : m_first(a.CreateCopy()), m_second(b.CreateCopy()) {}
  XqAnd(const XqAnd& other)
      : XqUnaryPredicate<T>(),
        m_first(other.m_first ? other.m_first->CreateCopy() : nullptr),
        m_second(other.m_second ? other.m_second->CreateCopy() : nullptr) {}
  XqAnd& operator=(const XqAnd&) = delete;
  ~XqAnd() override {
    delete m_first;
    delete m_second;
  }

  bool operator()(const T& x) const override { return (*m_first)(x) && (*m_second)(x); }
  XqAnd* CreateCopy() const override { return new XqAnd(*this); }

 private:
  XqUnaryPredicate<T>* m_first;
  XqUnaryPredicate<T>* m_second;
};

// The conjunction of a and b, in that order.
template <class T>
XqAnd<T> XqMakeAnd(const XqUnaryPredicate<T>& a, const XqUnaryPredicate<T>& b) {
  return XqAnd<T>(a, b);
}

// Accepts an object that is not marked deleted (T::IsDeleted).
template <class T>
class NotDeleted : public XqUnaryPredicate<T> {
 public:
  bool operator()(const T& x) const override { return !const_cast<T&>(x).IsDeleted(); }
  NotDeleted* CreateCopy() const override { return new NotDeleted(*this); }
};

// Accepts an object whose index (T::GetIndex) equals the one held.
template <class T>
class XqHasIdx : public XqUnaryPredicate<T> {
 public:
  explicit XqHasIdx(unsigned index) : m_index(index) {}
  bool operator()(const T& x) const override {
    return const_cast<T&>(x).GetIndex() == m_index;
  }
  XqHasIdx* CreateCopy() const override { return new XqHasIdx(*this); }
  unsigned GetIdx() const { return m_index; }

 private:
  unsigned m_index;
};

// Maps a pointer to the same address as a pointer of a derived class,
// unchecked (query atoms and bonds derive from atoms and bonds first).
template <class From, class To>
class Cast;

template <class From, class To>
class Cast<From*, To*> : public XqUnaryFunction<From*, To*, 1, 1> {
 public:
  To* operator()(From* const& x) const override { return static_cast<To*>(x); }
  Cast* CreateCopy() const override { return new Cast(*this); }
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQPREDICATE_H
