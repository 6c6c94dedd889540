// Principal suffixes of the chain rule and of the suffix rule after a parent:
// amido, charged and radical amines, alkoxy after -an, chalcogen ketones,
// ethoxalyl, alkanols linked by oxy, functional-class aldehydes, both-ends
// suffixes after -an, the carbonitrilium cation, amido-type substituents on
// rings, and the charge of the amine words. Expected
// structures are OPSIN's, or written by hand where OPSIN reads no structure
// (marked).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqiupac/xqnametostructure.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(SuffixRows, AmidoAndChargedAmineSuffixesOnChains) {
  const NameCase cases[] = {
      {"4-butanamidobenzoic acid", "C(CCC)(=O)NC1=CC=C(C(=O)O)C=C1"},
      {"2-propanamidoacetic acid", "C(CC)(=O)NCC(=O)O"},
      {"ethanaminium", "C(C)[NH3+]"},
      {"propan-2-aminium", "CC(C)[NH3+]"},
      {"N,N,N-trimethylethanaminium", "C[N+](CC)(C)C"},
      {"cyclohexanaminium", "C1(CCCCC1)[NH3+]"},
      {"ethanaminide", "C(C)[NH-]"},
      {"ethanaminyl", "C(C)[NH]"},  // by hand: OPSIN reads no bare substituent
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(SuffixRows, AlkoxyAfterSaturatedEnding) {
  const NameCase cases[] = {
      {"butanoxybenzene", "C(CCC)OC1=CC=CC=C1"},
      {"propanoxybenzene", "C(CC)OC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A locant before the ending names no place of the oxygen.
  const char* names[] = {"butan-2-oxybenzene"};
  ExpectFailures(std::begin(names), std::end(names));
}

TEST(SuffixRows, ChalcogenKetones) {
  const NameCase cases[] = {
      {"cyclohexanthione", "C1(CCCCC1)=S"},
      {"cyclohexanethione", "C1(CCCCC1)=S"},
      {"cyclohexanselone", "C1(CCCCC1)=[Se]"},
      {"propanthione", "CC(C)=S"},
      {"butan-2-thione", "CC(CC)=S"},
      // by hand: the connecting a of a ring before the chalcogen ketone
      {"cyclohexathione", "C1(CCCCC1)=S"},
      {"cyclohexaselenone", "C1(CCCCC1)=[Se]"},
      {"cyclohexatellurone", "C1(CCCCC1)=[Te]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The connecting a without a multiplier takes no other suffix, and none
  // on a chain.
  const char* names[] = {"cyclohexaone", "propathione", "cyclohexa-1-thione"};
  ExpectFailures(std::begin(names), std::end(names));
}

TEST(SuffixRows, OxalylEstersAndLinkedAlkanols) {
  const NameCase cases[] = {
      {"ethoxalyl chloride", "C(=O)(C(=O)OCC)Cl"},
      {"N-ethoxalylglycine", "C(=O)(C(=O)OCC)NCC(=O)O"},
      {"N,N'-diethoxalylethylenediamine", "C(=O)(C(=O)OCC)NCCNC(=O)C(=O)OCC"},
      {"2,2'-oxydiethanol", "O(CCO)CCO"},
      {"oxydiethanol", "O(CCO)CCO"},
      {"3,3'-oxydipropanol", "O(CCCO)CCCO"},
      {"oxydimethanol", "O(CO)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Attachment and hydroxy group on one carbon is no alkanol link; a lone
  // multiplied alkanol has nothing to join.
  const char* names[] = {"1,1'-oxydiethanol", "diethanol"};
  ExpectFailures(std::begin(names), std::end(names));
}

TEST(SuffixRows, FunctionalClassAldehydesOnChains) {
  const NameCase cases[] = {
      {"ethaldehyde", "CC=O"},
      {"propaldehyde", "CCC=O"},
      {"butaldehyde", "CCCC=O"},
      {"butaldehyde oxime", "CCCC=NO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"cyclohexaldehyde"};
  ExpectFailures(std::begin(names), std::end(names));
}

TEST(SuffixRows, BothEndsAfterSaturatedEnding) {
  const NameCase cases[] = {
      {"butandioic acid", "C(CCC(=O)O)(=O)O"},
      {"ethandioyl dichloride", "C(C(=O)Cl)(=O)Cl"},
      {"butandioyl dichloride", "C(CCC(=O)Cl)(=O)Cl"},
      {"ethandithioyl dichloride", "C(C(=S)Cl)(=S)Cl"},
      {"ethandiimidoyl dichloride", "C(C(=N)Cl)(=N)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"methandioic acid", "cyclohexandioic acid"};
  ExpectFailures(std::begin(names), std::end(names));
}

TEST(SuffixRows, CationSuffixesOnRings) {
  const NameCase cases[] = {
      {"benzenecarbonitrilium", "C1(=CC=CC=C1)C#[NH+]"},
      {"pyridine-3-carbonitrilium", "N1=CC(=CC=C1)C#[NH+]"},
      {"benzenecarboxamidium", "C1(=CC=CC=C1)C(=O)[NH3+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(SuffixRows, AmidoTypeSubstituentsOnRings) {
  const NameCase cases[] = {
      {"4-(benzenecarboxamido)benzoic acid", "C1(=CC=CC=C1)C(=O)NC1=CC=C(C(=O)O)C=C1"},
      {"4-(benzenecarbohydrazido)benzoic acid", "C1(=CC=CC=C1)C(=O)NNC1=CC=C(C(=O)O)C=C1"},
      {"4-(benzenecarbohydroximamido)benzoic acid", "C1(=CC=CC=C1)C(NC1=CC=C(C(=O)O)C=C1)=NO"},
      // through the amide nitrogen, not the hydrazone's
      {"4-(benzenecarbohydrazonamido)benzoic acid", "NN=C(Nc1ccc(C(=O)O)cc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(SuffixRows, AmineWordsKeepTheirCharge) {
  const NameCase cases[] = {
      {"methylaminium", "C[NH3+]"},
      {"trimethylaminium", "C[NH+](C)C"},
      {"dimethylaminide", "C[N-]C"},
      {"methylamine", "CN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
