// Multiplied parents joined by one multivalent link word: the link stands
// first, a multiplier follows, then a whole parent ("2,2'-thiodiethanol",
// "iminodiacetic acid", "4,4'-oxydianiline"). Expected structures are
// OPSIN's; names whose meaning the reader cannot settle must fail with a
// message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The links of one atom between chain parents, with and without primed
// locants; a bracketed link and an N-located group on the imino nitrogen.
TEST(MultipliedParents, LinksBetweenChainParents) {
  const NameCase cases[] = {
      {"2,2'-oxydiethanol", "OCCOCCO"},
      {"2,2'-thiodiethanol", "OCCSCCO"},
      {"2,2'-selenodiethanol", "OCC[Se]CCO"},
      {"2,2'-sulfonyldiethanol", "OCCS(=O)(=O)CCO"},
      {"2,2'-iminodiethanol", "OCCNCCO"},
      {"2,2'-(methylimino)diethanol", "CN(CCO)CCO"},
      {"iminodiacetic acid", "OC(=O)CNCC(=O)O"},
      {"N-methyliminodiacetic acid", "CN(CC(=O)O)CC(=O)O"},
      {"N-phenyliminodiacetic acid", "OC(=O)CN(CC(=O)O)c1ccccc1"},
      {"thiodiacetic acid", "OC(=O)CSCC(=O)O"},
      {"2,2'-oxydiacetic acid", "OC(=O)COCC(=O)O"},
      {"iminodiacetonitrile", "N#CCNCC#N"},
      {"2,2',2''-nitrilotriacetic acid", "OC(=O)CN(CC(=O)O)CC(=O)O"},
      {"3,3',3''-nitrilotripropanoic acid", "OC(=O)CCN(CCC(=O)O)CCC(=O)O"},
      {"3,3'-thiodipropionic acid", "OC(=O)CCSCCC(=O)O"},
      {"iminodiacetic acid hydrochloride", "OC(=O)CNCC(=O)O.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Ring and trivially named parents after every class of link word.
TEST(MultipliedParents, LinksBetweenRingParents) {
  const NameCase cases[] = {
      {"4,4'-methylenedianiline", "Nc1ccc(Cc2ccc(N)cc2)cc1"},
      {"N,N'-methylenebisacrylamide", "C=CC(=O)NCNC(=O)C=C"},
      {"4,4'-oxydianiline", "Nc1ccc(Oc2ccc(N)cc2)cc1"},
      {"4,4'-azodibenzoic acid", "OC(=O)c1ccc(N=Nc2ccc(C(=O)O)cc2)cc1"},
      {"4,4'-carbonyldibenzoic acid", "OC(=O)c1ccc(C(=O)c2ccc(C(=O)O)cc2)cc1"},
      {"1,1'-thiocarbonyldiimidazole", "S=C(n1ccnc1)n1ccnc1"},
      {"1,1'-carbonylbisimidazole", "O=C(n1ccnc1)n1ccnc1"},
      {"4,4'-sulfonyldiphenol", "Oc1ccc(S(=O)(=O)c2ccc(O)cc2)cc1"},
      {"4,4'-sulfinyldiphenol", "Oc1ccc(S(=O)c2ccc(O)cc2)cc1"},
      {"4,4'-thiodiphenol", "Oc1ccc(Sc2ccc(O)cc2)cc1"},
      {"4,4'-sulfonyldianiline", "Nc1ccc(S(=O)(=O)c2ccc(N)cc2)cc1"},
      {"4,4'-oxydianiline dihydrochloride", "Nc1ccc(Oc2ccc(N)cc2)cc1.Cl.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A multiplier before an element hydride stem counts the stem's chain: the
// group before it stays a substituent (OPSIN).
TEST(MultipliedParents, HydrideChainsAreNoMultipliedParents) {
  const NameCase cases[] = {
      {"(propan-2-ylidene)diazane", "CC(C)=NN"},
      {"(2-methylpropylidene)diazane", "CC(C)C=NN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Without locants the link's place on a longer parent is not the reader's
// first free position (thiodipropionic acid is the 3,3' isomer): it fails.
// (The salts of multiplied acids read: multiplied_acid_readings_test.cpp.)
TEST(MultipliedParents, UnsettledNamesFail) {
  const char* locants =
      "The link of multiplied parents needs locants on a parent of more than two carbons";
  const FailCase failures[] = {
      {"nitrilotripropanoic acid", locants},
      {"oxydianiline", locants},
      // Locant 1 of a chain parent: the ending's carbon or the next one
      // (OPSIN reads the first; the 2,2' isomer is the common compound).
      {"1,1'-iminodiethanol", "The link of multiplied chain parents at locant 1 is not read"},
      {"1,1'-thiodiacetic acid", "The link of multiplied chain parents at locant 1 is not read"},
      // Locants that differ on the copies are not read.
      {"2,4'-methylenedianiline", "2,4'-METHYLENEDIANILINE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
