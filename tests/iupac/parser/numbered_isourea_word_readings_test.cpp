// The isourea group words that begin with their attachment atom's number
// ("2-isothioureido" bonds through sulfur, "3-isoureido" through the imino
// nitrogen) written bare before their parent: the number may as well be the
// group's position on the parent, so the names fail; enclosed, the word is
// the group of that atom. Expected structures by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kNumberOpen =
    "The number before an isourea group word names its attachment atom (2-isothioureido: the "
    "sulfur) or the position of the group on its parent";

// "3-isoureidopropanoic acid" gave the N3-bonded group on C2, and
// "2-isothioureidoacetic acid" the S-bonded one.
TEST(NumberedIsoureaWordReadings, BareNumberedWordFails) {
  const FailCase failures[] = {
      {"3-isoureidopropanoic acid", kNumberOpen},  {"3-isothioureidopropionic acid", kNumberOpen},
      {"2-isothioureidoacetic acid", kNumberOpen}, {"2-isoureidopropanoic acid", kNumberOpen},
      {"2-isothioureidoethanol", kNumberOpen},     {"2-isoselenoureidopropanoic acid", kNumberOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(NumberedIsoureaWordReadings, EnclosedNumberedWordReads) {
  const NameCase cases[] = {
      {"2-(2-isothioureido)acetic acid", "NC(=N)SCC(=O)O"},
      {"(2-isothioureido)acetic acid", "NC(=N)SCC(=O)O"},
      {"3-(3-isoureido)propanoic acid", "NC(O)=NCCC(=O)O"},
      {"2-[(2-isothioureido)methyl]pyridine", "NC(=N)SCc1ccccn1"},
      {"3-(isothioureido)propanoic acid", "N=C(S)NCCC(=O)O"},
      {"4-isothioureidobenzoic acid", "N=C(S)Nc1ccc(C(=O)O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
