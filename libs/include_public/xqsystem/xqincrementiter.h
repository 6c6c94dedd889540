// The stream-driven iterator: reads one molecule after another from a
// molecule input stream into a molecule of its own. It walks forward only,
// once; the refused operations are fatal.
//
// The reading function class F supplies:
//   ElementType, MoleculeType, StreamType;
//   StreamType* GetStream() const; const MoleculeType& GetMolecule() const;
//   static bool Read(StreamType&, MoleculeType&);   // the next molecule
//   static bool MoreInput(StreamType&);             // more-input test
//   static bool IsValid(MoleculeType&);             // molecule has atoms
//   static ElementType* Element(MoleculeType&);     // the element handed out
#ifndef XQSYSTEM_XQINCREMENTITER_H
#define XQSYSTEM_XQINCREMENTITER_H

#include "xqsystem/xqiterbase.h"

namespace XqSystem {

// Ends the process with the fatal message of a refused operation.
[[noreturn]] void XqRefuseIncrementIter(const char* message);

template <class F>
class XqIncrementPtrIter : public XqIterBase<typename F::ElementType> {
  using M = typename F::ElementType;

 public:
  explicit XqIncrementPtrIter(const F& f) : m_stream(f.GetStream()), m_mol(f.GetMolecule()) {
    ReadStep();
  }
  XqIncrementPtrIter(const XqIncrementPtrIter&) = delete;
  XqIncrementPtrIter& operator=(const XqIncrementPtrIter&) = delete;

  XqIncrementPtrIter* Copy() const override {
    XqRefuseIncrementIter("Can't copy an increment iterator.");
  }
  XqIncrementPtrIter& Increment() override {
    ReadStep();
    return *this;
  }
  XqIncrementPtrIter& Decrement() override { RefuseDecrement(); }
  XqIncrementPtrIter& Advance(int n) override {
    if (n < 0) RefuseDecrement();
    return Forward(static_cast<unsigned>(n));
  }
  XqIncrementPtrIter& Forward(unsigned n) override {
    while (n--) ReadStep();
    return *this;
  }
  XqIncrementPtrIter& Retreat(int n) override {
    if (n > 0) RefuseDecrement();
    return Forward(0u - static_cast<unsigned>(n));
  }
  XqIncrementPtrIter& Backward(unsigned) override { RefuseDecrement(); }
  XqIncrementPtrIter& Rewind() override {
    XqRefuseIncrementIter("Rewind increment iterator not implemented.");
  }
  XqIncrementPtrIter& ForwardToEnd() override {
    XqRefuseIncrementIter("Forward to end terminates increment iterator.");
  }
  M& Current() override { return *m_current; }
  M* CurrentPtr() override { return m_current; }
  bool IsValid() const override {
    auto& mol = const_cast<typename F::MoleculeType&>(m_mol);
    return F::IsValid(mol) || (m_stream && F::MoreInput(*m_stream));
  }

 private:
  [[noreturn]] static void RefuseDecrement() {
    XqRefuseIncrementIter("Can't decrement an increment iterator.");
  }
  void ReadStep() {
    m_current = m_stream && F::Read(*m_stream, m_mol) ? F::Element(m_mol) : nullptr;
  }

  typename F::StreamType* m_stream;  // not owned
  typename F::MoleculeType m_mol;
  M* m_current = nullptr;
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQINCREMENTITER_H
