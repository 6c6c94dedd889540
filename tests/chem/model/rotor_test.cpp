// Rotor predicate, polar bonds, metals and the neighbour map.
#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolpred.h"

using namespace XqChem;

namespace {

// Carbon chain with explicit hydrogens filling each carbon to four bonds.
std::vector<XqAtomBase*> HydrogenatedChain(XqMolBase& mol, unsigned n) {
  auto c = XqTest::Chain(mol, n);
  for (unsigned i = 0; i < n; ++i) {
    // Counts the chain neighbours, one per comparison that holds. In a chain of four an end carbon
    // has 1 and gets 3 hydrogens, an inner one has 2 and gets 2.
    const unsigned heavy = (i > 0) + (i + 1 < n);
    for (unsigned h = heavy; h < 4; ++h) mol.NewBond(c[i], mol.NewAtom(1), 1);
  }
  return c;
}

}  // namespace

TEST(Rotor, ButaneCentralBondOnly) {
  XqGraphMolImpl butane;
  auto c = HydrogenatedChain(butane, 4);
  // The end carbon has just hydrogens besides its chain neighbour, so turning this bond moves no
  // heavy atom and it is not a rotor.
  EXPECT_FALSE(butane.GetBond(c[0], c[1])->IsRotor());
  EXPECT_TRUE(butane.GetBond(c[1], c[2])->IsRotor());
  EXPECT_EQ(butane.Count(5), 1u);

  XqGraphMolImpl ethane;
  auto e = HydrogenatedChain(ethane, 2);
  XqBondBase* cc = ethane.GetBond(e[0], e[1]);
  EXPECT_FALSE(cc->IsRotor());
  EXPECT_FALSE(XqIsRotor()(*cc));
  // The flag admits a bond whose ends carry nothing but hydrogens, which the default form rejects.
  EXPECT_TRUE(XqIsRotor(true)(*cc));
  std::unique_ptr<XqSystem::XqUnaryPredicate<XqBondBase>> copy(XqIsRotor(true).CreateCopy());
  // The copy has to carry the flag along; a copy with the default setting would reject this bond.
  EXPECT_TRUE((*copy)(*cc));
}

TEST(Rotor, RingDoubleAndTripleNeighbourBondsAreNot) {
  XqGraphMolImpl mol;
  auto c = XqTest::Chain(mol, 5);
  XqBondBase* middle = mol.GetBond(c[1], c[2]);
  // Starts from a bond that is a rotor. Each change to it is undone before the next, so every
  // failure below has a single cause.
  ASSERT_TRUE(middle->IsRotor());
  middle->SetInRing(true);
  EXPECT_FALSE(middle->IsRotor());
  middle->SetInRing(false);
  middle->SetOrder(2);
  EXPECT_FALSE(middle->IsRotor());
  middle->SetOrder(1);
  // The middle bond is single again here; the triple bond beside it is what rules it out.
  mol.GetBond(c[2], c[3])->SetOrder(3);
  EXPECT_FALSE(middle->IsRotor());
}

TEST(AtomTests, MetalsAndElements) {
  XqGraphMolImpl mol;
  XqAtomBase* atom = mol.NewAtom(0);
  // The two lists meet at the borders: 13 is a metal and 14 is not, and likewise 32 and 33, 51 and
  // 52, 84 and 85.
  for (unsigned z : {3u, 4u, 11u, 13u, 19u, 26u, 32u, 37u, 51u, 55u, 84u, 87u, 100u}) {
    atom->SetAtomicNum(z);
    EXPECT_TRUE(atom->IsMetal()) << z;
  }
  for (unsigned z : {0u, 1u, 2u, 5u, 6u, 10u, 14u, 18u, 33u, 36u, 52u, 54u, 85u, 86u}) {
    atom->SetAtomicNum(z);
    EXPECT_FALSE(atom->IsMetal()) << z;
  }
  atom->SetAtomicNum(85);
  EXPECT_TRUE(atom->IsHalogen());
}

TEST(PolarBond, ChargeSeparatedEnds) {
  XqGraphMolImpl mol;
  XqAtomBase* n = mol.NewAtom(7);
  XqAtomBase* o = mol.NewAtom(8);
  n->SetFormalCharge(1);
  o->SetFormalCharge(-1);
  XqBondBase* no = mol.NewBond(n, o, 1);
  XqAtomBase *first, *second;
  ASSERT_TRUE(XqPolarBondEnds(no, first, second));
  // The positive end comes first and the negative end second.
  EXPECT_EQ(first, n);
  EXPECT_EQ(second, o);

  XqAtomBase* o2 = mol.NewAtom(8);
  XqAtomBase* s = mol.NewAtom(16);
  // Without charges a double bond between sulfur and oxygen also qualifies. Sulfur comes first
  // although the bond was made from the oxygen, so the order does not follow the bond.
  ASSERT_TRUE(XqPolarBondEnds(mol.NewBond(o2, s, 2), first, second));
  EXPECT_EQ(first, s);
  EXPECT_EQ(second, o2);

  XqAtomBase* n2 = mol.NewAtom(7);
  XqAtomBase* s2 = mol.NewAtom(16);
  EXPECT_FALSE(XqPolarBondEnds(mol.NewBond(n2, s2, 2), first, second));
  // On failure the outputs are set to null, so the ends of the previous bond do not linger.
  EXPECT_EQ(first, nullptr);
  EXPECT_FALSE(XqPolarBondEnds(nullptr, first, second));
  EXPECT_FALSE(XqPolarBondEnds(mol.NewBond(mol.NewAtom(6), mol.NewAtom(8), 2), first, second));
}

TEST(NbrAtom, MapsAcrossFixedAtom) {
  XqGraphMolImpl mol;
  auto c = XqTest::Chain(mol, 3);
  XqBondBase* ab = mol.GetBond(c[0], c[1]);
  XqBondBase* bc = mol.GetBond(c[1], c[2]);
  XqGetNbrAtom nbr(c[0]);
  EXPECT_EQ(nbr(ab), c[1]);
  // The fixed atom is not on this bond, so there is no neighbour to return and the result is null.
  EXPECT_EQ(nbr(bc), nullptr);
  std::unique_ptr<XqSystem::XqUnaryFunction<XqBondBase*, XqAtomBase*, 1, 1>> copy(nbr.CreateCopy());
  // The copy keeps the fixed atom and so gives the same neighbour.
  EXPECT_EQ((*copy)(ab), c[1]);
}
