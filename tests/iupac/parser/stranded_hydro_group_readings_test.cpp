// Located hydro prefixes on a ring parent that carries a suffix or located
// groups: a ring carbon left between saturated atoms has no partner for its
// double bond, and a group that takes one bond of it (-ol, -amine, methyl,
// the substituent's own bond) leaves it one bond short still, so
// "1,3,5,7-tetrahydronaphthalen-2-ol" strands C2 and C6 as the bare
// "1,3,5,7-tetrahydronaphthalene" does; both gave the hexahydro compound.
// An =O or two groups on the carbon take both bonds ("1,3,5,7-
// tetrahydronaphthalene-2,6-dione"), and one stranded carbon is the
// indicated hydrogen a name may leave out ("1,3-dihydroinden-2-ol").
// Expected structures are OPSIN's; the must-fail names are worked out by
// hand (OPSIN reads several of them as the hexahydro compounds).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(StrandedHydroGroupReadings, SingleBondedGroupsOnStrandedCarbonsFail) {
  const char* message = "The hydro locants leave ring atoms without a partner";
  const FailCase failures[] = {
      {"1,3,5,7-tetrahydronaphthalen-2-ol", message},
      {"1,3,5,7-TETRAHYDRONAPHTHALEN-2-OL", message},
      {"1,3,5,7-tetrahydronaphthalen-2-amine", message},
      {"1,3,5,7-tetrahydronaphthalene-2-carboxylic acid", message},
      {"1,3,5,7-tetrahydronaphthalene-2,6-diol", message},
      {"1,3,5,7-tetrahydronaphthalen-2-yl acetate", message},
      {"2-methyl-1,3,5,7-tetrahydronaphthalene", message},
      {"2-chloro-1,3,5,7-tetrahydronaphthalene", message},
      {"2,6-dimethyl-1,3,5,7-tetrahydronaphthalene", message},
      // C3 and C5 both between saturated atoms or the oxygen.
      {"2,4-dihydrofuran-3-ol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(StrandedHydroGroupReadings, PairedOrTakenCarbonsRead) {
  const NameCase cases[] = {
      {"1,3,5,7-tetrahydronaphthalene-2,6-dione", "O=C1CC=C2CC(=O)CC=C2C1"},
      // by hand: two methyls take both bonds of C2 and of C6 (OPSIN agrees).
      {"2,2,6,6-tetramethyl-1,3,5,7-tetrahydronaphthalene", "CC1(C)CC2=CCC(C)(C)CC2=CC1"},
      {"1,2,3,4-tetrahydronaphthalen-1-ol", "OC1CCCc2ccccc12"},
      {"1,2,3,4-tetrahydronaphthalen-2-ol", "OC1CCc2ccccc2C1"},
      {"5,6,7,8-tetrahydronaphthalen-2-ol", "Oc1ccc2CCCCc2c1"},
      {"5,6,7,8-tetrahydro-2-naphthylamine", "Nc1ccc2CCCCc2c1"},
      {"3,4-dihydronaphthalen-2(1H)-one", "O=C1CCc2ccccc2C1"},
      {"2,3-dihydro-1H-inden-1-one", "O=C1CCc2ccccc12"},
      {"1,3-dihydroinden-2-ol", "OC1Cc2ccccc2C1"},
      {"2,3-dihydro-1H-inden-2-yl acetate", "CC(=O)OC1Cc2ccccc2C1"},
      {"1,3-dihydroinden-2-ylideneacetic acid", "OC(=O)C=C1Cc2ccccc2C1"},
      {"1,3-dihydro-2H-benzimidazol-2-one", "O=C1Nc2ccccc2N1"},
      {"1,2-dihydro-2-oxopyridine", "O=C1NC=CC=C1"},
      {"2,5-dihydrofuran-3-ol", "OC1=CCOC1"},
      {"2,3-dihydrofuran-3-ol", "OC1COC=C1"},
      {"1,2,3,6-tetrahydropyridin-4-yl acetate", "CC(=O)OC1=CCNCC1"},
      {"1,4-dihydronaphthalen-1-ol", "OC1C=CCc2ccccc12"},
      {"9,10-dihydroanthracen-9-ol", "OC1c2ccccc2Cc2ccccc12"},
      {"4a,5,8,8a-tetrahydronaphthalene-1,4-dione", "O=C1C=CC(=O)C2CC=CCC12"},
      {"1,2,3,4,4a,5,6,7-octahydronaphthalen-2-ol", "OC1CCC2CCCC=C2C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
