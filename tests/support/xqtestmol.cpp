/*
 * Wraps the molecule library's reading, writing and building calls for short use in tests. Indices
 * count positions in the molecule's current iteration order, found by walking from the start, so
 * after ShuffleAtoms the same index may pick another atom.
 */
#include "xqtestmol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"

namespace XqTest {

using namespace XqChem;

// A failed read still returns the molecule as the reader left it; EXPECT_TRUE marks the test
// failed but does not stop it.
XqGraphMol Read(const std::string& smiles, bool* ok) {
  XqGraphMol mol;
  const bool read = XqReadSmilesInto(*mol, smiles);
  if (ok)
    *ok = read;
  else
    EXPECT_TRUE(read) << smiles;
  return mol;
}

std::string Write(const XqMolBase& mol, unsigned flags) {
  std::string out;
  XqSmilesOf(out, mol, flags);
  return out;
}

XqAtomBase* AtomAt(const XqMolBase& mol, unsigned index) {
  unsigned i = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol))
    if (i++ == index) return &atom;
  return nullptr;
}

XqBondBase* BondAt(const XqMolBase& mol, unsigned index) {
  unsigned i = 0;
  for (XqBondBase& bond : XqBondsOf(mol))
    if (i++ == index) return &bond;
  return nullptr;
}

XqBondBase* BondBetween(const XqMolBase& mol, unsigned a, unsigned b) {
  return mol.GetBond(AtomAt(mol, a), AtomAt(mol, b));
}

void ShuffleAtoms(XqMolBase& mol, unsigned seed) {
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& atom : XqAtomsOf(mol)) atoms.push_back(&atom);
  // The generator's sequence is fixed by the standard but std::shuffle's use of it is not, so a
  // seed may give another order with another standard library.
  std::mt19937 rng(seed);
  std::shuffle(atoms.begin(), atoms.end(), rng);
  mol.OrderAtoms(atoms);
  XqOrderBondsByAtomOrder(mol);
}

std::vector<XqAtomBase*> Chain(XqMolBase& mol, unsigned n, unsigned z) {
  std::vector<XqAtomBase*> atoms;
  for (unsigned i = 0; i < n; ++i) {
    atoms.push_back(mol.NewAtom(z));
    if (i) mol.NewBond(atoms[i - 1], atoms[i], 1);
  }
  return atoms;
}

std::vector<XqAtomBase*> Build(XqMolBase& mol, std::initializer_list<AtomDef> atoms,
                               std::initializer_list<BondDef> bonds) {
  std::vector<XqAtomBase*> out;
  for (const AtomDef& a : atoms) {
    XqAtomBase* atom = mol.NewAtom(a.element);
    const float xyz[3] = {a.x, a.y, a.z};
    mol.SetCoords(atom, xyz);
    out.push_back(atom);
  }
  // Bond ends count from zero within this call's atom list, not within the molecule, and must be
  // below the number of atoms given.
  for (const BondDef& b : bonds) mol.NewBond(out[b.begin], out[b.end], b.order);
  mol.SetDimension(3);
  return out;
}

std::vector<float> Coords(const XqMolBase& mol, XqAtomBase* atom) {
  std::vector<float> p(3);
  mol.GetCoords(atom, p.data());
  return p;
}

}  // namespace XqTest
