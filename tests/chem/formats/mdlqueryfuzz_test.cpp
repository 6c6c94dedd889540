// MDL query molfiles on seeded random and mutated inputs: no crash, no
// sanitizer report.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "mdlqueryfuzz_checks.h"
#include "xqsystem/xqerror.h"
#include "xqtestfiles.h"
#include "xqtestmutate.h"

namespace {

std::string Seed() {
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  return XqTest::ReadFile(std::string(top ? top : ".") +
                          "/tests/chem/formats/data/mdlquery/queries.sdf");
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

class MDLQueryFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    XqSystem::XqGlobalErrorHandler.SetStrict(false);
    m_level = XqSystem::XqGlobalErrorHandler.GetLevel();
    XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  }
  void TearDown() override { XqSystem::XqGlobalErrorHandler.SetLevel(m_level); }
  unsigned m_level = 0;
};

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
    for (unsigned n = random() % 600; n > 0; --n) {
      if (random() % 2 == 0)
        text += kPieces[random() % std::size(kPieces)];
      else
        text += static_cast<char>(random() % 128);
    }
    Check(text);
  }
}
