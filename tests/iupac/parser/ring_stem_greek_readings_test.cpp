// Greek-letter locants on the side chain of a ring acid stem: alpha is the
// carbon next to the acyl carbon, beta the next one, as on the chain acids
// and on cinnamyl. Expected structures are OPSIN's; names whose letter
// names no chain carbon fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingStemGreekReadings, LettersNameTheSideChainCarbons) {
  const NameCase cases[] = {
      {"alpha-methylcinnamic acid", "CC(=Cc1ccccc1)C(=O)O"},
      {"\xCE\xB1-methylcinnamic acid", "CC(=Cc1ccccc1)C(=O)O"},
      {"alpha-bromocinnamic acid", "O=C(O)C(Br)=Cc1ccccc1"},
      {"beta-methylcinnamic acid", "CC(=CC(=O)O)c1ccccc1"},
      {"alpha,beta-dibromocinnamic acid", "O=C(O)C(Br)=C(Br)c1ccccc1"},
      {"(E)-alpha-methylcinnamic acid", "C/C(=C\\c1ccccc1)C(=O)O"},
      {"(Z)-alpha-methylcinnamic acid", "C/C(=C/c1ccccc1)C(=O)O"},
      {"alpha-methylmandelic acid", "CC(O)(C(=O)O)c1ccccc1"},
      {"alpha-methyltropic acid", "CC(CO)(C(=O)O)c1ccccc1"},
      {"alpha-methylhydrocinnamic acid", "CC(Cc1ccccc1)C(=O)O"},
      {"beta-hydroxyhydrocinnamic acid", "O=C(O)CC(O)c1ccccc1"},
      {"alpha,beta-dibromohydrocinnamic acid", "O=C(O)C(Br)C(Br)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The letters hold for the stem's other endings: esters, salts, the acid
// chloride, amide, nitrile and aldehyde.
TEST(RingStemGreekReadings, LettersOnTheStemsDerivatives) {
  const NameCase cases[] = {
      {"methyl alpha-methylcinnamate", "COC(=O)C(C)=Cc1ccccc1"},
      {"ethyl alpha-cyanocinnamate", "CCOC(=O)C(C#N)=Cc1ccccc1"},
      {"sodium alpha-methylcinnamate", "CC(=Cc1ccccc1)C(=O)[O-].[Na+]"},
      {"alpha-methylcinnamoyl chloride", "CC(=Cc1ccccc1)C(=O)Cl"},
      {"alpha-methylcinnamamide", "CC(=Cc1ccccc1)C(N)=O"},
      {"alpha-methylcinnamonitrile", "CC(C#N)=Cc1ccccc1"},
      {"alpha-amylcinnamaldehyde", "CCCCCC(C=O)=Cc1ccccc1"},
      // Unchanged: ring positions and cinnamyl's own letters.
      {"2-chlorocinnamic acid", "O=C(O)C=Cc1ccccc1Cl"},
      {"4-methoxycinnamic acid", "COc1ccc(C=CC(=O)O)cc1"},
      {"alpha-methylcinnamyl alcohol", "CC(CO)=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingStemGreekReadings, LettersBeyondTheChainFail) {
  const char* message = "A Greek-letter locant names no carbon of the acid's chain";
  const FailCase failures[] = {
      {"gamma-methylcinnamic acid", message},
      {"alpha-chlorobenzoic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
