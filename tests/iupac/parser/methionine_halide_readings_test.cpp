// "methylmethionine chloride" (vitamin U) is the sulfonium salt,
// S-methylmethioninium chloride; the amino acid's words put an unlocated
// group on the amino nitrogen and read the halide beside the neutral base as
// its hydrohalide, another compound. No locant of methionine names the
// sulfur, so the name fails with a message. Expected structures are OPSIN's
// unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MethionineHalideReadings, UnlocatedGroupBeforeHalideWordFails) {
  const char* message = "A group without a locant on methionine before a halide word";
  const FailCase failures[] = {
      {"methylmethionine chloride", message}, {"Methylmethionine chloride", message},
      {"METHYLMETHIONINE CHLORIDE", message}, {"methylmethionine bromide", message},
      {"methylmethionine iodide", message},   {"ethylmethionine chloride", message},
      {"benzylmethionine bromide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Without the halide word, with the nitrogen's locant, with an acyl group
// or on an acid without a thioether the amino nitrogen's reading stays, as
// before.
TEST(MethionineHalideReadings, OtherMethionineNamesAsBefore) {
  const NameCase cases[] = {
      {"methylmethionine", "CNC(CCSC)C(=O)O"},
      {"N-methylmethionine", "CNC(CCSC)C(=O)O"},
      {"N-methylmethionine hydrochloride", "CNC(CCSC)C(=O)O.Cl"},
      {"methionine hydrochloride", "NC(CCSC)C(=O)O.Cl"},
      {"N-acetylmethionine", "CC(=O)NC(CCSC)C(=O)O"},
      {"N-methylcysteine hydrochloride", "CNC(CS)C(=O)O.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
