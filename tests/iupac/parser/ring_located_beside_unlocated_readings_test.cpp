// Unlocated prefixes beside located ones on a ring or a ring group: the
// located groups name their own places, not those of the others.
// "chloro-4-methylphenyl acetate" gave the 2-chloro ester (3-chloro fits as
// well), "chloro-1-methylcyclohexane" 1-chloro (2-, 3- and 4- fit as well),
// "hexachlorocyclohexyl acetate" the 2,2,3,4,5,6-isomer. Such names fail;
// where the free places are all alike, or a ring of like places is numbered
// from the free place, they keep their reading. Expected structures are
// OPSIN's unless marked.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kLocatedRingGroup =
    "Unlocated prefix on a ring group: its place on the ring is not named";
const char* const kLocatedRingPlaces =
    "Unlocated prefix on a ring whose free places are not alike: its position on the parent is "
    "not defined";
const char* const kGroupCopiesOpen =
    "Unlocated copies of one group on a ring, more than one to a ring atom: which atoms keep "
    "their hydrogens is not named";

TEST(RingLocatedBesideUnlocatedReadings, RingGroupPlacesOpenFail) {
  const FailCase failures[] = {
      {"chloro-4-methylphenyl acetate", kLocatedRingGroup},
      {"bromo-4-nitrophenyl acetate", kLocatedRingGroup},
      {"chloro-4-methoxyphenyl benzoate", kLocatedRingGroup},
      {"(chloro-4-methylphenyl)methanol", kLocatedRingGroup},
      {"chloro-2,6-dimethylphenyl acetate", kLocatedRingGroup},
      {"N-(chloro-4-methylphenyl)acetamide", kLocatedRingGroup},
      {"chloro-4-methylcyclohexyl acetate", kLocatedRingGroup},
      {"chloro-1-methylcyclohexyl acetate", kLocatedRingGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Acetic acid, chloro-4-methylphenyl ester").c_str(),
                        kLocatedRingGroup);
  const NameCase cases[] = {
      // The free places 3 and 5 are alike.
      {"chloro-2,4,6-trimethylphenyl acetate", "CC(=O)Oc1c(C)cc(C)c(Cl)c1C"},
      {"bromo-2,4,6-trichlorophenyl acetate", "CC(=O)Oc1c(Cl)cc(Cl)c(Br)c1Cl"},
      {"2-chloro-4-methylphenyl acetate", "CC(=O)Oc1ccc(C)cc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingLocatedBesideUnlocatedReadings, RingParentPlacesOpenFail) {
  const FailCase failures[] = {
      {"chloro-1-methylcyclohexane", kLocatedRingPlaces},
      {"chloro-1,1-dimethylcyclohexane", kLocatedRingPlaces},
      {"methyl-1-propylcyclohexane", kLocatedRingPlaces},
      {"bromo-1-methylcyclopentane", kLocatedRingPlaces},
      {"chloro-1-methylbenzene", kLocatedRingPlaces},
      {"nitro-1,3-dimethylbenzene", kLocatedRingPlaces},
      {"bromo-1,2,4-trimethylbenzene", kLocatedRingPlaces},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Cyclohexane, chloro-1-methyl-").c_str(),
                        kLocatedRingPlaces);
  const NameCase cases[] = {
      // Numbered from the free place, the unlocated group takes 1.
      {"chloro-2-methylcyclohexane", "CC1CCCCC1Cl"},
      {"chloro-4-nitrobenzene", "O=N(=O)c1ccc(Cl)cc1"},
      // Free places all alike.
      {"chloro-1,3,5-trimethylbenzene", "Cc1cc(C)c(Cl)c(C)c1"},
      {"chloro-1,4-dimethylbenzene", "Cc1ccc(C)c(Cl)c1"},
      {"chloro-o-xylene", "Cc1cccc(Cl)c1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Copies on a ring group beyond one to each atom but its bonding one.
TEST(RingLocatedBesideUnlocatedReadings, RingGroupCopiesBeyondOnePerAtomFail) {
  const FailCase failures[] = {
      {"hexachlorocyclohexyl acetate", kGroupCopiesOpen},
      {"tetrafluorocyclobutyl acetate", kGroupCopiesOpen},
      {"trichlorocyclopropyl acetate", kGroupCopiesOpen},
      {"(hexachlorocyclohexyl)benzene", kGroupCopiesOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // By hand: one to each carbon but the bonding one (OPSIN doubles up
      // on 2 and 3).
      {"pentachlorocyclohexyl acetate", "CC(=O)OC1C(Cl)C(Cl)C(Cl)C(Cl)C1Cl"},
      {"undecafluorocyclohexyl acetate", "CC(=O)OC1(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"hexachlorocyclohexane", "ClC1C(Cl)C(Cl)C(Cl)C(Cl)C1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
