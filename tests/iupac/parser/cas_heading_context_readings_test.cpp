// CAS index headings in the contexts chemists write them: the ester groups
// of an acid with two or more acid groups located by those groups' locants
// ("Butanedioic acid, 2-hydroxy-, 4-methyl ester"). Expected structures are
// OPSIN's; for the monoesters OPSIN gives the other acid group as an anion,
// and the neutral acid here was worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// Each locant before an ester group names the acid group whose hydroxy the
// group takes, on chains and rings, with one or several groups, and in the
// uninverted order.
TEST(CasHeadingContextReadings, EsterGroupsAtAcidLocants) {
  const NameCase cas[] = {
      {"Butanedioic acid, 1,4-diethyl ester", "CCOC(=O)CCC(=O)OCC"},
      {"Ethanedioic acid, 1,2-diethyl ester", "CCOC(=O)C(=O)OCC"},
      {"Propanedioic acid, 1-ethyl 3-methyl ester", "CCOC(=O)CC(=O)OC"},
      {"Propanedioic acid, 2-methyl-, 1,3-dimethyl ester", "COC(=O)C(C)C(=O)OC"},
      {"Pentanedioic acid, 3-oxo-, 1,5-diethyl ester", "CCOC(=O)CC(=O)CC(=O)OCC"},
      {"Hexanedioic acid, 1,6-bis(2-ethylhexyl) ester", "CCCCC(CC)COC(=O)CCCCC(=O)OCC(CC)CCCC"},
      {"Butanedioic acid, 2-hydroxy-, 4-methyl ester", "COC(=O)CC(O)C(=O)O"},
      {"Butanedioic acid, 2-methyl-, 4-ethyl ester", "CCOC(=O)CC(C)C(=O)O"},
      {"Butanedioic acid, 2-hydroxy-, 1-methyl ester", "COC(=O)C(O)CC(=O)O"},
      {"1,2,3-Propanetricarboxylic acid, 2-hydroxy-, 1,2,3-triethyl ester",
       "CCOC(=O)CC(O)(CC(=O)OCC)C(=O)OCC"},
      {"1,2,3-Propanetricarboxylic acid, 2-hydroxy-, 1-methyl ester",
       "COC(=O)CC(O)(CC(=O)O)C(=O)O"},
      {"2-Butenedioic acid, (2Z)-, 1,4-dimethyl ester", "COC(=O)/C=C\\C(=O)OC"},
      {"Butanedioic acid, 2,3-dihydroxy-, 1,4-diethyl ester, (2R,3R)-",
       "O[C@@H](C(=O)OCC)[C@H](C(=O)OCC)O"},
      {"1,2-Benzenedicarboxylic acid, 1,2-dimethyl ester", "COC(=O)c1ccccc1C(=O)OC"},
      {"1,4-Benzenedicarboxylic acid, 1,4-dimethyl ester", "COC(=O)c1ccc(C(=O)OC)cc1"},
      {"1,2-Benzenedicarboxylic acid, 1-butyl 2-(phenylmethyl) ester",
       "CCCCOC(=O)c1ccccc1C(=O)OCc1ccccc1"},
      {"1,2-Benzenedicarboxylic acid, 2-methyl ester", "COC(=O)c1ccccc1C(=O)O"},
      {"1,3-Benzenedicarboxylic acid, 5-nitro-, 1,3-dimethyl ester",
       "COC(=O)c1cc(C(=O)OC)cc(N(=O)=O)c1"},
      {"1,2-Cyclohexanedicarboxylic acid, 1,2-bis(2-ethylhexyl) ester",
       "CCCCC(CC)COC(=O)C1CCCCC1C(=O)OCC(CC)CCCC"},
      {"1,2-Benzenedisulfonic acid, 1,2-dimethyl ester", "COS(=O)(=O)c1ccccc1S(=O)(=O)OC"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const NameCase plain[] = {
      {"butanedioic acid 1,4-diethyl ester", "CCOC(=O)CCC(=O)OCC"},
      {"benzene-1,2-dicarboxylic acid 1,2-dimethyl ester", "COC(=O)c1ccccc1C(=O)OC"},
  };
  ExpectStructures(std::begin(plain), std::end(plain));
}

// A locant that names no acid group keeps its reading as the group's own
// attachment carbon ("2-butyl" is butan-2-yl), as does any locant before the
// ester group of a monoacid.
TEST(CasHeadingContextReadings, AlkylLocantsBesideAcidLocants) {
  const NameCase cases[] = {
      {"acetic acid 2-butyl ester", "CCC(C)OC(C)=O"},
      {"propanoic acid 2-butyl ester", "CCC(C)OC(=O)CC"},
      {"acetic acid 2-methoxy-1-methylethyl ester", "COCC(C)OC(C)=O"},
      {"butanedioic acid 2-butyl ester", "CCC(C)OC(=O)CCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Locants that name carbons without acid groups would put the groups on the
// acid's carbons and leave the ester unmade: the name fails.
TEST(CasHeadingContextReadings, EsterLocantsWithoutAcidGroupsFail) {
  ExpectFailureWithText("4-chloro-benzoic acid 2,3-dimethyl ester",
                        "name no acid group of the acid");
  ExpectFailureWithText("benzene-1,2-dicarboxylic acid 3,4-dimethyl ester",
                        "name no acid group of the acid");
}

// A located thio before the heading replaces the heading's oxygen, as
// the name written in one word does (OPSIN).
TEST(CasHeadingContextReadings, LocatedThioModifierJoinsHeading) {
  const NameCase cases[] = {
      {"Uracil, 2-thio-", "O=C1C=CNC(=S)N1"},
      {"Uracil, 4-thio-", "S=C1C=CNC(=O)N1"},
      {"Uracil, 6-methyl-2-thio-", "CC1=CC(=O)NC(=S)N1"},
      {"Uracil, 6-propyl-2-thio-", "CCCC1=CC(=O)NC(=S)N1"},
      {"Uracil, 5-fluoro-", "FC1=CNC(=O)NC1=O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
