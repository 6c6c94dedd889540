// One unlocated ring group on an alkyl group whose attachment is taken (an
// ester, a class word, a metal): the group sits at the far end of the chain,
// also where it is bracketed or a cycloalkyl. O- names the free hydroxy
// oxygen of vanillin and isovanillin. An unlocated alkyl word before
// cinnamaldehyde or cinnamic acid names no ester and fails as the one-word
// form does. Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(GroupEndReadings, BracketedArylAtFarEnd) {
  const NameCase cases[] = {
      {"(4-chlorophenyl)ethyl acetate", "CC(=O)OCCc1ccc(Cl)cc1"},
      {"(4-methoxyphenyl)ethyl alcohol", "COc1ccc(CCO)cc1"},
      {"(2-naphthyl)ethyl acetate", "CC(=O)OCCc1ccc2ccccc2c1"},
      {"bis[(4-chlorophenyl)ethyl] ether", "Clc1ccc(CCOCCc2ccc(Cl)cc2)cc1"},
      {"(4-chlorophenyl)ethylamine", "NCCc1ccc(Cl)cc1"},
      // A locant keeps its place.
      {"1-(4-chlorophenyl)ethyl acetate", "CC(=O)OC(C)c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(GroupEndReadings, CycloalkylAtFarEndOfWordEnd) {
  const NameCase cases[] = {
      {"cyclohexylethyl acetate", "CC(=O)OCCC1CCCCC1"},
      {"cyclohexylethyl alcohol", "OCCC1CCCCC1"},
      {"cyclohexylethyl bromide", "BrCCC1CCCCC1"},
      {"cyclopentylpropyl acetate", "CC(=O)OCCCC1CCCC1"},
      {"cyclohexylmethyl acetate", "CC(=O)OCC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(GroupEndReadings, CasInvertedEsterOfEndGroup) {
  const NameCase cases[] = {
      {"Acetic acid, (4-chlorophenyl)ethyl ester", "CC(=O)OCCc1ccc(Cl)cc1"},
      {"Acetic acid, cyclohexylethyl ester", "CC(=O)OCCC1CCCCC1"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

TEST(GroupEndReadings, RingGroupAtFarEndBeforeMetal) {
  const NameCase cases[] = {
      {"phenylethylmagnesium bromide", "Br[Mg]CCc1ccccc1"},
      {"phenylpropylmagnesium bromide", "Br[Mg]CCCc1ccccc1"},
      {"phenylethyllithium", "[Li]CCc1ccccc1"},
      {"cyclohexylethylmagnesium bromide", "Br[Mg]CCC1CCCCC1"},
      {"1-phenylethylmagnesium bromide", "CC([Mg]Br)c1ccccc1"},
      {"benzylmagnesium chloride", "Cl[Mg]Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(GroupEndReadings, CycloalkylOnAmineStillFails) {
  const FailCase failures[] = {
      {"cyclohexylethylamine",
       "Unlocated ring groups on the alkyl group of an amine: their positions are not defined"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(GroupEndReadings, OxygenLocantOnVanillin) {
  const NameCase cases[] = {
      {"O-methylvanillin", "COc1ccc(C=O)cc1OC"},
      {"O-acetylvanillin", "COc1cc(C=O)ccc1OC(C)=O"},
      {"O-benzylvanillin", "COc1cc(C=O)ccc1OCc1ccccc1"},
      {"O-ethylvanillin", "CCOc1ccc(C=O)cc1OC"},
      {"O-methylisovanillin", "COc1ccc(C=O)cc1OC"},
      // Located ring prefixes keep their place.
      {"5-bromovanillin", "O=Cc1cc(OC)c(O)c(Br)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(GroupEndReadings, AlkylWordBeforeCinnamaldehydeFails) {
  const char* message =
      "Unlocated alkyl group on cinnamic acid or cinnamaldehyde: the alpha carbon and the ring "
      "are both in use";
  const FailCase failures[] = {
      {"hexyl cinnamaldehyde", message},
      {"amyl cinnamaldehyde", message},
      {"methyl cinnamaldehyde", message},
      {"methyl cinnamic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(GroupEndReadings, CinnamateEstersKeep) {
  const NameCase cases[] = {
      {"methyl cinnamate", "COC(=O)C=Cc1ccccc1"},
      {"hexyl cinnamate", "CCCCCCOC(=O)C=Cc1ccccc1"},
      {"cinnamic acid methyl ester", "COC(=O)C=Cc1ccccc1"},
      {"4-methyl cinnamaldehyde", "Cc1ccc(C=CC=O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
