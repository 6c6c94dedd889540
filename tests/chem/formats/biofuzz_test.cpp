// Random and mutated PDB, FASTA, MacroModel and MOL2 files through the readers
// and back through the writers: the same checks as the libFuzzer target, run
// briefly by every test build (the sanitizer build included).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "biofuzz_checks.h"
#include "xqsystem/xqerror.h"
#include "xqtestmutate.h"

namespace {

std::string Fixture(const char* name) {
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::ifstream in(std::string(top ? top : ".") + "/tests/chem/formats/data/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

unsigned Check(char format, const std::string& text) {
  std::string bytes(1, format);
  bytes += text;
  return XqTest::CheckBiopolymerRead(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                     bytes.size());
}

// Pieces that keep mutated files close to real records.
const char* const kPieces[] = {"ATOM  ", "HETATM", "TER", "END", "ENDMDL", "MODEL     ",
                               "CONECT", "ANISOU", "COMPND", "\n", "\t", " ", "-", "9", "99999",
                               "*", ">", "'", "CL", "ZN", "  0 0", "     9 9", "-1", "e99",
                               "@<TRIPOS>MOLECULE", "@<TRIPOS>ATOM", "@<TRIPOS>BOND", "@MOL",
                               " ar ", " nc ", "C.ar", "O.co2", "N.pl3", "C.cat", " 99999 "};

std::string Mutate(const std::string& text, std::mt19937& random) {
  return XqTest::MutateRecordText(text, random, kPieces);
}

class BiopolymerFuzz : public ::testing::Test {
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

TEST_F(BiopolymerFuzz, SeedFilesRead) {
  EXPECT_EQ(Check(0, Fixture("sample.pdb")), 2u);
  EXPECT_EQ(Check(1, Fixture("sample.fasta")), 2u);  // the empty record is skipped
  EXPECT_EQ(Check(2, Fixture("sample.mmd")), 1u);
  EXPECT_EQ(Check(3, Fixture("sample.mol2")), 2u);
  EXPECT_EQ(Check(4, Fixture("sample.mol2")), 2u);
}

TEST_F(BiopolymerFuzz, MutatedSeedFiles) {
  const std::string seeds[] = {Fixture("sample.pdb"), Fixture("sample.fasta"), Fixture("sample.mmd"),
                               Fixture("sample.mol2"), Fixture("sample.mol2")};
  std::mt19937 random(20261212);
  for (int i = 0; i < 2500; ++i) {
    const int which = i % 5;
    Check(static_cast<char>(which), Mutate(seeds[which], random));
  }
}

TEST_F(BiopolymerFuzz, RandomBytes) {
  std::mt19937 random(7);
  for (int i = 0; i < 2500; ++i) {
    std::string text;
    for (int n = random() % 300; n > 0; --n) {
      if (random() % 4 == 0)
        text += kPieces[random() % std::size(kPieces)];
      else
        text += static_cast<char>(random() % 128);
    }
    Check(static_cast<char>(i % 5), text);
  }
}
