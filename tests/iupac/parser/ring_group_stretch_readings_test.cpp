// Unlocated prefixes that a name leaves open on a ring: a stretch a hyphen
// ends before a ring group bonded through O, S or NH, or before
// a ring group on a nitrogen parent ("(chloro-4-methylphenoxy)acetic acid",
// "chloro-4-methylphenylhydrazine": the chlorine is the ring's, at a place
// the name does not give); one group on a saturated ring named with hydro
// prefixes ("methyltetrahydrofuran": 2- or 3-) or on a saturated ring whose
// NH it passes over for a ring carbon ("methylthiazolidine-4-carboxylic
// acid": 2-, 3- or 5-); and hydro prefixes before a benzene parent whose
// ring atom bears its own group ("hexahydrotoluene"), which are not read.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kStretchRingGroup =
    "Unlocated prefix on a ring group: its place on the ring is not named";
const char* const kStretchUnlikePlaces =
    "Unlocated prefix on a ring whose free places are not alike: its position on the parent is "
    "not defined";
const char* const kStretchSaturatedRing =
    "Unlocated prefix on a saturated ring with a characteristic group: its place on the ring is "
    "not named";
const char* const kHydroOnBenzeneParent =
    "Hydro prefixes without locants before this parent are not read";

// The stretch gave one isomer (2-chloro-4-methyl, 3-chloro-2-methyl) or put
// the chlorine on the nitrogen.
TEST(RingGroupStretchReadings, StretchBeforeRingGroupFails) {
  const FailCase failures[] = {
      {"2-(chloro-4-methylphenoxy)acetic acid", kStretchRingGroup},
      {"4-(chloro-2-methylphenoxy)butanoic acid", kStretchRingGroup},
      {"methyl 2-(chloro-4-methylphenoxy)propanoate", kStretchRingGroup},
      {"2-(chloro-4-methylphenylthio)acetic acid", kStretchRingGroup},
      {"2-(chloro-4-methylanilino)acetic acid", kStretchRingGroup},
      {"chloro-4-methylphenylhydrazine", kStretchRingGroup},
      {"chloro-4-methylphenylurea", kStretchRingGroup},
      {"chloro-4-methylphenylthiourea", kStretchRingGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Located stretches, and a ring group written before the other group of a
// nitrogen, keep their readings.
TEST(RingGroupStretchReadings, LocatedOrRingGroupFirstReads) {
  const NameCase cases[] = {
      {"2-(4-chloro-2-methylphenoxy)acetic acid", "Cc1cc(Cl)ccc1OCC(=O)O"},
      {"2-(2-chloro-4-methylphenylthio)acetic acid", "Cc1ccc(SCC(=O)O)c(Cl)c1"},
      {"4-chloro-2-methylphenylhydrazine", "Cc1cc(Cl)ccc1NN"},
      {"2-(4-chloro-2-methylanilino)acetic acid", "Cc1cc(Cl)ccc1NCC(=O)O"},
      {"indan-1-yl-prop-2-ynyl-amine", "C#CCNC1CCc2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "methyltetrahydrofuran" gave 2-methyl, "chlorotetrahydropyran" 2-chloro,
// "methylthiazolidine-4-carboxylic acid" 2-methyl.
TEST(RingGroupStretchReadings, UnlocatedGroupOnSaturatedHeteroRingFails) {
  const FailCase failures[] = {
      {"methyltetrahydrofuran", kStretchUnlikePlaces},
      {"chlorotetrahydropyran", kStretchUnlikePlaces},
      {"ethyltetrahydrothiophene", kStretchUnlikePlaces},
      {"dimethyltetrahydrofuran", kStretchUnlikePlaces},
      {"methyltetrahydrofuran-3-ol", kStretchUnlikePlaces},
      {"methylthiazolidine-4-carboxylic acid", kStretchSaturatedRing},
      {"phenylthiazolidine-4-carboxylic acid", kStretchSaturatedRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingGroupStretchReadings, LocatedOrLikePlacesOnSaturatedHeteroRingRead) {
  const NameCase cases[] = {
      {"2-methyltetrahydrofuran", "CC1CCCO1"},
      {"3-chlorotetrahydropyran", "ClC1CCCOC1"},
      {"methyl-1,4-dioxane", "CC1COCCO1"},
      {"2-methylthiazolidine-4-carboxylic acid", "CC1NC(CS1)C(=O)O"},
      {"methylpiperidine-4-carboxylic acid", "CN1CCC(CC1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// These failed with a bare syntax error.
TEST(RingGroupStretchReadings, HydroBeforeBenzeneParentFails) {
  const FailCase failures[] = {
      {"hexahydrotoluene", kHydroOnBenzeneParent},
      {"hexahydroaniline", kHydroOnBenzeneParent},
      {"hexahydrobenzoic acid", kHydroOnBenzeneParent},
      {"tetrahydrobenzoic acid", kHydroOnBenzeneParent},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Where the parent's ring atoms are all numbered, the hydro prefixes read.
  const NameCase cases[] = {
      {"hexahydrophenol", "OC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
