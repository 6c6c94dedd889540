// Multiplied acids in their esters and salts, and multiplied parents in
// CAS inverted headings whose prefix opens the parent's bracket. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The anion word of a multiplied acid closes the parent's bracket
// ("oxybis(acetate)"), with and without locants, in either bracket.
TEST(MultipliedAcidReadings, EstersWithBracketedAnionWords) {
  const NameCase cases[] = {
      {"diethyl 2,2'-oxybis(acetate)", "CCOC(=O)COCC(=O)OCC"},
      {"diethyl oxybis(acetate)", "CCOC(=O)COCC(=O)OCC"},
      {"diethyl 2,2'-oxybis[acetate]", "CCOC(=O)COCC(=O)OCC"},
      {"dimethyl 2,2'-thiobis(acetate)", "COC(=O)CSCC(=O)OC"},
      {"diethyl 2,2'-iminobis(acetate)", "CCOC(=O)CNCC(=O)OCC"},
      {"diethyl 3,3'-thiobis(propanoate)", "CCOC(=O)CCSCCC(=O)OCC"},
      {"dimethyl 4,4'-methylenebis(2-chlorobenzoate)", "COC(=O)c1ccc(Cc2ccc(C(=O)OC)c(Cl)c2)cc1Cl"},
      // Already read: the forms without the bracket.
      {"diethyl oxydiacetate", "CCOC(=O)COCC(=O)OCC"},
      {"diethyl 3,3'-thiodipropionate", "CCOC(=O)CCSCCC(=O)OCC"},
      {"dimethyl 4,4'-oxybis(benzoate)", "COC(=O)c1ccc(Oc2ccc(C(=O)OC)cc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The cations of a salt are counted against every parent: two sodium ions
// for a diacid, three for a triacid.
TEST(MultipliedAcidReadings, SaltsCountEveryParent) {
  const NameCase cases[] = {
      {"disodium 2,2'-oxydiacetate", "[O-]C(=O)COCC(=O)[O-].[Na+].[Na+]"},
      {"disodium thiodiacetate", "[O-]C(=O)CSCC(=O)[O-].[Na+].[Na+]"},
      {"disodium iminodiacetate", "[O-]C(=O)CNCC(=O)[O-].[Na+].[Na+]"},
      {"trisodium nitrilotriacetate", "[O-]C(=O)CN(CC(=O)[O-])CC(=O)[O-].[Na+].[Na+].[Na+]"},
      {"disodium 4,4'-oxydibenzoate", "[O-]C(=O)c1ccc(Oc2ccc(C([O-])=O)cc2)cc1.[Na+].[Na+]"},
      {"disodium 2,2'-oxybis(acetate)", "[O-]C(=O)COCC(=O)[O-].[Na+].[Na+]"},
      {"disodium 3,3'-thiodipropionate", "[O-]C(=O)CCSCCC(=O)[O-].[Na+].[Na+]"},
      {"dipotassium 4,4'-methylenedibenzoate", "[O-]C(=O)c1ccc(Cc2ccc(C([O-])=O)cc2)cc1.[K+].[K+]"},
      // One cation word: as many as the anion's charge asks.
      {"sodium iminodiacetate", "[O-]C(=O)CNCC(=O)[O-].[Na+].[Na+]"},
      {"calcium iminodiacetate", "[O-]C(=O)CNCC(=O)[O-].[Ca+2]"},
      // A cationic multiplied parent and its counted anions.
      {"4,4'-methylenebis(N,N,N-trimethylanilinium) diiodide",
       "C[N+](C)(C)c1ccc(Cc2ccc([N+](C)(C)C)cc2)cc1.[I-].[I-]"},
      // Already read: the salt words after the acid.
      {"nitrilotriacetic acid trisodium salt",
       "[O-]C(=O)CN(CC(=O)[O-])CC(=O)[O-].[Na+].[Na+].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Four cations for a dianion would be two anions, twice the formula that
  // the written count names: no one salt.
  const FailCase failures[] = {
      {"tetrasodium 2,2'-oxydiacetate", "The charges of the ions in the name cannot balance"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Without locants a parent of three carbons still leaves the link's place
// open, in a salt as in the acid.
TEST(MultipliedAcidReadings, UnlocatedLongerParentsStillFail) {
  const char* locants =
      "The link of multiplied parents needs locants on a parent of more than two carbons";
  const FailCase failures[] = {
      {"disodium thiodipropionate", locants},
      {"diethyl thiodipropionate", locants},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The CAS heading after a prefix that opens the parent's bracket
// ("methylenebis[") stands in that bracket.
TEST(MultipliedAcidReadings, InvertedHeadingsInTheirBracket) {
  const NameCase cases[] = {
      {"Benzenamine, 4,4'-methylenebis[2-chloro-", "Nc1ccc(Cc2ccc(N)c(Cl)c2)cc1Cl"},
      {"Phenol, 2,2'-methylenebis[4-methyl-", "Cc1ccc(O)c(Cc2cc(C)ccc2O)c1"},
      // OPSIN reads the uninverted "dimethyl 4,4'-methylenebis(2-chlorobenzoate)".
      {"Benzoic acid, 4,4'-methylenebis[2-chloro-, dimethyl ester",
       "COC(=O)c1ccc(Cc2ccc(C(=O)OC)c(Cl)c2)cc1Cl"},
      // Closed brackets stay as they are.
      {"Benzoic acid, 4-[(4-methylphenyl)amino]-", "Cc1ccc(Nc2ccc(C(=O)O)cc2)cc1"},
      {"Phenol, 4,4'-methylenebis-", "Oc1ccc(Cc2ccc(O)cc2)cc1"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
