// Bonds from interatomic distances: the distance rule, residues, alternate
// locations, the clean-up passes and the three search strategies.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <array>
#include <random>

#include "perceive3d_util.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqresidue.h"

using namespace XqChem;
using XqTest::AddAtom;
using XqTest::BondPairs;

namespace {

using Pairs = std::set<std::pair<unsigned, unsigned>>;

void SetResidue(XqAtomBase* a, const char* name, int number, char altLoc = ' ') {
  XqResidue r;
  r.SetName(name);
  r.SetResidueNumber(number);
  r.SetAlternateLocation(altLoc);
  XqStoreAtomResidue(*a, r);
}

// The pairs the distance rule alone admits, by brute force, for atoms
// without residue data and without hydrogens or halogens.
Pairs ExpectedByRadii(const XqMolBase& mol) {
  Pairs out;
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(mol)) atoms.push_back(&a);
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (std::size_t j = i + 1; j < atoms.size(); ++j) {
      float p[3], q[3];
      mol.GetCoords(atoms[i], p);
      mol.GetCoords(atoms[j], q);
      double d2 = 0;
      for (int k = 0; k < 3; ++k) d2 += (double(p[k]) - q[k]) * (double(p[k]) - q[k]);
      // Carbon radius 0.68 (as the element table gives it).
      const double reach = 0.68 + 0.68 + 0.45;
      if (d2 >= 0.16 && d2 <= 19.63 && d2 <= reach * reach)
        out.insert({atoms[i]->GetIndex(), atoms[j]->GetIndex()});
    }
  return out;
}

}  // namespace

TEST(BondsFromDistances, DistanceRule) {
  const struct {
    double d;
    bool bonded;
  } cases[] = {{1.54, true}, {1.80, true}, {1.82, false}, {2.0, false}, {0.3, false}, {0.41, true}};
  for (const auto& c : cases) {
    XqGraphMolImpl mol;
    AddAtom(mol, 6, 0, 0, 0);
    AddAtom(mol, 6, c.d, 0, 0);
    XqBondsFromDistances(mol, true);
    EXPECT_EQ(mol.CountBonds(), c.bonded ? 1u : 0u) << c.d;
    if (c.bonded) {
      EXPECT_EQ((*XqBondsOf(mol).begin()).GetOrder(), 1u);
    }
  }
  XqGraphMolImpl empty;
  XqBondsFromDistances(empty, true);
  EXPECT_EQ(empty.CountBonds(), 0u);
}

TEST(BondsFromDistances, Residues) {
  // A water oxygen 1.4 from a protein carbon: never bonded across residues.
  XqGraphMolImpl water;
  SetResidue(AddAtom(water, 8, 0, 0, 0), "HOH", 201);
  SetResidue(AddAtom(water, 6, 1.4, 0, 0), "ALA", 5);
  XqBondsFromDistances(water, true);
  EXPECT_EQ(water.CountBonds(), 0u);
  // A sodium ion 1.5 from a carbon of another residue: never bonded.
  XqGraphMolImpl ion;
  SetResidue(AddAtom(ion, 11, 0, 0, 0), " NA", 300);
  SetResidue(AddAtom(ion, 6, 1.5, 0, 0), "GLY", 6);
  XqBondsFromDistances(ion, true);
  EXPECT_EQ(ion.CountBonds(), 0u);
  // Two ordinary residues do bond (a peptide bond).
  XqGraphMolImpl peptide;
  SetResidue(AddAtom(peptide, 6, 0, 0, 0), "ALA", 5);
  SetResidue(AddAtom(peptide, 7, 1.33, 0, 0), "GLY", 6);
  XqBondsFromDistances(peptide, true);
  EXPECT_EQ(peptide.CountBonds(), 1u);
  // Different fragments never bond.
  XqGraphMolImpl frags;
  XqAtomBase* a = AddAtom(frags, 6, 0, 0, 0);
  XqAtomBase* b = AddAtom(frags, 6, 1.5, 0, 0);
  XqResidue r;
  r.SetFragmentNumber(1);
  XqStoreAtomResidue(*a, r);
  r.SetFragmentNumber(2);
  XqStoreAtomResidue(*b, r);
  XqBondsFromDistances(frags, true);
  EXPECT_EQ(frags.CountBonds(), 0u);
}

TEST(BondsFromDistances, AlternateLocations) {
  const struct {
    char a, b;
    bool honour;
    unsigned bonds;
  } cases[] = {{'A', 'B', true, 0}, {'A', 'B', false, 1}, {' ', 'B', true, 1}, {'A', 'A', true, 1}};
  for (const auto& c : cases) {
    XqGraphMolImpl mol;
    SetResidue(AddAtom(mol, 6, 0, 0, 0), "SER", 3, c.a);
    SetResidue(AddAtom(mol, 6, 1.5, 0, 0), "SER", 3, c.b);
    XqBondsFromDistances(mol, c.honour);
    EXPECT_EQ(mol.CountBonds(), c.bonds) << c.a << c.b << c.honour;
  }
}

