// Multiplied parents joined by one link: the ester groups written before
// them whatever the alkyl or ring word ("dilauryl", "dibenzyl"), and a
// bracketed parent with bracketed prefixes of its own ("thiobis[2-(1,1-
// dimethylethyl)-5-methylphenol]"). Expected structures are OPSIN's; names
// whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// One ester group per parent of the link, for every alkyl word that reads
// as an ester group alone ("lauryl acetate") and for groups of ring words.
TEST(MultipliedParentBracketReadings, EsterGroupsOfEveryAlkylWord) {
  const NameCase cases[] = {
      {"dilauryl 3,3'-thiodipropionate", "S(CCC(=O)OCCCCCCCCCCCC)CCC(=O)OCCCCCCCCCCCC"},
      {"distearyl 3,3'-thiodipropionate",
       "S(CCC(=O)OCCCCCCCCCCCCCCCCCC)CCC(=O)OCCCCCCCCCCCCCCCCCC"},
      {"dimyristyl 3,3'-thiodipropionate", "S(CCC(=O)OCCCCCCCCCCCCCC)CCC(=O)OCCCCCCCCCCCCCC"},
      {"dicetyl 3,3'-thiodipropionate", "S(CCC(=O)OCCCCCCCCCCCCCCCC)CCC(=O)OCCCCCCCCCCCCCCCC"},
      {"diamyl 3,3'-thiodipropionate", "S(CCC(=O)OCCCCC)CCC(=O)OCCCCC"},
      {"dibenzyl 3,3'-thiodipropionate", "S(CCC(=O)OCC1=CC=CC=C1)CCC(=O)OCC1=CC=CC=C1"},
      {"dibenzyl 2,2'-thiodiacetate", "S(CC(=O)OCC1=CC=CC=C1)CC(=O)OCC1=CC=CC=C1"},
      {"dibenzyl iminodiacetate", "N(CC(=O)OCC1=CC=CC=C1)CC(=O)OCC1=CC=CC=C1"},
      {"diphenyl 3,3'-thiodipropionate", "S(CCC(=O)OC1=CC=CC=C1)CCC(=O)OC1=CC=CC=C1"},
      {"dicyclohexyl 3,3'-thiodipropionate", "S(CCC(=O)OC1CCCCC1)CCC(=O)OC1CCCCC1"},
      // As before.
      {"didodecyl 3,3'-thiodipropionate", "S(CCC(=O)OCCCCCCCCCCCC)CCC(=O)OCCCCCCCCCCCC"},
      {"diallyl 2,2'-oxydiacetate", "O(CC(=O)OCC=C)CC(=O)OCC=C"},
      {"diisopropyl 3,3'-thiodipropionate", "S(CCC(=O)OC(C)C)CCC(=O)OC(C)C"},
      {"dilauryl adipate", "C(CCCCC(=O)OCCCCCCCCCCCC)(=O)OCCCCCCCCCCCC"},
      {"dibenzyl succinate", "C(CCC(=O)OCC1=CC=CC=C1)(=O)OCC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS inverted forms, the ester word after the acid.
  const NameCase casCases[] = {
      {"Propanoic acid, 3,3'-thiobis-, dilauryl ester",
       "S(CCC(=O)OCCCCCCCCCCCC)CCC(=O)OCCCCCCCCCCCC"},
      {"Propanoic acid, 3,3'-thiobis-, dibenzyl ester",
       "S(CCC(=O)OCC1=CC=CC=C1)CCC(=O)OCC1=CC=CC=C1"},
      {"Butanedioic acid, dilauryl ester", "C(CCC(=O)OCCCCCCCCCCCC)(=O)OCCCCCCCCCCCC"},
  };
  ExpectCasStructures(std::begin(casCases), std::end(casCases));
  const FailCase failures[] = {
      // Without locants the link would take 2,2' while 3,3' is meant.
      {"diethyl thiodipropionate", "needs locants"},
      {"dilauryl thiodipropionate", "needs locants"},
      // Two groups for one acid group, once read with a lauryl on the ring.
      {"dilauryl benzoate", "An ester with more groups than the acid has acid groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Brackets inside the bracket of a multiplied parent belong to the parent's
// prefixes: each copy takes the whole substituted parent.
TEST(MultipliedParentBracketReadings, BracketedPrefixesOfTheParent) {
  const NameCase cases[] = {
      {"4,4'-thiobis[2-(1,1-dimethylethyl)-5-methylphenol]",
       "S(C1=CC(=C(C=C1C)O)C(C)(C)C)C1=CC(=C(C=C1C)O)C(C)(C)C"},
      {"2,2'-methylenebis[6-(1,1-dimethylethyl)-4-methylphenol]",
       "C(C1=C(C(=CC(=C1)C)C(C)(C)C)O)C1=C(C(=CC(=C1)C)C(C)(C)C)O"},
      {"2,2'-methylenebis(6-(1,1-dimethylethyl)-4-methylphenol)",
       "C(C1=C(C(=CC(=C1)C)C(C)(C)C)O)C1=C(C(=CC(=C1)C)C(C)(C)C)O"},
      {"4,4'-butylidenebis[6-(1,1-dimethylethyl)-3-methylphenol]",
       "C(CCC)(C1=C(C=C(C(=C1)C(C)(C)C)O)C)C1=C(C=C(C(=C1)C(C)(C)C)O)C"},
      {"2,2'-methylenebis[4-methyl-6-(1-methylcyclohexyl)phenol]",
       "C(C1=C(C(=CC(=C1)C)C1(CCCCC1)C)O)C1=C(C(=CC(=C1)C)C1(CCCCC1)C)O"},
      {"4,4'-oxybis[2-(hydroxymethyl)phenol]", "O(C1=CC(=C(C=C1)O)CO)C1=CC(=C(C=C1)O)CO"},
      {"2,2'-oxybis[N-(2-hydroxyethyl)acetamide]", "O(CC(=O)NCCO)CC(=O)NCCO"},
      {"3,3'-thiobis[2-(methylamino)propanoic acid]", "S(CC(C(=O)O)NC)CC(C(=O)O)NC"},
      {"2,2'-oxybis[1-(2-methoxyethoxy)ethane]", "O(CCOCCOC)CCOCCOC"},
      // As before: no bracket inside.
      {"4,4'-methylenebis[N,N-dimethylaniline]", "C(C1=CC=C(N(C)C)C=C1)C1=CC=C(N(C)C)C=C1"},
      {"2,2'-methylenebis(6-tert-butyl-4-methylphenol)",
       "C(C1=C(C(=CC(=C1)C)C(C)(C)C)O)C1=C(C(=CC(=C1)C)C(C)(C)C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casCases[] = {
      {"Phenol, 4,4'-thiobis[2-(1,1-dimethylethyl)-5-methyl-",
       "S(C1=CC(=C(C=C1C)O)C(C)(C)C)C1=CC(=C(C=C1C)O)C(C)(C)C"},
      {"Benzenamine, 4,4'-methylenebis[2-(1-methylethyl)-",
       "C(C1=CC(=C(C=C1)N)C(C)C)C1=CC(=C(C=C1)N)C(C)C"},
  };
  ExpectCasStructures(std::begin(casCases), std::end(casCases));
  // Each bracket closes as it opened (worked by hand: an unclosed or
  // crossed bracket names nothing).
  const FailCase failures[] = {
      {"4,4'-methylenebis[2-(1,1-dimethylethyl)-6-methylphenol",
       "4,4'-METHYLENEBIS[2-(1,1-DIMETHYLETHYL)-6-METHYLPHENOL"},
      {"4,4'-methylenebis[2-(1,1-dimethylethyl]-6-methylphenol)",
       "4,4'-METHYLENEBIS[2-(1,1-DIMETHYLETHYL]-6-METHYLPHENOL)"},
      {"4,4'-methylenebis[2-(1,1-dimethylethyl)-6-methylphenol)",
       "4,4'-METHYLENEBIS[2-(1,1-DIMETHYLETHYL)-6-METHYLPHENOL)"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A ring name that the ring readers build from its letters ("oxolane",
// "1,3-dioxolane", "1H-1,2,4-triazole") as the bracketed parent: the link
// joins one copy of it at each primed locant, as it does a listed ring word.
TEST(MultipliedParentBracketReadings, RingNamesBuiltFromTheirLetters) {
  const NameCase cases[] = {
      {"2,2'-methylenebis(oxolane)", "C(C1OCCC1)C1OCCC1"},
      {"2,2'-methylenebis[oxolane]", "C(C1OCCC1)C1OCCC1"},
      {"3,3'-methylenebis(oxolane)", "C(C1COCC1)C1COCC1"},
      {"2,2'-oxybis(oxolane)", "O(C1OCCC1)C1OCCC1"},
      {"4,4'-methylenebis(oxane)", "C(C1CCOCC1)C1CCOCC1"},
      {"2,2'-methylenebis(oxepane)", "C(C1OCCCCC1)C1OCCCCC1"},
      {"2,2'-methylenebis(1,3-dioxolane)", "C(C1OCCO1)C1OCCO1"},
      {"4,4'-methylenebis(1,3-dioxolane)", "C(C1OCOC1)C1OCOC1"},
      {"2,2'-methylenebis(1,3-dioxane)", "C(C1OCCCO1)C1OCCCO1"},
      {"2,2'-methylenebis(4-methyl-1,3-dioxolane)", "C(C1OCC(O1)C)C1OCC(O1)C"},
      {"2,2'-methylenebis(5-methyloxolane)", "C(C1OC(CC1)C)C1OC(CC1)C"},
      {"1,1'-methylenebis(1H-1,2,4-triazole)", "C(N1N=CN=C1)N1N=CN=C1"},
      {"1,1'-carbonylbis(1H-1,2,4-triazole)", "C(=O)(N1N=CN=C1)N1N=CN=C1"},
      // As before: ring words of the word list.
      {"2,2'-methylenebis(thiolane)", "C1CC(SC1)CC1CCCS1"},
      {"2,2'-methylenebis(1,3-dithiolane)", "C1CSC(S1)CC1SCCS1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"methylenebis(oxolane)", "needs locants"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
