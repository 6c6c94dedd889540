// Hydro prefixes on rings, checked for the whole ring system: the ring atoms
// left short of a double bond must pair up, all but the one indicated
// hydrogen a name may leave out. "1,3-dihydronaphthalene" leaves C2 and one
// atom of C4-C8a over, and "1,3,5,7-tetrahydro-2-naphthol" (the hydroxy
// group placed by the stem) C2 and C6: no molecule has hydrogens there
// (OPSIN adds hydrogens the names do not give, reading tetralin and the
// hexahydro compounds). Unlocated hydro prefixes and the hydrogen they leave
// out take the lowest locants ("dihydropyran" is 3,4-dihydro-2H-pyran,
// "dihydroindole" indoline). Expected structures are OPSIN's; the must-fail
// names are worked out by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailureWithText;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HydroPairingReadings, HydroLocantsThatLeaveTwoAtomsUnpairedFail) {
  const char* message = "The hydro locants leave ring atoms without a partner";
  const FailCase failures[] = {
      {"1,3,5,7-tetrahydro-2-naphthol", message}, {"1,3,5,7-tetrahydro-2-naphthoic acid", message},
      {"1,3,5,7-tetrahydro-1-naphthol", message}, {"1,3-dihydro-2-naphthol", message},
      {"1,3-dihydronaphthalene", message},        {"1,3-DIHYDRONAPHTHALENE", message},
      {"2,4-dihydronaphthalene", message},        {"1,3-dihydroquinoline", message},
      {"1,3-dihydroisoquinoline", message},       {"1,3-dihydronaphthalen-2-ol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The same hydro locants on a ring group: the group's own bond is a single
// bond and gives its atom no partner ("1,3-dihydro-2-naphthylamine" leaves
// C2 and one atom of C4-C8a over, as 1,3-dihydronaphthalene does; worked out
// by hand). Located groups that pair read as before (OPSIN's structures).
TEST(HydroPairingReadings, HydroLocantsOnARingGroup) {
  const char* message = "The hydro locants leave ring atoms without a partner";
  const FailCase failures[] = {
      {"1,3-dihydro-2-naphthylamine", message},
      {"1,3-dihydro-2-naphthyl acetate", message},
      {"(1,3-dihydro-2-naphthyl)methanol", message},
      {"1,3,5,7-tetrahydronaphthalen-2-yl acetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,2,3,4-tetrahydro-2-naphthylamine", "NC1Cc2ccccc2CC1"},
      {"3,4-dihydro-2-naphthyl acetate", "CC(=O)OC1=Cc2ccccc2CC1"},
      {"2,3-dihydro-1H-inden-2-yl acetate", "CC(=O)OC1Cc2ccccc2C1"},
      {"4-oxo-1,4-dihydroquinolin-3-yl acetate", "CC(=O)Oc1c[nH]c2ccccc2c1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Copies of a ring group named without the locant of its free valence keep
// no rule for the ring's hydrogen: where each copy attaches and where its
// hydrogen goes is open, and the name fails with a message that says so
// (by hand); with the locant the copies read (OPSIN's structures).
TEST(HydroPairingReadings, CopiesOfAnUnlocatedRingGroup) {
  const char* message = "leaves open where each copy attaches";
  const FailCase failures[] = {
      {"dihydropyranyl ether", message},
      {"pyranyl ether", message},
      {"indolyl ether", message},
      {"diindolylmethane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"bis(1H-indol-3-yl) ether", "c1ccc2c(c1)c(c[nH]2)Oc1c[nH]c2ccccc12"},
      {"dihydropyran-2-yl ether", "C1CC(OC=C1)OC1CCC=CO1"},
      {"3,4-dihydro-2H-pyran-2-yl acetate", "CC(=O)OC1CCC=CO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A lone copy without its locant: the 2-, 3- and 4-yl are all in use.
  ExpectFailureWithText("dihydropyranyl acetate", "leaves open which of them bonds");
}

TEST(HydroPairingReadings, UnlocatedHydroTakesTheLowestLocants) {
  const NameCase cases[] = {
      {"dihydropyran", "C1CC=COC1"},
      {"DIHYDROPYRAN", "C1CC=COC1"},
      {"dihydrothiopyran", "C1CC=CSC1"},
      {"dihydroindole", "C1Cc2ccccc2N1"},
      {"DIHYDROINDOLE", "C1Cc2ccccc2N1"},
      {"1-methyl-dihydroindole", "CN1CCc2ccccc21"},
      {"5-bromodihydroindole", "Brc1ccc2NCCc2c1"},
      {"dihydropyrrole", "C1CC=CN1"},
      {"dihydropyrazole", "C1C=CNN1"},
      {"dihydroimidazole", "C1NC=CN1"},
      {"dihydroindene", "C1Cc2ccccc2C1"},
      // 2,3,3a,4-tetrahydro-1H-indole and 2,3,3a,4,5,6-hexahydro-1H-
      // isoindole: the lowest locants, not the benzo ring saturated.
      {"tetrahydroindole", "N1CCC2CC=CC=C12"},
      {"hexahydroisoindole", "C1NCC2CCCC=C12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS inverted.
  const NameCase inverted[] = {
      {"Pyran, dihydro-", "C1CC=COC1"},
      {"Indole, dihydro-", "C1Cc2ccccc2N1"},
      {"Indole, 2,3-dihydro-", "C1Cc2ccccc2N1"},
  };
  XqTest::ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

TEST(HydroPairingReadings, PairedOrDefaultHydrogenReadsAsBefore) {
  const NameCase cases[] = {
      {"3,4-dihydro-2H-pyran", "C1CC=COC1"},
      {"2,3-dihydroindole", "C1Cc2ccccc2N1"},
      {"1,3-dihydroindene", "C1Cc2ccccc2C1"},
      {"1,4-dihydronaphthalene", "C1C=CCc2ccccc21"},
      {"1,2-dihydronaphthalene", "C1Cc2ccccc2C=C1"},
      {"5,6,7,8-tetrahydro-2-naphthol", "Oc1ccc2CCCCc2c1"},
      {"1,2,3,4-tetrahydro-2-naphthoic acid", "OC(=O)C1CCc2ccccc2C1"},
      {"tetrahydrocarbazole", "C1CCc2c(C1)[nH]c1ccccc21"},
      {"dihydrofuran", "C1COC=C1"},
      {"tetrahydropyran", "C1CCOCC1"},
      {"dihydrobenzofuran", "C1Cc2ccccc2O1"},
      {"1,3-dihydroindol-2-one", "O=C1Cc2ccccc2N1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
