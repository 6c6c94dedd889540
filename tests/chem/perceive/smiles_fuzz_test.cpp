// Random and mutated SMILES through the reader and the canonical writer: the
// same round-trip property as the libFuzzer target, run briefly by every test
// build (the sanitizer build included).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "smiles_fuzz_checks.h"

namespace {

std::string Check(const std::string& text) {
  return XqTest::CheckSmilesRoundTrip(reinterpret_cast<const std::uint8_t*>(text.data()),
                                      text.size());
}

std::vector<std::string> FixtureLines() {
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::ifstream in(std::string(top ? top : ".") + "/tests/chem/perceive/data/roundtrip_smiles.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line.substr(0, line.find_first_of(" \t")));
  return lines;
}

// Pieces that make valid SMILES likely: atoms of both cases, brackets with
// charges, hydrogens and chirality, bonds of every kind, branches and ring
// closures.
const char* const kPieces[] = {
    "C", "c", "N", "n", "O", "o", "S", "s", "P", "p", "B", "b", "F", "Cl", "Br", "I",
    "[nH]", "[NH+]", "[O-]", "[C@@H]", "[C@H]", "[13C]", "[se]", "[Fe+2]", "[2H]", "[cH-]",
    "-", "=", "#", "$", ":", "/", "\\", "(", ")", "1", "2", "3", "%10", ".", "c1ccccc1",
    "c1cc[nH]c1", "C=C", "/C=C/", "C#C", "n1cccc1",
};

std::string RandomSmiles(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(1, 14);
  std::string text;
  for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
  return text;
}

// One edit of a real SMILES: delete, duplicate, or replace a character by a
// piece, or swap two characters.
std::string Mutate(std::string text, std::mt19937& random) {
  if (text.empty()) return text;
  std::uniform_int_distribution<std::size_t> where(0, text.size() - 1);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::size_t i = where(random);
  switch (random() % 4) {
    case 0: text.erase(i, 1); break;
    case 1: text.insert(i, 1, text[i]); break;
    case 2: text.replace(i, 1, kPieces[piece(random)]); break;
    default: std::swap(text[i], text[where(random)]); break;
  }
  return text;
}

TEST(SmilesRoundTrip, FixtureMoleculesSurviveTheRoundTrip) {
  std::vector<std::string> lines = FixtureLines();
  ASSERT_GT(lines.size(), 1000u);
  for (const std::string& line : lines) EXPECT_EQ(Check(line), "");
}

TEST(SmilesRoundTrip, RandomSmiles) {
  std::mt19937 random(20261212);
  for (int i = 0; i < 100000; ++i) {
    const std::string text = RandomSmiles(random);
    ASSERT_EQ(Check(text), "") << text;
  }
}

TEST(SmilesRoundTrip, MutatedFixtureMolecules) {
  std::vector<std::string> lines = FixtureLines();
  ASSERT_FALSE(lines.empty());
  std::mt19937 random(7);
  for (int i = 0; i < 100000; ++i) {
    std::string text = lines[random() % lines.size()];
    for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits)
      text = Mutate(text, random);
    ASSERT_EQ(Check(text), "") << text;
  }
}

// Inputs that once came back as another molecule or as text the reader
// refused: an aromatic atom outside any ring on a single bond, an aromatic
// ring closed by an explicit single bond, a direction mark next to a
// quadruple bond, double bonds without stereo between two with stereo, and
// a stereo centre whose two like ring neighbours meet at a hydrogen atom, and
// a hydrogen on a numbered dummy, and an attachment on a reactant.
TEST(SmilesRoundTrip, KnownHardCases) {
  for (const char* text : {"n-c1oc1", "N=c1[nH]nc(-c2ccccc2)-1", "N=c1[nH]nc(C)-1",
                           "B\\C=C1$CC\\1", "CC#C/C=C/C", "C#C/C=C/C#C", "c1ccccc1-c1ccccc1",
                           "c1ccccc1-n1cccc1", "N#C/C=C/c1ccccc1", "Ohhh", "c1ncc1[nH]2ncc2nc", "H/C=C=/F", "Cl(>)C>", "c/C=N/=C", "C2:CC:2:C", "C2p:C2:C", "*>>N&0", "C/C=c\\-p",
                           "CC(C)=CC1C(C(=O)Cc2cccc(Oc3ccccc3)c2)/C=C/1(C)C",
                           "C/C=C2/CC2=C/C=C/C", "CC=\\2/C=C/CBCCC2=C/C", "H2C[C@](N)C2",
                           "H1C[C@](C1)O", "H&1", "C&1*>>O"})
    EXPECT_EQ(Check(text), "") << text;
}

}  // namespace
