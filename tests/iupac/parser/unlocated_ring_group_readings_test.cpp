// Unlocated prefixes before a phenyl or phenethyl group run on to a chain
// parent: they may be the ring's (o-, m- or p-) or the chain's (alpha, N),
// so the name fails. Three unlocated copies of one halogen beside other
// unlocated groups on a ketone or acid make its trihalomethyl group, the
// others taking the lowest locants left. Expected structures are OPSIN's
// output unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kPhenylChain =
    "Unlocated prefixes before a phenyl group and a chain parent: on the ring (o-, m- or p-) or "
    "on the chain is not named";
constexpr const char* kPhenethyl =
    "Unlocated prefixes on a phenethyl group: on the ring (and where) or on the chain is not "
    "named";

// Ring positions, the alpha carbon and the amide nitrogen are all readings.
TEST(UnlocatedRingGroupReadings, PrefixesBeforePhenylAndChainFail) {
  const FailCase cases[] = {
      {"chlorophenylacetic acid", kPhenylChain},
      {"dichlorophenylacetic acid", kPhenylChain},
      {"methylphenylacetamide", kPhenylChain},
      {"methylphenylpropanoic acid", kPhenylChain},
      {"chlorophenylpropanoic acid", kPhenylChain},
      {"chlorophenylpropionic acid", kPhenylChain},
      {"chlorophenylacetone", kPhenylChain},
      {"chlorophenylethylamine", kPhenylChain},
      // An ester, a salt, the acid chloride and the nitrile.
      {"ethyl chlorophenylacetate", kPhenylChain},
      {"sodium chlorophenylacetate", kPhenylChain},
      {"chlorophenylacetyl chloride", kPhenylChain},
      {"chlorophenylacetonitrile", kPhenylChain},
      // A bracketed group before the phenyl leaves the same choice.
      {"(trifluoromethyl)phenylacetic acid", kPhenylChain},
      // Two alkyls are no one-word ester of a monoacid.
      {"dimethylphenylacetate", kPhenylChain},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// On phenethyl the groups may be the ring's or the chain's; the amine's
// nitrogen takes plain alkyls as before.
TEST(UnlocatedRingGroupReadings, PrefixesOnPhenethylFail) {
  const FailCase cases[] = {
      {"dimethoxyphenethylamine", kPhenethyl},
      {"methoxyphenethylamine", kPhenethyl},
      {"chlorophenethyl bromide", kPhenethyl},
      {"methoxyphenethyl alcohol", kPhenethyl},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedRingGroupReadings, RingGroupReadingsThatStay) {
  const NameCase cases[] = {
      {"phenylacetic acid", "OC(=O)Cc1ccccc1"},
      {"phenylacetone", "CC(=O)Cc1ccccc1"},
      {"4-chlorophenylacetic acid", "OC(=O)Cc1ccc(Cl)cc1"},
      {"(4-chlorophenyl)acetic acid", "OC(=O)Cc1ccc(Cl)cc1"},
      {"ethyl 4-chlorophenylacetate", "CCOC(=O)Cc1ccc(Cl)cc1"},
      // Five groups fill the ring.
      {"pentafluorophenylacetic acid", "OC(=O)Cc1c(F)c(F)c(F)c(F)c1F"},
      {"methylphenethylamine", "CNCCc1ccccc1"},
      {"N,N-dimethylphenethylamine", "CN(C)CCc1ccccc1"},
      {"3,4-dimethoxyphenethylamine", "COc1ccc(CCN)cc1OC"},
      {"trichlorotoluene", "ClC(Cl)(Cl)c1ccccc1"},
      // By hand: the one-word ester, ethyl phenylacetate.
      {"ethylphenylacetate", "CCOC(=O)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzeneacetic acid, 4-chloro-, ethyl ester", "CCOC(=O)Cc1ccc(Cl)cc1"},
  };
  XqTest::ExpectCasStructures(std::begin(cas), std::end(cas));
}

// The copies together at one end (1,1,1), the other group on the lowest
// locant left.
TEST(UnlocatedRingGroupReadings, TrihalomethylBesideOtherGroups) {
  const NameCase cases[] = {
      {"phenyltrifluoroacetone", "FC(F)(F)C(=O)Cc1ccccc1"},
      {"benzoyltrifluoroacetone", "FC(F)(F)C(=O)CC(=O)c1ccccc1"},
      {"2-thenoyltrifluoroacetone", "FC(F)(F)C(=O)CC(=O)c1cccs1"},
      {"phenyltrichloroacetone", "ClC(Cl)(Cl)C(=O)Cc1ccccc1"},
      {"benzyltrifluoroacetone", "FC(F)(F)C(=O)CCc1ccccc1"},
      {"methyltrifluoroacetone", "CCC(=O)C(F)(F)F"},
      {"chlorotrifluoroacetone", "ClCC(=O)C(F)(F)F"},
      {"phenyltrifluorobutanone", "CC(c1ccccc1)C(=O)C(F)(F)F"},
      {"phenyltrifluoropropionic acid", "OC(=O)C(c1ccccc1)C(F)(F)F"},
      // Without other groups, as before.
      {"trifluoroacetone", "CC(=O)C(F)(F)F"},
      {"hexafluoroacetone", "FC(F)(F)C(=O)C(F)(F)F"},
      {"chloroacetone", "CC(=O)CCl"},
      // By hand: 1,3-dichloroacetone, the compound sold under the name.
      {"dichloroacetone", "ClCC(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
