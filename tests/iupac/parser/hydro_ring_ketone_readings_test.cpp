// An unlocated -one after hydro prefixes on a ring takes the lowest locant
// that can carry it, with an added hydrogen of its own where it needs one:
// "3,4-dihydroisoquinolinone" is 3,4-dihydroisoquinolin-1(2H)-one, not
// isoquinolin-3(4H)-one, whose ketone would take the hydrogens the prefixes
// add; a benzo ring keeps its own double bonds. Where the ketone and the
// hydrogen beside it could trade places the name fits two molecules and
// fails ("3,4-dihydronaphthalenone": 1- or 2-tetralone). A thione or
// selone takes the place a ketone would; where no place fits the hydrogens
// the prefixes add, the name fails. Expected structures are OPSIN's unless
// a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HydroRingKetoneReadings, KetoneTakesTheLowestLocantThatFits) {
  const NameCase cases[] = {
      {"3,4-Dihydro-5-Methyl-Isoquinolinone", "Cc1cccc2C(=O)NCCc12"},
      {"3,4-dihydroisoquinolinone", "O=C1NCCc2ccccc12"},
      {"3,4-dihydro-6-methoxyisoquinolinone", "COc1ccc2C(=O)NCCc2c1"},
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
      // The ring nitrogen keeps its hydrogen: one place only.
      {"Quinolinone, 3,4-dihydro-", "O=C1CCc2ccccc2N1"},
      {"Isoquinolinone, 3,4-dihydro-", "O=C1NCCc2ccccc12"},
      {"3,4-dihydropyridinone", "O=C1CCC=CN1"},
      {"1,3-dihydroindolone", "O=C1Cc2ccccc2N1"},
      // A ketone on an atom the prefixes saturate leaves no atom over for
      // an added hydrogen but the ring's own NH (by hand: OPSIN reads the
      // 1-one, the 2-one of the pyran and the 2-one of the chromene).
      {"1,3-dihydroindenone", "O=C1Cc2ccccc2C1"},
      {"Indenone, 1,3-dihydro-", "O=C1Cc2ccccc2C1"},
      {"5-chloro-1,3-dihydroindenone", "O=C1Cc2ccc(Cl)cc2C1"},
      {"1,3-dihydroindenone oxime", "ON=C1Cc2ccccc2C1"},
      {"2,3-dihydropyranone", "O=C1CCOC=C1"},
      {"2,3-dihydrochromenone", "O=C1CCOc2ccccc12"},
      {"1,3-dihydroisobenzofuranone", "O=C1OCc2ccccc12"},
      {"1,3-dihydroisoindolone", "O=C1NCc2ccccc12"},
      {"2,5-dihydrofuranone", "O=C1OCC=C1"},
      // Located ketones.
      {"1(2H)-Naphthalenone, 3,4-dihydro-", "O=C1CCCc2ccccc12"},
      {"3,4-dihydronaphthalen-2(1H)-one", "O=C1CCc2ccccc2C1"},
      {"7-methoxy-3,4-dihydronaphthalen-1(2H)-one", "COc1ccc2CCCC(=O)c2c1"},
      {"2,3-dihydrobenzofuran-3-one", "O=C1COc2ccccc12"},
      {"tetralone", "O=C1CCCc2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(HydroRingKetoneReadings, KetoneThatMayTradePlacesWithItsHydrogenFails) {
  constexpr const char* message =
      "Hydro prefixes with locants and a ketone without one on a ring: the ketone fits two "
      "places";
  const FailCase failures[] = {
      // 3,4-dihydronaphthalen-1(2H)-one or -2(1H)-one.
      {"3,4-dihydronaphthalenone", message},
      {"Naphthalenone, 3,4-dihydro-", message},
      {"7-methoxy-3,4-dihydronaphthalenone", message},
      {"3,4-dihydrophenanthrenone", message},
      // On a carbon the prefixes saturate, with the other beside it.
      {"1,2-dihydronaphthalenone", message},  // naphthalen-1(2H)- or -2(1H)-one
      {"1,2,3,4-tetrahydronaphthalenone", message},
      {"1,2,3,4-tetrahydroquinolinone", message},
      {"2,3-dihydrobenzofuranone", message},  // benzofuran-2(3H)- or -3(2H)-one
      {"2,3-dihydrofuranone", message},
      {"2,3-dihydrothiophenone", message},
      {"2,3-dihydroindolone", message},  // oxindole or indoxyl
      // The ring oxygen or sulfur takes no double bond: the lactone, the
      // furan-2(3H)-one, as well as the furan-3(2H)-one.
      {"4,5-dihydrofuranone", message},
      {"Furanone, 4,5-dihydro-", message},
      {"5-methyl-4,5-dihydrofuranone", message},
      {"4,5-dihydrothiophenone", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(HydroRingKetoneReadings, ThioneTakesTheKetonesPlace) {
  const NameCase cases[] = {
      {"1,3-dihydroimidazolethione", "S=c1[nH]cc[nH]1"},
      {"1-methyl-1,3-dihydroimidazolethione", "Cn1cc[nH]c1=S"},
      {"Imidazolethione, 1,3-dihydro-1-methyl-", "Cn1cc[nH]c1=S"},
      {"1,3-dihydrobenzimidazolethione", "S=c1[nH]c2ccccc2[nH]1"},
      {"Benzimidazolethione, 1,3-dihydro-", "S=c1[nH]c2ccccc2[nH]1"},
      {"5-methoxy-1,3-dihydrobenzimidazolethione", "COc1ccc2[nH]c(=S)[nH]c2c1"},
      {"1,3-dihydroimidazoleselone", "[Se]=c1[nH]cc[nH]1"},
      // by hand: as 3,4-dihydropyrimidinone and 3,4-dihydroquinazolinone.
      {"3,4-dihydropyrimidinethione", "S=C1NC=CCN1"},
      {"3,4-dihydroquinazolinethione", "S=C1NCc2ccccc2N1"},
      {"1,2-dihydropyridinethione", "S=c1cccc[nH]1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "2,3-dihydroquinoxalinone": C2 and C3 saturated leave N1 and N4 apart, and
// neither carbon can take the ketone without a second added hydrogen (the
// compound is 3,4-dihydroquinoxalin-2(1H)-one).
TEST(HydroRingKetoneReadings, KetoneWithNoPlaceThatFitsFails) {
  constexpr const char* message =
      "Hydro prefixes with locants and a ketone without one on a ring: no place of the ring "
      "takes the ketone";
  const FailCase failures[] = {
      {"2,3-dihydroquinoxalinone", message},
      {"Quinoxalinone, 2,3-dihydro-", message},
      {"6-chloro-2,3-dihydroquinoxalinone", message},
      {"3-methyl-2,3-dihydroquinoxalinone", message},
      {"2,3-dihydroquinoxalinethione", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
