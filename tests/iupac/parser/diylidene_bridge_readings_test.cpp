// A chain or ring group with an end at each of two locants ("cyclohexa-2,5-
// diene-1,4-diylidene", "but-2-ene-1,4-diyl") after its unsaturation
// endings: the group has one attachment atom only, so such a name fails
// with a message instead of putting both ends' bonds on one atom. The
// groups of one end (-yl, -ylidene) read as before. Expected structures are
// OPSIN's.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kTwoEnds = "A group with 2 ends on one chain or ring (-diyl, -diylidene)";

// Before, both parents went onto ring carbon 4 by single bonds (TCNQ read as
// a cyclohexadiene with a quaternary carbon) and locant 1 was dropped.
// OPSIN reads the meant molecule (=C< at C1 and C4), which this reader
// does not build.
TEST(DiylideneBridgeReadings, TwoEndedGroupBeforeMultipliedParentsFails) {
  const FailCase failures[] = {
      {"2,2'-(cyclohexa-2,5-diene-1,4-diylidene)dipropanedinitrile", kTwoEnds},
      {"2,2'-(cyclohexa-2,5-diene-1,4-diylidene)bis(propanedinitrile)", kTwoEnds},
      {"2,2'-(cyclohexa-2,5-diene-1,4-diylidene)bis(malononitrile)", kTwoEnds},
      {"2,2'-(cyclohexa-2,5-diene-1,4-diylidene)dimalononitrile", kTwoEnds},
      {"2,2'-(2,5-cyclohexadiene-1,4-diylidene)bis(propanedinitrile)", kTwoEnds},
      {"dimethyl 2,2'-(cyclohexa-2,5-diene-1,4-diylidene)diacetate", kTwoEnds},
      {"2,2'-(cyclohexa-2,5-diene-1,4-diylidene)diacetonitrile", kTwoEnds},
      {"2,2'-(cyclohexa-2,5-diene-1,4-diylidene)bis(2-cyanoacetic acid)", kTwoEnds},
      {"4,4'-(cyclohexa-2,5-diene-1,4-diylidene)bis(morpholine)", kTwoEnds},
      // Without the kept e, and on a chain.
      {"2,2'-(cyclohexa-2,5-dien-1,4-diylidene)dipropanedinitrile", kTwoEnds},
      {"2,2'-(but-2-ene-1,4-diylidene)dipropanedinitrile", kTwoEnds},
      {"1,1'-(but-2-ene-1,4-diylidene)dipiperidine", kTwoEnds},
      // The -diyl forms failed before with a bare syntax error.
      {"2,2'-(cyclohexa-2,5-diene-1,4-diyl)dipropanedinitrile", kTwoEnds},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A chain -diyl of single bonds links the two parents.
  const NameCase cases[] = {
      {"1,1'-(but-2-ene-1,4-diyl)dipiperidine", "C(C=CCN1CCCCC1)N1CCCCC1"},
      {"1,1'-(prop-1-ene-1,3-diyl)dibenzene", "C(=CCC1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// As a substituent of one parent the group gave one ylidene and dropped the
// other end (OPSIN fails these as well); in CAS inverted form as above.
TEST(DiylideneBridgeReadings, TwoEndedGroupInOtherContextsFails) {
  const FailCase failures[] = {
      {"3-(cyclohexa-2,5-diene-1,4-diylidene)propanoic acid", kTwoEnds},
      {"(cyclohexa-2,5-diene-1,4-diylidene)bis(methanol)", kTwoEnds},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const std::string cas =
      XqIUPAC::UninvertCasName("Propanedinitrile, 2,2'-(2,5-cyclohexadiene-1,4-diylidene)bis-");
  ASSERT_FALSE(cas.empty());
  ExpectFailureWithText(cas.c_str(), kTwoEnds);
}

// Groups of one end after the unsaturation endings, as links of multiplied
// parents (the ylidene on one atom takes both parents) and as substituents;
// the two-ended group named before its ester word; and TCNQ named by its
// substituents. All read as before.
TEST(DiylideneBridgeReadings, OneEndedGroupsStillRead) {
  const NameCase cases[] = {
      {"2-(cyclohexa-2,5-dien-1-ylidene)propanedinitrile", "C1(C=CCC=C1)=C(C#N)C#N"},
      {"2,2'-(cyclohexa-2,5-dien-1-ylidene)dipropanedinitrile", "C1(C=CCC=C1)(C(C#N)C#N)C(C#N)C#N"},
      {"2-(4-oxocyclohexa-2,5-dien-1-ylidene)propanedinitrile", "O=C1C=CC(C=C1)=C(C#N)C#N"},
      {"2-(cyclohex-2-en-1-ylidene)propanedinitrile", "C1(C=CCCC1)=C(C#N)C#N"},
      {"2,2'-(prop-2-en-1-ylidene)diphenol", "C(C=C)(C1=C(C=CC=C1)O)C1=C(C=CC=C1)O"},
      {"4,4'-(propan-2-ylidene)diphenol", "CC(C)(C1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"4-(but-2-en-1-ylidene)cyclohexanone", "C(C=CC)=C1CCC(CC1)=O"},
      {"4-(but-3-en-2-ylidene)cyclohexanone", "CC(C=C)=C1CCC(CC1)=O"},
      {"3-(prop-2-en-1-ylidene)pentane", "C(C=C)=C(CC)CC"},
      {"(buta-1,3-dien-1-yl)benzene", "C(=CC=C)C1=CC=CC=C1"},
      {"4-(cyclohexa-2,5-dien-1-yl)phenol", "C1(C=CCC=C1)C1=CC=C(C=C1)O"},
      {"but-2-ene-1,4-diyl diacetate", "C(C)(=O)OCC=CCOC(C)=O"},
      {"1,4-bis(dicyanomethylidene)cyclohexa-2,5-diene", "C(#N)C(=C1C=CC(C=C1)=C(C#N)C#N)C#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
