// Unlocated alkyl prefixes on an acyclic parent chain never make the chain
// longer than the parent names. Expected structures are OPSIN's for the
// located name given beside each case (OPSIN puts the group on carbon 1 of
// the unlocated name, making the longer chain).
#include <string>

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A group that the usual placement put on an end carbon moves inwards: a
// single group to the lowest position that keeps the chain, several to their
// one arrangement.
TEST(ChainLengthPrefixes, GroupsStayOffTheChainEnds) {
  const NameCase cases[] = {
      {"methylpropanol", "CC(CO)C"},                 // 2-methylpropan-1-ol
      {"methylbutane", "CC(C)CC"},                   // 2-methylbutane
      {"ethylhexanol", "C(C)C(CO)CCCC"},             // 2-ethylhexan-1-ol
      {"methylpropene", "CC(=C)C"},                  // 2-methylpropene
      {"methylbutanol", "CC(CO)CC"},                 // 2-methylbutan-1-ol
      {"ethylpentane", "C(C)C(CC)CC"},               // 3-ethylpentane
      {"dimethylpropane", "CC(C)(C)C"},              // 2,2-dimethylpropane
      {"trimethylbutane", "CC(C)(C(C)C)C"},          // 2,2,3-trimethylbutane
      {"tetramethylbutane", "CC(C)(C(C)(C)C)C"},     // 2,2,3,3-tetramethylbutane
      {"methylpropanethiol", "CC(CS)C"},             // 2-methylpropane-1-thiol
      {"methylpropan-2-ol", "CC(C)(C)O"},            // 2-methylpropan-2-ol
      {"methylpropane-1,3-diol", "CC(CO)CO"},        // 2-methylpropane-1,3-diol
      {"methylpentane-2,4-diol", "CC(C)(CC(C)O)O"},  // 2-methylpentane-2,4-diol
      {"ethylhexane-1,3-diol", "C(C)C(CO)C(CCC)O"},  // 2-ethylhexane-1,3-diol
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Readings the rule leaves alone: groups already inside the chain, located
// groups, groups on a ring or on nitrogen, and a per- halogen group that
// extends the chain by name (expected by hand for the last).
TEST(ChainLengthPrefixes, OtherPlacementsUnchanged) {
  const NameCase cases[] = {
      {"methylpropanoic acid", "CC(C(=O)O)C"},
      {"ethylbutanoic acid", "CCC(CC)C(=O)O"},
      {"2-methylbutane", "CC(C)CC"},
      {"methylcyclohexane", "CC1CCCCC1"},
      {"methylpropylamine", "CNCCC"},
      {"perfluorohexyloctane", "FC(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)CCCCCCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Several arrangements that keep the chain (dimethylbutane: 2,2 or 2,3), or
// none: the name fails.
TEST(ChainLengthPrefixes, UndefinedPositionsFail) {
  const FailCase cases[] = {
      {"dimethylbutane", "their positions are not defined"},
      {"trimethylpentane", "their positions are not defined"},
      {"dimethylhexane", "their positions are not defined"},
      {"isopropylbutane", "every position would make a longer chain"},
      {"tert-butylpropane", "every position would make a longer chain"},
      {"ethylbutane", "every position would make a longer chain"},
      {"methylethane", "every position would make a longer chain"},
      {"trimethyl-1,3-pentanediol", "their positions are not defined"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
