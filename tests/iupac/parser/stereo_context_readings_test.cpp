// R/S without a locant in front of a group or an anion that the name
// multiplies: every copy carries the configuration, in salts whose count
// comes from the charges, in multiplied substituent groups and in their
// esters; the descriptors in front of the group word of "acid ... ester"
// names; and lists in front of each word of an ester. Expected structures
// are OPSIN's.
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

// A located list right before the bracketed group word of an "acid ...
// ester" name numbers the group inside the bracket.
TEST(StereoContextReadings, BracketedEsterGroupDescriptors) {
  const NameCase cases[] = {
      {"acetic acid (1R)-(1-phenylethyl) ester", "C1(=CC=CC=C1)[C@@H](C)OC(C)=O"},
      {"carbamic acid (2S)-(2-methylbutyl) ester", "C[C@H](COC(N)=O)CC"},
      {"benzoic acid (1R,2S)-(2-methylcyclohexyl) ester", "C[C@@H]1[C@@H](CCCC1)OC(C1=CC=CC=C1)=O"},
      {"acetic acid (3Z)-(hex-3-en-1-yl) ester", "C(C\\C=C/CC)OC(C)=O"},
      {"carbamic acid (3R,3aS,6aR)-(hexahydrofuro[2,3-b]furan-3-yl) ester",
       "O1C[C@@H]([C@H]2[C@@H]1OCC2)OC(N)=O"},
      {"{(1S,2R)-3-[(4-Amino-benzenesulfonyl)-isobutyl-amino]-1-benzyl-2-hydroxy-propyl}-"
       "carbamic acid (3R,3aS,6aR)-(hexahydro-furo[2,3-b]furan-3-yl) ester",
       "O1C[C@@H]([C@H]2[C@@H]1OCC2)OC(N[C@H]([C@@H](CN(CC(C)C)S(=O)(=O)C2=CC=C(C=C2)N)O)"
       "CC2=CC=CC=C2)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // By hand: C2 of isobutyl holds two methyls, and 1-phenylethyl has no C3.
  const FailCase failures[] = {
      {"acetic acid (2R)-(2-methylpropyl) ester", "The stereo descriptor R names no stereocentre"},
      {"acetic acid (3S)-(1-phenylethyl) ester", "The stereo descriptor S names no stereocentre"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Lists without locants before the alcohol's group and before the anion of
// an ester each configure the centre of the word after them.
TEST(StereoContextReadings, EachListConfiguresItsOwnWord) {
  const NameCase cases[] = {
      {"(S)-1-phenylethyl (R)-lactate", "C([C@H](O)C)(=O)O[C@@H](C)C1=CC=CC=C1"},
      {"(R)-1-phenylethyl (S)-lactate", "C([C@@H](O)C)(=O)O[C@H](C)C1=CC=CC=C1"},
      {"(R)-sec-butyl (S)-2-chloropropanoate", "Cl[C@H](C(=O)O[C@H](C)CC)C"},
      {"(S)-2-methylbutyl (R)-2-methylbutanoate", "C[C@@H](C(=O)OC[C@H](CC)C)CC"},
      {"(R)-tetrahydrofuran-3-yl (S)-lactate", "C([C@@H](O)C)(=O)O[C@H]1COCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // By hand: ethyl has no centre for its R, a list of two finds one centre in
  // its word, and a lone list before both words may name either centre.
  const FailCase failures[] = {
      {"(R)-ethyl (S)-lactate", "The stereo descriptor R names no stereocentre"},
      {"(S,S)-1-phenylethyl (R)-lactate", "Stereo descriptors without locants"},
      {"(S)-1-phenylethyl 2-hydroxypropanoate", "could name more than one stereocentre"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An E or Z without a locant before each word of an ester sets a double
// bond of its own word; a list before the acid's word alone is the acid's.
TEST(StereoContextReadings, EachEZListSetsABondOfItsOwnWord) {
  const NameCase cases[] = {
      {"(E)-but-2-enyl (Z)-but-2-enoate", "C(\\C=C/C)(=O)OC\\C=C\\C"},
      {"(Z)-hex-3-enyl (E)-2-methylbut-2-enoate", "C/C(/C(=O)OCC\\C=C/CC)=C\\C"},
      {"(Z)-cinnamyl (E)-cinnamate", "C(\\C=C\\C1=CC=CC=C1)(=O)OC\\C=C/C1=CC=CC=C1"},
      {"(E)-3,7-dimethylocta-2,6-dien-1-yl (Z)-2-methylbut-2-enoate",
       "C/C(/C(=O)OC\\C=C(\\CCC=C(C)C)/C)=C/C"},
      {"(E)-but-2-enyl (2E,4Z)-hexa-2,4-dienoate", "C(\\C=C\\C=C/C)(=O)OC\\C=C\\C"},
      {"(E)-but-2-enyl (R)-2-hydroxypropanoate", "O[C@@H](C(=O)OC\\C=C\\C)C"},
      {"but-2-enyl (Z)-but-2-enoate", "C(\\C=C/C)(=O)OCC=CC"},
      {"cinnamyl (E)-cinnamate", "C(\\C=C\\C1=CC=CC=C1)(=O)OCC=CC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // By hand: butyl and benzoate have no double bond for the letter, and a
  // lone list before both words may name either bond.
  const FailCase failures[] = {
      {"(E)-butyl (Z)-but-2-enoate", "The stereo descriptor E names no stereocentre"},
      {"(E)-but-2-enyl (E)-benzoate", "The stereo descriptor E names no stereocentre"},
      {"(E)-cinnamyl cinnamate", "could name more than one double bond"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A list before the acid's word alone configures a centre of that word,
// never the alcohol's.
TEST(StereoContextReadings, ListBeforeTheAcidWordIsTheAcids) {
  const NameCase cases[] = {
      {"1-phenylethyl (R)-lactate", "C([C@H](O)C)(=O)OC(C)C1=CC=CC=C1"},
      {"1-phenylethyl (R)-mandelate", "C([C@H](O)C1=CC=CC=C1)(=O)OC(C)C1=CC=CC=C1"},
      {"sec-butyl (R)-2-chloropropanoate", "Cl[C@@H](C(=O)OC(C)CC)C"},
      {"2-methylbutyl (S)-2-methylbutanoate", "C[C@H](C(=O)OCC(CC)C)CC"},
      // A bracketed group's own list inside the word (dexmethylphenidate).
      {"methyl (R)-phenyl[(R)-piperidin-2-yl]acetate", "C1(=CC=CC=C1)[C@@H](C(=O)OC)[C@@H]1NCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // By hand: butanoate has no centre; the alcohol's carbon is not its.
  const FailCase failures[] = {
      {"1-phenylethyl (R)-butanoate", "The stereo descriptor R names no stereocentre"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
