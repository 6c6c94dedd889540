#include <gtest/gtest.h>

#include <string>

#include "groupcodes.h"
#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/namingzones.h"

using namespace XqIUPAC;

namespace {

ChainPath CandidateChain(unsigned length, unsigned doubles, std::vector<LocantCode> suffix = {},
                         std::vector<LocantCode> multiple = {}) {
  ChainPath c;
  c.length = length;
  c.multipleBonds = c.doubleBonds = doubles;
  c.multipleBondLocants = c.doubleBondLocants = multiple;
  c.suffixLocants = suffix;
  c.suffixCount = static_cast<unsigned>(suffix.size());
  return c;
}

TEST(IsBetterChain, CriteriaInOrder) {
  const StyleRecord plainStyle({4}), traditionalStyle({3});
  StateFixture plain("C", plainStyle);
  StateFixture traditional("C", traditionalStyle);
  const ChainPath five = CandidateChain(5, 0),
                  fourEne = CandidateChain(4, 1, {}, {NumericLocant(1)});
  EXPECT_TRUE(IsBetterChain(five, fourEne, *plain.state));
  EXPECT_FALSE(IsBetterChain(fourEne, five, *plain.state));
  EXPECT_TRUE(IsBetterChain(fourEne, five, *traditional.state));
  EXPECT_FALSE(IsBetterChain(five, fourEne, *traditional.state));
  // More suffixes before everything else.
  EXPECT_TRUE(IsBetterChain(CandidateChain(2, 0, {NumericLocant(1)}), five, *plain.state));
  // Equal counts: lower suffix locants, then lower multiple-bond locants.
  const ChainPath low = CandidateChain(5, 1, {NumericLocant(1)}, {NumericLocant(3)});
  const ChainPath high = CandidateChain(5, 1, {NumericLocant(2)}, {NumericLocant(1)});
  EXPECT_TRUE(IsBetterChain(low, high, *plain.state));
  EXPECT_FALSE(IsBetterChain(high, low, *plain.state));
  const ChainPath ene1 = CandidateChain(5, 1, {NumericLocant(2)}, {NumericLocant(1)});
  const ChainPath ene3 = CandidateChain(5, 1, {NumericLocant(2)}, {NumericLocant(3)});
  EXPECT_TRUE(IsBetterChain(ene1, ene3, *plain.state));
  EXPECT_FALSE(IsBetterChain(ene3, ene1, *plain.state));
  // Full equality keeps the chain found first.
  EXPECT_FALSE(IsBetterChain(ene1, ene1, *plain.state));
  // A chain that starts with the senior group beats one that only ends with it.
  ChainPath start = CandidateChain(3, 0, {NumericLocant(1)}),
            end = CandidateChain(3, 0, {NumericLocant(1)});
  start.startIsSenior = 1;
  end.endIsSenior = 1;
  EXPECT_TRUE(IsBetterChain(start, end, *plain.state));
  EXPECT_FALSE(IsBetterChain(end, start, *plain.state));
}

TEST(ChainSearch, SeniorClassAndTermini) {
  StateFixture alkane("CC(C)C", Style("corvane"));
  EXPECT_EQ(alkane.state->seniorClass, GroupClass::None);
  EXPECT_TRUE(IsChainTerminus(alkane.At(0), *alkane.state, alkane.state->zoneOfAtom[0], 0));
  EXPECT_FALSE(IsChainTerminus(alkane.At(1), *alkane.state, alkane.state->zoneOfAtom[1], 0));
  StateFixture acid("CC(=O)O", Style("corvane"));
  EXPECT_EQ(acid.state->seniorClass, GroupClass::CarboxylicAcid);
  // A one-carbon zone is a chain of length 1.
  EXPECT_EQ(NameOf("CO", "systematic"), "methanol");
}

TEST(ZoneChoice, StatisticsAndParentZone) {
  // Two skeletons joined through an oxygen are two zones; the larger is the
  // parent, or under flag 3 the one with more multiple bonds.
  const StyleRecord plainStyle({4}), traditionalStyle({3});
  StateFixture plain("C=CC=COCCCCCC", plainStyle);
  ASSERT_EQ(plain.state->zoneCount, 2u);
  std::vector<ZoneStats> stats;
  CollectZoneStats(*plain.state, stats);
  const unsigned diene = plain.state->zoneOfAtom[0], hexyl = plain.state->zoneOfAtom[6];
  EXPECT_NE(diene, hexyl);
  EXPECT_EQ(stats[diene].multipleBonds, 2u);
  EXPECT_EQ(stats[diene].doubleBonds, 2u);
  EXPECT_EQ(stats[diene].atomCount, 4u);
  EXPECT_EQ(stats[diene].substituentBonds, 1u);
  EXPECT_EQ(stats[hexyl].atomCount, 6u);
  EXPECT_EQ(stats[0].atomCount, 1u);
  EXPECT_EQ(ChooseParentZone(*plain.state), hexyl);
  StateFixture traditional("C=CC=COCCCCCC", traditionalStyle);
  EXPECT_EQ(ChooseParentZone(*traditional.state), traditional.state->zoneOfAtom[0]);

  // Ring bonds count in neither multipleBonds nor doubleBonds; a chain
  // double bond counts in both.
  StateFixture ring("C1=CCCCC1C=C", plainStyle);
  ASSERT_EQ(ring.state->ringSystemCount, 1u);
  CollectZoneStats(*ring.state, stats);
  EXPECT_EQ(stats[1].isRing, 1);
  EXPECT_EQ(stats[1].multipleBonds, 0u);
  EXPECT_EQ(stats[1].doubleBonds, 0u);
  EXPECT_EQ(stats[1].bondCount, 6u);
  EXPECT_EQ(stats[2].multipleBonds, 1u);
  EXPECT_EQ(stats[2].doubleBonds, 1u);
  // With equal suffix counts and heteroRank 0 the ring system wins.
  EXPECT_EQ(ChooseParentZone(*ring.state), 1u);
  // A pyridine ring system beats a benzene ring system.
  StateFixture two("c1ccccc1Cc1ccncc1", plainStyle);
  ASSERT_EQ(two.state->ringSystemCount, 2u);
  const unsigned pyridine = two.state->zoneOfAtom[10];
  EXPECT_EQ(ChooseParentZone(*two.state), pyridine);
  // More suffixes decide first: the chain with the hydroxy group.
  StateFixture alcohol("c1ccccc1CCO", plainStyle);
  EXPECT_EQ(ChooseParentZone(*alcohol.state), alcohol.state->zoneOfAtom[6]);
}

}  // namespace
