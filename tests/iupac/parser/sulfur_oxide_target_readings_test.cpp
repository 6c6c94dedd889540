// Oxide words on compounds with a sulfur beside a nitrogen or carbon that
// takes no oxide: the N of phenothiazine lies between two aryl rings and
// makes no N-oxide, a ring carbon no double oxide, so the sulfur takes them;
// a locant that puts two oxides on one nitrogen names no compound. Expected
// structures are OPSIN's unless a comment says they were worked out by
// hand; names that do not say which molecule they mean must fail with a
// message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A 10-substituted phenothiazine's oxide is its sulfoxide: the ring
// nitrogen between the two benzene rings takes no N-oxide.
TEST(SulfurOxideTargetReadings, PhenothiazineNitrogenLeavesTheOxideToSulfur) {
  const NameCase cases[] = {
      {"10-methylphenothiazine oxide", "CN1c2ccccc2S(=O)c2ccccc21"},
      {"10-Methylphenothiazine Oxide", "CN1c2ccccc2S(=O)c2ccccc21"},
      {"10-ethylphenothiazine oxide", "CCN1c2ccccc2S(=O)c2ccccc21"},
      {"10-acetylphenothiazine oxide", "CC(=O)N1c2ccccc2S(=O)c2ccccc21"},
      {"10-phenylphenothiazine oxide", "O=S1c2ccccc2N(c2ccccc2)c2ccccc21"},
      {"2-chloro-10-methylphenothiazine oxide", "CN1c2ccccc2S(=O)c2ccc(Cl)cc21"},
      {"10-methylphenothiazine 5-oxide", "CN1c2ccccc2S(=O)c2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Without a nitrogen, an oxide word whose first atom is a ring carbon with
// no C=C to bridge goes to the compound's one sulfide sulfur.
TEST(SulfurOxideTargetReadings, RingCarbonLeavesTheOxideToSulfur) {
  const NameCase cases[] = {
      {"dibenzothiophene dioxide", "O=S1(=O)c2ccccc2-c2ccccc21"},
      {"dibenzothiophene oxide", "O=S1c2ccccc2-c2ccccc21"},
      {"phenoxathiin dioxide", "O=S1(=O)c2ccccc2Oc2ccccc21"},
      {"phenoxathiin oxide", "O=S1c2ccccc2Oc2ccccc21"},
      {"thioxanthene dioxide", "O=S1(=O)c2ccccc2Cc2ccccc21"},
      {"thioxanthone dioxide", "O=C1c2ccccc2S(=O)(=O)c2ccccc21"},
      {"thioanisole oxide", "CS(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Nitrogens that take an N-oxide keep it where no sulfur is named, and the
// epoxides of a lone C=C stay (by hand).
TEST(SulfurOxideTargetReadings, AmineOxidesAndEpoxidesStay) {
  const NameCase cases[] = {
      {"N,N-dimethylaniline oxide", "C[N+](C)([O-])c1ccccc1"},
      {"4-methylthiomorpholine oxide", "C[N+]1([O-])CCSCC1"},
      {"styrene oxide", "C1OC1c1ccccc1"},
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two oxides on one nitrogen by its locant, or an oxide word on a compound
// with two sulfurs, name no one compound.
TEST(SulfurOxideTargetReadings, TwoOxidesOnOneNitrogenOrTwoSulfursFail) {
  const char* twice = "A nitrogen takes one oxide";
  const char* which = "Which sulfur takes the oxide word is not named";
  const FailCase failures[] = {
      {"thiourea 1,1-dioxide", twice},   {"urea 1,1-dioxide", twice},
      {"morpholine 4,4-dioxide", twice}, {"thiomorpholine 4,4-dioxide", twice},
      {"pyridine 1,1-dioxide", twice},   {"thianthrene dioxide", which},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
