// Boranes of more than one boron atom: "diborane" is B2H6, whose borons are
// held together by two bridging hydrogens, not the chain H2B-BH2 that the
// borane stem with a multiplier builds. Such names fail with a message;
// chains whose hydrogens the name replaces all stand. Expected structures
// by hand (OPSIN reads none of these names).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(BoraneChainReadings, BridgedBoranesFail) {
  const char* message = "A borane of more than one boron atom (diborane, B2H6)";
  const FailCase failures[] = {
      {"diborane", message},
      {"triborane", message},
      {"tetraborane", message},
      {"pentaborane", message},
      {"decaborane", message},
      {"methyldiborane", message},
      {"1,2-dimethyldiborane", message},
      {"diboranyl", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(BoraneChainReadings, FullySubstitutedChainsAndBoraneStand) {
  const NameCase cases[] = {
      {"tetrahydroxydiborane", "OB(O)B(O)O"},
      {"diborane-1,1,2,2-tetrol", "OB(O)B(O)O"},
      {"tetrachlorodiborane", "ClB(Cl)B(Cl)Cl"},
      {"borane", "B"},
      {"disilane", "[SiH3][SiH3]"},
      {"diphosphane", "PP"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
