// A phosphate or sulfate word after a cationic alcohol (choline, thiamine)
// names the ester of its hydroxy group, not a salt with copies of the cation
// that no word gives; other anions name the cation's salt. Expected
// structures are OPSIN's unless a comment says they were worked out by hand;
// names that do not say which molecule they mean must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "choline phosphate" is phosphocholine, with its acid groups as the
// dictionary's phosphocholine holds them (the cation); with "mono" alike.
// The salt would need three cholines that no word gives.
TEST(CationicAlcoholEsterReadings, PhosphateWordAfterCationicAlcoholIsTheEster) {
  const NameCase cases[] = {
      {"choline phosphate", "C[N+](C)(C)CCOP(=O)(O)O"},
      {"CHOLINE PHOSPHATE", "C[N+](C)(C)CCOP(=O)(O)O"},
      {"Choline Phosphate", "C[N+](C)(C)CCOP(=O)(O)O"},
      {"choline monophosphate", "C[N+](C)(C)CCOP(=O)(O)O"},
      {"phosphocholine", "C[N+](C)(C)CCOP(=O)(O)O"},  // by hand: the dictionary's row
      {"choline sulfate", "C[N+](C)(C)CCOS(=O)(=O)O"},
      {"choline monosulfate", "C[N+](C)(C)CCOS(=O)(=O)O"},  // by hand, as choline sulfate
      // By hand: thiamine monophosphate, the ester of its hydroxyethyl group.
      {"thiamine monophosphate", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1"},
      {"thiamine phosphate", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1"},
      // A halide ion or water named with the ester stays beside it.
      {"choline phosphate chloride", "C[N+](C)(C)CCOP(=O)(O)O.[Cl-]"},
      // By hand, as the names above.
      {"thiamine monophosphate chloride", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[Cl-]"},
      {"thiamine monophosphate dihydrate", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.O.O"},
      {"choline phosphate monohydrate", "C[N+](C)(C)CCOP(=O)(O)O.O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Counted di- and triphosphate words name the esters of the condensed acids
// (thiamine diphosphate, the coenzyme), which these words do not build; the
// salt with several phosphate ions is not meant either.
TEST(CationicAlcoholEsterReadings, CountedPhosphateWordsAfterCationicAlcoholFail) {
  const char* message = "Counted phosphate or sulfate words after a cationic alcohol";
  const FailCase failures[] = {
      {"thiamine diphosphate", message},          {"Thiamine diphosphate", message},
      {"thiamine triphosphate", message},         {"choline diphosphate", message},
      {"thiamine diphosphate chloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Other anions after the cation name its salt, as before (by hand; the
// nitrate ion as the reader writes it).
TEST(CationicAlcoholEsterReadings, OtherAnionsAfterCationicAlcoholStaySalts) {
  const NameCase cases[] = {
      {"choline chloride", "OCC[N+](C)(C)C.[Cl-]"},
      {"choline salicylate", "OCC[N+](C)(C)C.Oc1ccccc1C(=O)[O-]"},
      {"choline nitrate", "OCC[N+](C)(C)C.[O-]N(=O)=O"},
      {"choline bicarbonate", "OCC[N+](C)(C)C.OC([O-])=O"},
      {"thiamine chloride", "Cc1ncc(C[n+]2csc(CCO)c2C)c(N)n1.[Cl-]"},
      {"thiamine mononitrate", "Cc1ncc(C[n+]2csc(CCO)c2C)c(N)n1.[O-]N(=O)=O"},
      {"thiamine nitrate", "Cc1ncc(C[n+]2csc(CCO)c2C)c(N)n1.[O-]N(=O)=O"},
      {"acetylcholine chloride", "CC(=O)OCC[N+](C)(C)C.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
