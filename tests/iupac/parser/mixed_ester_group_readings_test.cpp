// Esters of an acid named by several group words before "ester", as CAS
// index names write mixed esters ("Carbonic acid, ethyl methyl ester"): each
// group word keeps its own located prefixes and stereo descriptors, the last
// one before "ester" too. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(MixedEsterGroups, EachGroupWordKeepsItsPrefixes) {
  const NameCase cases[] = {
      {"Carbonic acid, 2-hydroxypropyl (1R,2S,5R)-5-methyl-2-(1-methylethyl)cyclohexyl ester",
       "C(OCC(C)O)(O[C@H]1[C@@H](CC[C@H](C1)C)C(C)C)=O"},
      {"Carbonic acid, methyl 5-methyl-2-(1-methylethyl)cyclohexyl ester",
       "COC(=O)OC1CC(C)CCC1C(C)C"},
      {"Carbonic acid, 5-methyl-2-(1-methylethyl)cyclohexyl methyl ester",
       "COC(=O)OC1CC(C)CCC1C(C)C"},
      {"Carbonic acid, methyl 2-chloro-4-methylphenyl ester", "COC(=O)Oc1ccc(C)cc1Cl"},
      {"Carbonic acid, (1R)-1-phenylethyl methyl ester", "C(O[C@H](C)C1=CC=CC=C1)(OC)=O"},
      {"Carbonic acid, methyl (1R)-1-phenylethyl ester", "C(O[C@H](C)C1=CC=CC=C1)(OC)=O"},
      {"Carbonic acid, ethyl methyl ester", "CCOC(=O)OC"},
      {"Carbonic acid, methyl 2-methylcyclohexyl ester", "COC(=O)OC1CCCCC1C"},
      {"Phosphoric acid, dimethyl 2-chloro-4-methylphenyl ester", "COP(=O)(OC)Oc1ccc(C)cc1Cl"},
      {"Phosphoric acid, methyl ethyl 2-chloro-4-methylphenyl ester", "CCOP(=O)(OC)Oc1ccc(C)cc1Cl"},
      {"Phosphoric acid, dimethyl 5-methyl-2-propylcyclohexyl ester", "COP(=O)(OC)OC1CC(C)CCC1CCC"},
      {"Butanedioic acid, methyl 5-methyl-2-propylcyclohexyl ester",
       "COC(=O)CCC(=O)OC1CC(C)CCC1CCC"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));

  const NameCase uninverted[] = {
      {"carbonic acid methyl 2-chloro-4-nitrophenyl ester", "COC(=O)Oc1ccc(cc1Cl)N(=O)=O"},
      {"carbonic acid 2-chloroethyl 2-chloro-4-nitrophenyl ester",
       "ClCCOC(=O)Oc1ccc(cc1Cl)N(=O)=O"},
      {"carbonic acid methyl 2-chloro-phenyl ester", "COC(=O)Oc1ccccc1Cl"},
      {"acetic acid 5-methyl-2-propylcyclohexyl ester", "CC(=O)OC1CC(C)CCC1CCC"},
  };
  ExpectStructures(std::begin(uninverted), std::end(uninverted));
}

}  // namespace
