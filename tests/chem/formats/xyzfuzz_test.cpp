// XYZ reading with perception from 3D coordinates on seeded random and
// mutated inputs: no crash, no sanitizer report.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "xqtestcapture.h"
#include "xqtestfiles.h"
#include "xqtestmutate.h"
#include "xyzfuzz_checks.h"

namespace {

std::string Fixture(const char* name) {
  return XqTest::ReadSourceFile(std::string("tests/chem/formats/data/") + name);
}

unsigned Check(const std::string& text) {
  return XqTest::CheckXYZRead(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Pieces that keep mutated files close to real records.
const char* const kPieces[] = {"\n",   " ",    "\t",  "-",   "9",    "1e30", "nan", "inf",
                               "C ",   "N ",   "O ",  "H ",  "S ",   "Fe ",  "Cl ", "0.0 ",
                               "1.5 ", "0.7 ", "12\n", "300\n", "-0.25", "Du ", "1.09 "};

std::string Mutate(const std::string& text, std::mt19937& random) {
  return XqTest::MutateRecordText(text, random, kPieces);
}

using XYZFuzz = XqTest::XqQuietTest;

}  // namespace

TEST_F(XYZFuzz, SeedFileReads) { EXPECT_EQ(Check(Fixture("geom3d_cases.xyz")), 20u); }

TEST_F(XYZFuzz, MutatedSeeds) {
  const std::string cases = Fixture("geom3d_cases.xyz");
  std::mt19937 random(20261212);
  for (int i = 0; i < 1500; ++i) {
    // A window of the seed file, so that every record gets mutated in turn.
    const std::size_t start = random() % cases.size();
    const std::size_t from = cases.rfind("\n", start) == std::string::npos ? 0 : cases.rfind("\n", start) + 1;
    Check(Mutate(cases.substr(from, 1500), random));
  }
}

TEST_F(XYZFuzz, RandomBytes) {
  std::mt19937 random(7);
  for (int i = 0; i < 1500; ++i) {
    // Up to 160 atoms, so that every pair-search strategy gets its share.
    const unsigned atoms = random() % 160;
    std::string text = std::to_string(atoms) + "\nt\n";
    for (unsigned n = random() % (1 + 12 * atoms); n > 0; --n) {
      if (random() % 20 == 0)
        text += "\n";
      else if (random() % 2 == 0)
        text += kPieces[random() % std::size(kPieces)];
      else
        text += static_cast<char>(random() % 128);
    }
    Check(text);
  }
}
