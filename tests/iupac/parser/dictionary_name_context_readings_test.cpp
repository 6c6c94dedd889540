// Trivial names of the dictionary in the contexts a chemist writes them: a
// racemate's mark or a rotation sign before a compound the dictionary
// configures, hydrates after the salt words of a base, CAS salt ratios
// followed by the water of a hydrate, and the group and anion words formed
// from a trivial name, which are not read and say so. Expected structures
// are worked by hand from the name's meaning (the compounds' structures as
// the references give them) unless a comment says they are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// rac- and (±)- before a trivial name whose compound has one stereocentre
// name the racemate: no configuration, as rac-(R)-butan-2-ol has none. The
// descriptors and signs that name one enantiomer keep or set it.
TEST(DictionaryNameContextReadings, RacemateOfOneCentre) {
  const NameCase cases[] = {
      {"(±)-nicotine", "CN1CCCC1c1cccnc1"},
      {"rac-nicotine", "CN1CCCC1c1cccnc1"},
      {"rac-(S)-nicotine", "CN1CCCC1c1cccnc1"},
      {"(S)-rac-nicotine", "CN1CCCC1c1cccnc1"},
      {"(±)-nicotine hydrochloride", "CN1CCCC1c1cccnc1.Cl"},
      {"(±)-amphetamine", "CC(N)Cc1ccccc1"},
      {"(±)-epinephrine", "CNCC(O)c1ccc(O)c(O)c1"},
      {"rac-norepinephrine", "NCC(O)c1ccc(O)c(O)c1"},
      // One enantiomer (OPSIN for the (S) and (R) names).
      {"nicotine", "CN1CCC[C@H]1c1cccnc1"},
      {"(S)-nicotine", "CN1CCC[C@H]1c1cccnc1"},
      {"(R)-nicotine", "CN1CCC[C@@H]1c1cccnc1"},
      {"(-)-nicotine", "CN1CCC[C@H]1c1cccnc1"},
      {"rel-nicotine", "CN1CCC[C@H]1c1cccnc1"},
      // With several centres the configuration stays as the relative one,
      // as a rac- list of several descriptors keeps it.
      {"(±)-ephedrine", "CN[C@@H](C)[C@H](O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A rotation sign before a trivial name whose isomer's sign is known names
// the isomer of that sign: the row's own ("(-)-nicotine" is (S)-nicotine)
// or its enantiomer ("(+)-nicotine" is (R)-nicotine, "(+)-ephedrine"
// (1S,2R)-ephedrine). Where the sign is not known it is dropped as before.
TEST(DictionaryNameContextReadings, RotationSignChoosesTheEnantiomer) {
  const NameCase cases[] = {
      {"(-)-nicotine", "CN1CCC[C@H]1c1cccnc1"},
      {"(+)-nicotine", "CN1CCC[C@@H]1c1cccnc1"},
      {"(+)-nicotine hydrochloride", "CN1CCC[C@@H]1c1cccnc1.Cl"},
      {"(-)-ephedrine", "CN[C@@H](C)[C@H](O)c1ccccc1"},
      {"(+)-ephedrine", "CN[C@H](C)[C@@H](O)c1ccccc1"},
      {"(+)-pseudoephedrine", "CN[C@@H](C)[C@@H](O)c1ccccc1"},
      {"(-)-pseudoephedrine", "CN[C@H](C)[C@H](O)c1ccccc1"},
      {"(+)-amphetamine", "C[C@H](N)Cc1ccccc1"},
      {"(-)-amphetamine", "C[C@@H](N)Cc1ccccc1"},
      {"(+)-catechin", "O[C@H]1Cc2c(O)cc(O)cc2O[C@@H]1c1ccc(O)c(O)c1"},
      {"(-)-catechin", "O[C@@H]1Cc2c(O)cc(O)cc2O[C@H]1c1ccc(O)c(O)c1"},
      {"(-)-epinephrine", "CNC[C@H](O)c1ccc(O)c(O)c1"},
      {"(+)-epinephrine", "CNC[C@@H](O)c1ccc(O)c(O)c1"},
      // A descriptor after the sign settles the configuration itself.
      {"(R)-(+)-nicotine", "CN1CCC[C@@H]1c1cccnc1"},
      {"(S)-(-)-nicotine", "CN1CCC[C@H]1c1cccnc1"},
      // No stereocentre: nothing to choose.
      {"(+)-ketamine", "CNC1(CCCCC1=O)c1ccccc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The alkaloids and drugs whose one isomer is the common one: the sign
// opposite to it names the enantiomer ((S)-(+)-coniine, (S)-(-)-cathinone,
// (R)-(+)-pulegone, (2S,3R)-(+)-propoxyphene); the sign of the row's own
// isomer keeps it.
TEST(DictionaryNameContextReadings, RotationSignOfNaturalIsomers) {
  const NameCase cases[] = {
      {"(-)-coniine", "CCC[C@@H]1CCCCN1"},
      {"(+)-cathinone", "C[C@@H](N)C(=O)c1ccccc1"},
      {"(+)-cotinine", "CN1[C@H](CCC1=O)c1cccnc1"},
      {"(-)-pulegone", "C[C@H]1CCC(=C(C)C)C(=O)C1"},
      {"(-)-propoxyphene", "CCC(=O)O[C@](Cc1ccccc1)([C@@H](C)CN(C)C)c1ccccc1"},
      {"(-)-anabasine", "c1cncc(c1)[C@@H]1CCCCN1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A trivial name that a longer one continues ("chloral hydrate", "cyanogen
// bromide") before the ";" of the next component.
TEST(DictionaryNameContextReadings, ShortTrivialNameBeforeComponentSeparator) {
  const NameCase cases[] = {
      {"chloral; water", "ClC(Cl)(Cl)C=O.O"},
      {"Bromal; ethanol", "BrC(Br)(Br)C=O.CCO"},
      {"cyanogen;water", "N#CC#N.O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "monohydrate" counts the water, not the anion before it: a base beside an
// anion of two charges still needs its count.
TEST(DictionaryNameContextReadings, HydrateAfterSaltOfBase) {
  const FailCase failures[] = {
      {"atropine sulfate monohydrate", "does not say how many molecules of the base"},
      {"ephedrine sulfate monohydrate", "does not say how many molecules of the base"},
      {"pyridine sulfate monohydrate", "does not say how many molecules of the base"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"atropine hemisulfate monohydrate",
       "CN1[C@H]2CC[C@@H]1C[C@@H](C2)OC(=O)C(CO)C1=CC=CC=C1."
       "CN1[C@H]2CC[C@@H]1C[C@@H](C2)OC(=O)C(CO)C1=CC=CC=C1.OS(=O)(=O)O.O"},
      {"atropine monosulfate monohydrate",
       "CN1[C@H]2CC[C@@H]1C[C@@H](C2)OC(=O)C(CO)C1=CC=CC=C1.OS(=O)(=O)O.O"},
      {"caffeine monohydrate", "Cn1cnc2c1c(=O)n(C)c(=O)n2C.O"},
      {"pyridine hydrochloride monohydrate", "c1ccncc1.Cl.O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A CAS salt ratio followed by the hydrate's word, or one ratio of the salt's
// parts and the water after "hydrate": the ratio counts the salt's parts,
// and the water stands beside them.
TEST(DictionaryNameContextReadings, CasSaltRatioBeforeHydrate) {
  const NameCase cases[] = {
      {"Morphine, sulfate (2:1), pentahydrate",
       "CN1CC[C@]23[C@H]4OC5=C(O)C=CC(C[C@@H]1[C@@H]2C=C[C@@H]4O)=C35."
       "CN1CC[C@]23[C@H]4OC5=C(O)C=CC(C[C@@H]1[C@@H]2C=C[C@@H]4O)=C35."
       "OS(=O)(=O)O.O.O.O.O.O"},
      {"Codeine, phosphate (1:1), hemihydrate",
       "COC1=CC=C2C[C@@H]3[C@@H]4C=C[C@H](O)[C@@H]5OC1=C2[C@]45CCN3C."
       "COC1=CC=C2C[C@@H]3[C@@H]4C=C[C@H](O)[C@@H]5OC1=C2[C@]45CCN3C."
       "OP(O)(O)=O.OP(O)(O)=O.O"},
      {"Atropine, sulfate (2:1), monohydrate",
       "CN1[C@H]2CC[C@@H]1C[C@@H](C2)OC(=O)C(CO)C1=CC=CC=C1."
       "CN1[C@H]2CC[C@@H]1C[C@@H](C2)OC(=O)C(CO)C1=CC=CC=C1.OS(=O)(=O)O.O"},
      {"Acetic acid, sodium salt (1:1), trihydrate", "CC(=O)[O-].[Na+].O.O.O"},
      {"Pyridine, hydrochloride (1:1), monohydrate", "c1ccncc1.Cl.O"},
      // One ratio of the compound, the ion and the water.
      {"Morphine, sulfate, hydrate (2:1:5)",
       "CN1CC[C@]23[C@H]4OC5=C(O)C=CC(C[C@@H]1[C@@H]2C=C[C@@H]4O)=C35."
       "CN1CC[C@]23[C@H]4OC5=C(O)C=CC(C[C@@H]1[C@@H]2C=C[C@@H]4O)=C35."
       "OS(=O)(=O)O.O.O.O.O.O"},
      {"Codeine, phosphate, hydrate (2:2:1)",
       "COC1=CC=C2C[C@@H]3[C@@H]4C=C[C@H](O)[C@@H]5OC1=C2[C@]45CCN3C."
       "COC1=CC=C2C[C@@H]3[C@@H]4C=C[C@H](O)[C@@H]5OC1=C2[C@]45CCN3C."
       "OP(O)(O)=O.OP(O)(O)=O.O"},
      {"Acetic acid, sodium salt, hydrate (1:1:3)", "CC(=O)[O-].[Na+].O.O.O"},
      {"Pyridine, hydrochloride, hydrate (1:1:1)", "c1ccncc1.Cl.O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
  // A ratio that no salt balances fails with the water as without it (one
  // acetate to each calcium ion).
  XqTest::ExpectFailureWithText("Acetic acid, calcium salt, hydrate (1:1:1)",
                                "has no anion to balance it");
}

// The group of a trivial alcohol and the anion of a trivial acid are no
// rows of the dictionary: the name fails and says which form is read.
TEST(DictionaryNameContextReadings, FormsOfTrivialNamesSayWhatIsRead) {
  const FailCase failures[] = {
      {"cholesteryl acetate",
       "The group \"cholesteryl\" of the trivial name \"cholesterol\" is not read"},
      {"cholesteryl benzoate", "(\"cholesterol acetate\")"},
      {"farnesyl bromide", "The group \"farnesyl\" of the trivial name \"farnesol\""},
      {"alpha-tocopheryl acetate", "The group \"tocopheryl\" of the trivial name \"tocopherol\""},
      {"sodium clavulanate",
       "The anion \"clavulanate\" of the trivial name \"clavulanic acid\" is not read"},
      {"methyl lysergate", "(\"lysergic acid, sodium salt\", \"lysergic acid methyl ester\")"},
      {"sodium cyclamate", "The anion \"cyclamate\" of the trivial name \"cyclamic acid\""},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The forms the message names are read (by hand: the acid's structure
  // with the sodium ion or the ester's group on its carboxy oxygen).
  const NameCase cases[] = {
      {"cholesterol acetate",
       "CC(C)CCC[C@@H](C)[C@H]1CC[C@H]2[C@@H]3CC=C4C[C@@H](OC(C)=O)CC[C@]4(C)[C@H]3CC[C@]12C"},
      {"cyclamic acid sodium salt", "[Na+].[O-]S(=O)(=O)NC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
