// One-word parents (trivial names of one word) before a functional class
// word: the ester word takes the hydroxy of the parent's one carboxylic acid
// group, an oxime-type word the oxygen of its one aldehyde or ketone group.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(OneWordParents, ClassWordsAfterTheParent) {
  const NameCase cases[] = {
      {"glycine ethyl ester", "NCC(=O)OCC"},
      {"glycine methyl ester hydrochloride", "NCC(=O)OC.Cl"},
      {"glycine tert-butyl ester", "NCC(=O)OC(C)(C)C"},
      {"glycine benzyl ester", "NCC(=O)OCc1ccccc1"},
      {"sarcosine methyl ester", "CNCC(=O)OC"},
      {"N-acetylglycine ethyl ester", "CCOC(=O)CNC(C)=O"},
      {"vanillin oxime", "COc1cc(C=NO)ccc1O"},
      {"vanillin hydrazone", "COc1cc(C=NN)ccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
