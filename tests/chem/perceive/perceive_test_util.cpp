/*
 * Gives the tests short ways to read, write, look up and reorder molecules. Lookups walk the
 * molecule's iterators and count positions, returning null past the end, so each call costs time
 * linear in the index. Reordering therefore changes which atom a given position yields.
 */
#include "perceive_test_util.h"

#include <algorithm>
#include <memory>
#include <random>

#include "xqchem/xqsmiles.h"

namespace XqTest {

using namespace XqChem;

XqAtomBase* AtomAt(const XqMolBase& mol, unsigned index) {
  std::unique_ptr<XqAtomIterBase> it(mol.GetAtoms());
  for (unsigned i = 0; it->IsValid(); it->Increment(), ++i)
    if (i == index) return it->CurrentPtr();
  return nullptr;
}

XqBondBase* BondAt(const XqMolBase& mol, unsigned index) {
  std::unique_ptr<XqBondIterBase> it(mol.GetBonds());
  for (unsigned i = 0; it->IsValid(); it->Increment(), ++i)
    if (i == index) return it->CurrentPtr();
  return nullptr;
}

XqBondBase* BondBetween(const XqMolBase& mol, unsigned a, unsigned b) {
  return mol.GetBond(AtomAt(mol, a), AtomAt(mol, b));
}

XqGraphMol Read(const std::string& smiles, bool* ok) {
  XqGraphMol mol;
  bool result = XqReadSmilesInto(*mol, smiles);
  if (ok) *ok = result;
  return mol;
}

std::string Write(const XqMolBase& mol, unsigned flags) {
  std::string out;
  XqSmilesOf(out, mol, flags);
  return out;
}

void ShuffleAtoms(XqMolBase& mol, unsigned seed) {
  std::vector<XqAtomBase*> atoms;
  std::unique_ptr<XqAtomIterBase> it(mol.GetAtoms());
  for (; it->IsValid(); it->Increment()) atoms.push_back(it->CurrentPtr());
  std::mt19937 rng(seed);
  // The seed repeats the same permutation only with the same standard library, since std::shuffle
  // leaves its algorithm open. Bonds are sorted last because their order is derived from the new
  // atom order.
  std::shuffle(atoms.begin(), atoms.end(), rng);
  mol.OrderAtoms(atoms);
  XqOrderBondsByAtomOrder(mol);
}

}  // namespace XqTest
