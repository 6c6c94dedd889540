// An N-located ylidene run together with the alkyl group of an alkylamine
// ("N-benzylidenemethylamine"): the N names the amine's nitrogen, which
// takes the ylidene's double bond (the imine CH3-N=CH-C6H5), not a
// benzylidenemethyl group (the enamine C6H5-CH=CH-NH2). Expected structures
// are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(YlideneAmineReadings, NLocatedYlideneGoesToTheNitrogen) {
  const NameCase cases[] = {
      {"N-benzylidenemethylamine", "CN=Cc1ccccc1"},
      {"N-ethylidenemethylamine", "CC=NC"},
      {"N-isopropylidenemethylamine", "CC(C)=NC"},
      {"N-propylidenemethylamine", "CCC=NC"},
      {"N-cyclohexylidenemethylamine", "CN=C1CCCCC1"},
      {"N-methylenemethylamine", "C=NC"},
      // Bracketed and substituted ylidene groups.
      {"N-(4-methoxybenzylidene)methylamine", "COc1ccc(C=NC)cc1"},
      {"N-(2-furylmethylene)methylamine", "CN=Cc1ccco1"},
      {"N-(diphenylmethylene)methylamine", "CN=C(c1ccccc1)c1ccccc1"},
      {"N-salicylidenemethylamine", "CN=Cc1ccccc1O"},
      // Other alkyl and ring groups of the amine, which failed before.
      {"N-benzylideneethylamine", "CCN=Cc1ccccc1"},
      {"N-benzylidenebutylamine", "CCCCN=Cc1ccccc1"},
      {"N-benzylidenebenzylamine", "C(N=Cc1ccccc1)c1ccccc1"},
      {"N-benzylidenecyclohexylamine", "C(=NC1CCCCC1)c1ccccc1"},
      {"N-cyclohexylidenecyclohexylamine", "C1CCC(CC1)N=C1CCCCC1"},
      {"N-isopropylidenebenzylamine", "CC(C)=NCc1ccccc1"},
      {"N-benzylideneallylamine", "C=CCN=Cc1ccccc1"},
      // The N-oxide is the nitrone; a salt keeps the imine.
      {"N-benzylidenemethylamine N-oxide", "C[N+]([O-])=Cc1ccccc1"},
      {"N-benzylidenemethylamine oxide", "C[N+]([O-])=Cc1ccccc1"},
      {"N-cyclohexylidenemethylamine N-oxide", "C[N+]([O-])=C1CCCCC1"},
      {"N-benzylidenemethylamine hydrochloride", "CN=Cc1ccccc1.Cl"},
      // Readings that were right stay so.
      {"N-benzylidene-methylamine", "CN=Cc1ccccc1"},
      {"N-benzylidenemethanamine", "CN=Cc1ccccc1"},
      {"N-benzylideneisopropylamine", "CC(C)N=Cc1ccccc1"},
      {"N-benzylideneaniline", "C(=Nc1ccccc1)c1ccccc1"},
      {"N-benzylidene-4-methylaniline", "Cc1ccc(N=Cc2ccccc2)cc1"},
      {"N-methylbenzylamine", "CNCc1ccccc1"},
      {"N,N-dimethylbenzylamine", "CN(C)Cc1ccccc1"},
      {"N-ethylmethylamine", "CCNC"},
      {"N-methylmethyleneamine", "CN=C"},
      // Another alkyl before the amine: the N names the place of the
      // benzylidenemethyl group on the ethylamine.
      {"N-benzylidenemethylethylamine", "CCNC=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Methanamine, N-(phenylmethylene)-", "CN=Cc1ccccc1"},
      {"Methylamine, N-benzylidene-", "CN=Cc1ccccc1"},
      {"Ethylamine, N-benzylidene-", "CCN=Cc1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(YlideneAmineReadings, IminiumOfTheAmmoniumWord) {
  // Worked by hand: the N-located benzylidene and the methyl both on the
  // ammonium nitrogen, C6H5-CH=NH+-CH3 (OPSIN reads the enamine).
  const NameCase cases[] = {
      {"N-benzylidenemethylammonium", "C[NH+]=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(YlideneAmineReadings, UnlocatedYlideneAloneGoesToTheNitrogen) {
  // Without its N locant a lone ylidene before the alkyl of an alkylamine is
  // still the nitrogen's: the catalogue names of the imines. The enamine
  // has its own name (2-phenylethenamine). OPSIN's structures, except where
  // a comment says "by hand" (OPSIN reads the enamine there).
  const NameCase cases[] = {
      {"benzylidenemethylamine", "CN=Cc1ccccc1"},
      {"benzylideneethylamine", "CCN=Cc1ccccc1"},
      {"benzylidenebutylamine", "CCCCN=Cc1ccccc1"},
      {"benzylidenebenzylamine", "C(N=Cc1ccccc1)c1ccccc1"},
      {"benzylidenecyclohexylamine", "C(=NC1CCCCC1)c1ccccc1"},
      {"ethylidenecyclohexylamine", "CC=NC1CCCCC1"},
      {"isopropylidenemethylamine", "CC(C)=NC"},
      {"4-methoxybenzylidenemethylamine", "COc1ccc(C=NC)cc1"},
      {"(4-methoxybenzylidene)methylamine", "COc1ccc(C=NC)cc1"},
      {"benzylidenemethylamine hydrochloride", "CN=Cc1ccccc1.Cl"},
      {"benzylidenemethylamine N-oxide", "C[N+]([O-])=Cc1ccccc1"},
      // By hand.
      {"cyclohexylidenemethylamine", "CN=C1CCCCC1"},
      {"methylenemethylamine", "C=NC"},
      {"furfurylidenemethylamine", "CN=Cc1ccco1"},
      // Unchanged: the enamine's own name.
      {"2-phenylethenamine", "NC=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
