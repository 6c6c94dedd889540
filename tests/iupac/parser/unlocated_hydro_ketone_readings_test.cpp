// Hydro prefixes and a ketone suffix on a ring word, neither with locants:
// "dihydroquinolinone" is 3,4-dihydroquinolin-2(1H)-one as often as
// 2,3-dihydroquinolin-4(1H)-one, and "dihydropyrimidinone" fits four
// isomers, so such a name fails with a message. Placed on the first free
// atoms the ketone took the hydrogens the prefixes add ("dihydroquinolinone"
// gave quinolin-2(1H)-one, two hydrogens short). With the hydro prefixes or
// the ketone located, or the ketone part of a trivial ring name, the name
// reads as before. Expected structures are OPSIN's; the must-fail names are
// worked out by hand (OPSIN picks one isomer for each).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnlocatedHydroKetoneReadings, NeitherLocatedFails) {
  const char* message = "Hydro prefixes and a ketone on a ring, neither with locants";
  const FailCase failures[] = {
      {"dihydropyrimidinone", message},
      {"DIHYDROPYRIMIDINONE", message},
      {"5-ethyl-dihydropyrimidinone", message},
      {"tetrahydropyrimidinone", message},
      {"dihydropyridinone", message},
      {"dihydropyrazinone", message},
      {"dihydroquinolinone", message},
      {"dihydroisoquinolinone", message},
      {"dihydroquinolinethione", message},
      {"dihydrofuranone", message},
      {"5-methyl-dihydrofuranone", message},
      {"dihydrothiophenone", message},
      {"tetrahydropyranone", message},
      {"dihydronaphthalenone", message},
      {"tetrahydronaphthalenone", message},
      {"6-methoxy-tetrahydronaphthalenone", message},
      // The word names its ketone without a place: pyrimidin-4(3H)-one
      // by its row, 3,4-dihydropyrimidin-2(1H)-one to those who write it.
      {"dihydropyrimidone", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnlocatedHydroKetoneReadings, LocatedOrTrivialKetonesRead) {
  const NameCase cases[] = {
      {"3,4-dihydropyrimidin-2(1H)-one", "O=C1NCC=CN1"},
      {"dihydroquinolin-2(1H)-one", "O=C1CCc2ccccc2N1"},
      {"3,4-dihydroquinolin-2(1H)-one", "O=C1CCc2ccccc2N1"},
      {"3,4-dihydroisoquinolin-1(2H)-one", "O=C1NCCc2ccccc12"},
      {"3,4-dihydroisoquinolinone", "O=C1NCCc2ccccc12"},
      {"3,4-dihydronaphthalen-1(2H)-one", "O=C1CCCc2ccccc12"},
      {"dihydro-2(3H)-furanone", "O=C1CCCO1"},
      {"dihydro-5-methyl-2(3H)-furanone", "CC1CCC(=O)O1"},
      {"dihydro-2H-pyran-2-one", "O=C1CCC=CO1"},
      {"tetrahydro-2H-pyran-2-one", "O=C1CCCCO1"},
      {"tetrahydro-4H-pyran-4-one", "O=C1CCOCC1"},
      {"dihydropyrimidine-2,4(1H,3H)-dione", "O=C1CCNC(=O)N1"},
      {"dihydrouracil", "O=C1CCNC(=O)N1"},
      {"dihydrothymine", "CC1CNC(=O)NC1=O"},
      {"dihydrocoumarin", "O=C1CCc2ccccc2O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
