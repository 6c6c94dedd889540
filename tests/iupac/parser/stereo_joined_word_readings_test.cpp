// Descriptors in front of a word that no parent of the usual kind resolves:
// an alkylene group joined to the acids of the words after it ("(S)-
// propylene diacetate"), an anion word after a cation ("disodium (2R,3R)-
// tartrate", "triethylammonium (S)-lactate"), the group word of an ester named after its acid
// ("acetic acid (R)-sec-butyl ester"). Each names the atom it gives or the name fails; none
// vanishes, and none written for one compound of a salt is copied onto the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

// Structures as OPSIN reads these names, or by hand where it reads none
// (the tartrates: L-tartaric acid is (2R,3R), its dianion with two cations).
const NameCase kPlaced[] = {
    // propane-1,2-diyl esters named by "propylene": the centre is C2.
    {"(S)-propylene diacetate", "C(C)(=O)OC[C@H](C)OC(C)=O"},
    {"(R)-propylene diacetate", "C(C)(=O)OC[C@@H](C)OC(C)=O"},
    {"(2S)-propylene diacetate", "C(C)(=O)OC[C@H](C)OC(C)=O"},
    {"(S)-propylene dibenzoate", "C(C1=CC=CC=C1)(=O)OC[C@H](C)OC(C1=CC=CC=C1)=O"},
    {"(S)-propylene bis(chloroformate)", "ClC(=O)OC[C@H](C)OC(=O)Cl"},
    // The ring a propylene group closes on one oxoanion.
    {"(R)-propylene carbonate", "C1(OC[C@@H](C)O1)=O"},
    {"(S)-propylene carbonate", "C1(OC[C@H](C)O1)=O"},
    {"(S)-propylene sulfite", "S1(=O)OC[C@H](C)O1"},
    {"(R)-propylene sulfate", "S1(=O)(=O)OC[C@@H](C)O1"},
    // An anion word after the cation's word.
    {"disodium (2R,3R)-tartrate", "C([C@H](O)[C@@H](O)C(=O)[O-])(=O)[O-].[Na+].[Na+]"},
    {"potassium sodium (2R,3R)-tartrate", "C([C@H](O)[C@@H](O)C(=O)[O-])(=O)[O-].[Na+].[K+]"},
    {"calcium (2R,3R)-tartrate", "C([C@H](O)[C@@H](O)C(=O)[O-])(=O)[O-].[Ca+2]"},
    // The one group word of an ester named after its acid, built without
    // numbering: its centre is the molecule's one centre.
    {"acetic acid (R)-sec-butyl ester", "[C@@H](C)(CC)OC(C)=O"},
    {"benzoic acid (S)-sec-butyl ester", "[C@H](C)(CC)OC(C1=CC=CC=C1)=O"},
    // The cation's descriptor stays on the cation: the lactate has none.
    {"(S)-1-phenylethanaminium lactate", "C(C(O)C)(=O)[O-].C1(=CC=CC=C1)[C@H](C)[NH3+]"},
    {"(S)-1-phenylethylammonium lactate", "C(C(O)C)(=O)[O-].C1(=CC=CC=C1)[C@H](C)[NH3+]"},
    // The anion word after an organic cation takes its own list, and the
    // cation's stays on the cation.
    {"(R)-1-phenylethan-1-aminium (S)-2-hydroxy-2-phenylacetate",
     "O[C@H](C(=O)[O-])C1=CC=CC=C1.C1(=CC=CC=C1)[C@@H](C)[NH3+]"},
    {"1-phenylethan-1-aminium (S)-2-hydroxy-2-phenylacetate",
     "O[C@H](C(=O)[O-])C1=CC=CC=C1.C1(=CC=CC=C1)C(C)[NH3+]"},
    {"(S)-1-phenylethylammonium (R)-mandelate",
     "C([C@H](O)C1=CC=CC=C1)(=O)[O-].C1(=CC=CC=C1)[C@H](C)[NH3+]"},
    {"(R)-1-phenylethylammonium (R)-mandelate",
     "C([C@H](O)C1=CC=CC=C1)(=O)[O-].C1(=CC=CC=C1)[C@@H](C)[NH3+]"},
    {"dicyclohexylammonium (S)-2-aminobutanoate", "N[C@H](C(=O)[O-])CC.C1(CCCCC1)[NH2+]C1CCCCC1"},
    {"triethylammonium (S)-lactate", "C([C@@H](O)C)(=O)[O-].C(C)[NH+](CC)CC"},
    {"tetramethylammonium (E)-3-phenylprop-2-enoate", "C[N+](C)(C)C.c1ccc(cc1)/C=C/C(=O)[O-]"},
    // By hand: two cations to the dianion of L-tartaric acid.
    {"bis(tetramethylammonium) (2R,3R)-tartrate",
     "C([C@H](O)[C@@H](O)C(=O)[O-])(=O)[O-].C[N+](C)(C)C.C[N+](C)(C)C"},
    // After a neutral base the anion is its acid.
    {"(S)-1-phenylethylamine (R)-mandelate", "C([C@H](O)C1=CC=CC=C1)(=O)O.C1(=CC=CC=C1)[C@H](C)N"},
};

TEST(StereoJoinedWords, DescriptorsReachTheAtomsTheyName) {
  ExpectStructures(std::begin(kPlaced), std::end(kPlaced));
}

// Ethylene's two CH2 groups hold no configuration, and propylene's C1 none;
// a descriptor that no parent took fails the name rather than vanish.
TEST(StereoJoinedWords, DescriptorsWithoutACentreFail) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"(S)-ethylene diacetate",
       "The stereo descriptor S names no stereocentre or double bond it can set!\n"},
      {"(E)-ethylene diacetate",
       "The stereo descriptor E names no stereocentre or double bond it can set!\n"},
      {"(1S)-propylene diacetate",
       "The stereo descriptor S names no stereocentre or double bond it can set!\n"},
      {"(R)-ethylene carbonate",
       "The stereo descriptor R names no stereocentre or double bond it can set!\n"},
      // The anion after a cation has no centre of its own.
      {"triethylammonium (S)-acetate",
       "The stereo descriptor S names no stereocentre or double bond it can set!\n"},
      {"(S)-1-phenylethylammonium (R)-acetate",
       "The stereo descriptor R names no stereocentre or double bond it can set!\n"},
      // No parent takes the word: the cis of a square-planar complex.
      {"cis-diamminedichloroplatinum(II)",
       "cis or trans names no double bond whose configuration can be set!\n"},
  };
  for (const Case& c : cases) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    EXPECT_NE(std::find(messages.lines.begin(), messages.lines.end(), c.message),
              messages.lines.end())
        << c.name;
  }
}

}  // namespace
