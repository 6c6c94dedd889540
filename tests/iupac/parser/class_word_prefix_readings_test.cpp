// Oxime-type class words that carry groups of their own ("phenylhydrazone",
// "O-methyloxime", "tosylhydrazone") after a chain aldehyde, a chain ketone
// or a phenone: the word's group takes the carbonyl oxygen's place and the
// groups go on its terminal atom, as after acetone or benzaldehyde. Expected
// structures are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(ClassWordPrefixReadings, AfterAChainAldehyde) {
  const NameCase cases[] = {
      {"propanal phenylhydrazone", "C1(=CC=CC=C1)NN=CCC"},
      {"butanal phenylhydrazone", "C1(=CC=CC=C1)NN=CCCC"},
      {"2-methylpropanal phenylhydrazone", "C1(=CC=CC=C1)NN=CC(C)C"},
      {"methylpropanal phenylhydrazone", "C1(=CC=CC=C1)NN=CC(C)C"},
      {"3-chloropropanal phenylhydrazone", "C1(=CC=CC=C1)NN=CCCCl"},
      {"2-ethylhexanal phenylhydrazone", "C1(=CC=CC=C1)NN=CC(CCCC)CC"},
      {"3-phenylpropanal phenylhydrazone", "C1(=CC=CC=C1)NN=CCCC1=CC=CC=C1"},
      {"propanal O-methyloxime", "CON=CCC"},
      {"hexanal O-benzyloxime", "C(C1=CC=CC=C1)ON=CCCCCC"},
      {"propanal dimethylhydrazone", "CN(N=CCC)C"},
      {"propanal N,N-dimethylhydrazone", "CN(N=CCC)C"},
      {"heptanal tosylhydrazone", "S(=O)(=O)(C1=CC=C(C)C=C1)NN=CCCCCCC"},
      // Nitro groups as this toolkit writes them, N(=O)=O (by hand from
      // OPSIN's charge-separated form).
      {"propanal 2,4-dinitrophenylhydrazone", "CCC=NNc1ccc(cc1N(=O)=O)N(=O)=O"},
      // Readings that were right keep them.
      {"propanal oxime", "CCC=NO"},
      {"propanal hydrazone", "CCC=NN"},
      {"benzaldehyde O-methyloxime", "CON=CC1=CC=CC=C1"},
      {"propionaldehyde phenylhydrazone", "C1(=CC=CC=C1)NN=CCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Propanal, O-methyloxime", "CON=CCC"},
      {"Butanal, 2-methyl-, phenylhydrazone", "C1(=CC=CC=C1)NN=CC(CC)C"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// The ketone's own prefixes are placed as they are without the class word:
// an unlocated methyl does not lengthen the chain.
TEST(ClassWordPrefixReadings, AfterAChainKetone) {
  const NameCase cases[] = {
      {"3-methylbutan-2-one phenylhydrazone", "C1(=CC=CC=C1)NN=C(C)C(C)C"},
      // These two by hand: "methylbutanone" is 3-methylbutan-2-one, the
      // methyl kept off the chain's end (OPSIN lengthens the chain to
      // pentan-3-one).
      {"methylbutanone phenylhydrazone", "C1(=CC=CC=C1)NN=C(C)C(C)C"},
      {"methylbutanone hydrazone", "NN=C(C)C(C)C"},
      {"cyclohexanone phenylhydrazone", "C1(=CC=CC=C1)NN=C1CCCCC1"},
      {"acetone O-benzyloxime", "C(C1=CC=CC=C1)ON=C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// acetophenone and benzophenone take such a word as they take a plain oxime
// or hydrazone.
TEST(ClassWordPrefixReadings, AfterAPhenone) {
  const NameCase cases[] = {
      {"acetophenone phenylhydrazone", "C1(=CC=CC=C1)NN=C(C)C1=CC=CC=C1"},
      {"acetophenone O-methyloxime", "CON=C(C)C1=CC=CC=C1"},
      {"acetophenone tosylhydrazone", "S(=O)(=O)(C1=CC=C(C)C=C1)NN=C(C)C1=CC=CC=C1"},
      {"acetophenone N,N-dimethylhydrazone", "CN(N=C(C)C1=CC=CC=C1)C"},
      {"4'-chloroacetophenone phenylhydrazone", "C1(=CC=CC=C1)NN=C(C)C1=CC=C(C=C1)Cl"},
      {"4'-methoxyacetophenone O-methyloxime", "CON=C(C)C1=CC=C(C=C1)OC"},
      {"propiophenone phenylhydrazone", "C1(=CC=CC=C1)NN=C(CC)C1=CC=CC=C1"},
      {"butyrophenone phenylhydrazone", "C1(=CC=CC=C1)NN=C(CCC)C1=CC=CC=C1"},
      {"benzophenone phenylhydrazone", "C1(=CC=CC=C1)NN=C(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"benzophenone O-methyloxime", "CON=C(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"benzophenone tosylhydrazone", "S(=O)(=O)(C1=CC=C(C)C=C1)NN=C(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"4-chlorobenzophenone O-methyloxime", "CON=C(C1=CC=C(C=C1)Cl)C1=CC=CC=C1"},
      // By hand from OPSIN's charge-separated nitro groups.
      {"acetophenone 2,4-dinitrophenylhydrazone", "CC(=NNc1ccc(cc1N(=O)=O)N(=O)=O)c1ccccc1"},
      // Readings that were right keep them.
      {"acetophenone hydrazone", "NN=C(C)C1=CC=CC=C1"},
      {"benzophenone oxime", "ON=C(C1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethanone, 1-phenyl-, phenylhydrazone", "C1(=CC=CC=C1)NN=C(C)C1=CC=CC=C1"},
      {"Methanone, diphenyl-, phenylhydrazone", "C1(=CC=CC=C1)NN=C(C1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
