// An unlocated -one after hydro prefixes on a ring takes the lowest locant
// that can carry it, with an added hydrogen of its own where it needs one:
// "3,4-dihydroisoquinolinone" is 3,4-dihydroisoquinolin-1(2H)-one, not
// isoquinolin-3(4H)-one, whose ketone would take the hydrogens the prefixes
// add; a benzo ring keeps its own double bonds. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(HydroRingKetoneReadings, KetoneTakesTheLowestLocantThatFits) {
  const NameCase cases[] = {
      {"3,4-Dihydro-5-Methyl-Isoquinolinone", "Cc1cccc2C(=O)NCCc12"},
      {"3,4-dihydroisoquinolinone", "O=C1NCCc2ccccc12"},
      {"3,4-dihydro-6-methoxyisoquinolinone", "COc1ccc2C(=O)NCCc2c1"},
      {"3,4-dihydronaphthalenone", "O=C1CCCc2ccccc12"},
      {"7-methoxy-3,4-dihydronaphthalenone", "COc1ccc2CCCC(=O)c2c1"},
      {"3,4-dihydroquinolinone", "O=C1CCc2ccccc2N1"},
      {"3,4-dihydroquinazolinone", "O=C1NCc2ccccc2N1"},
      {"3,4-dihydropyranone", "O=C1CCC=CO1"},
      {"5,6-dihydropyranone", "O=C1C=CCCO1"},
      {"2,3-dihydroindenone", "O=C1CCc2ccccc12"},
      // by hand: OPSIN breaks the benzo ring's double bonds.
      {"2,3-dihydroquinolinone", "O=C1CCNc2ccccc12"},
      {"2,3-dihydroquinazolinone", "O=C1NCNc2ccccc12"},
      // On a carbon the prefixes saturate, as before.
      {"1,2-dihydroquinolinone", "O=c1ccc2ccccc2[nH]1"},
      {"1,2,3,4-tetrahydroisoquinolinone", "O=C1NCCc2ccccc12"},
      {"3,4-dihydroisoquinolin-1(2H)-one", "O=C1NCCc2ccccc12"},
      // by hand: naphthalen-1(2H)-one, as before.
      {"1,2-dihydronaphthalenone", "O=C1CC=Cc2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
