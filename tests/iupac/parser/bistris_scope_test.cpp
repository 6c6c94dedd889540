// bis- and tris- written with a hyphen take the whole compound prefix after
// them, as the brackets would. Structures from OPSIN.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(BisTrisScope, HyphenedMultiplierTakesTheWholePrefix) {
  const NameCase cases[] = {
      {"Tris-Hydroxymethyl-Methyl-Ammonium", "OC[N+](C)(CO)CO"},
      {"1,4-bis-hydroxymethyl-benzene", "OCC1=CC=C(C=C1)CO"},
      {"1,2-bis-chloromethyl-benzene", "ClCC1=C(C=CC=C1)CCl"},
      {"bis-trimethylsilyl ether", "C[Si](C)(C)O[Si](C)(C)C"},
      {"bis-phenyl-methanol", "C1(=CC=CC=C1)C(O)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
