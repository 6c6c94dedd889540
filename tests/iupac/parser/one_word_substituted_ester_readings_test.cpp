// Esters written without the blank whose alkyl group carries prefixes
// ("2-chloroethylacetate", "2-ethylhexylformate"): before formate, acetate,
// their systematic names or methanesulfonate the group would only lengthen
// the acid's chain, so it is the ester's group. Ring groups and multiplied
// groups before the anion keep the substitutive reading.
// Expected structures are OPSIN's for the names with the blank.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(OneWordSubstitutedEsterReadings, SubstitutedAlkylBeforeTheAnion) {
  const NameCase cases[] = {
      {"2-chloroethylacetate", "CC(=O)OCCCl"},
      {"2-chloroethylethanoate", "CC(=O)OCCCl"},
      {"2-methoxyethylacetate", "CC(=O)OCCOC"},
      {"2-butoxyethylacetate", "CC(=O)OCCOCCCC"},
      {"2-ethylhexylacetate", "CC(=O)OCC(CCCC)CC"},
      {"2,2,2-trichloroethylformate", "O=COCC(Cl)(Cl)Cl"},
      {"2-phenylethylacetate", "CC(=O)OCCc1ccccc1"},
      {"2-(4-chlorophenyl)ethylacetate", "CC(=O)OCCc1ccc(Cl)cc1"},
      {"cyclopropylmethylacetate", "CC(=O)OCC1CC1"},
      {"neopentylacetate", "CC(=O)OCC(C)(C)C"},
      {"2-chloroethylmethanesulfonate", "CS(=O)(=O)OCCCl"},
      // A chain with heteroatoms named by replacement prefixes is a chain
      // all the same.
      {"3,6-dioxaoctylacetate", "CC(=O)OCCOCCOCC"},
      {"3-oxapentylacetate", "CC(=O)OCCOCC"},
      {"3,6,9-trioxadecylformate", "O=COCCOCCOCCOC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ring group, a multiplier or a substituted acid word before the anion:
// the substitutive reading stands (OPSIN).
TEST(OneWordSubstitutedEsterReadings, RingAndMultipliedGroupsKeepTheAnion) {
  const NameCase cases[] = {
      {"cyclohexylacetate", "[O-]C(=O)CC1CCCCC1"},
      {"dimethylacetate", "CC(C)C(=O)[O-]"},
      {"phenylacetate", "[O-]C(=O)Cc1ccccc1"},
      {"vinylacetate", "C=CCC(=O)[O-]"},
      {"trichloroacetate", "[O-]C(=O)C(Cl)(Cl)Cl"},
      {"aminoacetate", "NCC(=O)[O-]"},
      // A bare locant before the alkyl names no substituted group.
      {"2-methylacetate", "CCC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A multiplied group in parentheses before the anion of a polyacid
// ("bis(2-ethylhexyl)phthalate"): where the groups could sit on the anion
// in more than one way the name only makes sense as the ester; where they
// have one place (malonate's C2, carbamate's N) the substituted anion
// stands (OPSIN).
TEST(OneWordSubstitutedEsterReadings, MultipliedGroupInParenthesesBeforeTheAnion) {
  const NameCase cases[] = {
      {"bis(2-ethylhexyl)phthalate", "CCCCC(CC)COC(=O)c1ccccc1C(=O)OCC(CC)CCCC"},
      {"di(2-ethylhexyl)phthalate", "CCCCC(CC)COC(=O)c1ccccc1C(=O)OCC(CC)CCCC"},
      {"di(2-ethylhexyl)adipate", "CCCCC(CC)COC(=O)CCCCC(=O)OCC(CC)CCCC"},
      {"bis(2-ethylhexyl)sebacate", "CCCCC(CC)COC(=O)CCCCCCCCC(=O)OCC(CC)CCCC"},
      {"bis(2-hydroxyethyl)terephthalate", "OCCOC(=O)c1ccc(cc1)C(=O)OCCO"},
      {"bis(2-ethylhexyl)malonate", "CCCCC(CC)CC(CC(CC)CCCC)(C(=O)[O-])C(=O)[O-]"},
      {"bis(2-chloroethyl)carbamate", "ClCCN(CCCl)C(=O)[O-]"},
      {"bis(2-ethylhexyl)acetate", "CCCCC(CC)CC(CC(CC)CCCC)C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
