// Oxide words without locants on rings whose first atom takes no oxide: a
// ring oxygen ("1,4-oxathiane oxide") or the NH that a substituted
// phenothiazine takes only after the parse pass the oxide to the ring's one
// sulfur, and one oxide on either of two sulfurs alike by symmetry
// ("thianthrene oxide") is one compound. Expected structures are OPSIN's;
// names that leave the sulfur open must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingSulfurOxideReadings, EtherOxygenPassesTheOxideToTheSulfur) {
  const NameCase cases[] = {
      {"1,4-oxathiane oxide", "O1CCS(CC1)=O"},
      {"1,4-oxathiane dioxide", "O1CCS(CC1)(=O)=O"},
      {"1,3-oxathiolane oxide", "O1CS(CC1)=O"},
      {"1,3-oxathiane oxide", "O1CS(CCC1)=O"},
      {"2-methyl-1,4-oxathiane oxide", "CC1OCCS(C1)=O"},
      {"1,3-benzoxathiole oxide", "O1CS(C2=C1C=CC=C2)=O"},
      {"2,3-dihydro-1,4-benzoxathiin oxide", "O1CCS(C2=C1C=CC=C2)=O"},
      // Located oxides and rings whose first atom is the sulfur: as before.
      {"1,4-oxathiane 4-oxide", "O1CCS(CC1)=O"},
      {"1,4-dithiane oxide", "S1(CCSCC1)=O"},
      {"phenoxathiin oxide", "C1=CC=CC=2OC3=CC=CC=C3S(C12)=O"},
      {"phenoxathiin dioxide", "C1=CC=CC=2OC3=CC=CC=C3S(C12)(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // No sulfur to take it: the valence message, as before.
  const FailCase failures[] = {
      {"1,4-dioxane oxide", "above its highest usual valence"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The NH of phenothiazine is no amine oxide's nitrogen, also where a
// located group leaves its hydrogen to the settling after the parse.
TEST(RingSulfurOxideReadings, SubstitutedPhenothiazineOxideIsTheSulfoxide) {
  const NameCase cases[] = {
      {"2-chlorophenothiazine oxide", "ClC1=CC=2NC3=CC=CC=C3S(C2C=C1)=O"},
      {"2-methylphenothiazine oxide", "CC1=CC=2NC3=CC=CC=C3S(C2C=C1)=O"},
      {"3-chlorophenothiazine oxide", "ClC=1C=CC=2NC3=CC=CC=C3S(C2C1)=O"},
      {"10-methylphenothiazine oxide", "CN1C2=CC=CC=C2S(C=2C=CC=CC12)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingSulfurOxideReadings, OneOxideOnLikeSulfurs) {
  const NameCase cases[] = {
      {"thianthrene oxide", "C1=CC=CC=2S(C3=CC=CC=C3SC12)=O"},
      {"THIANTHRENE OXIDE", "C1=CC=CC=2S(C3=CC=CC=C3SC12)=O"},
      {"2,7-dichlorothianthrene oxide", "ClC1=CC=2SC3=CC=C(C=C3S(C2C=C1)=O)Cl"},
      {"2,3,7,8-tetrachlorothianthrene oxide", "ClC1=CC=2SC3=CC(=C(C=C3S(C2C=C1Cl)=O)Cl)Cl"},
      {"thianthrene 5-oxide", "C1=CC=CC=2S(C3=CC=CC=C3SC12)=O"},
      {"thianthrene 5,10-dioxide", "C1=CC=CC=2S(C3=CC=CC=C3S(C12)=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Two oxides on like sulfurs: the sulfone (5,5) or one on each (5,10);
  // unlike sulfurs: which one (worked by hand: S5 and S10 of these differ).
  const char* twoWays = "may sit on one of the like sulfurs or one on each";
  const char* which = "Which sulfur takes the oxide word is not named";
  const FailCase failures[] = {
      {"thianthrene dioxide", twoWays},         {"2,3,7,8-tetrachlorothianthrene dioxide", twoWays},
      {"2-chlorothianthrene oxide", which},     {"1-methylthianthrene oxide", which},
      {"2,8-dichlorothianthrene oxide", which},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An oxide word without locants after a compound with more than one sulfur
// that takes oxides: the count leaves no choice only where it fills every
// sulfur with two ("thianthrene tetroxide" is the 5,5,10,10-tetraoxide,
// OPSIN's structure); two or three oxides may sit on one sulfur or spread
// over several ("1,4-dithiane dioxide": 1,1 or 1,4), and the name fails
// (by hand). The located forms read.
TEST(RingSulfurOxideReadings, OxideCountOnSeveralSulfurs) {
  const NameCase cases[] = {
      {"thianthrene tetroxide", "O=S1(=O)c2ccccc2S(=O)(=O)c2ccccc21"},
      {"thianthrene tetraoxide", "O=S1(=O)c2ccccc2S(=O)(=O)c2ccccc21"},
      {"thianthrene 5,5,10,10-tetroxide", "O=S1(=O)c2ccccc2S(=O)(=O)c2ccccc21"},
      {"1,4-dithiane tetraoxide", "O=S1(=O)CCS(=O)(=O)CC1"},
      {"1,4-dithiane 1,1,4,4-tetroxide", "O=S1(=O)CCS(=O)(=O)CC1"},
      {"1,4-dithiane 1,1-dioxide", "O=S1(=O)CCSCC1"},
      {"1,4-dithiane 1,4-dioxide", "O=S1CCS(=O)CC1"},
      {"1,3-dithiane oxide", "O=S1CCCSC1"},
      // One sulfur of its kind: as before.
      {"thiane dioxide", "O=S1(=O)CCCCC1"},
      {"thiazolidine dioxide", "O=S1(=O)CCNC1"},
      {"tetrahydrothiophene dioxide", "O=S1(=O)CCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* twoWays = "may sit on one of the like sulfurs or one on each";
  const char* which = "Which sulfur takes the oxide word is not named";
  const FailCase failures[] = {
      {"1,4-dithiane dioxide", twoWays},         {"1,3-dithiane dioxide", twoWays},
      {"1,3-dithiolane dioxide", twoWays},       {"1,4-dithiane trioxide", twoWays},
      {"1,3,5-trithiane trioxide", twoWays},     {"2-methyl-1,4-dithiane oxide", which},
      {"2-chlorothianthrene tetraoxide", which},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
