// Seeded random and mutated SMILES through the functional-group perception:
// the same checks as the libFuzzer target, run briefly by every test build.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "group_fuzz_checks.h"

namespace {

std::string Printable(const std::string& bytes) {
  std::string out;
  char hex[4];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    out += hex;
  }
  return out;
}

std::string Check(const std::string& text) {
  return XqTest::CheckGroupPerception(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

const char* const kSeeds[] = {
    "CC(=O)O", "CC=NO", "CC(=O)N=C=S", "COS(=O)(=O)OC", "CC(=O)N=[N+]=[N-]", "N#COOC",
    "COP(=O)([O-])OC", "C[N+](=O)[O-]", "CS(=O)(=[OH+])O", "[*:5]C(=[Te])N(C)C", "*C#[N+][O-]",
    "NC(N)=NC(=O)N=C=O", "OS(=S)(=S)N", "[CH4]=O", "C(=O)(=O)=O", "[NH3]#C", "N(=O)(=O)(=O)O",
    "FCl(=O)(=O)=O", "[SiH0](O)(O)(O)O", "OB(O)O", "[Na+].[O-]C(=O)c1ccccc1", "[H]O[H]",
};

TEST(GroupFuzz, SeedsAndTheirPrefixes) {
  for (const std::string seed : kSeeds)
    for (std::size_t n = 0; n <= seed.size(); ++n) {
      const std::string text = seed.substr(0, n);
      EXPECT_EQ(Check(text), "") << Printable(text);
    }
}

TEST(GroupFuzz, MutatedSeeds) {
  static const std::string kPieces[] = {"C", "N", "O", "S", "P", "=", "#", "(", ")", "[N+]", "[O-]", "[Se]",
                                        "[Te]", "Cl", "Br", "I", "F", "B", "[Si]", "[As]", "*", "1", "[NH2+]",
                                        "[CH]", "[PH]", "[S+]", "[H]", "."};
  std::mt19937 random(20261212);
  std::uniform_int_distribution<std::size_t> seedOf(0, std::size(kSeeds) - 1);
  std::uniform_int_distribution<std::size_t> pieceOf(0, std::size(kPieces) - 1);
  for (int i = 0; i < 20000; ++i) {
    std::string text = kSeeds[seedOf(random)];
    const int edits = 1 + random() % 4;
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
      if (random() % 3 == 0 && !text.empty() && at < text.size())
        text.erase(at, 1);
      else
        text.insert(at, kPieces[pieceOf(random)]);
    }
    const std::string failure = Check(text);
    ASSERT_EQ(failure, "") << text;
  }
}

TEST(GroupFuzz, RandomBytes) {
  static const std::string kSpecial = "CNOSPFIBrcl[]()=#+-*:0123456789.H@/\\%";
  std::mt19937 random(35);
  std::uniform_int_distribution<int> length(0, 40);
  for (int i = 0; i < 20000; ++i) {
    std::string text(length(random), ' ');
    for (char& c : text)
      c = random() % 5 ? kSpecial[random() % kSpecial.size()] : static_cast<char>(random() % 256);
    const std::string failure = Check(text);
    ASSERT_EQ(failure, "") << Printable(text);
  }
}

}  // namespace
