// Molecules for tests: read and written as SMILES, built atom by atom, atoms
// and bonds picked by index, iterators collected into vectors.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTESTMOL_H
#define NOMCRAFT_TESTS_SUPPORT_XQTESTMOL_H

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"

namespace XqTest {

// Reads a SMILES into a new graph molecule. With `ok`, the reader's answer is
// stored there for the caller to check; without, the SMILES must read (the
// test fails otherwise).
XqChem::XqGraphMol Read(const std::string& smiles, bool* ok = nullptr);

// The SMILES of the molecule, written with the flags.
std::string Write(const XqChem::XqMolBase& mol, unsigned flags);

// Atom or bond by index (molecule order); null past the end.
XqChem::XqAtomBase* AtomAt(const XqChem::XqMolBase& mol, unsigned index);
XqChem::XqBondBase* BondAt(const XqChem::XqMolBase& mol, unsigned index);
// The bond between the atoms of these indices, or null.
XqChem::XqBondBase* BondBetween(const XqChem::XqMolBase& mol, unsigned a, unsigned b);

// Reorders the molecule's atoms by a permutation drawn from seed (bonds
// follow their atoms' new order, stereo kept).
void ShuffleAtoms(XqChem::XqMolBase& mol, unsigned seed);

// A chain of n atoms of one element joined by single bonds.
std::vector<XqChem::XqAtomBase*> Chain(XqChem::XqMolBase& mol, unsigned n, unsigned z = 6);

struct AtomDef {
  unsigned element;
  float x, y, z;
};

struct BondDef {
  unsigned begin, end, order;
};

// Adds the atoms, with their coordinates, and the bonds to mol (which should
// be empty), makes it three-dimensional and returns the atoms in the order
// given.
std::vector<XqChem::XqAtomBase*> Build(XqChem::XqMolBase& mol, std::initializer_list<AtomDef> atoms,
                                       std::initializer_list<BondDef> bonds);

// The coordinates of the atom.
std::vector<float> Coords(const XqChem::XqMolBase& mol, XqChem::XqAtomBase* atom);

// The items of an iterator, in order: a raw one (deleted here; null gives
// none) or an owning handle.
template <class T>
std::vector<T*> Collect(XqSystem::XqIterBase<T>* raw) {
  std::unique_ptr<XqSystem::XqIterBase<T>> it(raw);
  std::vector<T*> out;
  for (; it && it->IsValid(); it->Increment()) out.push_back(it->CurrentPtr());
  return out;
}

template <class T>
std::vector<T*> Collect(XqSystem::XqIter<T> it) {
  std::vector<T*> out;
  for (; it; ++it) out.push_back(&*it);
  return out;
}

// The indices of an iterator's items, in order.
template <class T>
std::vector<unsigned> Indices(XqSystem::XqIterBase<T>* raw) {
  std::vector<unsigned> out;
  for (T* x : Collect(raw)) out.push_back(x->GetIndex());
  return out;
}

// A predicate that accepts everything or nothing.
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

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTESTMOL_H
