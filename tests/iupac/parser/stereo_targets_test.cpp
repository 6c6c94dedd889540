// Descriptors that name their atom or bond, or make the name fail: in front
// of a trivial name, on an acid stem whose default double bond is a ring
// bond, in front of the alkyl word of an ester, and on no stereocentre.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

// Structures as OPSIN reads these names.
const NameCase kPlaced[] = {
    // A descriptor list in front of a dictionary name.
    {"(R)-ketoprofen", "OC(=O)[C@H](C)C1=CC(C(=O)C2=CC=CC=C2)=CC=C1"},
    {"(S)-propylene glycol", "C([C@H](C)O)O"},
    {"(R)-propylene glycol", "C([C@@H](C)O)O"},
    // An acid stem whose default double bond lies in the benzene ring.
    {"(Z)-cinnamic acid", "C(\\C=C/C1=CC=CC=C1)(=O)O"},
    {"(E)-cinnamic acid", "C(\\C=C\\C1=CC=CC=C1)(=O)O"},
    {"(Z)-methyl cinnamate", "C(\\C=C/C1=CC=CC=C1)(=O)OC"},
    // A located descriptor in front of an alkyl word that names a CH2 of
    // it belongs to the acid; one that names a stereocentre stays.
    {"(2S)-butyl 2-aminopropanoate", "N[C@H](C(=O)OCCCC)C"},
    {"(2S)-2-methylbutyl acetate", "C(C)(=O)OC[C@H](CC)C"},
    {"(1R)-1-phenylethyl acetate", "C(C)(=O)O[C@H](C)C1=CC=CC=C1"},
    {"(2S)-butan-2-yl acetate", "C(C)(=O)O[C@@H](C)CC"},
    {"(2S)-2-aminobutyrophenone", "N[C@H](C(=O)C1=CC=CC=C1)CC"},
    {"(2S)-2-aminopropiophenone", "N[C@H](C(=O)C1=CC=CC=C1)C"},
};

TEST(StereoTargets, DescriptorsReachTheAtomOrBondTheyName) {
  ExpectStructures(std::begin(kPlaced), std::end(kPlaced));
}

// A descriptor that names no stereocentre or settable double bond, or
// with a locant on a trivial name, fails the name instead of vanishing.
TEST(StereoTargets, UnplaceableDescriptorsFailWithAMessage) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"(2R)-propan-1-ol",
       "The stereo descriptor R names no stereocentre or double bond it can set!\n"},
      {"(2R,3R)-2-methylbutane-2,3-diol",
       "The stereo descriptor R names no stereocentre or double bond it can set!\n"},
      // The locant names the amide's carbonyl carbon.
      {"N-((1S)-1-amino-3,3-dimethyl-1-oxobutan-2-yl)acetamide",
       "The stereo descriptor S names no stereocentre or double bond it can set!\n"},
      {"(2E)-propene",
       "The stereo descriptor E names no stereocentre or double bond it can set!\n"},
      {"(2R)-ketoprofen", nullptr},
  };
  for (const Case& c : cases) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    ASSERT_FALSE(messages.lines.empty()) << c.name;
    if (c.message) {
      EXPECT_EQ(messages.lines.front(), c.message) << c.name;
    }
  }
}

}  // namespace
