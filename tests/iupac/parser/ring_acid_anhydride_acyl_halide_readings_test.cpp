// Anhydrides of acids named with the carboxylic suffix on a ring or chain
// parent, and acyl halides of multiplied parents. One acid group gives the
// symmetric anhydride of two whole acids; two give the cyclic anhydride
// where they close a five- or six-membered ring, else the name fails. The
// halide word after multiplied acyl parents counts the groups of all of
// them or names the one of each. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingAcidAnhydrideReadings, OneAcidGroupGivesTheSymmetricAnhydride) {
  const NameCase cases[] = {
      {"cyclohexanecarboxylic anhydride", "O=C(OC(=O)C1CCCCC1)C1CCCCC1"},
      {"cyclohexanecarboxylic acid anhydride", "O=C(OC(=O)C1CCCCC1)C1CCCCC1"},
      {"cyclopropanecarboxylic anhydride", "O=C(OC(=O)C1CC1)C1CC1"},
      {"4-methylcyclohexanecarboxylic anhydride", "CC1CCC(CC1)C(=O)OC(=O)C1CCC(C)CC1"},
      {"pyridine-3-carboxylic anhydride", "O=C(OC(=O)c1cccnc1)c1cccnc1"},
      {"3-Pyridinecarboxylic anhydride", "O=C(OC(=O)c1cccnc1)c1cccnc1"},
      {"thiophene-2-carboxylic anhydride", "O=C(OC(=O)c1cccs1)c1cccs1"},
      {"5-methylthiophene-2-carboxylic anhydride", "Cc1ccc(s1)C(=O)OC(=O)c1ccc(C)s1"},
      {"1H-pyrrole-2-carboxylic anhydride", "O=C(OC(=O)c1ccc[nH]1)c1ccc[nH]1"},
      {"naphthalene-2-carboxylic anhydride", "O=C(OC(=O)c1ccc2ccccc2c1)c1ccc2ccccc2c1"},
      {"4-chlorobenzenecarboxylic anhydride", "Clc1ccc(cc1)C(=O)OC(=O)c1ccc(Cl)cc1"},
      // The copy keeps the stereo of the first acid.
      {"(1S,2R)-2-methylcyclohexane-1-carboxylic anhydride",
       "C[C@H]1[C@H](CCCC1)C(=O)OC(=O)[C@@H]1[C@@H](CCCC1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingAcidAnhydrideReadings, TwoAcidGroupsCloseTheCyclicAnhydride) {
  const NameCase cases[] = {
      {"benzene-1,2-dicarboxylic anhydride", "O=C1OC(=O)c2ccccc12"},
      {"cyclohexane-1,2-dicarboxylic anhydride", "O=C1OC(=O)C2CCCCC12"},
      {"cyclohexane-1,2-dicarboxylic acid anhydride", "O=C1OC(=O)C2CCCCC12"},
      {"4-methylcyclohex-4-ene-1,2-dicarboxylic anhydride", "CC1=CCC2C(C1)C(=O)OC2=O"},
      {"cyclopropane-1,2-dicarboxylic anhydride", "O=C1OC(=O)C2CC12"},
      {"4-nitrobenzene-1,2-dicarboxylic anhydride", "O=C1OC(=O)c2cc(ccc12)N(=O)=O"},
      {"pyridine-2,3-dicarboxylic anhydride", "O=C1OC(=O)c2ncccc12"},
      {"thiophene-3,4-dicarboxylic anhydride", "O=C1OC(=O)c2cscc12"},
      {"bicyclo[2.2.1]hept-5-ene-2,3-dicarboxylic anhydride", "O=C1OC(=O)C2C3CC(C=C3)C12"},
      // Six members across the shared atom of fused rings.
      {"naphthalene-1,8-dicarboxylic anhydride", "O=C1OC(=O)c2cccc3cccc1c23"},
      {"naphthalene-2,3-dicarboxylic anhydride", "O=C1OC(=O)c2cc3ccccc3cc12"},
      {"(1R,2S)-cyclohexane-1,2-dicarboxylic anhydride", "[C@H]12[C@H](CCCC1)C(=O)OC2=O"},
      {"(1R,2R)-cyclohexane-1,2-dicarboxylic anhydride", "[C@H]12[C@@H](CCCC1)C(=O)OC2=O"},
      {"1,2-Cyclohexanedicarboxylic anhydride", "O=C1OC(=O)C2CCCCC12"},
      // A chain parent with the suffix is succinic anhydride.
      {"ethane-1,2-dicarboxylic anhydride", "O=C1CCC(=O)O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"1,2-Benzenedicarboxylic acid, anhydride", "O=C1OC(=O)c2ccccc12"},
      {"Cyclohexanecarboxylic acid, anhydride", "O=C(OC(=O)C1CCCCC1)C1CCCCC1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(RingAcidAnhydrideReadings, GroupsThatCloseNoSmallRingFail) {
  const char* ring = "these close no five- or six-membered ring";
  const FailCase cases[] = {
      {"benzene-1,4-dicarboxylic anhydride", ring},
      {"benzene-1,3-dicarboxylic anhydride", ring},
      {"cyclohexane-1,3-dicarboxylic anhydride", ring},
      {"cyclohexane-1,1-dicarboxylic anhydride", ring},
      {"naphthalene-1,5-dicarboxylic anhydride", ring},
      {"biphenyl-2,2'-dicarboxylic anhydride", ring},
      {"benzene-1,2,4-tricarboxylic anhydride", "more than two acid groups"},
      {"4,4'-oxydibenzoic anhydride", "The anhydride of multiplied acids"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Expected structures by hand: each pair of neighbouring or peri groups
// closes one anhydride ring.
TEST(RingAcidAnhydrideReadings, DianhydridePairsFourAcidGroups) {
  const NameCase cases[] = {
      {"benzene-1,2,4,5-tetracarboxylic dianhydride", "O=C1OC(=O)c2cc3C(=O)OC(=O)c3cc12"},
      {"naphthalene-1,4,5,8-tetracarboxylic dianhydride", "O=C1OC(=O)c2ccc3C(=O)OC(=O)c4ccc1c2c34"},
      {"biphenyl-3,3',4,4'-tetracarboxylic dianhydride",
       "O=C1OC(=O)c2cc(ccc12)-c1ccc2C(=O)OC(=O)c2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"cyclobutane-1,2,3,4-tetracarboxylic dianhydride", "pair up in more than one way"},
      {"benzene-1,2-dicarboxylic dianhydride", "the acid names fewer"},
      {"benzene-1,2,4,5-tetracarboxylic anhydride", "more than two acid groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(MultipliedAcylHalideReadings, TheHalideWordTakesEachParentsAcylGroup) {
  const NameCase cases[] = {
      {"4,4'-oxydibenzoyl dichloride", "ClC(=O)c1ccc(Oc2ccc(cc2)C(Cl)=O)cc1"},
      {"4,4'-oxydibenzoyl chloride", "ClC(=O)c1ccc(Oc2ccc(cc2)C(Cl)=O)cc1"},
      {"4,4'-oxydibenzoyl dibromide", "BrC(=O)c1ccc(Oc2ccc(cc2)C(Br)=O)cc1"},
      {"3,3'-oxydibenzoyl dichloride", "ClC(=O)c1cccc(Oc2cccc(c2)C(Cl)=O)c1"},
      {"2,2'-oxydiacetyl dichloride", "ClC(=O)COCC(Cl)=O"},
      {"3,3'-thiodipropanoyl dichloride", "ClC(=O)CCSCCC(Cl)=O"},
      {"3,3'-thiodipropionyl dichloride", "ClC(=O)CCSCCC(Cl)=O"},
      {"4,4'-sulfonyldibenzoyl chloride", "ClC(=O)c1ccc(cc1)S(=O)(=O)c1ccc(cc1)C(Cl)=O"},
      {"4,4'-methylenedibenzoyl dichloride", "ClC(=O)c1ccc(Cc2ccc(cc2)C(Cl)=O)cc1"},
      {"4,4'-oxydibenzenesulfonyl dichloride", "ClS(=O)(=O)c1ccc(Oc2ccc(cc2)S(Cl)(=O)=O)cc1"},
      {"2,2',2''-nitrilotriacetyl trichloride", "ClC(=O)CN(CC(Cl)=O)CC(Cl)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzoyl chloride, 4,4'-oxybis-", "ClC(=O)c1ccc(Oc2ccc(cc2)C(Cl)=O)cc1"},
      {"Acetyl chloride, 2,2'-oxybis-", "ClC(=O)COCC(Cl)=O"},
      {"Benzenesulfonyl chloride, 4,4'-oxybis-", "ClS(=O)(=O)c1ccc(Oc2ccc(cc2)S(Cl)(=O)=O)cc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  // A count that is not the number of parents names no group of each.
  const char* const wrongCount[] = {"4,4'-oxydibenzoyl trichloride",
                                    "2,2',2''-nitrilotriacetyl dichloride"};
  ExpectFailures(std::begin(wrongCount), std::end(wrongCount));
}

}  // namespace
