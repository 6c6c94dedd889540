// R/S without a locant in front of a group or an anion that the name
// multiplies: every copy carries the configuration, in salts whose count
// comes from the charges, in multiplied substituent groups and in their
// esters; and the descriptors in front of the group word of "acid ...
// ester" names. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An anion copied to balance the cation keeps its R or S.
TEST(StereoContextReadings, SaltCopiesKeepTheirCentre) {
  const NameCase cases[] = {
      {"calcium (S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Ca+2].O[C@H](C(=O)[O-])C"},
      {"calcium (S)-lactate", "C([C@@H](O)C)(=O)[O-].[Ca+2].C([C@@H](O)C)(=O)[O-]"},
      {"magnesium (S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Mg+2].O[C@H](C(=O)[O-])C"},
      {"aluminium (S)-2-hydroxypropanoate",
       "O[C@H](C(=O)[O-])C.[Al+3].O[C@H](C(=O)[O-])C.O[C@H](C(=O)[O-])C"},
      {"calcium (R)-2-hydroxy-2-phenylacetate",
       "O[C@@H](C(=O)[O-])c1ccccc1.[Ca+2].O[C@@H](C(=O)[O-])c1ccccc1"},
      {"calcium (S)-2-aminopropanoate", "N[C@H](C(=O)[O-])C.[Ca+2].N[C@H](C(=O)[O-])C"},
      // Already read before: a located centre, E/Z and a single anion.
      {"calcium (2S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Ca+2].O[C@H](C(=O)[O-])C"},
      {"calcium (2E,4E)-hexa-2,4-dienoate",
       "C(\\C=C\\C=C\\C)(=O)[O-].[Ca+2].C(\\C=C\\C=C\\C)(=O)[O-]"},
      {"sodium (S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A multiplied bracketed group gives each copy the R or S of its
// attachment atom.
TEST(StereoContextReadings, MultipliedGroupsKeepTheirCentre) {
  const NameCase cases[] = {
      {"bis[(R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
      {"bis((R)-1-phenylethyl)amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
      {"di[(R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
      {"bis[(S)-1-phenylethyl]amine", "c1ccccc1[C@H](C)N[C@@H](C)c1ccccc1"},
      {"tris[(R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N([C@H](C)c1ccccc1)[C@H](C)c1ccccc1"},
      {"bis[(R)-1-phenylethyl] ether", "c1ccccc1[C@@H](C)O[C@H](C)c1ccccc1"},
      {"N,N'-bis[(R)-1-phenylethyl]ethane-1,2-diamine", "c1ccccc1[C@@H](C)NCCN[C@H](C)c1ccccc1"},
      {"1,2-bis[(S)-1-hydroxyethyl]benzene", "O[C@@H](C)c1c(cccc1)[C@H](C)O"},
      {"bis[(S)-1-phenylethyl] succinate", "C(CCC(=O)O[C@@H](C)c1ccccc1)(=O)O[C@@H](C)c1ccccc1"},
      {"bis[(R)-1-phenylethyl] carbonate", "C(O[C@H](C)c1ccccc1)(O[C@H](C)c1ccccc1)=O"},
      // Already read before: the located form.
      {"bis[(1R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The descriptors in front of the group word of an "acid ... ester" name,
// also in CAS inverted form, configure that group.
TEST(StereoContextReadings, EsterGroupWordDescriptors) {
  const NameCase cases[] = {
      {"acetic acid (S)-1-phenylethyl ester", "c1ccccc1[C@H](C)OC(C)=O"},
      {"acetic acid (1S)-1-phenylethyl ester", "c1ccccc1[C@H](C)OC(C)=O"},
      {"benzoic acid (R)-1-phenylethyl ester", "c1ccccc1[C@@H](C)OC(c1ccccc1)=O"},
      {"acetic acid (2S)-butan-2-yl ester", "C[C@@H](CC)OC(C)=O"},
      {"acetic acid (S)-butan-2-yl ester", "C[C@@H](CC)OC(C)=O"},
      {"butanoic acid (S)-2-methylbutyl ester", "C[C@H](COC(CCC)=O)CC"},
      {"acetic acid (E)-but-2-enyl ester", "C(\\C=C\\C)OC(C)=O"},
      {"acetic acid (3Z)-hex-3-en-1-yl ester", "C(C\\C=C/CC)OC(C)=O"},
      // Already read before: the acid's own descriptor and bracketed groups.
      {"(S)-lactic acid ethyl ester", "CCOC([C@@H](O)C)=O"},
      {"succinic acid bis[(S)-1-phenylethyl] ester",
       "c1ccccc1[C@H](C)OC(CCC(=O)O[C@@H](C)c1ccccc1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casCases[] = {
      {"Acetic acid, (1S)-1-phenylethyl ester", "CC(=O)O[C@@H](C)c1ccccc1"},
      {"Acetic acid, (3Z)-3-hexen-1-yl ester", "CC(=O)OCC\\C=C/CC"},
      {"Butanoic acid, (2S)-2-methylbutyl ester", "CCCC(=O)OC[C@H](CC)C"},
  };
  ExpectCasStructures(std::begin(casCases), std::end(casCases));
}

// A descriptor in front of the ester groups that names none of their atoms
// fails rather than vanish (by hand: neither methyl has a stereocentre or a
// double bond).
TEST(StereoContextReadings, EsterGroupDescriptorsNamingNothing) {
  const FailCase cases[] = {
      {"butanedioic acid (2R)-dimethyl ester", "The stereo descriptor R names no stereocentre"},
      {"but-2-enedioic acid (2Z)-dimethyl ester", "The stereo descriptor Z names no"},
      // CAS headings with the descriptor before the comma, as the program
      // puts them back in order.
      {"2-Butenedioic acid (2Z)- dimethyl ester", "The stereo descriptor Z names no"},
      {"9-Octadecenoic acid (9Z)- methyl ester", "The stereo descriptor Z names no"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
