// Ring systems through the structure-to-name entry under every built-in
// style: fused, bridged, spiro and charged systems with heteroatoms of every
// ring element, their prefixes, random ring assemblies and mutated members of
// the ring round-trip set. No crash, and every name that holds "BLAH" is
// reported incomplete (the checks of the libFuzzer target).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "s2n_fuzz_checks.h"
#include "s2n_fuzz_common.h"
#include "xqtestcapture.h"

namespace {

using RingNamingFuzz = XqTest::XqQuietTest;

// An empty result means that the checks passed; otherwise the text says what failed, and EXPECT_EQ
// prints it.
std::string Check(const std::string& text) { return XqTest::CheckText(XqTest::CheckStructureToName, text); }

// Built once on first use and shared by reference, so a test that wants to add lines must work on
// its own copy.
const std::vector<std::string>& RingSeeds() {
  static const std::vector<std::string> seeds = {
      // Fused.
      "c1ccc2ccccc2c1", "c1ccc2[nH]ccc2c1", "c1ccc2ncccc2c1", "c1ccc2c(c1)oc1ccccc12",
      "c1ccc2cc3ccccc3cc2c1", "c1ccc2c(c1)ccc1ccccc12", "c1ncc2[nH]cnc2n1", "c1ccc2c(c1)[se]c1ccccc12",
      "c1cc2ccc3cccc4ccc(c1)c2c34", "c1ccc2c(c1)Cc1ccccc1-2", "c1ccc2c(c1)CCC2", "C1CCC2CCCCC2C1",
      "c1cnc2c(c1)ccc1cccnc12", "c1ccc2c(c1)[te]c1ccccc12", "c1ccc2scnc2c1", "c1ccc2c(c1)oc1ncccc12",
      "c1ccc2c(c1)ccc1c2ccc2ccccc21", "c1cc2cccc3ccc4cccc1c4c32",
      // Bridged.
      "C1CC2CCC1C2", "C1CN2CCC1CC2", "C1C2CC3CC1CC(C2)C3", "C1CC2CCC1O2", "C1CC2CCC1[SiH2]2",
      "C1CC2CC1C=C2", "C1CC2CCC1N2C", "C12C3C4C1C1C2C3C41", "C1CC2CCC(C1)[Ge]2",
      // Spiro.
      "C1CCC2(CC1)CCCC2", "C1CC12CC2", "C1CCC2(C1)OCCO2", "C1CC2(CN1)CC[GeH2]C2", "C1CCC2(CC1)CCC1(CC2)CCCC1",
      "C1CCC2(CCCCC2)C1", "C1CC2(C1)CC1(C2)CC1",
      // Charged.
      "c1cc[o+]cc1", "c1cc[nH+]cc1", "C[n+]1ccccc1", "[O-][n+]1ccccc1", "c1ccc2[o+]cccc2c1",
      "C1CC[N+]2(C1)CCCC2", "c1cc[cH-]c1", "[cH-]1cccc1.[cH-]1cccc1.[Fe+2]", "c1cc[s+]cc1",
      "C1CC[B-]2(C1)CCCC2", "c1cc[n+]2ccccc2c1", "[nH+]1cc[nH+]cc1", "C1=CC=C[CH+]1",
      // Every ring element.
      "C1CC[BH]CC1", "C1CC[AlH]CC1", "C1CC[SiH2]CC1", "C1CC[GeH2]CC1", "C1CC[SnH2]CC1", "C1CC[PbH2]CC1",
      "C1CCNCC1", "C1CCPCC1", "C1CC[AsH]CC1", "C1CC[SbH]CC1", "C1CC[BiH]CC1", "C1CCOCC1", "C1CCSCC1",
      "C1CC[Se]CC1", "C1CC[Te]CC1", "C1CC[Hg]CC1", "C1CC[GaH]CC1", "C1CC[InH]CC1", "C1CC[TlH]CC1",
      "c1cc[se]c1", "c1cc[te]c1", "c1ccpcc1", "c1cc[as]cc1", "C1=CC=C[SiH2]1", "B1C=CC=C1",
      "C1COOC1", "C1CSSC1", "C1CC[S](=O)CC1", "C1CC[SH2]CC1", "c1nnn[nH]1", "c1ncncn1", "C1OCOCO1",
      "O1OOOO1", "N1NNNNN1", "C1=C[Si]=CC=C1", "[SiH2]1[SiH2][SiH2][SiH2][SiH2]1",
      // Ring parents with suffixes and substituents.
      "OC(=O)c1ccc2ccccc2c1", "O=C1C=CC(=O)C=C1", "CC(=O)c1ccncc1", "N#Cc1ccc2[nH]ccc2c1",
      "CCOC(=O)C1CC2CCC1C2", "O=S(=O)(O)c1cccc2ccccc12", "OC(=O)c1cccnc1", "Oc1ccc(O)cc1",
      "NC(=O)C1CCC2(CC1)CCCC2", "O=C1CCCC12CCCC2", "OC(=O)c1cc[o+]cc1", "C[n+]1ccc(C(=O)[O-])cc1",
      "O=Cc1ccc2occc2c1", "OC(=O)C1=CC=CC=C1C(=O)O", "OC(=O)c1ccc([N+](=O)[O-])cc1",
  };
  return seeds;
}

// Cuts each seed at every length from 0 to its full size, so the empty text and the whole seed are
// tried too. "C1CC12CC2" has nine characters and gives ten inputs, among them rings left open
// after a closure digit.
TEST_F(RingNamingFuzz, SeedsAndTheirPrefixes) {
  for (const std::string& seed : RingSeeds())
    for (std::size_t n = 0; n <= seed.size(); ++n) EXPECT_EQ(Check(seed.substr(0, n)), "");
}

// Ring assemblies made of ring-bond digits, aromatic atoms, ring heteroatoms
// and charges.
std::string RandomRingSmiles(std::mt19937& random) {
  // Entries are drawn with equal chance, so repeating one makes it more frequent. The digits 1 and
  // 2 stand twice because a ring closes only when its digit comes up a second time.
  static const char* const kPieces[] = {
      "C", "C", "c", "c", "c", "n", "o", "s", "[nH]", "[se]", "[te]", "N", "O", "S", "P", "[Si]", "[Ge]",
      "B", "[As]", "[Sn]", "[Hg]", "[o+]", "[n+]", "[N+]", "[B-]", "[cH-]", "1", "1", "2", "2", "3",
      "4", "%10", "(", ")", "=", "C(=O)O", "C", "c1ccccc1", "C1CC1", "C12CC1C2", "[Fe]", ".",
  };
  // Counts pieces, not characters: a single piece can be a whole ring such as "c1ccccc1".
  std::uniform_int_distribution<int> length(2, 18);
  // The upper bound of the distribution is inclusive, hence the minus one.
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::string text;
  for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
  return text;
}

TEST_F(RingNamingFuzz, RandomRingSmiles) {
  // A fixed seed makes the engine produce the same numbers on every run, so a failing round can be
  // repeated with the same standard library.
  std::mt19937 random(37);
  for (int round = 0; round < 800; ++round) EXPECT_EQ(Check(RandomRingSmiles(random)), "");
}

TEST_F(RingNamingFuzz, MutatedRingStructures) {
  // A copy, because the file lines appended next must not get into the shared seed list.
  std::vector<std::string> lines = RingSeeds();
  // Ends the test if the data cannot be read; otherwise it would go on with the built-in seeds
  // alone and still look complete.
  ASSERT_TRUE(XqTest::AppendDataLines(NOMCRAFT_S2N_TEST_DATA "/ring_roundtrip.txt", lines));
  std::mt19937 random(16);
  static const std::string kBytes = "CcNnOoSs()=#[]+-1234%*:@.HBrPiSe";
  // Must come after the append, since its range is fixed here from the size of the list.
  std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
  std::uniform_int_distribution<std::size_t> byte(0, kBytes.size() - 1);
  for (int round = 0; round < 800; ++round) {
    std::string text = lines[pick(random)];
    // Gives one, two or three edits in turn. Even rounds overwrite a byte and odd rounds insert
    // one, so round 5 makes three insertions.
    for (int edits = 1 + round % 3; edits > 0; --edits) {
      // The extra one lets i point just past the end, where there is nothing to overwrite and an
      // even round inserts too. It also keeps the divisor above zero for an empty line.
      const std::size_t i = random() % (text.size() + 1);
      if (round % 2 == 0 && i < text.size())
        text[i] = kBytes[byte(random)];
      else
        text.insert(i, 1, kBytes[byte(random)]);
    }
    EXPECT_EQ(Check(text), "");
  }
}

}  // namespace
