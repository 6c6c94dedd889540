// The groups an acid's class words put on its acyl carbon, in the contexts
// where they were read as something else or not read: a halide word after
// the word "acid" of an acid with a basic nitrogen ("nicotinic acid
// chloride" is nicotinoyl chloride, not nicotinic acid beside hydrogen
// chloride); the N locants of carbamic halides ("Carbamic chloride,
// N,N-dimethyl-"); the groups of a CAS hydrazide word numbered 1 and 2
// ("4-Pyridinecarboxylic acid, 2-(1-methylethyl)hydrazide").
// Expected structures are OPSIN's unless a comment says they were worked by
// hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(AcidWordAcylReadings, HalideWordAfterAcidWithBasicNitrogen) {
  const NameCase cases[] = {
      {"nicotinic acid chloride", "ClC(=O)c1cccnc1"},
      {"isonicotinic acid chloride", "ClC(=O)c1ccncc1"},
      {"picolinic acid chloride", "ClC(=O)c1ccccn1"},
      {"nicotinic acid bromide", "BrC(=O)c1cccnc1"},
      {"pyridine-3-carboxylic acid chloride", "ClC(=O)c1cccnc1"},
      {"3-pyridinecarboxylic acid chloride", "ClC(=O)c1cccnc1"},
      {"quinoline-2-carboxylic acid chloride", "ClC(=O)c1ccc2ccccc2n1"},
      {"4-aminobenzoic acid chloride", "Nc1ccc(cc1)C(Cl)=O"},
      {"4-(dimethylamino)benzoic acid chloride", "CN(C)c1ccc(cc1)C(Cl)=O"},
      {"piperidine-4-carboxylic acid chloride", "ClC(=O)C1CCNCC1"},
      {"1-methylpiperidine-4-carboxylic acid chloride", "CN1CCC(CC1)C(Cl)=O"},
      // One halide word for both groups, or one per group.
      {"pyridine-2,6-dicarboxylic acid chloride", "ClC(=O)c1cccc(n1)C(Cl)=O"},
      {"pyridine-2,6-dicarboxylic acid dichloride", "ClC(=O)c1cccc(n1)C(Cl)=O"},
      // The salt of the acid chloride keeps its hydrogen chloride.
      {"nicotinic acid chloride hydrochloride", "Cl.ClC(=O)c1cccnc1"},
      // As before: the hydrochlorides are salts, and an acid without a
      // basic nitrogen gives its acid halide.
      {"nicotinic acid hydrochloride", "Cl.OC(=O)c1cccnc1"},
      {"pyridine-3-carboxylic acid hydrochloride", "Cl.OC(=O)c1cccnc1"},
      {"4-aminobenzoic acid hydrochloride", "Cl.Nc1ccc(cc1)C(O)=O"},
      {"glycine hydrochloride", "Cl.NCC(O)=O"},
      {"benzoic acid chloride", "ClC(=O)c1ccccc1"},
      {"benzene-1,4-dicarboxylic acid chloride", "ClC(=O)c1ccc(cc1)C(Cl)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AcidWordAcylReadings, NitrogenLocantOnCarbamicHalide) {
  const NameCase cases[] = {
      {"N,N-dimethylcarbamic chloride", "CN(C)C(Cl)=O"},
      {"N-methylcarbamic chloride", "CNC(Cl)=O"},
      {"N-phenylcarbamic chloride", "ClC(=O)Nc1ccccc1"},
      {"dimethylcarbamic chloride", "CN(C)C(Cl)=O"},
      {"N-methylcarbamic acid", "CNC(O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase inverted[] = {
      {"Carbamic chloride, N,N-dimethyl-", "CN(C)C(Cl)=O"},
      {"Carbamic chloride, N-methyl-N-phenyl-", "CN(C(Cl)=O)c1ccccc1"},
      {"Carbamic fluoride, N,N-dimethyl-", "CN(C)C(F)=O"},
      {"Carbamic chloride, dimethyl-", "CN(C)C(Cl)=O"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

TEST(AcidWordAcylReadings, CasHydrazideGroupsNumberedOneAndTwo) {
  const NameCase inverted[] = {
      // Iproniazid.
      {"4-Pyridinecarboxylic acid, 2-(1-methylethyl)hydrazide", "CC(C)NNC(=O)c1ccncc1"},
      {"4-Pyridinecarboxylic acid, 2-[(4-methoxyphenyl)methylene]hydrazide",
       "COc1ccc(cc1)C=NNC(=O)c1ccncc1"},
      {"Benzoic acid, 2-hydroxy-, 2-[(4-nitrophenyl)methylene]hydrazide",
       "Oc1ccccc1C(=O)NN=Cc1ccc(cc1)N(=O)=O"},
      {"Benzoic acid, 2-phenylhydrazide", "O=C(NNc1ccccc1)c1ccccc1"},
      // The nitrogen on the acyl carbon is 1.
      {"Acetic acid, 1-methylhydrazide", "CN(N)C(C)=O"},
      {"Acetic acid, 2,2-dimethylhydrazide", "CN(C)NC(C)=O"},
      // By hand: 1 and 2 name both nitrogens.
      {"Acetic acid, 1,2-dimethylhydrazide", "CNN(C)C(C)=O"},
      // As before: the unsubstituted hydrazide word.
      {"4-Pyridinecarboxylic acid, hydrazide", "NNC(=O)c1ccncc1"},
      {"Benzoic acid, 4-amino-, hydrazide", "Nc1ccc(cc1)C(=O)NN"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

}  // namespace