TEST(BondsFromDistances, HydrogenAndHalogenCleanUp) {
  // A hydrogen between two carbons keeps the bond to the nearer one.
  XqGraphMolImpl bridge;
  AddAtom(bridge, 6, 0, 0, 0);
  AddAtom(bridge, 1, 1.0, 0, 0);
  AddAtom(bridge, 6, 2.1, 0, 0);
  XqBondsFromDistances(bridge, true);
  EXPECT_EQ(BondPairs(bridge), (Pairs{{0, 1}}));
  // A hydrogen near only two hydrogens keeps the nearer one.
  XqGraphMolImpl hhh;
  AddAtom(hhh, 1, 0, 0, 0);
  AddAtom(hhh, 1, 0.7, 0, 0);
  AddAtom(hhh, 1, -0.8, 0, 0);
  XqBondsFromDistances(hhh, true);
  EXPECT_EQ(BondPairs(hhh), (Pairs{{0, 1}}));
  // A hydrogen nearer to a hydrogen than to a carbon still keeps the carbon.
  XqGraphMolImpl hc;
  AddAtom(hc, 1, 0, 0, 0);
  AddAtom(hc, 1, 0.7, 0, 0);
  AddAtom(hc, 6, -1.0, 0, 0);
  XqBondsFromDistances(hc, true);
  EXPECT_TRUE(BondPairs(hc).count({0, 2}));
  EXPECT_EQ(hc.CountBonds(), 1u);
  // A chlorine at 1.8 and 2.5 keeps only the first.
  XqGraphMolImpl cl;
  AddAtom(cl, 17, 0, 0, 0);
  AddAtom(cl, 6, 1.8, 0, 0);
  AddAtom(cl, 6, -2.5, 0, 0);
  XqBondsFromDistances(cl, true);
  EXPECT_EQ(BondPairs(cl), (Pairs{{0, 1}}));
}

TEST(BondsFromDistances, IronSulfur) {
  // Fe bonded to both sulfurs: the S-S bond goes.
  XqGraphMolImpl mol;
  AddAtom(mol, 16, 0, 0, 0);
  AddAtom(mol, 16, 2.0, 0, 0);
  AddAtom(mol, 26, 1.0, 1.9, 0);
  XqBondsFromDistances(mol, true);
  EXPECT_EQ(BondPairs(mol), (Pairs{{0, 2}, {1, 2}}));
}

TEST(BondsFromDistances, NoDuplicatesOnRerun) {
  XqGraphMolImpl mol;
  AddAtom(mol, 6, 0, 0, 0);
  AddAtom(mol, 6, 1.54, 0, 0);
  AddAtom(mol, 8, 2.1, 1.2, 0);
  XqBondsFromDistances(mol, true);
  const Pairs first = BondPairs(mol);
  const unsigned n = mol.CountBonds();
  XqBondsFromDistances(mol, true);
  EXPECT_EQ(mol.CountBonds(), n);
  EXPECT_EQ(BondPairs(mol), first);
}

TEST(BondsFromDistances, StrategiesAgree) {
  // Jittered carbon chains along x (1.6 apart, chains 2.2 apart), atoms in
  // shuffled order: 12 atoms go through all pairs, 13 and 100 through the z
  // sweep, 101 and 1000 through the hash; each must match brute force.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(-0.15, 0.15);
  for (unsigned n : {12u, 13u, 57u, 100u, 101u, 1000u}) {
    std::vector<std::array<double, 3>> pts;
    const unsigned side = static_cast<unsigned>(std::ceil(std::cbrt(n))) + 1;
    for (unsigned i = 0; pts.size() < n; ++i) {
      const unsigned x = i % side, y = (i / side) % side, z = i / (side * side);
      pts.push_back({x * 1.6 - 5.0 + jitter(rng), y * 2.2 - 4.0 + jitter(rng),
                     z * 2.2 - 3.0 + jitter(rng)});
    }
    std::shuffle(pts.begin(), pts.end(), rng);
    XqGraphMolImpl mol;
    for (const auto& p : pts) AddAtom(mol, 6, p[0], p[1], p[2]);
    const Pairs expected = ExpectedByRadii(mol);
    XqBondsFromDistances(mol, true);
    EXPECT_EQ(BondPairs(mol), expected) << n;
    EXPECT_GT(expected.size(), n / 3) << n;
  }
}
