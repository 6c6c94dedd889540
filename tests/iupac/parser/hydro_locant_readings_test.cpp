// Located hydro prefixes on a ring whose double bonds they must leave in
// pairs: where the named positions strand two or more ring carbons between
// saturated atoms the name means no molecule and fails ("1,3,5,7-
// tetrahydronaphthalene" gave the hexahydro compound). One stranded carbon
// is the indicated hydrogen that a name may leave out ("2,3-dihydroindene")
// or the carbon of a located group. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HydroLocantReadings, StrandedRingCarbonsFail) {
  const char* message = "The hydro locants leave ring atoms without a partner";
  const FailCase failures[] = {
      {"1,3,5,7-tetrahydronaphthalene", message},
      {"1,3,5,7-tetrahydroquinoline", message},
      {"2,4,6,8-tetrahydroquinoline", message},
      {"2,4-dihydrofuran", message},
      // by hand: C2 alone between two saturated atoms leaves the other
      // seven carbons an odd count, two atoms without a partner in all.
      {"1,3-dihydroanthracene", message},
      {"1,3-dihydronaphthalene", message},
      {"2,4-dihydroquinoline", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(HydroLocantReadings, PairedPositionsRead) {
  const NameCase cases[] = {
      {"1,2,3,5-tetrahydronaphthalene", "C1CCC=C2CC=CC=C12"},
      {"1,4,5,8-tetrahydronaphthalene", "C1C=CCC=2CC=CCC12"},
      {"1,5-dihydronaphthalene", "C1C=CC=C2CC=CC=C12"},
      {"1,2-dihydroquinoline", "N1CC=CC2=CC=CC=C12"},
      {"2,3-dihydroindene", "C1CCC2=CC=CC=C12"},
      {"2,3-dihydro-1H-indene", "C1CCC2=CC=CC=C12"},
      {"1,3-dihydroindol-2-one", "O=C1Cc2ccccc2N1"},
      {"2,5-dihydrofuran", "C1OCC=C1"},
      {"2,3,4,5-tetrahydropyridine", "N=1CCCCC1"},
      {"1,2,3,4-tetrahydronaphthalen-1-yl acetate", "CC(=O)OC1CCCc2ccccc12"},
      {"3,4-dihydronaphthalen-1(2H)-one", "O=C1CCCc2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
