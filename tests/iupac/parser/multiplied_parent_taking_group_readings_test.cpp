// The link of multiplied parents belongs to the parent in the bracket, also
// where a group that takes the prefixes waiting before it is named there:
// amino and amido groups, amidino, hydrazino, ureido, carbamoyl, the groups
// of one word (benzyl, vinyl) and the links inside a group (the carbonyl of
// methoxycarbonyl, the azo of phenylazo, sulfonyl): "2,2'-azobis(2-
// amidinopropane)", "4,4'-sulfonylbis(2-aminophenol)", as for the groups
// named with "yl" ("methylenebis(4-ethylphenol)"). Expected structures are
// OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// The link and the group share one carbon of the chain parent.
TEST(MultipliedParentTakingGroupReadings, LinkAndGroupOnOneChainCarbon) {
  const NameCase cases[] = {
      {"2,2'-azobis(2-amidinopropane)", "N(=NC(C)(C)C(N)=N)C(C)(C)C(N)=N"},
      {"2,2'-azobis(2-aminopropane)", "N(=NC(C)(C)N)C(C)(C)N"},
      {"2,2'-azobis(2-carbamoylpropane)", "N(=NC(C)(C)C(N)=O)C(C)(C)C(N)=O"},
      {"2,2'-azobis(2-hydrazinopropane)", "N(=NC(C)(C)NN)C(C)(C)NN"},
      {"2,2'-azobis(2-acetamidopropane)", "N(=NC(C)(C)NC(C)=O)C(C)(C)NC(C)=O"},
      {"2,2'-thiobis(2-amidinopropane)", "S(C(C)(C)C(N)=N)C(C)(C)C(N)=N"},
      {"2,2'-azobis(2-amidino-4-methylpentane)", "N(=NC(C)(CC(C)C)C(N)=N)C(C)(CC(C)C)C(N)=N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The link goes to the parent's carbon at its locant, the group to another.
TEST(MultipliedParentTakingGroupReadings, LinkOnTheParentBesideTheGroup) {
  const NameCase cases[] = {
      {"4,4'-sulfonylbis(2-aminophenol)", "S(=O)(=O)(C1=CC(=C(C=C1)O)N)C1=CC(=C(C=C1)O)N"},
      {"4,4'-methylenebis(2-carbamoylphenol)", "C(C1=CC(=C(C=C1)O)C(N)=O)C1=CC(=C(C=C1)O)C(N)=O"},
      {"1,1'-oxybis(3-aminopropane)", "O(CCCN)CCCN"},
      {"1,1'-sulfonylbis(4-aminobenzene)", "S(=O)(=O)(C1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
      {"2,2'-dithiobis(5-acetamidobenzoic acid)",
       "C(C)(=O)NC=1C=CC(=C(C(=O)O)C1)SSC1=C(C(=O)O)C=C(C=C1)NC(C)=O"},
      {"4,4'-methylenebis(2-chloroaniline)", "C(C1=CC(=C(N)C=C1)Cl)C1=CC(=C(N)C=C1)Cl"},
      {"2,2'-methylenebis(4-(methylamino)phenol)", "C(C1=C(C=CC(=C1)NC)O)C1=C(C=CC(=C1)NC)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Groups of one word and groups with a link of their own.
TEST(MultipliedParentTakingGroupReadings, LinkPassesGroupsWithLinksOfTheirOwn) {
  const NameCase cases[] = {
      {"4,4'-methylenebis(2-benzylphenol)",
       "C(C1=CC(=C(C=C1)O)CC1=CC=CC=C1)C1=CC(=C(C=C1)O)CC1=CC=CC=C1"},
      {"4,4'-methylenebis(2-methoxycarbonylphenol)",
       "C(C1=CC(=C(C=C1)O)C(=O)OC)C1=CC(=C(C=C1)O)C(=O)OC"},
      {"4,4'-methylenebis(2-vinylphenol)", "C(C1=CC(=C(C=C1)O)C=C)C1=CC(=C(C=C1)O)C=C"},
      {"4,4'-methylenebis(2-allylphenol)", "C(C1=CC(=C(C=C1)O)CC=C)C1=CC(=C(C=C1)O)CC=C"},
      {"4,4'-methylenebis(2-methylsulfonylphenol)",
       "C(C1=CC(=C(C=C1)O)S(=O)(=O)C)C1=CC(=C(C=C1)O)S(=O)(=O)C"},
      // Worked by hand (OPSIN does not read it): the phenylazo group beside
      // each hydroxy, the methylene between the rings.
      {"4,4'-methylenebis(2-phenylazophenol)", "c1ccc(cc1)N=Nc2cc(ccc2O)Cc3ccc(c(c3)N=Nc4ccccc4)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Such a group right before the parent's class word is the parent's own
// ("benzenesulfonyl chloride", worked by hand: OPSIN does not read it), and
// a ring word the group's letters begin ("1,2,4-triazole") is the parent.
TEST(MultipliedParentTakingGroupReadings, GroupOfTheParentItselfKeepsTheLink) {
  const NameCase cases[] = {
      {"4,4'-oxybis(benzenesulfonyl chloride)", "O(c1ccc(cc1)S(=O)(=O)Cl)c2ccc(cc2)S(=O)(=O)Cl"},
      {"2,2'-oxybis(vinylbenzene)", "O(C1=C(C=CC=C1)C=C)C1=C(C=CC=C1)C=C"},
      {"4,4'-oxybis(benzylideneaniline)",
       "O(C1=CC=C(N=CC2=CC=CC=C2)C=C1)C1=CC=C(N=CC2=CC=CC=C2)C=C1"},
      {"1,1'-carbonylbis(1H-1,2,4-triazole)", "C(=O)(N1N=CN=C1)N1N=CN=C1"},
      {"1,1'-methylenebis(1H-benzotriazole)", "C(N1N=NC2=C1C=CC=C2)N2N=NC1=C2C=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
