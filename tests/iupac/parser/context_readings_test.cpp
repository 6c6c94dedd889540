// Names whose words read right alone but gave another molecule, or dropped
// part of the name, in the contexts chemists write them in: ring enones
// without locants, substituted acetaldoximes, run-together alkyl groups,
// stereo descriptors without locants, dihydro trivial names and hyphens
// inside a compound substituent. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A ring ketone with an unlocated double bond: the ketone takes C1 and the
// double bond the lowest place after it, cyclohex-2-en-1-one; written
// locants and the chain ketones keep their reading.
TEST(ContextReadings, RingEnonesWithoutLocants) {
  const NameCase cases[] = {
      {"cyclohexenone", "O=C1CCCC=C1"},
      {"cyclopentenone", "O=C1CCC=C1"},
      {"cycloheptenone", "O=C1CCCCC=C1"},
      {"cyclooctenone", "O=C1CCCCCC=C1"},
      {"3-methylcyclohexenone", "CC1=CC(=O)CCC1"},
      {"2-methylcyclohexenone", "CC1=CCCCC1=O"},
      {"4,4-dimethylcyclohexenone", "CC1(C)CCC(=O)C=C1"},
      {"3,5,5-trimethylcyclohexenone", "CC1=CC(=O)CC(C)(C)C1"},
      {"cyclohexadienone", "O=C1CC=CC=C1"},
      {"cyclohexenethione", "S=C1CCCC=C1"},
      {"cyclohexenone oxime", "ON=C1CCCC=C1"},
      {"cyclohex-3-en-1-one", "O=C1CCC=CC1"},
      {"2-cyclohexenone", "O=C1CCCC=C1"},
      {"butenone", "CC(=O)C=C"},
      {"pentenone", "CC(=O)C=CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
