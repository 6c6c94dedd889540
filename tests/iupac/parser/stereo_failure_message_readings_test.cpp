// R/S and E/Z without a locant once the molecule is whole: copies of one
// group or acid joined into one molecule each take the letter, a centre that
// a located descriptor names is no candidate, and a descriptor that still
// could name several centres or bonds, or names none, fails with a message
// that says so (never a bare caret at the end of the name); so does a
// prefix that its parent has no place for. Anions counted by bis in square
// brackets read as in round ones. Expected structures are OPSIN's; stereo
// compared as canonical isomeric SMILES.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// One letter before an acid whose anhydride joins two copies of it, or
// before a multiplied group joined by its class word or ester: every copy's
// centre carries the letter.
TEST(StereoFailureMessageReadings, JoinedCopiesShareTheLetter) {
  const NameCase cases[] = {
      {"(S)-2-methylbutanoic anhydride", "C[C@H](C(=O)OC([C@H](CC)C)=O)CC"},
      {"(R)-2-methylbutanoic anhydride", "C[C@@H](C(=O)OC([C@@H](CC)C)=O)CC"},
      {"(S)-2-hydroxypropanoic anhydride", "O[C@H](C(=O)OC([C@H](C)O)=O)C"},
      {"bis[(S)-butan-2-yl] ether", "C[C@@H](CC)O[C@@H](C)CC"},
      {"bis[(S)-2-methylbutyl] ether", "C[C@H](COC[C@H](CC)C)CC"},
      {"bis[(R)-2-methylbutyl] sulfide", "C[C@@H](CSC[C@@H](CC)C)CC"},
      {"bis[(R)-butan-2-yl] succinate", "C(CCC(=O)O[C@H](C)CC)(=O)O[C@H](C)CC"},
      {"di[(S)-butan-2-yl] phthalate", "C(C=1C(C(=O)O[C@@H](C)CC)=CC=CC1)(=O)O[C@@H](C)CC"},
      {"bis[(S)-2-methylbutyl] phthalate", "C(C=1C(C(=O)OC[C@H](CC)C)=CC=CC1)(=O)OC[C@H](CC)C"},
      // Already read before: the located forms.
      {"bis[(2S)-butan-2-yl] ether", "C[C@@H](CC)O[C@@H](C)CC"},
      {"(S)-2-methylbutyl (S)-2-methylbutanoate", "C[C@H](C(=O)OC[C@H](CC)C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The acid's descriptor of an "acid ... ester" name, once the group word's
// own centre is named, takes the one centre left; so does an unlocated
// descriptor beside a located one.
TEST(StereoFailureMessageReadings, NamedCentresAreNoCandidates) {
  const NameCase cases[] = {
      {"(S)-2-hydroxypropanoic acid (S)-1-phenylethyl ester",
       "C1(=CC=CC=C1)[C@H](C)OC([C@H](C)O)=O"},
      {"(S)-2-methylbutanoic acid (R)-1-phenylethyl ester",
       "C1(=CC=CC=C1)[C@@H](C)OC([C@H](CC)C)=O"},
      {"(S)-2-methylbutanoic acid (S)-2-methylbutyl ester", "C[C@H](COC([C@H](CC)C)=O)CC"},
      {"(2R)-2-chloro-(S)-3-methylpentane", "Cl[C@H](C)[C@H](CC)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Read before too; the stereo checked here.
  const NameCase casCases[] = {
      {"Propanoic acid, 2-hydroxy-, (1S)-1-phenylethyl ester, (2S)-",
       "C1(=CC=CC=C1)[C@H](C)OC([C@H](C)O)=O"},
      {"Butanoic acid, 2-methyl-, (2S)-2-methylbutyl ester, (2S)-", "C[C@H](COC([C@H](CC)C)=O)CC"},
  };
  ExpectCasStructures(std::begin(casCases), std::end(casCases));
}

// A descriptor without a locant that could name several centres or bonds
// of its molecule, or that names none, fails and says why (by hand:
// 2-chloro-3-methylpentane and 2,3-dichlorobutane have two centres, the
// dipropenylbenzene and the ether two stereo double bonds, propan-2-ol and
// ethanol no centre).
TEST(StereoFailureMessageReadings, UnplacedDescriptorsSayWhy) {
  const FailCase cases[] = {
      {"(S)-2-chloro-3-methylpentane",
       "The stereo descriptor S without a locant could name more than one stereocentre"},
      {"(S)-2,3-dichlorobutane",
       "The stereo descriptor S without a locant could name more than one stereocentre"},
      {"(E)-1,4-di(prop-1-enyl)benzene",
       "The stereo descriptor E without a locant could name more than one double bond"},
      {"(E)-bis(prop-1-en-1-yl) ether",
       "The stereo descriptor E without a locant could name more than one double bond"},
      {"(S)-propan-2-ol", "The stereo descriptor S names no stereocentre"},
      {"(S)-ethanol", "The stereo descriptor S names no stereocentre"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A prefix whose locant names no position of its parent, or an unlocated
// one that finds none, fails and says why (by hand: propanoic acid has no
// carbon 4, butane no carbon 5, methane no nitrogen, and oxalic acid no
// hydrogen on carbon).
TEST(StereoFailureMessageReadings, PrefixWithoutPlaceSaysWhy) {
  const FailCase cases[] = {
      {"4-chloropropanoic acid", "Locant 4 of a prefix names no position of its parent"},
      {"5-bromobutane", "Locant 5 of a prefix names no position of its parent"},
      {"N-methylmethane", "Locant N of a prefix names no position of its parent"},
      {"bromooxalic acid", "A prefix without a locant finds no position of its parent"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A counted anion or cation name in square brackets, as in round ones; the
// bracketed name keeps its own stereo.
TEST(StereoFailureMessageReadings, SquareBracketedCountedIons) {
  const NameCase cases[] = {
      {"calcium bis[(S)-2-hydroxypropanoate]", "O[C@H](C(=O)[O-])C.O[C@H](C(=O)[O-])C.[Ca+2]"},
      {"calcium bis[2-hydroxypropanoate]", "OC(C(=O)[O-])C.OC(C(=O)[O-])C.[Ca+2]"},
      {"calcium bis[(R)-2-hydroxy-2-phenylacetate]",
       "O[C@@H](C(=O)[O-])C1=CC=CC=C1.O[C@@H](C(=O)[O-])C1=CC=CC=C1.[Ca+2]"},
      {"calcium bis[(E)-but-2-enoate]", "C(\\C=C\\C)(=O)[O-].C(\\C=C\\C)(=O)[O-].[Ca+2]"},
      {"magnesium bis[2-ethylhexanoate]", "C(C)C(C(=O)[O-])CCCC.C(C)C(C(=O)[O-])CCCC.[Mg+2]"},
      {"calcium bis[hydrogen carbonate]", "C(O)([O-])=O.C(O)([O-])=O.[Ca+2]"},
      {"bis[tetramethylammonium] sulfate", "S(=O)(=O)([O-])[O-].C[N+](C)(C)C.C[N+](C)(C)C"},
      // Already read before: round brackets, and a bracketed group.
      {"calcium bis((S)-2-hydroxypropanoate)", "O[C@H](C(=O)[O-])C.O[C@H](C(=O)[O-])C.[Ca+2]"},
      {"bis[2-(dimethylamino)ethyl] ether", "CN(CCOCCN(C)C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
