// Hydro prefixes that take the default position of a ring word's indicated
// hydrogen ("2,3-dihydropyran": pyran is 2H-pyran): the indicated hydrogen
// goes to the lowest position that lets the rest pair, 2,3-dihydro-4H-pyran,
// which is 3,4-dihydro-2H-pyran, the compound chemists name so. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(TakenDefaultHydrogenReadings, LowestServingPositionTakesTheHydrogen) {
  const NameCase cases[] = {
      {"2,3-dihydropyran", "O1CCCC=C1"},
      {"2,3-dihydropyran-2-ylmethanol", "O1C(CCC=C1)CO"},
      {"2,3-dihydropyran-2-carboxaldehyde", "O1C(CCC=C1)C=O"},
      {"6-methyl-2,3-dihydropyran", "CC1=CCCCO1"},
      {"2,3-dihydrothiopyran", "S1CCCC=C1"},
      {"2,3-dihydrochromene", "O1CCCC2=CC=CC=C12"},
      // The default position free, or a ketone: as before.
      {"3,4-dihydropyran", "O1CCCC=C1"},
      {"5,6-dihydro-2H-pyran", "O1CC=CCC1"},
      {"2,3-dihydropyran-4-one", "O1CCC(C=C1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Hydro locants that strand a ring atom: as before.
  const FailCase failures[] = {
      {"1,3-dihydronaphthalene", "without a partner for their double bonds"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
