// MDL query molfiles on seeded random and mutated inputs: no crash, no
// sanitizer report.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "mdlqueryfuzz_checks.h"
#include "xqtestcapture.h"
#include "xqtestfiles.h"
#include "xqtestmutate.h"

namespace {

std::string Seed() {
  return XqTest::ReadSourceFile("tests/chem/formats/data/mdlquery/queries.sdf");
}

unsigned Check(const std::string& text) {
  return XqTest::CheckMDLQueryRead(reinterpret_cast<const std::uint8_t*>(text.data()),
                                   text.size());
}

// Pieces that keep mutated files close to real query records.
const char* const kPieces[] = {"\n",   " ",    "L  ", "A  ", "Q  ", "R# ", "  9", " -2",
                               "999",  "M  ALS", "M  RBC", "M  SUB", "M  UNS", "M  CHG",
                               "M  RGP", "M  END\n", "$$$$\n", " T ", "  5", "  8",
                               "Xx  ",  "  1  2  5  0  0  1  0\n", "-1000000000"};

using MDLQueryFuzz = XqTest::XqQuietTest;

}  // namespace

TEST_F(MDLQueryFuzz, SeedFileReads) { EXPECT_EQ(Check(Seed()), 14u); }

TEST_F(MDLQueryFuzz, MutatedSeeds) {
  const std::string seed = Seed();
  std::mt19937 random(20261212);
  for (int i = 0; i < 1500; ++i) {
    // A window of the seed file, so that every record gets mutated in turn.
    const std::size_t start = random() % seed.size();
    const std::size_t from = seed.rfind("$$$$\n", start) == std::string::npos
                                 ? 0
                                 : seed.rfind("$$$$\n", start) + 5;
    Check(XqTest::MutateRecordText(seed.substr(from, 1200), random, kPieces));
  }
}

TEST_F(MDLQueryFuzz, RandomBytes) {
  std::mt19937 random(11);
  for (int i = 0; i < 1500; ++i) {
    std::string text = "t\n  p\n\n" + std::to_string(random() % 12) + " " +
                       std::to_string(random() % 12) + "\n";
    XqTest::AppendRandomPieces(text, random, random() % 600, 2, 128, kPieces);
    Check(text);
  }
}
