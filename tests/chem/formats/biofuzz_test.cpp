// Random and mutated PDB, FASTA, MacroModel and MOL2 files through the readers
// and back through the writers: the same checks as the libFuzzer target, run
// briefly by every test build (the sanitizer build included).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "biofuzz_checks.h"
#include "xqtestcapture.h"
#include "xqtestfiles.h"
#include "xqtestmutate.h"

namespace {

std::string Fixture(const char* name) {
  return XqTest::ReadSourceFile(std::string("tests/chem/formats/data/") + name);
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

using BiopolymerFuzz = XqTest::XqQuietTest;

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
    XqTest::AppendRandomPieces(text, random, random() % 300, 4, 128, kPieces);
    Check(static_cast<char>(i % 5), text);
  }
}
