// Stereo words beside the descriptor lists: rac- and rel- make a list
// relative, before it or right after it, so a lone R or S there fixes no
// configuration (the racemate). The words that give no configuration of
// each centre in a form the lists read (meso-, endo-, exo-, RS and SR,
// R/S, a sign written +/-) fail with a message that names the word, never
// giving one enantiomer or dropping the centres in silence. Expected
// structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(StereoWordReadings, RelativeWordAfterListDropsLoneCentre) {
  const NameCase cases[] = {
      // By hand: the racemate, no configuration (as rac-(S)-butan-2-ol).
      {"(S)-rac-butan-2-ol", "CCC(C)O"},
      {"(R)-rel-butan-2-ol", "CCC(C)O"},
      {"rac-(S)-butan-2-ol", "CCC(C)O"},
      // Without the word the descriptor holds.
      {"(S)-butan-2-ol", "CC[C@H](C)O"},
      {"(R)-butan-2-ol", "CC[C@@H](C)O"},
      // The sign alone names no configuration.
      {"(\u00b1)-butan-2-ol", "CCC(C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(StereoWordReadings, UnreadWordsFail) {
  const char* racemic = "The stereo descriptors RS and SR are not read";
  const char* meso = "The word meso- is not read";
  const char* endo = "The words endo- and exo- are not read";
  const char* sign = "The sign (+/-) is not read";
  const FailCase failures[] = {
      {"(RS)-butan-2-ol", racemic},
      {"(RS)-2-butanol", racemic},
      {"(2RS)-butan-2-ol", racemic},
      {"(2RS,3SR)-2,3-dibromobutane", racemic},
      {"(2R,3RS)-2,3-dibromobutane", racemic},
      {"(1RS,2SR)-cyclohexane-1,2-diol", racemic},
      {"(SR)-1-phenylethanol", racemic},
      {"(R/S)-butan-2-ol", "The stereo descriptors R/S and S/R are not read"},
      {"meso-2,3-butanediol", meso},
      {"meso-butane-2,3-diol", meso},
      {"meso-tartaric acid", meso},
      {"meso-2,3-dibromobutane", meso},
      {"endo-norborneol", endo},
      {"exo-norborneol", endo},
      {"exo-2-norbornanol", endo},
      {"endo-bicyclo[2.2.1]heptan-2-ol", endo},
      {"(+/-)-2-butanol", sign},
      {"(+-)-butan-2-ol", sign},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
