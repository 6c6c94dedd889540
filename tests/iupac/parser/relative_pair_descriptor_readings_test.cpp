// The bracketed descriptor pairs "[R-(R*,R*)]-", "[S-(R*,R*)]-",
// "[R-(R*,S*)]-" and "[S-(R*,S*)]-": the letter before the bracket is the
// real configuration of the first centre and the starred pair relates the
// second to it. A pair of one letter gives both centres of the molecule
// that letter, as "(R,R)-" does; a pair of two letters, which needs the
// order of the centres, fails as "(R,S)-" does, and so does a pair before
// a molecule without just two centres. None is dropped while the name
// reads. Expected structures are OPSIN's for the located forms
// ("(2R,3R)-2,3-dibromobutane").
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RelativePairDescriptorReadings, LikePairsSetBothCentres) {
  const NameCase cases[] = {
      {"[R-(R*,R*)]-2,3-dibromobutane", "Br[C@H](C)[C@@H](C)Br"},
      {"[S-(R*,R*)]-2,3-dibromobutane", "Br[C@@H](C)[C@H](C)Br"},
      {"[S-(R*,R*)]-butane-2,3-diol", "C[C@@H]([C@H](C)O)O"},
      {"[R-(R*,R*)]-1,2-diphenylethane-1,2-diol", "C1(=CC=CC=C1)[C@H]([C@H](O)C1=CC=CC=C1)O"},
      {"[R-(R*,R*)]-2,3-dihydroxybutanedioic acid", "O[C@@H](C(=O)O)[C@H](C(=O)O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casCases[] = {
      {"2,3-Butanediol, [R-(R*,R*)]-", "C[C@H]([C@@H](C)O)O"},
      {"Butanedioic acid, 2,3-dihydroxy-, [R-(R*,R*)]-", "O[C@@H](C(=O)O)[C@H](C(=O)O)O"},
      {"Butanedioic acid, 2,3-dihydroxy-, [S-(R*,R*)]-", "O[C@H](C(=O)O)[C@@H](C(=O)O)O"},
  };
  ExpectCasStructures(std::begin(casCases), std::end(casCases));
}

TEST(RelativePairDescriptorReadings, PairsThatNameNoTwoCentresFail) {
  const FailCase cases[] = {
      // Two letters: which centre takes which is not given.
      {"[R-(R*,S*)]-3-bromobutan-2-ol", "the stereocentre each one names is not defined"},
      {"[S-(R*,S*)]-2,3-dibromobutane", "the stereocentre each one names is not defined"},
      // One centre, or none, for the two descriptors.
      {"[R-(R*,R*)]-butan-2-ol", "the stereocentre each one names is not defined"},
      {"[R-(R*,R*)]-butane", "the stereocentre each one names is not defined"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
