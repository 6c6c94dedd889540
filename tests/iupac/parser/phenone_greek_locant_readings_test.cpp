// Greek-letter locants on the chain of the phenone names (acetophenone,
// propiophenone, butyrophenone ...): alpha is the carbon next to the C=O.
// Beside them plain numbers name the ring, primed numbers the ring in the
// other style. Expected structures are OPSIN's unless a comment says they
// were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(PhenoneGreekLocantReadings, GreekLettersNameTheChainCarbons) {
  const NameCase cases[] = {
      {"alpha-bromoacetophenone", "BrCC(=O)c1ccccc1"},
      {"α-bromoacetophenone", "BrCC(=O)c1ccccc1"},
      {"ALPHA-BROMOACETOPHENONE", "BrCC(=O)c1ccccc1"},
      {"alpha,alpha-dichloroacetophenone", "ClC(Cl)C(=O)c1ccccc1"},
      {"alpha,alpha,alpha-trifluoroacetophenone", "FC(F)(F)C(=O)c1ccccc1"},
      {"alpha-aminoacetophenone hydrochloride", "NCC(=O)c1ccccc1.Cl"},
      {"alpha-(dimethylamino)acetophenone", "CN(C)CC(=O)c1ccccc1"},
      {"alpha,alpha-diphenylacetophenone", "O=C(C(c1ccccc1)c1ccccc1)c1ccccc1"},
      {"beta-piperidinopropiophenone", "O=C(CCN1CCCCC1)c1ccccc1"},
      {"beta-(dimethylamino)propiophenone hydrochloride", "CN(C)CCC(=O)c1ccccc1.Cl"},
      {"alpha-bromopropiophenone", "CC(Br)C(=O)c1ccccc1"},
      {"alpha,beta-dibromopropiophenone", "BrCC(Br)C(=O)c1ccccc1"},
      {"alpha-methyl-beta-dimethylaminopropiophenone", "CC(CN(C)C)C(=O)c1ccccc1"},
      {"beta,beta-dimethylpropiophenone", "CC(C)CC(=O)c1ccccc1"},
      {"alpha-bromobutyrophenone", "CCC(Br)C(=O)c1ccccc1"},
      {"gamma-chlorobutyrophenone", "ClCCCC(=O)c1ccccc1"},
      {"beta-methylbutyrophenone", "CC(C)CC(=O)c1ccccc1"},
      {"alpha-hydroxyisobutyrophenone", "CC(C)(O)C(=O)c1ccccc1"},
      {"alpha-pyrrolidinovalerophenone", "CCCC(N1CCCC1)C(=O)c1ccccc1"},
      {"delta-bromovalerophenone", "BrCCCCC(=O)c1ccccc1"},
      {"alpha-bromoisovalerophenone", "CC(C)C(Br)C(=O)c1ccccc1"},
      {"alpha-pyrrolidinohexanophenone", "CCCCC(N1CCCC1)C(=O)c1ccccc1"},
      {"alpha-bromolaurophenone", "CCCCCCCCCCC(Br)C(=O)c1ccccc1"},
      {"alpha-bromopropionophenone", "CC(Br)C(=O)c1ccccc1"},
      {"alpha-hydroxy-alpha-methylpropiophenone", "CC(C)(O)C(=O)c1ccccc1"},
      {"alpha,alpha-dimethoxy-alpha-phenylacetophenone", "COC(OC)(C(=O)c1ccccc1)c1ccccc1"},
      // Cathinone and methcathinone: the configuration stays on the alpha
      // carbon.
      {"(S)-alpha-aminopropiophenone", "N[C@H](C(=O)c1ccccc1)C"},
      {"(R)-alpha-methylaminopropiophenone", "CN[C@@H](C(=O)c1ccccc1)C"},
      // With primed ring locants, and before a class word.
      {"alpha-bromo-4'-methoxyacetophenone", "COc1ccc(cc1)C(=O)CBr"},
      {"alpha-bromo-2'-hydroxyacetophenone", "Oc1ccccc1C(=O)CBr"},
      {"beta-dimethylamino-4'-methoxypropiophenone", "COc1ccc(cc1)C(=O)CCN(C)C"},
      {"4'-fluoro-gamma-piperidinobutyrophenone", "Fc1ccc(cc1)C(=O)CCCN1CCCCC1"},
      {"4'-methyl-alpha-pyrrolidinohexanophenone", "CCCCC(N1CCCC1)C(=O)c1ccc(C)cc1"},
      {"p-chloro-alpha-bromoacetophenone", "Clc1ccc(cc1)C(=O)CBr"},
      {"gamma-chloro-p-fluorobutyrophenone", "Fc1ccc(cc1)C(=O)CCCCl"},
      {"alpha-bromoacetophenone oxime", "BrCC(=NO)c1ccccc1"},
      {"beta-dimethylaminopropiophenone oxime", "CN(C)CCC(=NO)c1ccccc1"},
      // Unchanged: numbered chains, and Greek letters on other parents.
      {"4'-butoxy-3-piperidinopropiophenone", "CCCCOc1ccc(cc1)C(=O)CCN1CCCCC1"},
      {"2-bromopropiophenone", "CC(Br)C(=O)c1ccccc1"},
      {"4-chloro-4'-fluorobutyrophenone", "Fc1ccc(cc1)C(=O)CCCCl"},
      {"4-fluorobutyrophenone", "FCCCC(=O)c1ccccc1"},
      {"alpha-methylstyrene", "CC(=C)c1ccccc1"},
      {"4-methoxy-beta-nitrostyrene", "COc1ccc(C=CN(=O)=O)cc1"},
      {"4-chloro-alpha-methylphenethylamine", "CC(N)Cc1ccc(Cl)cc1"},
      {"4-chloro-alpha,alpha,alpha-trifluorotoluene", "FC(F)(F)c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A name that numbers the chain by Greek letters numbers the ring with plain
// numbers: 4-butoxy-beta-piperidinopropiophenone is dyclonine. Worked by hand
// (OPSIN puts these numbers on the chain or fails).
TEST(PhenoneGreekLocantReadings, PlainNumbersBesideGreekLettersNameTheRing) {
  const NameCase cases[] = {
      {"4-butoxy-β-piperidinopropiophenone", "CCCCOc1ccc(cc1)C(=O)CCN1CCCCC1"},
      {"4-fluoro-γ-piperidinobutyrophenone", "Fc1ccc(cc1)C(=O)CCCN1CCCCC1"},
      {"4-chloro-gamma-piperidinobutyrophenone", "Clc1ccc(cc1)C(=O)CCCN1CCCCC1"},
      {"gamma-chloro-4-fluorobutyrophenone", "Fc1ccc(cc1)C(=O)CCCCl"},
      {"4-FLUORO-GAMMA-CHLOROBUTYROPHENONE", "Fc1ccc(cc1)C(=O)CCCCl"},
      {"4-methyl-alpha-pyrrolidinopropiophenone", "CC(N1CCCC1)C(=O)c1ccc(C)cc1"},
      {"alpha-bromo-4-methylpropiophenone", "CC(Br)C(=O)c1ccc(C)cc1"},
      {"4-chloro-beta-dimethylaminopropiophenone", "CN(C)CCC(=O)c1ccc(Cl)cc1"},
      {"beta-chloro-4-methoxypropiophenone", "COc1ccc(cc1)C(=O)CCCl"},
      {"4-methoxy-alpha-bromoacetophenone", "COc1ccc(cc1)C(=O)CBr"},
      {"2,4-dichloro-alpha-bromoacetophenone", "Clc1ccc(C(=O)CBr)c(Cl)c1"},
      {"2-bromo-alpha-chloroacetophenone", "Brc1ccccc1C(=O)CCl"},
      {"3,4-dihydroxy-alpha-(methylamino)acetophenone", "CNCC(=O)c1ccc(O)c(O)c1"},
      {"4-methyl-alpha-bromohexanophenone", "CCCCC(Br)C(=O)c1ccc(C)cc1"},
      {"4-benzyloxy-alpha-bromoacetophenone", "BrCC(=O)c1ccc(OCc2ccccc2)cc1"},
      {"alpha-chloro-4-hydroxyacetophenone", "Oc1ccc(cc1)C(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(PhenoneGreekLocantReadings, CasInvertedNames) {
  const NameCase cases[] = {
      {"Propiophenone, beta-piperidino-", "O=C(CCN1CCCCC1)c1ccccc1"},
      {"Acetophenone, alpha-bromo-", "BrCC(=O)c1ccccc1"},
      // Worked by hand, as above.
      {"Butyrophenone, gamma-chloro-4-fluoro-", "Fc1ccc(cc1)C(=O)CCCCl"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

TEST(PhenoneGreekLocantReadings, NamesThatFail) {
  const FailCase cases[] = {
      // Greek letters, plain and primed numbers together: the plain 2 may
      // be the chain's (the alpha carbon) or the ring's.
      {"alpha-bromo-2-chloro-4'-methoxyacetophenone",
       "leave open whether the plain numbers name the chain or the ring"},
      {"alpha-bromo-2'-chloro-4-methoxyhexanophenone",
       "leave open whether the plain numbers name the chain or the ring"},
      // Greek letters past the end of the chain, also where a group named
      // before has the letter.
      {"beta-bromoacetophenone", "A Greek-letter locant names no carbon of the phenone's chain"},
      {"delta-chlorobutyrophenone", "A Greek-letter locant names no carbon of the phenone's chain"},
      {"gamma-bromopropiophenone", "A Greek-letter locant names no carbon of the phenone's chain"},
      {"4-butoxy-beta-bromoacetophenone",
       "A Greek-letter locant names no carbon of the phenone's chain"},
      {"4-butoxy-gamma-piperidinopropiophenone",
       "A Greek-letter locant names no carbon of the phenone's chain"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
