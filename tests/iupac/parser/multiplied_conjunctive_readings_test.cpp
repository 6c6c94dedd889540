// Conjunctive chains multiplied on a ring ("1,4-benzenedimethanol"): the
// locants before the ring name, or o-, m- and p- on benzene, give each
// chain's ring atom; each chain takes the ending, Greek letters count the
// chains by their primes (alpha the first, alpha' the second), and ester
// and salt words name the groups of every chain. Without locants the
// chains' places are not named and the name fails. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MultipliedConjunctiveReadings, LocatedChainsRead) {
  const NameCase cases[] = {
      {"1,4-benzenedimethanol", "OCc1ccc(CO)cc1"},
      {"1,3-benzenediacetic acid", "OC(=O)Cc1cccc(CC(O)=O)c1"},
      {"1,2-benzenedipropanoic acid", "OC(=O)CCc1ccccc1CCC(O)=O"},
      {"2,6-pyridinedimethanol", "OCc1cccc(CO)n1"},
      {"3,5-pyridinedimethanol", "OCc1cncc(CO)c1"},
      {"1,4-cyclohexanedimethanol", "OCC1CCC(CO)CC1"},
      // By hand: two chains on one ring carbon.
      {"1,1-cyclohexanedimethanol", "OCC1(CO)CCCCC1"},
      {"1,3-benzenedimethanamine", "NCc1cccc(CN)c1"},
      {"1,4-benzenediacetonitrile", "N#CCc1ccc(CC#N)cc1"},
      {"1,3,5-benzenetriacetic acid", "OC(=O)Cc1cc(CC(O)=O)cc(CC(O)=O)c1"},
      // By hand: copies on neighbouring ring atoms.
      {"1,2,3-benzenetriacetic acid", "OC(=O)Cc1cccc(CC(O)=O)c1CC(O)=O"},
      {"1,2,4,5-benzenetetramethanol", "OCc1cc(CO)c(CO)cc1CO"},
      {"2,5-thiophenediacetic acid", "OC(=O)Cc1ccc(CC(O)=O)s1"},
      {"2,5-furandimethanol", "OCc1ccc(CO)o1"},
      {"1,4-benzenediacetamide", "NC(=O)Cc1ccc(CC(N)=O)cc1"},
      {"1,4-benzenediacetaldehyde", "O=CCc1ccc(CC=O)cc1"},
      {"1,4-benzenediacrylic acid", "OC(=O)C=Cc1ccc(C=CC(O)=O)cc1"},
      {"1,4-benzenedipropionitrile", "N#CCCc1ccc(CCC#N)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// o-, m- and p- name the second chain's place beside the first on benzene.
TEST(MultipliedConjunctiveReadings, OrthoMetaParaRead) {
  const NameCase cases[] = {
      {"m-benzenediacetonitrile", "N#CCc1cccc(CC#N)c1"},
      {"p-benzenedimethanol", "OCc1ccc(CO)cc1"},
      {"o-benzenedimethanol", "OCc1ccccc1CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Ring prefixes with numbers, chain prefixes with Greek letters: alpha on
// the first chain, alpha' on the second.
TEST(MultipliedConjunctiveReadings, PrefixesOnRingAndChains) {
  const NameCase cases[] = {
      {"2,5-dichloro-1,4-benzenedimethanol", "OCc1cc(Cl)c(CO)cc1Cl"},
      // Pyridoxine.
      {"5-hydroxy-6-methyl-3,4-pyridinedimethanol", "Cc1ncc(CO)c(CO)c1O"},
      {"alpha,alpha'-dimethyl-1,4-benzenedimethanol", "CC(O)c1ccc(C(C)O)cc1"},
      {".alpha.,.alpha.'-dimethyl-1,3-benzenedimethanol", "CC(O)c1cccc(C(C)O)c1"},
      {"alpha,alpha,alpha',alpha'-tetramethyl-1,4-benzenedimethanol", "CC(C)(O)c1ccc(C(C)(C)O)cc1"},
      // By hand: the alpha group on the first chain only.
      {"alpha-methyl-1,4-benzenedimethanol", "CC(O)c1ccc(CO)cc1"},
      // Anastrozole.
      {"\xCE\xB1,\xCE\xB1,\xCE\xB1',\xCE\xB1'-Tetramethyl-5-(1H-1,2,4-triazol-1-ylmethyl)-m-"
       "benzenediacetonitrile",
       "CC(C)(C#N)c1cc(Cn2cncn2)cc(C(C)(C)C#N)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"1,4-Benzenedimethanol, 2,5-dichloro-", "OCc1cc(Cl)c(CO)cc1Cl"},
      {"1,3-Benzenediacetic acid, 5-methyl-", "Cc1cc(CC(O)=O)cc(CC(O)=O)c1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(MultipliedConjunctiveReadings, EstersAndSaltsOfEveryChain) {
  const NameCase cases[] = {
      {"dimethyl 1,4-benzenediacetate", "COC(=O)Cc1ccc(CC(=O)OC)cc1"},
      {"trimethyl 1,3,5-benzenetriacetate", "COC(=O)Cc1cc(CC(=O)OC)cc(CC(=O)OC)c1"},
      {"1,4-benzenediacetic acid diethyl ester", "CCOC(=O)Cc1ccc(CC(=O)OCC)cc1"},
      {"disodium 1,3-benzenediacetate", "[Na+].[Na+].[O-]C(=O)Cc1cccc(CC([O-])=O)c1"},
      {"1,4-benzenedimethanol diacetate", "CC(=O)OCc1ccc(COC(C)=O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Without locants the places of the chains are open; locants that name no
// ring atom able to take a chain are syntax errors.
TEST(MultipliedConjunctiveReadings, OpenOrImpossiblePlacesFail) {
  const char* open = "Unlocated copies of one group on a ring";
  const FailCase failures[] = {
      {"benzenedimethanol", open},
      {"benzenediacetic acid", open},
      {"cyclohexanedimethanol", open},
      {"pyridinedimethanol", open},
      {"benzenetriacetic acid", open},
      {"1,1-benzenedimethanol", "1,1-BENZENEDIMETHANOL"},
      {"1,2,4-benzenedimethanol", "1,2,4-BENZENEDIMETHANOL"},
      {"1,2-pyridinedimethanol", "1,2-PYRIDINEDIMETHANOL"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
