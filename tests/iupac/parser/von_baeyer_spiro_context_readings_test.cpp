// Cycloalkane, von Baeyer and spiro parents in contexts: as substituents,
// in esters and salts, with replacement prefixes, multiplied by a link and
// in CAS index form. A CAS heading with square brackets of its own
// multiplied by "bis-" ("Bicyclo[2.2.1]heptane, 2,2'-methylenebis-") reads
// as the bracketed form; numbers in parentheses ("bicyclo(2.2.1)heptane")
// and assemblies of these rings ("1,1'-bi(bicyclo[2.2.1]heptane)") fail
// saying what is not read, as does a suffix without a locant on a ring whose
// free places are not alike. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(VonBaeyerSpiroContextReadings, ParentsInContextsRead) {
  const NameCase cases[] = {
      {"bicyclo[2.2.1]hept-5-en-2-ylmethanol", "C12C(CC(C=C1)C2)CO"},
      {"methyl bicyclo[2.2.1]hept-5-ene-2-carboxylate", "C12C(CC(C=C1)C2)C(=O)OC"},
      {"sodium bicyclo[2.2.1]heptane-2-carboxylate", "C12C(CC(CC1)C2)C(=O)[O-].[Na+]"},
      {"bicyclo[2.2.2]oct-5-ene-2,3-dicarboxylic anhydride", "C12C3C(C(C=C1)CC2)C(=O)OC3=O"},
      {"bicyclo[4.4.0]dec-1(6)-ene", "C1=2CCCCC2CCCC1"},
      {"4-(spiro[4.5]dec-8-yl)phenol", "C1CCCC12CCC(CC2)C2=CC=C(C=C2)O"},
      {"spiro[5.5]undeca-1,4-dien-3-one", "C1=CC(C=CC12CCCCC2)=O"},
      {"1,4-dioxaspiro[4.5]decan-8-one", "O1CCOC12CCC(CC2)=O"},
      {"2-oxa-6-azaspiro[3.3]heptane", "C1OCC12CNC2"},
      {"4-(1,4-dioxa-8-azaspiro[4.5]dec-8-yl)benzaldehyde", "O1CCOC12CCN(CC2)C2=CC=C(C=O)C=C2"},
      {"1-azabicyclo[2.2.2]octan-3-yl benzoate", "C(C1=CC=CC=C1)(=O)OC1CN2CCC1CC2"},
      {"2-(cyclohex-1-en-1-yl)ethanamine", "C1(=CCCCC1)CCN"},
      {"2,2'-methylenebis(bicyclo[2.2.1]heptane)", "C(C1C2CCC(C1)C2)C2C1CCC(C2)C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Written after the hyphen that the inversion leaves, the heading's bracket
// would be read as a prefix of its own; a heading without a bracket keeps
// its reading.
TEST(VonBaeyerSpiroContextReadings, CasHeadingWithBracketsMultiplied) {
  const NameCase cas[] = {
      {"Bicyclo[2.2.1]heptane, 2,2'-methylenebis-", "C(C1C2CCC(C1)C2)C2C1CCC(C2)C1"},
      {"Bicyclo[2.2.1]heptane, 2,2'-oxybis-", "O(C1C2CCC(C1)C2)C2C1CCC(C2)C1"},
      {"Bicyclo[2.2.1]hept-2-ene, 5,5'-methylenebis-", "C(C1C2C=CC(C1)C2)C2C1C=CC(C2)C1"},
      {"Spiro[4.5]decane, 8,8'-methylenebis-", "C(C1CCC2(CCCC2)CC1)C1CCC2(CCCC2)CC1"},
      {"Bicyclo[2.2.2]octan-1-ol, 4,4'-methylenebis-", "C(C12CCC(CC1)(CC2)O)C21CCC(CC2)(CC1)O"},
      {"Cyclohexane, 1,1'-methylenebis-", "C(C1CCCCC1)C1CCCCC1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(VonBaeyerSpiroContextReadings, UnreadFormsSaySo) {
  constexpr const char* kBridges = "The bridges of a bicyclo name are written in square brackets";
  constexpr const char* kSizes = "The ring sizes of a spiro name are written in square brackets";
  constexpr const char* kAssembly = "Ring assemblies named with \"bi\" are not read";
  const FailCase failures[] = {
      // Not a ring assembly of cycloalkyl groups.
      {"bicyclo(2.2.1)heptane", kBridges},
      {"bicyclo(2,2,1)hept-2-ene", kBridges},
      {"spiro(4.5)decane", kSizes},
      {"1,1'-bi(bicyclo[2.2.1]heptane)", kAssembly},
      {"2,2'-bi(bicyclo[2.2.1]heptane)", kAssembly},
      {"1,1'-bi(spiro[4.5]decane)", kAssembly},
      {"bi(cyclopropylidene)", kAssembly},
      // Square brackets that do not fit still say so.
      {"bicyclo[2.2.1]octane", "The bridges of the bicyclo[x.y.z] name do not fit"},
      {"spiro[4.4]decane", "The ring sizes of the spiro[x.y] name do not fit"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A suffix without a locant on these rings takes no place by usage: the
// lowest free place would give another compound than the one meant
// ("1-azabicyclo[2.2.2]octanol" is 3-quinuclidinol, the 2-ol a hemiaminal;
// "1,4-dioxaspiro[4.5]decanol" the 8-ol, not the 2-ol of the acetal ring).
// Rings whose free places are all alike, located suffixes and ketones keep
// their readings.
TEST(VonBaeyerSpiroContextReadings, UnlocatedSuffixOnUnlikePlacesFails) {
  constexpr const char* kOpen =
      "A suffix without a locant after a von Baeyer, spiro or replaced cycloalkane ring";
  const FailCase failures[] = {
      {"bicyclo[2.2.1]heptanol", kOpen},
      {"bicyclo[2.2.2]octanol", kOpen},
      {"bicyclo[2.2.2]octane-carboxylic acid", kOpen},
      {"bicyclo[1.1.1]pentanol", kOpen},
      {"spiro[3.3]heptanol", kOpen},
      {"1-azabicyclo[2.2.2]octanol", kOpen},
      {"1,4-dioxaspiro[4.5]decanol", kOpen},
      {"2-oxaspiro[3.3]heptanol", kOpen},
      {"oxacyclohexadecanol", kOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // Four alike CH2 places.
      {"spiro[2.2]pentanol", "C1(CC12CC2)O"},
      {"1-azabicyclo[2.2.2]octan-3-ol", "N12CC(C(CC1)CC2)O"},
      {"1,4-dioxaspiro[4.5]decan-8-ol", "O1CCOC12CCC(CC2)O"},
      {"bicyclo[2.2.1]heptan-2-ol", "C12C(CC(CC1)C2)O"},
      {"oxacycloheptadecan-2-one", "O1C(CCCCCCCCCCCCCCC1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
