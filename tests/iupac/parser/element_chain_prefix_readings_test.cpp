// Locants before a multiplied element -yl group ("2,3-disulfanyl"): as many
// locants as the multiplier counts place that many one-atom groups, one
// locant keeps the element chain (HSS-), any other count fails. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Two locants and "di", three and "tri": HS- (HSe-, H3Si-, H2P-) on each
// locant. Before, the chain of two atoms went to the last locant and the
// others were dropped.
TEST(ElementChainPrefixReadings, LocantsMatchingTheMultiplierPlaceOneAtomGroups) {
  const NameCase cases[] = {
      {"2,3-disulfanylpropan-1-ol", "SC(CO)CS"},
      {"1,2-disulfanylethane", "SCCS"},
      {"2,3-disulfanylbutanedioic acid", "SC(C(=O)O)C(C(=O)O)S"},
      {"2,3-diselanylpropan-1-ol", "[SeH]C(CO)C[SeH]"},
      {"2,3-ditellanylpropan-1-ol", "[TeH]C(CO)C[TeH]"},
      {"1,2-disilanylethane", "[SiH3]CC[SiH3]"},
      {"1,2-diphosphanylethane", "PCCP"},
      {"1,2-digermanylethane", "[GeH3]CC[GeH3]"},
      {"1,1-disulfanylethane", "SC(C)S"},
      {"1,2,3-trisulfanylpropane", "SCC(CS)S"},
      {"1,2,3,4-tetrasulfanylbutane", "SCC(C(CS)S)S"},
      {"1,2-disulfanylbenzene", "SC1=C(C=CC=C1)S"},
      {"1,4-disilanylbenzene", "[SiH3]C1=CC=C(C=C1)[SiH3]"},
      {"N,N-disilanylaniline", "[SiH3]N(C1=CC=CC=C1)[SiH3]"},
      {"3-chloro-1,2-disulfanylpropane", "ClCC(CS)S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same groups as a substituent, in esters and salts, and in CAS
// inverted form.
TEST(ElementChainPrefixReadings, LocatedGroupsInOtherContexts) {
  const NameCase cases[] = {
      {"2,3-disulfanylpropyl acetate", "C(C)(=O)OCC(CS)S"},
      {"(2,3-disulfanylpropyl)benzene", "SC(CC1=CC=CC=C1)CS"},
      {"diethyl 2,3-disulfanylbutanedioate", "SC(C(=O)OCC)C(C(=O)OCC)S"},
      {"sodium 2,3-disulfanylpropane-1-sulfonate", "SC(CS(=O)(=O)[O-])CS.[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Propan-1-ol, 2,3-disulfanyl-", "SC(CO)CS"},
      {"Butanedioic acid, 2,3-disulfanyl-", "SC(C(=O)O)C(C(=O)O)S"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// One locant or none: the element chain itself, as before.
TEST(ElementChainPrefixReadings, OneLocantKeepsTheChain) {
  const NameCase cases[] = {
      {"disulfanylmethane", "S(S)C"},
      {"1-disulfanylpropane", "S(S)CCC"},
      {"2-disulfanylpropane", "S(S)C(C)C"},
      {"1-trisulfanylpropane", "S(SS)CCC"},
      {"2,3-bis(sulfanyl)propan-1-ol", "SC(CO)CS"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A list that fits neither the multiplier nor the chain on one locant.
TEST(ElementChainPrefixReadings, OtherLocantCountsFail) {
  const FailCase failures[] = {
      {"1,2,3-disulfanylpropane", "3 locants before a prefix named once"},
      {"1,2-trisulfanylpropane", "2 locants before a prefix named once"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
