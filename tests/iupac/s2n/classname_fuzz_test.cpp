// Seeded random and mutated SMILES through functional-class naming: the same
// checks as the libFuzzer target, run briefly by every test build.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "classname_fuzz_checks.h"
#include "s2n_fuzz_common.h"
#include "xqtestcapture.h"
#include "xqtestmutate.h"

namespace {

using ClassNameFuzz = XqTest::XqQuietTest;

std::string Check(const std::string& text) { return XqTest::CheckText(XqTest::CheckFunctionalClassNames, text); }

// Components of the classes named by functional-class nomenclature.
const char* const kSeeds[] = {
    "COS(=O)(=O)OC", "CCOC(=O)N(C)C", "CSC(N)=O", "CN(C)N", "CCCNC(=O)N(C)CC", "P(c1ccccc1)(c1ccccc1)c1ccccc1",
    "[Na+]", "[FeH2+2]", "COC(=O)OC", "CON(C)C", "CN=NC", "C/N=N/C", "CN=C(N)N(C)C", "CN=C(OC)N", "COOC(N)=O",
    "CC[N+](C)(C)C", "C[S+](C)C", "CS(C)(C)(C)C", "CP(C)(C)(C)C", "CC(=N)N", "CNS(=O)(=O)O", "COC(=N)NC",
    "CS(=O)(=O)N", "CNC(=S)N(C)C", "COP(OC)OC", "C[Si](C)(C)C", "CO[N+](=O)[O-]", "C[C@H](N)[P@](C)(=O)O",
};

TEST_F(ClassNameFuzz, SeedsAndTheirPrefixes) {
  for (const std::string seed : kSeeds)
    for (std::size_t n = 0; n <= seed.size(); ++n) {
      // Cutting runs from the empty text up to and including the whole seed, so unclosed brackets,
      // branches and rings are tried as well.
      const std::string text = seed.substr(0, n);
      EXPECT_EQ(Check(text), "") << text;
    }
}

TEST_F(ClassNameFuzz, MutatedSeeds) {
  static const std::string kPieces[] = {"C", "N", "O", "S", "P", "=", "#", "(", ")", "[N+]", "[O-]", "[Se]",
                                        "[Te]", "Cl", "Br", "I", "F", "B", "[Si]", "[As]", "*", "1", "[NH2+]",
                                        "[CH]", "[PH]", "[S+]", "[H]", ".", "[Na+]", "@", "/", "c1ccccc1"};
  // A constant seed makes the run repeatable, so a failing text turns up again at the same step
  // with the same standard library.
  std::mt19937 random(20261213);
  // Both ends of this distribution are included, hence the size minus one.
  std::uniform_int_distribution<std::size_t> seedOf(0, std::size(kSeeds) - 1);
  for (int i = 0; i < 4000; ++i) {
    const std::string text = XqTest::InsertOrErasePieces(kSeeds[seedOf(random)], random, kPieces);
    // ASSERT stops at the first bad text, where the seed test uses EXPECT and goes on to the next
    // prefix.
    ASSERT_EQ(Check(text), "") << text;
  }
}

TEST_F(ClassNameFuzz, RandomBytes) {
  std::mt19937 random(36);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = XqTest::RandomSmilesBytes(random);
    // The bytes may be unprintable, so a failure shows them as hex.
    ASSERT_EQ(Check(text), "") << XqTest::HexBytes(text);
  }
}

}  // namespace
