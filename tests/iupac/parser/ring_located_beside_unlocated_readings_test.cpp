// Unlocated prefixes beside located ones on a ring or a ring group: the
// located groups name their own places, not those of the others.
// "chloro-4-methylphenyl acetate" gave the 2-chloro ester (3-chloro fits as
// well), "chloro-1-methylcyclohexane" 1-chloro (2-, 3- and 4- fit as well),
// "hexachlorocyclohexyl acetate" the 2,2,3,4,5,6-isomer. Such names fail;
// where the free places are all alike, or a ring of like places is numbered
// from the free place, they keep their reading. Expected structures are
// OPSIN's unless marked.
#include <gtest/gtest.h>

#include <string>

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

// Two located groups of different shapes after the hyphen: the one the ring
// word carries waits while the other is bonded, and both weigh in. The free
// places 3, 4 and 5 of "chloro-2-methyl-6-nitrophenyl" are unlike.
TEST(RingLocatedBesideUnlocatedReadings, UnlikeLocatedGroupsAfterHyphenLeavePlacesOpen) {
  const FailCase failures[] = {
      {"chloro-2-methyl-6-nitrophenyl acetate", kLocatedRingGroup},
      {"bromo-2-methyl-6-nitrophenyl benzoate", kLocatedRingGroup},
      {"chloro-2-fluoro-6-methylphenyl acetate", kLocatedRingGroup},
      {"chloro-2,4-dimethyl-6-nitrophenyl acetate", kLocatedRingGroup},
      {"1-(chloro-2-methyl-6-nitrophenyl)ethanone", kLocatedRingGroup},
      {"(chloro-2-methyl-6-nitrophenyl)acetic acid", kLocatedRingGroup},
      {"N-(chloro-2-methyl-6-nitrophenyl)acetamide", kLocatedRingGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // One free place left, or the located groups all given their places.
      {"chloro-3,4,5,6-tetramethylphenyl acetate", "CC(=O)Oc1c(C)c(C)c(C)c(C)c1Cl"},
      {"3-chloro-2-methyl-6-nitrophenyl acetate", "CC(=O)Oc1c(C)c(Cl)ccc1N(=O)=O"},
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

// A hyphen before the parent, an inverted parent, a suffix group placed
// with the prefixes, or a second located group in the stretch names no more
// places than the plain name: "Phenol, chloro-4-methyl-",
// "chloro-4-methyl-benzoic acid", "chloro-4-methylbenzenesulfonic acid" and
// "chloro-2-methyl-6-nitrophenol" gave the 2- or 3-chloro compound.
TEST(RingLocatedBesideUnlocatedReadings, HyphenedOrInvertedStretchWeighedAsPlain) {
  const char* const kGroupRing =
      "Unlocated prefix on a benzene ring with a characteristic group: its place on the ring "
      "(2-, 3- or 4-; o-, m- or p-) is not named";
  const FailCase failures[] = {
      {"bromo-4-nitro-phenol", kGroupRing},
      {"chloro-4-methyl-benzoic acid", kGroupRing},
      {"fluoro-4-methoxy-benzaldehyde", kGroupRing},
      {"bromo-4-methylbenzenesulfonamide", kGroupRing},
      {"chloro-4-methylbenzenesulfonyl chloride", kGroupRing},
      {"chloro-2-methyl-6-nitrophenol", kGroupRing},
      {"2-bromo-chloro-4-methylphenol", kGroupRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* inverted : {"Phenol, chloro-2-methyl-", "Benzoic acid, bromo-4-hydroxy-",
                               "Benzaldehyde, chloro-4-hydroxy-"})
    ExpectFailureWithText(UninvertCasName(inverted).c_str(), kGroupRing);
  const NameCase cases[] = {
      // Free places alike, or the ring numbered from the free place.
      {"bromo-2,4,6-trimethyl-phenol", "Cc1cc(C)c(O)c(C)c1Br"},
      {"bromo-4-nitro-benzene", "O=N(=O)c1ccc(Br)cc1"},
      {"3-bromo-4-methyl-benzenesulfonic acid", "Cc1ccc(S(=O)(=O)O)cc1Br"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Copies that fill the ring.
  const std::string filled = UninvertCasName("Phenol, tetrabromo-4-nitro-");
  const NameCase filledCase[] = {{filled.c_str(), "O=N(=O)c1c(Br)c(Br)c(O)c(Br)c1Br"}};
  ExpectStructures(std::begin(filledCase), std::end(filledCase));
}

// A heteroatom stretch a hyphen ends before benzyl is the ring's, not the
// CH2's: "chloro-4-methylbenzyl acetate" gave the alpha-chloro ester.
TEST(RingLocatedBesideUnlocatedReadings, StretchBeforeBenzylNamesNoRingPlace) {
  const char* const kBenzylRing =
      "Unlocated prefixes on a benzyl ring: their positions are not defined";
  const FailCase failures[] = {
      {"bromo-4-methoxybenzyl alcohol", kBenzylRing},
      {"fluoro-4-nitrobenzyl bromide", kBenzylRing},
      {"(chloro-4-methylbenzyl)amine", kBenzylRing},
      {"bromo-2,4,6-trimethylbenzyl alcohol", kBenzylRing},
      {"chloro-2,3,5,6-tetrafluorobenzyl alcohol", kBenzylRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // Carbon groups run on to the amine's nitrogen; located ones name their places.
      {"dimethyl-4-nitrobenzylamine", "CN(C)Cc1ccc(N(=O)=O)cc1"},
      {"3-bromo-4-methoxybenzyl alcohol", "COc1ccc(CO)cc1Br"},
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
