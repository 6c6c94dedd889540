/*
 * Checks three pieces of chain naming: the stem built from length and bond locants, the form with
 * the locant in front of the stem, and the trimming of a chain's ends. The helpers build each
 * ChainPath by hand from plain bond positions, so no molecule is read and the expected text
 * depends only on the counts, the locants and the style passed in.
 */
#include <gtest/gtest.h>

#include <string>

#include "stylerecords.h"
#include "xqiupac/chainpath.h"

using namespace XqIUPAC;

namespace {

// The position sits in the bits from 8 up, under a fixed top byte: At(2) is 0x7f000200. Positions
// must stay below 65536 or they would carry into that byte.
constexpr LocantCode At(unsigned n) { return 0x7f000000u + (n << 8); }

// A chain of n atoms (no atom pointers: the stem reads counts and locants).
ChainPath Chain(unsigned n, std::vector<unsigned> doubles, std::vector<unsigned> triples) {
  // Locants are stored in the order given, doubles before triples in multipleBondLocants, so a
  // test can hand over an unsorted chain.
  ChainPath chain;
  chain.length = n;
  chain.atoms.assign(n, nullptr);
  for (unsigned d : doubles) {
    chain.doubleBondLocants.push_back(At(d));
    chain.multipleBondLocants.push_back(At(d));
  }
  for (unsigned t : triples) {
    chain.tripleBondLocants.push_back(At(t));
    chain.multipleBondLocants.push_back(At(t));
  }
  chain.doubleBonds = static_cast<unsigned>(doubles.size());
  chain.multipleBonds = static_cast<unsigned>(doubles.size() + triples.size());
  return chain;
}

std::string Stem(const ChainPath& chain, bool an = false, const unsigned char* style = StyleRecord{}) {
  // The old text proves that ChainStem replaces its output instead of appending to it.
  std::string out = "stale";
  ChainStem(out, chain, an, style);
  return out;
}

TEST(ChainStem, DoubleAndTripleBonds) {
  EXPECT_EQ(Stem(Chain(4, {}, {}), true), "butan");
  EXPECT_EQ(Stem(Chain(4, {}, {}), false), "but");
  EXPECT_EQ(Stem(Chain(4, {2}, {})), "but-2-en");
  // Locants given as 3, 1 come out ascending. The "a" of "buta" stands before a multiplied ending,
  // while "pent-1-en-4-yn" goes without it.
  EXPECT_EQ(Stem(Chain(4, {3, 1}, {})), "buta-1,3-dien");
  EXPECT_EQ(Stem(Chain(5, {1}, {4})), "pent-1-en-4-yn");
  EXPECT_EQ(Stem(Chain(6, {}, {1, 3})), "hexa-1,3-diyn");
  EXPECT_EQ(Stem(Chain(2, {1}, {})), "ethen");
  EXPECT_EQ(Stem(Chain(2, {}, {1})), "ethyn");
  EXPECT_EQ(Stem(Chain(7, {1}, {4, 6})), "hept-1-en-4,6-diyn");
  EXPECT_EQ(Stem(Chain(6, {1, 3}, {5})), "hexa-1,3-dien-5-yn");
  EXPECT_EQ(Stem(Chain(3, {1, 2}, {}), false), "propa-1,2-dien");
  EXPECT_EQ(Stem(Chain(4, {1}, {}), true), "but-1-en");  // "an" only without multiple bonds
  EXPECT_EQ(Stem(Chain(20, {}, {}), true, StyleRecord{2}), "eicosan");
}

TEST(PlacedChainStem, LocantInFrontUnderFlag2) {
  const StyleRecord cas{2};
  bool placed = false;
  std::string out;
  PlacedChainStem(Chain(4, {2}, {}), placed, out, cas, false);
  EXPECT_EQ(out, "2-buten");
  EXPECT_TRUE(placed);
  placed = false;
  // Two carbons leave one place for the bond, so no locant is written and placed stays false.
  PlacedChainStem(Chain(2, {}, {1}), placed, out, cas, false);
  EXPECT_EQ(out, "ethyn");
  EXPECT_FALSE(placed);
  PlacedChainStem(Chain(4, {1, 3}, {}), placed, out, cas, false);
  EXPECT_EQ(out, "buta-1,3-dien");
  EXPECT_FALSE(placed);
  PlacedChainStem(Chain(4, {2}, {}), placed, out, StyleRecord{}, false);
  EXPECT_EQ(out, "but-2-en");
  EXPECT_FALSE(placed);
  PlacedChainStem(Chain(4, {}, {}), placed, out, cas, true);
  EXPECT_EQ(out, "butan");
}

TEST(TrimChainEnds, DropsAtomsAndShiftsBondLocants) {
  ChainPath chain = Chain(3, {2}, {});
  chain.substituentLocants = {At(2)};
  chain.suffixLocants = {At(3)};
  // Losing the first atom renumbers the rest, so the bond at 2 moves to 1. Dropping just the last
  // atom, as below, leaves the triple bond at 3.
  TrimChainEnds(chain, true, true);
  EXPECT_EQ(chain.length, 1u);
  EXPECT_EQ(chain.atoms.size(), 1u);
  EXPECT_EQ(chain.doubleBondLocants, (std::vector<LocantCode>{At(1)}));
  EXPECT_EQ(chain.multipleBondLocants, (std::vector<LocantCode>{At(1)}));
  EXPECT_EQ(chain.substituentLocants, (std::vector<LocantCode>{At(2)}));  // left as they are
  EXPECT_EQ(chain.suffixLocants, (std::vector<LocantCode>{At(3)}));

  ChainPath last = Chain(4, {1}, {3});
  TrimChainEnds(last, false, true);
  EXPECT_EQ(last.length, 3u);
  EXPECT_EQ(last.tripleBondLocants, (std::vector<LocantCode>{At(3)}));

  std::vector<LocantCode> locants{At(5), At(2)};
  ShiftLocantsDown(locants);
  EXPECT_EQ(locants, (std::vector<LocantCode>{At(4), At(1)}));
}

}  // namespace
