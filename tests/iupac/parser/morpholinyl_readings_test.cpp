// "morpholinyl" and "thiomorpholinyl" without a locant are the 4-yl groups,
// on the ring nitrogen, as "morpholinylethanol" and "morpholinylethyl
// chloride" are meant; as N-bonded groups they then take the far end of a
// chain before an alcohol or a class word, as "piperidinylethyl chloride"
// does. A number before the word is the ring's ("2-morpholinyl" is
// morpholin-2-yl). Expected structures are OPSIN's unless a comment says
// otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MorpholinylReadings, UnlocatedMorpholinylTakesTheNitrogen) {
  const NameCase cases[] = {
      {"morpholinylethyl chloride", "ClCCN1CCOCC1"},
      {"morpholinylethyl chloride hydrochloride", "ClCCN1CCOCC1.Cl"},
      {"thiomorpholinylethyl chloride", "ClCCN1CCSCC1"},
      {"morpholinylpropylamine", "NCCCN1CCOCC1"},
      {"morpholinylethylamine", "NCCN1CCOCC1"},
      {"morpholinylmethanol", "OCN1CCOCC1"},
      {"morpholinylacetic acid", "OC(=O)CN1CCOCC1"},
      {"morpholinylacetonitrile", "N#CCN1CCOCC1"},
      {"morpholinylbenzene", "c1ccc(cc1)N1CCOCC1"},
      {"dimorpholinylmethane", "C(N1CCOCC1)N1CCOCC1"},
      {"morpholinylcarbonyl chloride", "ClC(=O)N1CCOCC1"},
      {"morpholinylsulfonyl chloride", "ClS(=O)(=O)N1CCOCC1"},
      {"morpholinylethyl methacrylate", "CC(=C)C(=O)OCCN1CCOCC1"},
      {"morpholinylethyl acetate", "CC(=O)OCCN1CCOCC1"},
      {"N-(morpholinylethyl)acetamide", "CC(=O)NCCN1CCOCC1"},
      {"morpholinylpropyl isothiocyanate", "S=C=NCCCN1CCOCC1"},
      {"morpholinylmethyl chloride", "ClCN1CCOCC1"},
      {"morpholinylmethylbenzene", "C(c1ccccc1)N1CCOCC1"},
      {"2-(morpholinyl)pyridine", "c1ccc(nc1)N1CCOCC1"},  // the place on pyridine named
      {"morpholinylphenylmethanone", "O=C(c1ccccc1)N1CCOCC1"},
      {"thiomorpholinylmethanol", "OCN1CCSCC1"},
      {"4-(3-oxomorpholinyl)aniline", "Nc1ccc(cc1)N1CCOCC1=O"},
      {"morpholinylmercaptobenzothiazole", "C1COCCN1Sc1nc2ccccc2s1"},
      // by hand: the nitrogen group stays off the carbon of the OH
      // (OPSIN's hemiaminal), as for pyrrolidinylethanol.
      {"morpholinylethanol", "OCCN1CCOCC1"},
      {"MORPHOLINYLETHANOL", "OCCN1CCOCC1"},
      {"thiomorpholinylethanol", "OCCN1CCSCC1"},
      {"2,6-dimethylmorpholinylethanol", "CC1CN(CCO)CC(C)O1"},
      {"pyrrolidinylethanol", "OCCN1CCCC1"},
      {"piperazinylethanol", "OCCN1CCNCC1"},
      {"azepanylethanol", "OCCN1CCCCCC1"},
      // by hand: the nitrile's chain end, as for piperidinylpropionitrile.
      {"morpholinylpropionitrile", "N#CCCN1CCOCC1"},
      // As before: the rings whose first atom is the NH, and the written
      // locants.
      {"piperidinylethyl chloride", "ClCCN1CCCCC1"},
      {"pyrrolidinylethyl chloride", "ClCCN1CCCC1"},
      {"azepanylethyl chloride", "ClCCN1CCCCCC1"},
      {"4-morpholinylethyl chloride", "ClCCN1CCOCC1"},
      {"2-(4-morpholinyl)ethanol", "OCCN1CCOCC1"},
      {"morpholin-4-ylethanol", "OCCN1CCOCC1"},
      // by hand: 2-morpholinyl is morpholin-2-yl, as 2-pyridyl is
      // pyridin-2-yl.
      {"2-morpholinylacetic acid", "OC(=O)CC1CNCCO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casNames[] = {
      {"Ethanol, morpholinyl-", "OCCN1CCOCC1"},
      {"Ethanol, 2-(4-morpholinyl)-", "OCCN1CCOCC1"},
  };
  ExpectCasStructures(std::begin(casNames), std::end(casNames));
}

// An N-bonded group before a chain of three carbons and an OH or sulfonic
// acid group leaves its carbon open, as "dimethylaminopropanol" does.
TEST(MorpholinylReadings, OpenChainPlaceFails) {
  const char* message = "Unlocated group on O, N or S: its position on the parent is not defined";
  const FailCase failures[] = {
      {"morpholinylpropanol", message},
      {"morpholinylpropanesulfonic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
