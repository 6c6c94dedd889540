// Unlocated groups on a partly hydrogenated ring with an NH, named with hydro
// prefixes ("tetrahydroquinoline") or as indoline and isoindoline. Expected
// structures are OPSIN's; names that give no place for a group must fail
// with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Hydro prefixes leave ring carbons with hydrogens beside the NH: a hydroxy,
// amino, halogen, alkoxy, carboxy or cyano group without a locant, as a
// prefix or a suffix, may be the nitrogen's or any of theirs (1-hydroxy- and
// 6-hydroxy-1,2,3,4-tetrahydroquinoline, 1,2,3,4-tetrahydroisoquinoline-1-
// and -3-carboxylic acid are all in use), in every context of the parent.
TEST(HydroRingNHReadings, OpenPlaceOnHydroRingFails) {
  const char* message = "Unlocated group on a partly hydrogenated ring with an NH";
  const FailCase failures[] = {
      {"hydroxytetrahydroquinoline", message},
      {"aminotetrahydroquinoline", message},
      {"chlorotetrahydroquinoline", message},
      {"methoxytetrahydroquinoline", message},
      {"dihydroxytetrahydroquinoline", message},
      {"hydroxy-1,2,3,4-tetrahydroisoquinoline", message},
      {"hydroxydihydroindole", message},
      {"hydroxy-2,3-dihydro-1H-indole", message},
      {"hydroxydecahydroquinoline", message},
      {"hydroxytetrahydroquinoxaline", message},
      {"tetrahydroquinolinol", message},
      {"1,2,3,4-tetrahydroquinolinol", message},
      {"tetrahydroquinolinamine", message},
      {"tetrahydroquinolinecarbonitrile", message},
      {"tetrahydroisoquinolinecarboxylic acid", message},
      {"tetrahydroisoquinolinecarboxylic acid methyl ester", message},
      {"tetrahydro-beta-carbolinecarboxylic acid", message},
      {"hydroxytetrahydroquinoline hydrochloride", message},
      {"Quinoline, 1,2,3,4-tetrahydro-, hydroxy-", message},
      {"Isoquinolinecarboxylic acid, 1,2,3,4-tetrahydro-", message},
      {"(hydroxytetrahydroquinolinyl)methanol", message},
      // Four hydro prefixes on pyridine: the 1,2,3,4- or the 1,2,3,6-isomer.
      {"tetrahydropyridinol", "which atoms take the hydrogens is not named"},
      {"bis(hydroxytetrahydroquinolinyl)methane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Indoline and isoindoline are such rings by their names.
  const char* prefix = "Unlocated prefix on a saturated ring with an NH";
  const char* suffix = "A suffix without a locant after a saturated ring with an NH";
  const FailCase indolines[] = {
      {"hydroxyindoline", prefix},
      {"aminoindoline", prefix},
      {"chloroisoindoline", prefix},
      {"hydroxyindoline hydrochloride", prefix},
      {"indolinol", suffix},
      {"isoindolinol", suffix},
      {"indolinamine", suffix},
      {"indolinecarboxylic acid", suffix},
      {"ethyl indolinecarboxylate", suffix},
  };
  ExpectFailures(std::begin(indolines), std::end(indolines));
}

// Located groups, the carbon, acyl and sulfonyl groups the nitrogen takes by
// usage, N-named groups, the lactams and N-hydroxyphthalimide keep their
// readings.
TEST(HydroRingNHReadings, NamedPlacesAndNitrogenGroupsKeepReading) {
  const NameCase cases[] = {
      {"1,2,3,4-tetrahydroquinolin-6-ol", "Oc1ccc2NCCCc2c1"},
      {"1,2,3,4-tetrahydro-6-quinolinol", "Oc1ccc2NCCCc2c1"},
      {"1,2,3,4-tetrahydroisoquinoline-3-carboxylic acid", "OC(=O)C1Cc2ccccc2CN1"},
      {"3-Isoquinolinecarboxylic acid, 1,2,3,4-tetrahydro-", "OC(=O)C1Cc2ccccc2CN1"},
      {"1-hydroxy-1,2,3,4-tetrahydroquinoline", "ON1CCCc2ccccc12"},
      {"N-hydroxytetrahydroquinoline", "ON1CCCc2ccccc12"},
      {"methyltetrahydroquinoline", "CN1CCCc2ccccc12"},
      {"acetyltetrahydroquinoline", "CC(=O)N1CCCc2ccccc12"},
      {"indoline-2-carboxylic acid", "OC(=O)C1Cc2ccccc2N1"},
      {"indolin-5-amine", "Nc1ccc2NCCc2c1"},
      {"1-aminoindoline", "NN1CCc2ccccc12"},
      {"methylindoline", "CN1CCc2ccccc12"},
      {"acetylindoline", "CC(=O)N1CCc2ccccc12"},
      {"indolinone", "O=C1Cc2ccccc2N1"},
      {"hydroxyisoindolinedione", "ON1C(=O)c2ccccc2C1=O"},
      {"2-hydroxyisoindoline-1,3-dione", "ON1C(=O)c2ccccc2C1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The hydro prefixes on pyridine leave its 1,2,3,4- and 1,2,3,6-isomers
  // open (1-methyl-1,2,3,6-tetrahydropyridine is in use as much).
  const FailCase openPlaces[] = {
      {"methyltetrahydropyridine", "which atoms take the hydrogens is not named"},
  };
  ExpectFailures(std::begin(openPlaces), std::end(openPlaces));
}

}  // namespace
