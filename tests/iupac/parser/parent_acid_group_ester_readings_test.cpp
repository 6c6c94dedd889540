// Ester groups without locants on acids whose acid groups are more than
// two or come partly from a prefix. Before "ester" on a parent of three or
// more carboxylic acid groups that differ, fewer groups than acid groups
// (or unlike groups) name several molecules and fail; where every exchange
// gives the same molecule, or locants name the acid groups, they read.
// "oxaloacetate" is acetate with the oxalo prefix: the group words before
// it take the acetate's and the prefix's acid groups, one each. Expected
// structures are worked by hand from the parent's numbering.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ParentAcidGroupEsterReadings, FewerOrUnlikeGroupsOnUnlikeAcidGroupsFail) {
  const char* three = "Groups before \"ester\" on an acid of 3 acid groups that differ";
  const char* four = "Groups before \"ester\" on an acid of 4 acid groups that differ";
  const FailCase failures[] = {
      // 1,2- or 1,3-diester.
      {"1,2,3-Propanetricarboxylic acid, 2-hydroxy-, diethyl ester", three},
      {"1,2,3-Propanetricarboxylic acid, dimethyl ester", three},
      {"1,2,3-Propanetricarboxylic acid, 2-(acetyloxy)-, dibutyl ester", three},
      {"1,2,3-Propanetricarboxylic acid, ethyl dimethyl ester", three},
      {"1,2,4-Benzenetricarboxylic acid, dimethyl ester", three},
      {"Benzene-1,2,4-tricarboxylic acid, ethyl dimethyl ester", three},
      {"Cyclohexane-1,2,4-tricarboxylic acid, dimethyl ester", three},
      {"Ethane-1,1,2-tricarboxylic acid, diethyl ester", three},
      {"1,2,3,4-Butanetetracarboxylic acid, dimethyl ester", four},
      {"1,2,4,5-Benzenetetracarboxylic acid, dimethyl ester", four},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ParentAcidGroupEsterReadings, AlikeOrLocatedAcidGroupsRead) {
  const NameCase cases[] = {
      // The three acid groups of benzene-1,3,5-tricarboxylic acid are alike.
      {"Benzene-1,3,5-tricarboxylic acid, diethyl ester", "CCOC(=O)c1cc(cc(c1)C(=O)O)C(=O)OCC"},
      {"Benzene-1,3,5-tricarboxylic acid monoethyl ester", "CCOC(=O)c1cc(cc(c1)C(=O)O)C(=O)O"},
      // Locants name the acid groups; every acid group takes a copy.
      {"1,2,3-Propanetricarboxylic acid, 2-hydroxy-, 1,3-diethyl ester",
       "CCOC(=O)CC(O)(CC(=O)OCC)C(=O)O"},
      {"1,2,3-Propanetricarboxylic acid, 2-hydroxy-, tributyl ester",
       "CCCCOC(=O)CC(O)(CC(=O)OCCCC)C(=O)OCCCC"},
      {"1,2,4-Benzenetricarboxylic acid, trimethyl ester", "COC(=O)c1ccc(C(=O)OC)c(c1)C(=O)OC"},
      // A carboxy prefix is no acid group of the parent's name: the ester
      // is that of the two acid groups of butanedioic acid.
      {"Butanedioic acid, 2-carboxy-, diethyl ester", "CCOC(=O)CC(C(=O)O)C(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ParentAcidGroupEsterReadings, OxaloacetateGroupsTakeBothAcidGroups) {
  const NameCase cases[] = {
      // Diethyl 2-oxobutanedioate.
      {"diethyl oxaloacetate", "CCOC(=O)CC(=O)C(=O)OCC"},
      {"dimethyl oxaloacetate", "COC(=O)CC(=O)C(=O)OC"},
      {"dibutyl oxaloacetate", "CCCCOC(=O)CC(=O)C(=O)OCCCC"},
      // A carboxy prefix of a chain acid as well (diethyl butanedioate).
      {"diethyl 3-carboxypropanoate", "CCOC(=O)CCC(=O)OCC"},
      // One group stays the acetate's, as before.
      {"ethyl oxaloacetate", "CCOC(=O)CC(=O)C(=O)O"},
      {"ethyl methyl acetate", "CCOC(=O)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* unlike =
      "Two groups before the anion of a dicarboxylic acid whose acid groups differ: which acid "
      "group carries which group is not named";
  const FailCase failures[] = {
      // 1-ethyl 4-methyl or 4-ethyl 1-methyl 2-oxobutanedioate; before, the
      // methyl went onto the chain.
      {"ethyl methyl oxaloacetate", unlike},
      {"methyl ethyl oxaloacetate", unlike},
      {"benzyl ethyl oxaloacetate", unlike},
      // Both acid groups are esters: no anion is left for the sodium.
      {"sodium diethyl oxaloacetate", "has no anion to balance it"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
