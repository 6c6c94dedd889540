// One unlocated group on a trivially named chain acid written as an acyl
// group ("chloropropionyl") or as an ester or salt of the acid: the group
// names the chain's carbons no better than the acid, and fails where the
// acid fails ("aminocaproyl" is sold as the 6-amino group, where the first
// free carbon gave the 2-amino one). The anion's acyl carbon is not yet
// built when its prefixes are weighed, and must not pass for the chain's
// far methyl ("methylbutyrate": 2-methyl and isovalerate). One free carbon,
// like carbons, an alkyl with one place that keeps the chain, and the
// groups of "carbinol" keep their readings. Expected structures are
// OPSIN's unless marked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kAcylGroupOpen =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons";

TEST(AcylGroupChainPrefixReadings, UnlocatedGroupFailsAsTheAcid) {
  const FailCase cases[] = {
      {"N-(chloropropionyl)glycine", kAcylGroupOpen},    // 2- and 3-chloro
      {"N-(aminocaproyl)glycine", kAcylGroupOpen},       // 6-aminocaproyl by long use
      {"4-(hydroxybutyryl)morpholine", kAcylGroupOpen},  // 2-, 3- and 4-hydroxy
      {"1-(methylbutyryl)piperidine", kAcylGroupOpen},   // 2-methyl and isovaleryl
      {"2-(chloropropionyloxy)ethanol", kAcylGroupOpen},
      {"sodium methylbutyrate", kAcylGroupOpen},
      {"ethyl methylbutyrate", kAcylGroupOpen},
      {"ethyl methylcrotonate", kAcylGroupOpen},  // tiglate and 3-methylcrotonate
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(AcylGroupChainPrefixReadings, NamedOrSinglePlacesStay) {
  const NameCase cases[] = {
      {"1-(3-chloropropionyl)piperidine", "ClCCC(=O)N1CCCCC1"},
      {"N-(chloroacetyl)glycine", "ClCC(=O)NCC(=O)O"},              // one free carbon
      {"1-(chloropivaloyl)piperidine", "CC(C)(CCl)C(=O)N1CCCCC1"},  // the methyls are alike
      {"1-(methylpropionyl)piperidine", "CC(C)C(=O)N1CCCCC1"},      // by hand: C3 lengthens
      {"N-(ethylbutyryl)glycine", "CCC(CC)C(=O)NCC(=O)O"},          // by hand: C3 lengthens
      {"ethyl ethylbutyrate", "CCOC(=O)C(CC)CC"},                   // by hand: C3 lengthens
      {"phenylpropionylcarbinol", "CCC(=O)C(O)c1ccccc1"},           // by hand: the carbinol's
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
