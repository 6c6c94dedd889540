// Compound amino prefixes whose nitrogen carries two groups written run
// together, as CAS writes them ("[(2-hydroxyethyl)methylamino]"): the
// open-chain group in brackets and the alkyl after it are both on the
// nitrogen. Expected structures are OPSIN's output.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// A substituted open-chain group in brackets before "methylamino",
// "ethylamino" or "propylamino" is the nitrogen's second group; on the
// alkyl it would name a longer chain, which has a stem of its own.
TEST(CompoundPrefixContextReadings, BracketedChainGroupBeforeAlkylamino) {
  const NameCase cases[] = {
      {"2-[(2-hydroxyethyl)methylamino]ethanol", "OCCN(CCO)C"},
      {"4-[(2-chloroethyl)ethylamino]benzaldehyde", "ClCCN(CC)c1ccc(C=O)cc1"},
      {"4-[(2-cyanoethyl)methylamino]benzaldehyde", "N#CCCN(C)c1ccc(C=O)cc1"},
      {"4-[(2-hydroxyethyl)propylamino]benzaldehyde", "OCCN(CCC)c1ccc(C=O)cc1"},
      {"4-[(carboxymethyl)methylamino]benzoic acid", "OC(=O)CN(C)c1ccc(C(=O)O)cc1"},
      {"2-{[2-(dimethylamino)ethyl]methylamino}ethanol", "CN(C)CCN(C)CCO"},
      // As a substituent of a substituent, on an acid, in esters.
      {"[(2-hydroxyethyl)methylamino]acetic acid", "OCCN(C)CC(=O)O"},
      {"4-[[(2-hydroxyethyl)methylamino]methyl]benzoic acid", "OCCN(C)Cc1ccc(C(=O)O)cc1"},
      {"2-[(2-hydroxyethyl)methylamino]ethyl acetate", "CC(=O)OCCN(C)CCO"},
      {"ethyl 4-[(2-hydroxyethyl)methylamino]benzoate", "CCOC(=O)c1ccc(N(C)CCO)cc1"},
      // An arylmethyl group before the alkyl is the nitrogen's too, as
      // before an amine ("benzylmethylamine").
      {"4-(benzylmethylamino)benzaldehyde", "CN(Cc1ccccc1)c1ccc(C=O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS inverted headings.
  const NameCase cas[] = {
      {"Ethanol, 2-[(2-hydroxyethyl)methylamino]-", "OCCN(CCO)C"},
      {"Benzoic acid, 4-[(2-hydroxyethyl)methylamino]-, ethyl ester", "CCOC(=O)c1ccc(N(C)CCO)cc1"},
      {"2-Butanone, 4-[[2-(dimethylamino)ethyl]methylamino]-", "CN(C)CCN(C)CCC(C)=O"},
      {"Propanal, 3-[(2-hydroxyethyl)methylamino]-", "OCCN(C)CCC=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Readings that stay: a bracketed ring group before "methylamino" keeps its
// nesting (the arylmethyl group), as do three groups, which the nitrogen
// has no room for; brackets around each group and plain alkyls read as
// before.
TEST(CompoundPrefixContextReadings, AlkylaminoReadingsThatStay) {
  const NameCase cases[] = {
      {"4-[(4-chlorophenyl)methylamino]benzaldehyde", "Clc1ccc(CNc2ccc(C=O)cc2)cc1"},
      {"4-(cyclohexylmethylamino)benzaldehyde", "O=Cc1ccc(NCC2CCCCC2)cc1"},
      {"4-[tris(hydroxymethyl)methylamino]benzoic acid", "OCC(CO)(CO)Nc1ccc(C(=O)O)cc1"},
      {"4-[(2-hydroxyethyl)(methyl)amino]benzaldehyde", "OCCN(C)c1ccc(C=O)cc1"},
      {"4-[(1-methylethyl)methylamino]benzaldehyde", "CC(C)N(C)c1ccc(C=O)cc1"},
      {"4-[(3-hydroxypropyl)amino]benzaldehyde", "OCCCNc1ccc(C=O)cc1"},
      {"2-[(2-hydroxyethyl)amino]ethanol", "OCCNCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
