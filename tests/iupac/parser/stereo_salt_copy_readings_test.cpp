// Stereo descriptors of a compound that a salt or hydrate count writes
// twice: "hemi" and "sesqui" counts and the CAS ratios "(2:1)" double the
// compound, and both molecules take the configuration the name gives.
// Expected structures are OPSIN's or, where OPSIN reads another compound
// (it gives four lactates for "hemicalcium salt") or no compound (the CAS
// ratios), written by hand from the name's meaning; their CIP labels were
// checked with RDKit.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A base or acid counted against a sulfate or water: R/S and E/Z on both.
TEST(StereoSaltCopyReadings, HemiAndSesquiCountsKeepTheConfiguration) {
  const NameCase cases[] = {
      {"(2S)-2-aminopropanoic acid hemisulfate", "C[C@H](N)C(=O)O.C[C@H](N)C(=O)O.OS(=O)(=O)O"},
      {"(S)-1-phenylethanamine hemisulfate", "C[C@H](N)c1ccccc1.C[C@H](N)c1ccccc1.OS(=O)(=O)O"},
      {"(R)-1-phenylethan-1-amine hemisulfate",
       "C[C@@H](N)c1ccccc1.C[C@@H](N)c1ccccc1.OS(=O)(=O)O"},
      {"(1R,2S)-2-phenylcyclopropan-1-amine hemisulfate",
       "N[C@@H]1C[C@H]1c1ccccc1.N[C@@H]1C[C@H]1c1ccccc1.OS(=O)(=O)O"},
      {"(2S)-2-hydroxypropanoic acid hemihydrate", "C[C@H](O)C(=O)O.C[C@H](O)C(=O)O.O"},
      {"(2S)-2-aminopropanoic acid sesquihydrate", "C[C@H](N)C(=O)O.C[C@H](N)C(=O)O.O.O.O"},
      // A configuration the parent carries of its own stays on both, as before.
      {"nicotine hemisulfate", "CN1CCC[C@H]1c1cccnc1.CN1CCC[C@H]1c1cccnc1.OS(=O)(=O)O"},
      // A descriptor contradicting it names the enantiomer, in both molecules.
      {"(R)-nicotine hemisulfate", "CN1CCC[C@@H]1c1cccnc1.CN1CCC[C@@H]1c1cccnc1.OS(=O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Descriptors without locants, relative ones, and those of a bracketed
// group find their centres in each molecule.
TEST(StereoSaltCopyReadings, UnlocatedAndRelativeDescriptorsOnBothMolecules) {
  const NameCase cases[] = {
      {"(R,R)-cyclohexane-1,2-diamine hemisulfate",
       "N[C@@H]1CCCC[C@H]1N.N[C@@H]1CCCC[C@H]1N.OS(=O)(=O)O"},
      {"(S,S)-1,2-diphenylethane-1,2-diamine hemisulfate",
       "N[C@@H](c1ccccc1)[C@@H](N)c1ccccc1.N[C@@H](c1ccccc1)[C@@H](N)c1ccccc1.OS(=O)(=O)O"},
      {"(E,E)-dibenzylideneacetone hemihydrate",
       "O=C(/C=C/c1ccccc1)/C=C/c1ccccc1.O=C(/C=C/c1ccccc1)/C=C/c1ccccc1.O"},
      {"rel-(1R,2S)-2-phenylcyclopropan-1-amine hemisulfate",
       "N[C@@H]1C[C@H]1c1ccccc1.N[C@@H]1C[C@H]1c1ccccc1.OS(=O)(=O)O"},
      {"N-[(1S)-1-phenylethyl]acetamide hemihydrate",
       "CC(=O)N[C@@H](C)c1ccccc1.CC(=O)N[C@@H](C)c1ccccc1.O"},
      {"(S)-N-(1-phenylethyl)acetamide hemihydrate",
       "CC(=O)N[C@@H](C)c1ccccc1.CC(=O)N[C@@H](C)c1ccccc1.O"},
      {"(2S)-2-aminopropanoic acid hemihydrochloride", "C[C@H](N)C(=O)O.C[C@H](N)C(=O)O.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A metal counted "hemi" against an acid: two anions, each configured.
TEST(StereoSaltCopyReadings, HemiMetalSaltsKeepTheConfiguration) {
  const NameCase cases[] = {
      {"(S)-lactic acid hemicalcium salt", "C[C@H](O)C(=O)[O-].C[C@H](O)C(=O)[O-].[Ca+2]"},
      {"(2S)-2-hydroxypropanoic acid hemicalcium salt",
       "C[C@H](O)C(=O)[O-].C[C@H](O)C(=O)[O-].[Ca+2]"},
      {"(E)-but-2-enoic acid hemicalcium salt", "C/C=C/C(=O)[O-].C/C=C/C(=O)[O-].[Ca+2]"},
      {"(2E,4E)-hexa-2,4-dienoic acid hemicalcium salt",
       "C/C=C/C=C/C(=O)[O-].C/C=C/C=C/C(=O)[O-].[Ca+2]"},
      {"(9Z)-octadec-9-enoic acid hemicalcium salt",
       "CCCCCCCC/C=C\\CCCCCCCC(=O)[O-].CCCCCCCC/C=C\\CCCCCCCC(=O)[O-].[Ca+2]"},
      {"(R)-2-hydroxy-2-phenylacetic acid hemimagnesium salt",
       "O=C([O-])[C@H](O)c1ccccc1.O=C([O-])[C@H](O)c1ccccc1.[Mg+2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// CAS index names: the ratio "(2:1)" doubles the compound before the
// descriptors at the end of the name are placed.
TEST(StereoSaltCopyReadings, CasRatiosKeepTheConfiguration) {
  const NameCase cases[] = {
      {"Propanoic acid, 2-hydroxy-, calcium salt (2:1), (2S)-",
       "C[C@H](O)C(=O)[O-].C[C@H](O)C(=O)[O-].[Ca+2]"},
      {"Propanoic acid, 2-hydroxy-, calcium salt (2:1), (S)-",
       "C[C@H](O)C(=O)[O-].C[C@H](O)C(=O)[O-].[Ca+2]"},
      {"Propanoic acid, 2-hydroxy-, zinc salt (2:1), (2S)-",
       "C[C@H](O)C(=O)[O-].C[C@H](O)C(=O)[O-].[Zn+2]"},
      {"Butanoic acid, 2-methyl-, calcium salt (2:1), (2S)-",
       "CC[C@H](C)C(=O)[O-].CC[C@H](C)C(=O)[O-].[Ca+2]"},
      {"2-Butenoic acid, calcium salt (2:1), (2E)-", "C/C=C/C(=O)[O-].C/C=C/C(=O)[O-].[Ca+2]"},
      {"2,4-Hexadienoic acid, calcium salt (2:1), (2E,4E)-",
       "C/C=C/C=C/C(=O)[O-].C/C=C/C=C/C(=O)[O-].[Ca+2]"},
      {"9-Octadecenoic acid, zinc salt (2:1), (Z)-",
       "CCCCCCCC/C=C\\CCCCCCCC(=O)[O-].CCCCCCCC/C=C\\CCCCCCCC(=O)[O-].[Zn+2]"},
      {"2-Propenoic acid, 3-phenyl-, calcium salt (2:1), (2E)-",
       "O=C([O-])/C=C/c1ccccc1.O=C([O-])/C=C/c1ccccc1.[Ca+2]"},
      {"Cyclopropanamine, 2-phenyl-, sulfate (2:1), (1R,2S)-",
       "N[C@@H]1C[C@H]1c1ccccc1.N[C@@H]1C[C@H]1c1ccccc1.OS(=O)(=O)O"},
      {"Benzenemethanamine, alpha-methyl-, sulfate (2:1), (alphaS)-",
       "C[C@H](N)c1ccccc1.C[C@H](N)c1ccccc1.OS(=O)(=O)O"},
      {"(2S)-2-hydroxypropanoic acid calcium salt (2:1)",
       "C[C@H](O)C(=O)[O-].C[C@H](O)C(=O)[O-].[Ca+2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A descriptor that names no centre, or more than one, fails in the
// doubled compound as it does alone: the copy adds no place for it.
TEST(StereoSaltCopyReadings, DescriptorsWithoutOnePlaceStillFail) {
  const FailCase failures[] = {
      {"(E)-hexa-2,4-dienoic acid hemicalcium salt", "could name more than one double bond"},
      {"(S)-butane-2,3-diol hemihydrate", "could name more than one stereocentre"},
      {"(R)-propan-2-ol hemihydrate", "names no stereocentre or double bond"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
