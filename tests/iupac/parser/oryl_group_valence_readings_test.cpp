// Phosphoryl and its kin (thio-, seleno-, tellurophosphoryl, arsoryl) are
// groups of three bonds, P(=O)<. Named with fewer groups on them before a
// parent they would keep hydrogens on the central atom ("phosphorylcholine"
// read as the phosphinoyl ether), which no chemist means: such names fail
// with a message. With every bond named, or before a halide word, they read
// as before. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(OrylGroupValenceReadings, FewerGroupsThanBondsFail) {
  const char* message = "A phosphoryl-type group has three bonds";
  const FailCase failures[] = {
      {"phosphorylcholine", message},       {"glycerylphosphorylcholine", message},
      {"thiophosphorylcholine", message},   {"phosphorylethane", message},
      {"phosphorylbenzene", message},       {"2-phosphorylethanol", message},
      {"methylphosphorylbenzene", message}, {"diphosphorylbenzene", message},
      {"arsorylbenzene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(OrylGroupValenceReadings, EveryBondNamedReads) {
  const NameCase cases[] = {
      {"dimethylphosphorylbenzene", "CP(=O)(C)C1=CC=CC=C1"},
      {"diethoxyphosphorylbenzene", "C(C)OP(=O)(OCC)C1=CC=CC=C1"},
      {"diphenylphosphorylmethane", "C1(=CC=CC=C1)P(=O)(C1=CC=CC=C1)C"},
      {"bis(dimethylamino)phosphorylbenzene", "CN(P(=O)(N(C)C)C1=CC=CC=C1)C"},
      // The halide words fill the bonds left.
      {"phosphoryl chloride", "P(=O)(Cl)(Cl)Cl"},
      {"phenylphosphoryl dichloride", "C1(=CC=CC=C1)P(=O)(Cl)Cl"},
      // Phosphinoyl is H2P(=O)- by itself.
      {"phosphinoylbenzene", "[PH2](=O)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
