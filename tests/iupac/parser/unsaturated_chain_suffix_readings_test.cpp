// An unlocated ene or yne on a chain whose suffix group ends the chain at C1
// (nitrile, amide, acyl halide, thial, thioamide, dithioic acid, peroxoic
// acid, imidic acid and their relatives): the bond takes the lowest place
// after C1, prop-2-enenitrile, since C1 has no room for it. Before, the bond
// went to C1: most of these names failed on an over-valent carbon and
// "propenethial" gave the thioketene CC=C=S. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(UnsaturatedChainSuffixReadings, BondStaysOffTheSuffixCarbon) {
  const NameCase cases[] = {
      {"propenenitrile", "C=CC#N"},
      {"butenenitrile", "CC=CC#N"},
      {"2-methylpropenenitrile", "C=C(C)C#N"},
      {"3-phenylpropenenitrile", "N#CC=Cc1ccccc1"},
      {"propynenitrile", "C#CC#N"},
      {"propenenitrile oxide", "C=CC#[N+][O-]"},
      {"propenamide", "C=CC(N)=O"},
      {"N,N-dimethylpropenamide", "C=CC(=O)N(C)C"},
      {"2-methylpropenamide", "C=C(C)C(N)=O"},
      {"propenoyl chloride", "C=CC(=O)Cl"},
      {"2-methylpropenoyl chloride", "C=C(C)C(=O)Cl"},
      {"propenethial", "C=CC=S"},
      {"propeneselenal", "C=CC=[Se]"},
      {"propenethioamide", "C=CC(N)=S"},
      {"propeneselenoamide", "C=CC(N)=[Se]"},
      {"propenehydrazide", "C=CC(=O)NN"},
      {"propenohydrazide", "C=CC(=O)NN"},
      {"propenethiohydrazide", "C=CC(=S)NN"},
      {"propenedithioic acid", "C=CC(=S)S"},
      {"methyl propenedithioate", "C=CC(=S)SC"},
      {"propeneperoxoic acid", "C=CC(=O)OO"},
      {"tert-butyl propeneperoxoate", "C=CC(=O)OOC(C)(C)C"},
      {"propenehydroxamic acid", "C=CC(=O)NO"},
      {"propenimidamide", "C=CC(N)=N"},
      {"propenimidic acid", "C=CC(O)=N"},
      {"ethyl propenimidate", "C=CC(=N)OCC"},
      {"propenimidoyl chloride", "C=CC(=N)Cl"},
      {"propenethioyl chloride", "C=CC(=S)Cl"},
      {"butenoyl chloride", "CC=CC(=O)Cl"},
      {"N-propenoylglycine", "C=CC(=O)NCC(=O)O"},
      {"4-propenoylphenol", "C=CC(=O)c1ccc(O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Suffixes at both chain ends leave the bond between them: but-2-ene.
TEST(UnsaturatedChainSuffixReadings, BothEndsNamedBySuffix) {
  const NameCase cases[] = {
      {"butenedinitrile", "N#CC=CC#N"},     {"pentenedinitrile", "N#CC=CCC#N"},
      {"butenediamide", "NC(=O)C=CC(N)=O"}, {"butenedioyl dichloride", "ClC(=O)C=CC(Cl)=O"},
      {"butynedinitrile", "N#CC#CC#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two unlocated bonds go to the lowest places after C1: hexa-2,4-dienenitrile.
TEST(UnsaturatedChainSuffixReadings, DienesAfterTheSuffixCarbon) {
  const NameCase cases[] = {
      {"hexadienenitrile", "CC=CC=CC#N"},    {"pentadienenitrile", "C=CC=CC#N"},
      {"pentadienamide", "C=CC=CC(N)=O"},    {"hexadienoyl chloride", "CC=CC=CC(=O)Cl"},
      {"hexadienoic acid", "CC=CC=CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same on the chain of a conjunctive name, whose ring sits on the
// chain's last carbon (worked by hand; OPSIN reads none of these):
// benzenepropenenitrile is 3-phenylprop-2-enenitrile.
TEST(UnsaturatedChainSuffixReadings, ConjunctiveChains) {
  const NameCase cases[] = {
      {"benzenepropenenitrile", "N#CC=Cc1ccccc1"},
      {"benzenepropenamide", "NC(=O)C=Cc1ccccc1"},
      {"benzenepropenoyl chloride", "ClC(=O)C=Cc1ccccc1"},
      {"cyclohexanepropenenitrile", "N#CC=CC1CCCCC1"},
      {"benzenebutenenitrile", "N#CC=CCc1ccccc1"},
      {"benzenepropenoic acid", "OC(=O)C=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The rows that placed the bond after C1 already, and the rings, whose
// suffix carbon lies outside the ring, keep their readings.
TEST(UnsaturatedChainSuffixReadings, OtherSuffixesKeepTheirReading) {
  const NameCase cases[] = {
      {"propenal", "C=CC=O"},
      {"propenoic acid", "C=CC(=O)O"},
      {"butenedioic acid", "OC(=O)C=CC(=O)O"},
      {"propenethioic S-acid", "C=CC(=O)S"},
      {"methyl propenoate", "C=CC(=O)OC"},
      {"prop-2-enenitrile", "C=CC#N"},
      {"but-3-enenitrile", "C=CCC#N"},
      {"cyclohexenecarbonitrile", "N#CC1=CCCCC1"},
      {"cyclohexenecarboxamide", "NC(=O)C1=CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
