// Seeded random and mutated SMILES through the functional-group perception:
// the same checks as the libFuzzer target, run briefly by every test build.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "group_fuzz_checks.h"
#include "s2n_fuzz_common.h"
#include "xqtestcapture.h"
#include "xqtestmutate.h"

namespace {

using GroupFuzz = XqTest::XqQuietTest;

std::string Check(const std::string& text) { return XqTest::CheckText(XqTest::CheckGroupPerception, text); }

// Starting points for both the prefix test and the mutation test; a new entry here feeds both.
const char* const kSeeds[] = {
    "CC(=O)O", "CC=NO", "CC(=O)N=C=S", "COS(=O)(=O)OC", "CC(=O)N=[N+]=[N-]", "N#COOC",
    "COP(=O)([O-])OC", "C[N+](=O)[O-]", "CS(=O)(=[OH+])O", "[*:5]C(=[Te])N(C)C", "*C#[N+][O-]",
    "NC(N)=NC(=O)N=C=O", "OS(=S)(=S)N", "[CH4]=O", "C(=O)(=O)=O", "[NH3]#C", "N(=O)(=O)(=O)O",
    "FCl(=O)(=O)=O", "[SiH0](O)(O)(O)O", "OB(O)O", "[Na+].[O-]C(=O)c1ccccc1", "[H]O[H]",
};

TEST_F(GroupFuzz, SeedsAndTheirPrefixes) {
  for (const std::string seed : kSeeds)
    for (std::size_t n = 0; n <= seed.size(); ++n) {
      // The length runs from 0 to the full size, so "CC=NO" gives six texts, from the empty one to
      // the whole seed. Cuts such as "CC(" leave a branch open.
      const std::string text = seed.substr(0, n);
      EXPECT_EQ(Check(text), "") << XqTest::HexBytes(text);
    }
}

TEST_F(GroupFuzz, MutatedSeeds) {
  static const std::string kPieces[] = {"C", "N", "O", "S", "P", "=", "#", "(", ")", "[N+]", "[O-]", "[Se]",
                                        "[Te]", "Cl", "Br", "I", "F", "B", "[Si]", "[As]", "*", "1", "[NH2+]",
                                        "[CH]", "[PH]", "[S+]", "[H]", "."};
  // A constant seed makes a failing round repeat on the next run with the same standard library.
  std::mt19937 random(20261212);
  // Both bounds are inclusive, hence the minus one to stay inside kSeeds.
  std::uniform_int_distribution<std::size_t> seedOf(0, std::size(kSeeds) - 1);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = XqTest::InsertOrErasePieces(kSeeds[seedOf(random)], random, kPieces);
    const std::string failure = Check(text);
    // ASSERT ends the test at the first failure, unlike the EXPECT used for the prefixes, which
    // goes on to the remaining texts.
    ASSERT_EQ(failure, "") << text;
  }
}

TEST_F(GroupFuzz, RandomBytes) {
  std::mt19937 random(35);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = XqTest::RandomSmilesBytes(random);
    const std::string failure = Check(text);
    // Printed as hex because random bytes need not be readable text.
    ASSERT_EQ(failure, "") << XqTest::HexBytes(text);
  }
}

}  // namespace
