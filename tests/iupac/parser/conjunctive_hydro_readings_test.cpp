// Hydro prefixes without locants before a conjunctive name
// ("tetrahydro-2-furanmethanol", the CAS name of (oxolan-2-yl)methanol)
// saturate the ring: the chain of the conjunctive name has no bond they
// could take. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(ConjunctiveHydroReadings, UnlocatedHydroPrefixesGoToTheRing) {
  const NameCase cases[] = {
      {"tetrahydro-2-furanmethanol", "OCC1CCCO1"},
      {"tetrahydro-2-furanmethanamine", "NCC1CCCO1"},
      {"tetrahydro-3-furanmethanol", "OCC1CCOC1"},
      {"tetrahydrofuran-2-methanol", "OCC1CCCO1"},
      {"tetrahydro-2H-pyran-2-methanol", "OCC1CCCCO1"},
      {"tetrahydro-2-furanethanol", "OCCC1CCCO1"},
      {"tetrahydro-2-furanacetic acid", "OC(=O)CC1CCCO1"},
      {"tetrahydro-2-thiophenemethanol", "OCC1CCCS1"},
      {"hexahydro-1H-azepine-1-ethanol", "OCCN1CCCCCC1"},
      {"tetrahydro-alpha-methyl-2-furanmethanol", "CC(O)C1CCCO1"},
      // Located hydro prefixes and the rings without them keep their readings.
      {"2,5-dihydro-2-furanmethanol", "OCC1OCC=C1"},
      {"1,2,3,4-tetrahydro-1-naphthalenemethanol", "OCC1CCCc2ccccc12"},
      {"2-furanmethanol", "OCc1ccco1"},
      {"tetrahydrofurfuryl alcohol", "OCC1CCCO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
