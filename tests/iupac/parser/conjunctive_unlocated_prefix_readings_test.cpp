// Prefixes without a locant before a conjunctive name (a ring name and a
// chain acid, alcohol, amine or nitrile name): the ring takes a prefix by a
// number, the chain by a Greek letter, and the unlocated name gives neither
// ("chlorobenzeneacetic acid" is sold as the 2-, 3- and 4-chloro acids and
// as the alpha-chloro acid). Such names fail; the located forms, and a
// prefix that only the ring or only the chain can take, keep their readings.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kBenzene =
    "Unlocated prefixes before a benzene parent with a carbon side chain: their places on the "
    "ring (o-, m- or p-) are not named, nor alpha or beta for the side chain";
const char* const kRing =
    "Unlocated prefixes before a ring parent with a conjunctive chain: their places on the ring "
    "(2-, 3-, ...) are not named, nor alpha or beta for the chain";

// One prefix, copies, in esters, salts and acid derivatives: the chain's
// alpha carbon is no more named than a ring place.
TEST(ConjunctiveUnlocatedPrefixReadings, BenzeneParentsFail) {
  const FailCase failures[] = {
      {"chlorobenzeneacetic acid", kBenzene},
      {"methylbenzeneacetic acid", kBenzene},
      // Two copies fill the alpha carbon, but 2,4- and 3,4-dichlorophenyl-
      // acetic acid are the acids sold under the name.
      {"dichlorobenzeneacetic acid", kBenzene},
      {"methyl chlorobenzeneacetate", kBenzene},
      {"ethyl methoxybenzeneacetate", kBenzene},
      {"sodium chlorobenzeneacetate", kBenzene},
      {"methylbenzenemethanol", kBenzene},
      {"chlorobenzenepropanoic acid", kBenzene},
      {"hydroxybenzenepropanoic acid", kBenzene},
      {"bromobenzenebutanoic acid", kBenzene},
      {"chlorobenzeneethanol", kBenzene},
      // The amine nitrogen is a third place.
      {"methylbenzeneethanamine", kBenzene},
      {"fluorobenzeneacetonitrile", kBenzene},
      {"chlorobenzeneacetyl chloride", kBenzene},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const char* const cas[] = {
      "Benzeneacetic acid, chloro-",
      "Benzeneacetic acid, chloro-, methyl ester",
      "Benzeneacetic acid, chloro-, sodium salt",
      "Benzenemethanol, chloro-",
      "Benzenepropanoic acid, chloro-",
      "Benzeneacetamide, chloro-",
      // Not acetophenone's homologue: the methyl on the aldehyde carbon made
      // phenylacetone.
      "Benzeneacetaldehyde, methyl-",
  };
  for (const char* name : cas) ExpectFailureWithText(UninvertCasName(name).c_str(), kBenzene);
}

// Other rings: saturated, fused and heteroaromatic, the ring located or not.
TEST(ConjunctiveUnlocatedPrefixReadings, OtherRingParentsFail) {
  const FailCase failures[] = {
      {"chlorocyclohexaneethanol", kRing},
      {"methylcyclohexanemethanol", kRing},
      // A located chain on a fused and on a heteroaromatic ring.
      {"methyl-1-naphthaleneacetic acid", kRing},
      {"chloro-3-pyridinemethanol", kRing},
      {"chloro-2-thiopheneacetic acid", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* name : {"Cyclohexaneacetic acid, methyl-", "1H-Indole-3-acetic acid, methyl-"})
    ExpectFailureWithText(UninvertCasName(name).c_str(), kRing);
}

// Located prefixes, on the ring by number and on the chain by Greek letter,
// keep their readings, and so does a prefix that only one place can take:
// oxo and hydroxyimino, which no CH of an aromatic ring takes, and any
// prefix beside a ring its located prefixes fill.
TEST(ConjunctiveUnlocatedPrefixReadings, LocatedAndOnePlaceRead) {
  const NameCase cases[] = {
      {"4-chlorobenzeneacetic acid", "ClC1=CC=C(C=C1)CC(=O)O"},
      {"alpha-chlorobenzeneacetic acid", "ClC(C(=O)O)C1=CC=CC=C1"},
      {"methyl 4-chlorobenzeneacetate", "ClC1=CC=C(C=C1)CC(=O)OC"},
      {"methyl benzeneacetate", "COC(=O)Cc1ccccc1"},
      {"2-methylcyclohexanemethanol", "CC1C(CCCC1)CO"},
      {"N,alpha-dimethylbenzeneethanamine", "CNC(CC1=CC=CC=C1)C"},
      {"1-methyl-1H-indole-3-acetic acid", "CN1C=C(C2=CC=CC=C12)CC(=O)O"},
      {"oxobenzeneacetic acid", "O=C(C(=O)O)C1=CC=CC=C1"},
      {"methyl oxobenzeneacetate", "O=C(C(=O)OC)C1=CC=CC=C1"},
      {"hydroxyiminobenzeneacetic acid", "ON=C(C(=O)O)C1=CC=CC=C1"},
      {"tetrahydro-2-furanmethanol", "OCC1CCCO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzeneacetic acid, 4-chloro-", "ClC1=CC=C(C=C1)CC(=O)O"},
      {"Benzeneacetic acid, .alpha.-methyl-", "CC(C(=O)O)C1=CC=CC=C1"},
      {"Benzenemethanol, 4-methyl-", "CC1=CC=C(C=C1)CO"},
      {"Benzenemethanol, .alpha.-methyl-", "CC(O)C1=CC=CC=C1"},
      {"Benzenepropanoic acid, .beta.-amino-", "NC(CC(=O)O)C1=CC=CC=C1"},
      {"3-Pyridinemethanol, 6-chloro-", "ClC1=CC=C(C=N1)CO"},
      {"2-Naphthaleneacetic acid, 6-methoxy-", "COC=1C=C2C=CC(=CC2=CC1)CC(=O)O"},
      {"Benzeneacetic acid, 2,3,4,5,6-pentafluoro-", "FC1=C(C(=C(C(=C1F)F)F)F)CC(=O)O"},
      {"Benzeneacetic acid, .alpha.-oxo-, methyl ester", "O=C(C(=O)OC)C1=CC=CC=C1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
