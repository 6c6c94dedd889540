// A group of two or three bonds before "oxide", "sulfide" or "alcohol":
// "methylene oxide" would be methanediol and "benzalalcohol" benzaldehyde,
// neither of which the words name: such names fail. The anion words of one
// bond keep their reading (methylene chloride). Expected structures are
// OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(YlideneClassWordReadings, ChalcogenidesAndAlcoholFail) {
  const char* oxide = "An oxide or other chalcogenide of a group of two or three bonds";
  const char* alcohol = "A group of two or three bonds before \"alcohol\" names no alcohol";
  const FailCase failures[] = {
      {"methylene oxide", oxide}, {"methylene sulfide", oxide},     {"benzylidene oxide", oxide},
      {"benzalalcohol", alcohol}, {"benzylidene alcohol", alcohol}, {"ethylidene alcohol", alcohol},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methylene chloride", "ClCCl"},
      {"benzal chloride", "ClC(Cl)c1ccccc1"},
      {"benzyl alcohol", "OCc1ccccc1"},
      {"ethylene oxide", "C1CO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
