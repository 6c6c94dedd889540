// Unlocated prefixes on a ring cation and on a ring ketone whose free places
// are not alike ("methylquinolizinium", "methylacenaphthenequinone",
// "methyl-9H-fluoren-9-one"), a ketone suffix without a locant on a ring
// that has no CH2 for it ("fluorenone"), and a ring group word whose number
// names no place of it before an ester's anion ("2-mesityl acetate"). The
// names fail; the located and bare readings stay. Expected structures are
// OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kCationKetoneUnlikePlaces =
    "Unlocated prefix on a ring whose free places are not alike: its position on the parent is "
    "not defined";
const char* const kKetoneWithoutPlace =
    "A ketone suffix without a locant finds no ring position with two hydrogens to take it";
const char* const kRingGroupEster =
    "The locant before the ring group of an ester names no place of the group's bond";

// "methylquinolizinium" gave the 1-isomer: the cation leaves the ring no
// hydrogen to place, and 1, 2, 3 and 4 are unlike.
TEST(RingCationKetonePlaceReadings, PrefixOnRingCationFails) {
  const FailCase failures[] = {
      {"methylquinolizinium", kCationKetoneUnlikePlaces},
      {"chloroquinolizinium bromide", kCationKetoneUnlikePlaces},
      {"phenylquinolizin-5-ium", kCationKetoneUnlikePlaces},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"quinolizinium", "c1cc[n+]2ccccc2c1"},
      {"quinolizin-5-ium", "c1cc[n+]2ccccc2c1"},
      {"2-methylquinolizinium", "Cc1cc2cccc[n+]2cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "methylacenaphthenequinone" gave the 3-isomer: the quinone's oxo groups
// take the CH2 places, and 3, 4 and 5 are unlike; so too the 9-one of
// fluorene, whose places 1 to 4 are unlike.
TEST(RingCationKetonePlaceReadings, PrefixOnRingKetoneFails) {
  const FailCase failures[] = {
      {"methylacenaphthenequinone", kCationKetoneUnlikePlaces},
      {"dibromoacenaphthenequinone", kCationKetoneUnlikePlaces},
      {"nitroacenaphthene-1,2-dione", kCationKetoneUnlikePlaces},
      {"methyl-9H-fluoren-9-one", kCationKetoneUnlikePlaces},
      {"chlorofluoren-9-one", kCationKetoneUnlikePlaces},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"acenaphthenequinone", "O=C1C(=O)c2cccc3cccc1c23"},
      {"5-methylacenaphthenequinone", "Cc1ccc2C(=O)C(=O)c3cccc1c23"},
      {"5-nitroacenaphthene-1,2-dione", "O=N(=O)c1ccc2C(=O)C(=O)c3cccc1c23"},
      {"2-nitro-9H-fluoren-9-one", "O=C1c2ccccc2-c2ccc(cc12)N(=O)=O"},
      {"octachloro-9H-fluoren-9-one", "O=C1c2c(Cl)c(Cl)c(Cl)c(Cl)c2-c2c(Cl)c(Cl)c(Cl)c(Cl)c12"},
      // A CH2 left saturated keeps the rule for a saturated ring.
      {"2-methylindane-1,3-dione", "CC1C(=O)c2ccccc2C1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "fluorenone" said a prefix finds no place: the ketone is a suffix, and
// the ring as named has no CH2 for it.
TEST(RingCationKetonePlaceReadings, KetoneSuffixWithoutPlaceFails) {
  const FailCase failures[] = {
      {"fluorenone", kKetoneWithoutPlace},
      {"2-nitrofluorenone", kKetoneWithoutPlace},
      {"pyridinone", kKetoneWithoutPlace},
      {"phenalenone", kKetoneWithoutPlace},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"fluoren-9-one", "O=C1c2ccccc2-c2ccccc12"},
      {"pyridin-2(1H)-one", "O=c1cccc[nH]1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "2-mesityl acetate" gave the 2-mesitylacetate anion without a cation.
TEST(RingCationKetonePlaceReadings, LocatedRingGroupBeforeEsterAnionFails) {
  const FailCase failures[] = {
      {"2-mesityl acetate", kRingGroupEster},
      {"2-mesityl propanoate", kRingGroupEster},
      {"2-phenyl butanoate", kRingGroupEster},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"mesityl acetate", "CC(=O)Oc1c(C)cc(C)cc1C"},
      {"2-naphthyl acetate", "CC(=O)Oc1ccc2ccccc2c1"},
      {"2-tolyl acetate", "CC(=O)Oc1ccccc1C"},
      {"4-cumenyl acetate", "CC(=O)Oc1ccc(cc1)C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
