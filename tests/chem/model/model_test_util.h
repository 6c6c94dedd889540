// Helpers shared by the molecule model tests.
#ifndef TESTS_CHEM_MODEL_TEST_UTIL_H
#define TESTS_CHEM_MODEL_TEST_UTIL_H

#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqTest {

template <class T>
std::vector<T*> Collect(XqSystem::XqIterBase<T>* raw) {
  std::unique_ptr<XqSystem::XqIterBase<T>> it(raw);
  std::vector<T*> out;
  for (; it && it->IsValid(); it->Increment()) out.push_back(it->CurrentPtr());
  return out;
}

template <class T>
std::vector<unsigned> Indices(XqSystem::XqIterBase<T>* raw) {
  std::vector<unsigned> out;
  for (T* x : Collect(raw)) out.push_back(x->GetIndex());
  return out;
}

// A chain of n atoms of one element joined by single bonds.
inline std::vector<XqChem::XqAtomBase*> Chain(XqChem::XqMolBase& mol, unsigned n, unsigned z = 6) {
  std::vector<XqChem::XqAtomBase*> atoms;
  for (unsigned i = 0; i < n; ++i) {
    atoms.push_back(mol.NewAtom(z));
    if (i) mol.NewBond(atoms[i - 1], atoms[i], 1);
  }
  return atoms;
}

// Accepts everything or nothing.
template <class T>
class ConstPred : public XqSystem::XqUnaryPredicate<T> {
 public:
  explicit ConstPred(bool answer) : m_answer(answer) {}
  bool operator()(const T&) const override { return m_answer; }
  ConstPred* CreateCopy() const override { return new ConstPred(m_answer); }

 private:
  bool m_answer;
};

}  // namespace XqTest

#endif
