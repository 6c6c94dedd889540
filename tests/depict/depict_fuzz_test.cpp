// Random and mutated SMILES through the stereo hydrogens and the layout: the
// same checks as the libFuzzer target, run briefly by every test build.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "depict_fuzz_checks.h"
#include "xqtestmutate.h"

namespace {

// Passes the length along with the data, so a zero byte inside the string does not cut it short.
std::string Check(const std::string& s) {
  return XqDepictTest::CheckDepiction(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

const char* const kSeeds[] = {
    "CC(C)(C)CC(C)(C)C",
    "C[C@H](N)C(=O)O",
    "C/C=C/C=C\\C#N",
    "c1ccc2c(c1)ccc1ccccc12",
    "C1CC2CC3CCCC45C3CCCC4CC(C52)C1",
    "C12C3C4C1C5C2C3C45",
    "[K+].[Br-].C1CCCCCCCCCCC1",
    "C1CC[C@H]2CCCC[C@@H]2C1",
    "CC12CCC3C(CCC4CCCCC34C)C1CCC2",
    "C1CCC2(CC1)CCC1(CC2)CCCCC1",
    "[Fe]1234C5C1C2C3C45",
    "C[Si](C)(C)O[Si](C)(C)O[Si](C)(C)C",
    "FC(F)(F)C(F)(F)C(F)(F)C(F)(F)F",
    "c1ccccc1C(c1ccccc1)(c1ccccc1)c1ccccc1",
    "O=S(=O)(N)c1ccc(cc1)C(=O)N[C@@H](Cc1ccccc1)C(=O)O",
};

TEST(DepictFuzz, SeedsAndAllTheirPrefixes) {
  // n runs from 0 to the full length, so the empty string and the whole seed are both tried; the
  // cuts between leave rings, branches and brackets open.
  for (const std::string seed : kSeeds)
    for (std::size_t n = 0; n <= seed.size(); ++n) {
      const std::string part = seed.substr(0, n);
      EXPECT_EQ(Check(part), "") << part;
    }
}

TEST(DepictFuzz, MutatedSeeds) {
  // A fixed seed gives the same generator output on each run, so a failing string can be met
  // again.
  std::mt19937 random(20261212);
  static const std::string kBytes = "CcNnOoSsPFClBr[]()=#/\\@+-123456789%.H*";
  std::uniform_int_distribution<int> op(0, 3);
  for (int i = 0; i < 4000; ++i) {
    std::string s = kSeeds[static_cast<std::size_t>(i) % std::size(kSeeds)];
    const int edits = 1 + i % 5;
    for (int e = 0; e < edits; ++e) {
      // The position may equal the length, which is valid for inserting at the end; erasing and
      // replacing therefore test it first.
      const std::size_t at = s.empty() ? 0 : random() % (s.size() + 1);
      // About one character in eight may be any byte value, the others come from the SMILES
      // alphabet above.
      const char c = (random() % 8 == 0) ? static_cast<char>(random() % 256)
                                         : kBytes[random() % kBytes.size()];
      switch (op(random)) {
        case 0: s.insert(at, 1, c); break;
        case 1: if (at < s.size()) s.erase(at, 1); break;
        case 2: if (at < s.size()) s[at] = c; break;
        // Repeats up to twelve leading characters at the position, which doubles ring digits and
        // branches; substr makes a copy before s changes.
        default: s.insert(at, s.substr(0, std::min<std::size_t>(s.size(), 12))); break;
      }
    }
    ASSERT_EQ(Check(s), "") << XqTest::HexBytes(s);
  }
}

TEST(DepictFuzz, RandomBytes) {
  std::mt19937 random(7);
  static const std::string kBytes = "CcNnOoSs()=#[]@H+-123%./\\";
  for (int i = 0; i < 3000; ++i) {
    // Lengths run from 0 to 39, and the spaces are all overwritten below.
    std::string s(random() % 40, ' ');
    for (char& c : s) c = random() % 4 == 0 ? static_cast<char>(random() % 256) : kBytes[random() % kBytes.size()];
    ASSERT_EQ(Check(s), "") << XqTest::HexBytes(s);
  }
}

}  // namespace
