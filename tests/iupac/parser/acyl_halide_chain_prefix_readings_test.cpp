// One unlocated group on the acyl halide of a trivially named chain acid:
// "chloropropionyl chloride" is sold as the 2- and the 3-chloro compound,
// as "chloropropionic acid" is, and fails as the acid does. Located and
// Greek-lettered groups, one free carbon, like carbons and plain alkyls
// keep their readings. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kAcylHalideGroupOpen =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons";

TEST(AcylHalideChainPrefixReadings, UnlocatedGroupFails) {
  const FailCase cases[] = {
      {"bromopropionyl chloride", kAcylHalideGroupOpen},
      {"bromopropionyl bromide", kAcylHalideGroupOpen},
      {"chlorobutyryl chloride", kAcylHalideGroupOpen},
      {"aminobutyryl chloride", kAcylHalideGroupOpen},
      {"phenylbutyryl chloride", kAcylHalideGroupOpen},
      {"chlorovaleryl chloride", kAcylHalideGroupOpen},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(AcylHalideChainPrefixReadings, NamedPlacesStay) {
  const NameCase cases[] = {
      {"alpha-bromopropionyl bromide", "CC(Br)C(=O)Br"},
      {"3-chloropropionyl chloride", "O=C(Cl)CCCl"},
      {"4-chlorobutyryl chloride", "O=C(Cl)CCCCl"},
      {"chloropivaloyl chloride", "CC(C)(CCl)C(=O)Cl"},  // the three methyls are alike
      {"phenylacetyl chloride", "O=C(Cl)Cc1ccccc1"},     // one free carbon
      {"methylbutyryl chloride", "CCC(C)C(=O)Cl"},       // by hand: plain alkyls keep C2
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
