// Retained cage parents and von Baeyer names in contexts: "adamantyl"
// without a locant, skeletal replacement on the cage templates (adamantane,
// cubane) and lone locants of an unsaturation ending that name no bond of a
// von Baeyer numbering. Expected structures are OPSIN's unless a comment
// says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "adamantyl" alone is 1-adamantyl, the bridgehead: the lowest locant of
// the free valence, and what "adamantylamine" (amantadine) means by usage.
// A written locant keeps its place, and the double bond of "adamantylidene"
// takes a CH2, C2.
TEST(BridgedParentContextReadings, AdamantylWithoutLocantIsTheBridgehead) {
  const NameCase cases[] = {
      {"adamantylamine", "C12(CC3CC(CC(C1)C3)C2)N"},
      {"adamantyl acetate", "C(C)(=O)OC12CC3CC(CC(C1)C3)C2"},
      {"N-adamantylacetamide", "C12(CC3CC(CC(C1)C3)C2)NC(C)=O"},
      {"adamantylmethanol", "C12(CC3CC(CC(C1)C3)C2)CO"},
      {"diadamantyl ketone", "C12(CC3CC(CC(C1)C3)C2)C(=O)C23CC1CC(CC(C2)C1)C3"},
      {"adamantylammonium chloride", "[Cl-].C12(CC3CC(CC(C1)C3)C2)[NH3+]"},
      {"1-adamantylamine", "C12(CC3CC(CC(C1)C3)C2)N"},
      {"2-adamantylamine", "C12C(C3CC(CC(C1)C3)C2)N"},
      {"adamantylideneacetic acid", "OC(=O)C=C1C2CC3CC(C2)CC1C3"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The single bonds of the cage templates carry the ring flag of the
// template; a replacing atom still takes the hydrogens of a saturated
// place: the azonia bridgehead of adamantane is NH+, the silicon of
// silacubane SiH.
TEST(BridgedParentContextReadings, ReplacementOnCageTemplatesKeepsHydrogens) {
  const NameCase cases[] = {
      {"1-azoniaadamantane", "[NH+]12CC3CC(CC(C1)C3)C2"},
      {"2-azoniaadamantane", "C12[NH2+]C3CC(CC(C1)C3)C2"},
      {"1-azoniaadamantane chloride", "[Cl-].[NH+]12CC3CC(CC(C1)C3)C2"},
      {"1-methyl-1-azoniaadamantane iodide", "[I-].C[N+]12CC3CC(CC(C1)C3)C2"},
      {"1-silaadamantane", "[SiH]12CC3CC(CC(C1)C3)C2"},
      {"2-silaadamantane", "C12[SiH2]C3CC(CC(C1)C3)C2"},
      {"1-silacubane", "[SiH]12C3C4C5C3C1C5C24"},
      {"1-azaadamantane", "N12CC3CC(CC(C1)C3)C2"},
      {"2-oxaadamantane", "C12OC3CC(CC(C1)C3)C2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A lone locant of an ending names the bond to the next position; only the
// highest position closes the ring back to C1. In bicyclo[2.2.1]heptane C6
// is bonded to C1, but "hept-6-ene" names no bond of the numbering (the
// bridgehead alkene is "hept-1-ene" or "hept-1(6)-ene").
TEST(BridgedParentContextReadings, LoneLocantNamesNoClosureBeforeTheLastPosition) {
  const char* fit = "The bridges of the bicyclo[x.y.z] name do not fit its stem or endings";
  const FailCase failures[] = {
      {"bicyclo[2.2.1]hept-6-ene", fit},
      {"bicyclo[2.2.2]oct-6-ene", fit},
      {"bicyclo[3.2.1]oct-7-ene", fit},
      {"bicyclo[3.3.1]non-8-ene", fit},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"bicyclo[4.4.0]dec-10-ene", "C=12CCCCC2CCCC1"},
      {"bicyclo[2.2.1]hept-7-ene", "C1=2CCC(CC1)C2"},
      {"bicyclo[2.2.1]hept-1(6)-ene", "C=12CCC(CC1)C2"},
      {"bicyclo[2.2.1]hept-5-ene", "C12CCC(C=C1)C2"},
      {"bicyclo[3.2.1]oct-6-ene", "C12CCCC(C=C1)C2"},
      {"bicyclo[2.2.2]oct-5-ene", "C12CCC(C=C1)CC2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A suffix without a locant on a retained cage parent names no place where
// the free places are not alike: "adamantanol" and "adamantanamine" are sold
// as the 1- and the 2-isomer, "norbornanol" may be 1-, 2- or 7-, and
// "quinuclidinol" was read as the 2-ol, a hemiaminal, where 3-quinuclidinol
// is meant. Located suffixes, ketones that have one place (adamantanone,
// whose bridgeheads cannot take =O) and cubane, whose places are alike,
// read (OPSIN).
TEST(BridgedParentContextReadings, UnlocatedSuffixOnRetainedCageFails) {
  constexpr const char* kOpen =
      "A suffix without a locant after a von Baeyer, spiro or replaced cycloalkane ring";
  const FailCase failures[] = {
      {"adamantanol", kOpen},
      {"adamantanamine", kOpen},
      {"adamantanamine hydrochloride", kOpen},
      {"adamantanecarboxylic acid", kOpen},
      {"methyl adamantanecarboxylate", kOpen},
      {"adamantanecarboxylic acid methyl ester", kOpen},
      {"norbornanol", kOpen},
      {"norbornanecarboxylic acid", kOpen},
      {"bornanol", kOpen},
      {"norpinanol", kOpen},
      // A saturated heterocycle's own rule meets quinuclidine first.
      {"quinuclidinol", "saturated or hydro-prefixed ring whose free places are not alike"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"adamantanone", "C12C(C3CC(CC(C1)C3)C2)=O"},
      {"adamantan-2-one", "C12C(C3CC(CC(C1)C3)C2)=O"},
      {"1-adamantanol", "C12(CC3CC(CC(C1)C3)C2)O"},
      {"2-adamantanamine hydrochloride", "Cl.C12C(C3CC(CC(C1)C3)C2)N"},
      {"norbornan-2-ol", "C12C(CC(CC1)C2)O"},
      {"3-quinuclidinol", "N12CC(C(CC1)CC2)O"},
      {"cubanol", "C12(C3C4C5C3C1C5C24)O"},
      {"cubanecarboxylic acid", "C12(C3C4C5C3C1C5C24)C(=O)O"},
      {"methyl cubanecarboxylate", "C12(C3C4C5C3C1C5C24)C(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
