// Multiplied parents written in brackets after bis or tris: prefixes of
// their own, numbered on each copy, and parents whose positions are all
// alike, which need no locant for the link. Expected structures are
// OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The locants in the bracket number each copy of the parent; the link's
// locants name the place on each.
TEST(BracketedMultipliedParents, PrefixesInTheBracket) {
  const NameCase cases[] = {
      {"4,4'-methylenebis(2-chloroaniline)", "C(C1=CC(=C(N)C=C1)Cl)C1=CC(=C(N)C=C1)Cl"},
      {"4,4'-methylenebis[2-chloroaniline]", "C(C1=CC(=C(N)C=C1)Cl)C1=CC(=C(N)C=C1)Cl"},
      {"4,4'-methylenebis(2,6-di-tert-butylphenol)",
       "C(C1=CC(=C(C(=C1)C(C)(C)C)O)C(C)(C)C)C1=CC(=C(C(=C1)C(C)(C)C)O)C(C)(C)C"},
      {"2,2'-methylenebis(4-chlorophenol)", "C(C1=C(C=CC(=C1)Cl)O)C1=C(C=CC(=C1)Cl)O"},
      {"1,1'-methylenebis(4-isocyanatobenzene)", "C(C1=CC=C(C=C1)N=C=O)C1=CC=C(C=C1)N=C=O"},
      {"1,1'-oxybis(4-chlorobenzene)", "O(C1=CC=C(C=C1)Cl)C1=CC=C(C=C1)Cl"},
      {"2,2'-thiobis(4-chlorophenol)", "S(C1=C(C=CC(=C1)Cl)O)C1=C(C=CC(=C1)Cl)O"},
      // Read before, unchanged.
      {"4,4'-methylenebis(benzenamine)", "C(C1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
      {"2,2'-oxybis(acetic acid)", "O(CC(=O)O)CC(=O)O"},
      {"dimethyl 4,4'-oxybis(benzoate)", "O(C1=CC=C(C(=O)OC)C=C1)C1=CC=C(C(=O)OC)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Benzene and the other rings of carbons alone with all bonds alike have
// one kind of position: the link needs no locant there.
TEST(BracketedMultipliedParents, ParentsWithAllPositionsAlike) {
  const NameCase cases[] = {
      {"methylenebis(benzene)", "C(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"methylenedibenzene", "C(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"1,1'-methylenebis(benzene)", "C(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"oxybis(benzene)", "O(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"oxydibenzene", "O(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"1,1'-oxybis(benzene)", "O(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"sulfonylbis(benzene)", "S(=O)(=O)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"sulfonyldibenzene", "S(=O)(=O)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"methylenebis(cyclohexane)", "C(C1CCCCC1)C1CCCCC1"},
      {"oxybis(cyclopentane)", "O(C1CCCC1)C1CCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Where the positions differ, or a group named with "yl" or "oxy" in the
// bracket would take the link waiting before it, the name fails (worked by
// hand: the link's place is not named, or not read).
TEST(BracketedMultipliedParents, UnreadLinksFail) {
  const char* const locants =
      "The link of multiplied parents needs locants on a parent of more than two carbons";
  const FailCase failures[] = {
      {"oxybis(naphthalene)", locants},
      {"oxybis(toluene)", locants},
      {"methylenebis(4-chlorobenzene)", locants},
      {"2,2'-methylenebis(4-ethylphenol)", "METHYLENEBIS(4-ETHYLPHENOL)"},
      {"2,2'-methylenebis(4-methoxyphenol)", "METHYLENEBIS(4-METHOXYPHENOL)"},
      {"2,2'-methylenebis(6-tert-butyl-4-methylphenol)",
       "METHYLENEBIS(6-TERT-BUTYL-4-METHYLPHENOL)"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
