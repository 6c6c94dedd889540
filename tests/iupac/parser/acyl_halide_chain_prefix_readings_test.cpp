// One unlocated group on the acyl halide of a trivially named chain acid:
// "chloropropionyl chloride" is sold as the 2- and the 3-chloro compound,
// as "chloropropionic acid" is, and fails as the acid does; so does a plain
// alkyl with two carbons that keep the chain ("methylbutyryl chloride").
// Located and Greek-lettered groups, one free carbon, like carbons and an
// alkyl with one such carbon keep their readings. Expected structures are OPSIN's.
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
      {"methylbutyryl chloride", kAcylHalideGroupOpen},  // 2-methyl and isovaleryl chloride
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
      {"ethylbutyryl chloride", "CCC(CC)C(=O)Cl"},       // by hand: C3 would lengthen the chain
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
