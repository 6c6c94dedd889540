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

// Where the positions differ the name fails (worked by hand: the link's
// place is not named).
TEST(BracketedMultipliedParents, UnreadLinksFail) {
  const char* const locants =
      "The link of multiplied parents needs locants on a parent of more than two carbons";
  const FailCase failures[] = {
      {"oxybis(naphthalene)", locants},
      {"oxybis(toluene)", locants},
      // A suffix makes the positions differ before the prefixes are
      // placed (a located ring of like positions reads: the link takes
      // locant 1, ylene_link_readings_test.cpp).
      {"methylenebis(4-methylphenol)", locants},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Groups named with "yl", "oxy" or "oyl" in the bracket take the prefixes
// of their own copy; the link goes to the parent, never onto such a group
// (the ethyl, methyl, methoxy or tert-butyl stays a plain group).
TEST(BracketedMultipliedParents, GroupsNamedWithYlInTheBracket) {
  const NameCase cases[] = {
      {"2,2'-methylenebis(4-methylphenol)", "C(C1=C(C=CC(=C1)C)O)C1=C(C=CC(=C1)C)O"},
      {"2,2'-methylenebis(4-ethylphenol)", "C(C1=C(C=CC(=C1)CC)O)C1=C(C=CC(=C1)CC)O"},
      {"2,2'-methylenebis(6-tert-butyl-4-methylphenol)",
       "C(C1=C(C(=CC(=C1)C)C(C)(C)C)O)C1=C(C(=CC(=C1)C)C(C)(C)C)O"},
      {"6,6'-methylenebis(2-tert-butyl-4-methylphenol)",
       "C(C1=CC(=CC(=C1O)C(C)(C)C)C)C1=CC(=CC(=C1O)C(C)(C)C)C"},
      {"2,2'-methylenebis(4-ethyl-6-tert-butylphenol)",
       "C(C1=C(C(=CC(=C1)CC)C(C)(C)C)O)C1=C(C(=CC(=C1)CC)C(C)(C)C)O"},
      {"2,2'-methylenebis(4-chloro-6-ethylphenol)",
       "C(C1=C(C(=CC(=C1)Cl)CC)O)C1=C(C(=CC(=C1)Cl)CC)O"},
      {"4,4'-thiobis(6-tert-butyl-3-methylphenol)",
       "S(C1=C(C=C(C(=C1)C(C)(C)C)O)C)C1=C(C=C(C(=C1)C(C)(C)C)O)C"},
      {"4,4'-butylidenebis(6-tert-butyl-3-methylphenol)",
       "C(CCC)(C1=C(C=C(C(=C1)C(C)(C)C)O)C)C1=C(C=C(C(=C1)C(C)(C)C)O)C"},
      {"4,4'-sulfonylbis(2-methylphenol)", "S(=O)(=O)(C1=CC(=C(C=C1)O)C)C1=CC(=C(C=C1)O)C"},
      {"4,4'-methylenebis(N,N-dimethylaniline)", "C(C1=CC=C(N(C)C)C=C1)C1=CC=C(N(C)C)C=C1"},
      {"4,4'-methylenebis(N-methylaniline)", "C(C1=CC=C(NC)C=C1)C1=CC=C(NC)C=C1"},
      {"2,2'-methylenebis(4-methoxyphenol)", "C(C1=C(C=CC(=C1)OC)O)C1=C(C=CC(=C1)OC)O"},
      {"4,4'-oxybis(methoxybenzene)", "O(C1=CC=C(C=C1)OC)C1=CC=C(C=C1)OC"},
      {"1,1'-oxybis(4-phenoxybenzene)", "O(C1=CC=C(C=C1)OC1=CC=CC=C1)C1=CC=C(C=C1)OC1=CC=CC=C1"},
      {"2,2'-oxybis(N,N-dimethylethanamine)", "O(CCN(C)C)CCN(C)C"},
      {"2,2'-oxybis(4-methylbenzoic acid)", "O(C1=C(C=CC(=C1)C)C(=O)O)C1=C(C=CC(=C1)C)C(=O)O"},
      // The yl group is the parent of a class name: the link joins its ring
      // (worked by hand; OPSIN does not read these).
      {"4,4'-methylenebis(phenyl isocyanate)", "C(C1=CC=C(C=C1)N=C=O)C1=CC=C(C=C1)N=C=O"},
      {"4,4'-methylenebis(cyclohexyl isocyanate)", "C(C1CCC(CC1)N=C=O)C1CCC(CC1)N=C=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The -ate word of an amino acid after a metal gets the message that says
// how to write the salt, not a bare syntax error: "methioninate" and
// "tryptophanate" begin with other words (meth-, tryptophan) of the name.
TEST(BracketedMultipliedParents, AminoAcidAteWordsAfterAMetalFail) {
  const char* message = "An amino acid's ester or salt written with \"ate\" is not read";
  const FailCase failures[] = {
      {"sodium methioninate", message},  {"potassium tryptophanate", message},
      {"calcium methioninate", message}, {"lithium tryptophanate", message},
      {"sodium glutamate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
