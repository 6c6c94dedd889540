// Seeded random and mutated SMILES through functional-class naming: the same
// checks as the libFuzzer target, run briefly by every test build.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "classname_fuzz_checks.h"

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
  return XqTest::CheckFunctionalClassNames(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Components of the classes named by functional-class nomenclature.
const char* const kSeeds[] = {
    "COS(=O)(=O)OC", "CCOC(=O)N(C)C", "CSC(N)=O", "CN(C)N", "CCCNC(=O)N(C)CC", "P(c1ccccc1)(c1ccccc1)c1ccccc1",
    "[Na+]", "[FeH2+2]", "COC(=O)OC", "CON(C)C", "CN=NC", "C/N=N/C", "CN=C(N)N(C)C", "CN=C(OC)N", "COOC(N)=O",
    "CC[N+](C)(C)C", "C[S+](C)C", "CS(C)(C)(C)C", "CP(C)(C)(C)C", "CC(=N)N", "CNS(=O)(=O)O", "COC(=N)NC",
    "CS(=O)(=O)N", "CNC(=S)N(C)C", "COP(OC)OC", "C[Si](C)(C)C", "CO[N+](=O)[O-]", "C[C@H](N)[P@](C)(=O)O",
};

TEST(ClassNameFuzz, SeedsAndTheirPrefixes) {
  for (const std::string seed : kSeeds)
    for (std::size_t n = 0; n <= seed.size(); ++n) {
      const std::string text = seed.substr(0, n);
      EXPECT_EQ(Check(text), "") << text;
    }
}

TEST(ClassNameFuzz, MutatedSeeds) {
  static const std::string kPieces[] = {"C", "N", "O", "S", "P", "=", "#", "(", ")", "[N+]", "[O-]", "[Se]",
                                        "[Te]", "Cl", "Br", "I", "F", "B", "[Si]", "[As]", "*", "1", "[NH2+]",
                                        "[CH]", "[PH]", "[S+]", "[H]", ".", "[Na+]", "@", "/", "c1ccccc1"};
  std::mt19937 random(20261213);
  std::uniform_int_distribution<std::size_t> seedOf(0, std::size(kSeeds) - 1);
  std::uniform_int_distribution<std::size_t> pieceOf(0, std::size(kPieces) - 1);
  for (int i = 0; i < 4000; ++i) {
    std::string text = kSeeds[seedOf(random)];
    const int edits = 1 + random() % 4;
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
      if (random() % 3 == 0 && !text.empty() && at < text.size())
        text.erase(at, 1);
      else
        text.insert(at, kPieces[pieceOf(random)]);
    }
    ASSERT_EQ(Check(text), "") << text;
  }
}

TEST(ClassNameFuzz, RandomBytes) {
  static const std::string kSpecial = "CNOSPFIBrcl[]()=#+-*:0123456789.H@/\\%";
  std::mt19937 random(36);
  std::uniform_int_distribution<int> length(0, 40);
  for (int i = 0; i < 3000; ++i) {
    std::string text(length(random), ' ');
    for (char& c : text)
      c = random() % 5 ? kSpecial[random() % kSpecial.size()] : static_cast<char>(random() % 256);
    ASSERT_EQ(Check(text), "") << Printable(text);
  }
}

}  // namespace
