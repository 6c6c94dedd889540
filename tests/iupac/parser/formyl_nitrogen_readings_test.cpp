// Unlocated groups bonded through carbon before formamide, thioformamide
// and formanilide go to the nitrogen, as the alkyl groups do: on the formyl
// carbon they would name another acid's amide ("cyclohexylformamide" is no
// cyclohexanecarboxamide). Expected structures are OPSIN's unless a comment
// says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(FormylNitrogenReadings, CarbonGroupsGoToTheNitrogen) {
  const NameCase cases[] = {
      {"cyclohexylformamide", "O=CNC1CCCCC1"},
      {"phenylformamide", "O=CNc1ccccc1"},
      {"benzylformamide", "O=CNCc1ccccc1"},
      {"vinylformamide", "C=CNC=O"},
      {"(4-chlorophenyl)formamide", "O=CNc1ccc(Cl)cc1"},
      {"hydroxyethylformamide", "OCCNC=O"},
      {"diphenylformamide", "O=CN(c1ccccc1)c1ccccc1"},
      {"cyclohexylthioformamide", "S=CNC1CCCCC1"},
      {"phenylthioformamide", "S=CNc1ccccc1"},
      // by hand: OPSIN puts these on the formyl carbon (acetanilide ...).
      {"methylformanilide", "CN(C=O)c1ccccc1"},
      {"ethylformanilide", "CCN(C=O)c1ccccc1"},
      {"benzylformanilide", "O=CN(Cc1ccccc1)c1ccccc1"},
      // As before.
      {"methylformamide", "CNC=O"},
      {"dimethylformamide", "CN(C)C=O"},
      {"diethylformamide", "CCN(CC)C=O"},
      {"N-cyclohexylformamide", "O=CNC1CCCCC1"},
      {"N-methylformanilide", "CN(C=O)c1ccccc1"},
      {"formylpiperidine", "O=CN1CCCCC1"},
      // by hand: cyano and chloro on the formyl carbon, as before.
      {"cyanoformamide", "N#CC(N)=O"},
      {"chloroformamide", "NC(Cl)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// More groups than the nitrogen takes: one would go on the formyl carbon.
TEST(FormylNitrogenReadings, MoreGroupsThanTheNitrogenTakesFail) {
  const FailCase failures[] = {
      {"triphenylformamide", "More unlocated carbon groups before formamide"},
      {"trimethylformamide", "More unlocated alkyl groups before formamide"},
      {"dimethylformanilide", "More unlocated alkyl groups before formamide"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
