// Random and mutated SMILES through the structure-to-name entry under every
// built-in style: the same checks as the libFuzzer target, run briefly by
// every test build.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "s2n_fuzz_checks.h"
#include "s2n_fuzz_common.h"
#include "xqtestcapture.h"

namespace {

using StructureToNameFuzz = XqTest::XqQuietTest;

std::string Check(const std::string& text) { return XqTest::CheckText(XqTest::CheckStructureToName, text); }

// SMILES made of the pieces that steer the engine: charges, isotopes, dummy
// atoms with and without maps, hydrogens, metals, branches and bonds.
std::string RandomSmiles(std::mt19937& random) {
  static const char* const kPieces[] = {
      "C", "C", "C", "C", "O", "N", "S", "Cl", "Br", "=", "#", "(", ")", "(", ")", "[Na]", "[Na+]",
      "[O-]", "[N+]", "[NH3+]", "[13C]", "[2H]", "[4H]", "[H]", "*", "[*:1]", "[*:7]", "P", "[Si]",
      "[Fe+2]", "[C-]", "[CH2-]", "F", "I", "[Se]", "[Te]", "B", ".", "C(=O)O", "C(=O)N", "C#N",
      "/", "\\", "[C@H]", "[C@@H]", "c1ccccc1", "C1CC1", "[Hg]", "[Cu]", "[S+]", "[OH+]", "=O",
  };
  std::uniform_int_distribution<int> length(1, 14);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::string text;
  for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
  return text;
}

TEST_F(StructureToNameFuzz, SeedsAndTheirPrefixes) {
  const std::string seeds[] = {
      "CC(C)(CC)N(C)[4H]", "[*:3]CC(=O)OCC.[Na+].[Cl-]", "C/C=C/C(=O)O[13CH3]", "[Na]CC[Hg]CC",
      "OC(=O)CC(C(=O)O)CC(=O)O", "CSSSSC", "CN(C)N=NC", "C=C=C=C", "[C-]#[N+]CC", "CC(C)P(=O)(O)O", "C/N1=N#/SC",
      "C/C=C/C(=O)N/N=C/C", "CC(C)/N=N/C", "C[C@H](N)C(=O)OC",
  };
  for (const std::string& seed : seeds)
    for (std::size_t n = 0; n <= seed.size(); ++n) EXPECT_EQ(Check(seed.substr(0, n)), "");
}

TEST_F(StructureToNameFuzz, RandomSmiles) {
  std::mt19937 random(20261212);
  for (int round = 0; round < 1500; ++round) {
    const std::string text = RandomSmiles(random);
    EXPECT_EQ(Check(text), "");
  }
}

TEST_F(StructureToNameFuzz, MutatedRoundTripStructures) {
  std::vector<std::string> lines;
  ASSERT_TRUE(XqTest::AppendDataLines(NOMCRAFT_S2N_TEST_DATA "/acyclic_roundtrip.txt", lines));
  std::mt19937 random(7);
  static const std::string kBytes = "CNOS()=#[]+-123456789*:@/\\.HClBr";
  std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
  for (int round = 0; round < 1000; ++round) {
    const std::string text = XqTest::ReplaceOrInsertBytes(lines[pick(random)], random, round, kBytes);
    EXPECT_EQ(Check(text), "");
  }
}

// Drug-like structures (rings joined by carbonyl, methylene and amino
// links, where naming a ring as a substituent once asked for the group
// holding it), edited by ring pieces and single bytes.
TEST_F(StructureToNameFuzz, MutatedRealStructures) {
  std::vector<std::string> lines;
  ASSERT_TRUE(XqTest::AppendDataLines(NOMCRAFT_S2N_TEST_DATA "/real_structures.tsv", lines));
  for (std::string& line : lines) line.erase(0, line.rfind('\t') + 1);
  static const std::string kBytes = "CcNnOoSs()=#[]+-1234%*:@/\\.HClBr";
  static const std::string kPieces[] = {"C(=O)",     "c1ccccc1",  "N",   "C(=O)c1ccccc1",
                                        "Cc1ccccc1", "Nc1ccccc1", "N=N", "C1CC1",
                                        "(",         ")",         "=O",  "Cl"};
  std::mt19937 random(43);
  std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
  for (int round = 0; round < 250; ++round) {
    const std::string& seed = lines[pick(random)];
    const std::string text = round % 2 == 0
                                 ? XqTest::ReplaceOrInsertBytes(seed, random, round / 2, kBytes)
                                 : XqTest::InsertOrErasePieces(seed, random, kPieces);
    EXPECT_EQ(Check(text), "");
  }
}

}  // namespace
