// E and Z without locants on double bonds that a group makes with what it
// joins, and lists of one letter: a bracketed group's letter names the one
// stereo double bond of its attachment atom ("N,N'-bis[(E)-benzylidene]
// ethane-1,2-diamine", each copy its own); several letters, all alike, as
// many as the double bonds that can take them, set each of those bonds
// ("(E,E)-2,6-dibenzylidenecyclohexanone"), also past the carbonyl that a
// ring ketone offers as its default double bond. Lists of mixed letters,
// or of more or fewer letters than bonds, still fail. Expected structures
// are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(JoinedBondLettersReadings, BracketedGroupNamesItsAttachmentBond) {
  const NameCase cases[] = {
      {"N,N'-bis[(E)-benzylidene]ethane-1,2-diamine", "C(/C1=CC=CC=C1)=N\\CC/N=C/C1=CC=CC=C1"},
      {"N,N'-bis[(E)-(2-hydroxyphenyl)methylidene]ethane-1,2-diamine",
       "OC1=C(C=CC=C1)\\C=N\\CC/N=C/C1=C(C=CC=C1)O"},
      {"2,6-bis[(E)-benzylidene]cyclohexan-1-one",
       "C(/C1=CC=CC=C1)=C/1\\C(/C(/CCC1)=C/C1=CC=CC=C1)=O"},
      {"2,5-bis[(E)-benzylidene]cyclopentanone",
       "C(/C1=CC=CC=C1)=C/1\\C(/C(/CC1)=C/C1=CC=CC=C1)=O"},
      // Read before too: one group, E and Z.
      {"2-[(Z)-benzylidene]cyclohexan-1-one", "C(/C1=CC=CC=C1)=C\\1/C(CCCC1)=O"},
      {"N-[(E)-benzylidene]aniline", "C(/C1=CC=CC=C1)=N\\C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(JoinedBondLettersReadings, AlikeLettersSetAsManyBonds) {
  const NameCase cases[] = {
      {"(E,E)-2,6-dibenzylidenecyclohexanone", "C(/C1=CC=CC=C1)=C/1\\C(/C(/CCC1)=C/C1=CC=CC=C1)=O"},
      {"(E,E)-N,N'-dibenzylideneethane-1,2-diamine", "C(/C1=CC=CC=C1)=N\\CC/N=C/C1=CC=CC=C1"},
      {"(Z,Z)-N,N'-dibenzylideneethane-1,2-diamine", "C(/C1=CC=CC=C1)=N/CC\\N=C/C1=CC=CC=C1"},
      {"(E,E)-1,4-bis(2-phenylethenyl)benzene",
       "C1(=CC=CC=C1)/C=C/C1=CC=C(C=C1)\\C=C\\C1=CC=CC=C1"},
      // Read before too: one letter on the ring ketone's one group.
      {"(E)-2-benzylidenecyclohexanone", "C(/C1=CC=CC=C1)=C/1\\C(CCCC1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(JoinedBondLettersReadings, LettersWithoutOneBondEachFail) {
  const FailCase cases[] = {
      {"(E,Z)-N,N'-dibenzylideneethane-1,2-diamine", "could name more than one double bond"},
      {"(E,E,E)-1,4-distyrylbenzene", "could name more than one double bond"},
      {"(E)-1,4-distyrylbenzene", "could name more than one double bond"},
      {"(E)-2,6-dibenzylidenecyclohexanone", "could name more than one double bond"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
