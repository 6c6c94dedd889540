// Names that leave out part of the structure are reported incomplete: a
// radical centre, a repeated compound, a configuration without descriptor.
#include <gtest/gtest.h>

#include <string>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqiupac/namecompleteness.h"

namespace {

// The expected flag is the return value of StructureToName, not a judgement on its text; why is
// printed only when a check fails.
struct CompletenessCase {
  const char* smiles;
  bool complete;
  const char* why;
};

// Names one structure in one style and compares the completeness flag. The text appears only in
// the failure message, so a case does not pin its wording. A SMILES that cannot be read ends this
// helper alone; the loop that called it goes on to the next case.
void ExpectCompleteness(const CompletenessCase& c, const unsigned char* style,
                        const char* styleName) {
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
  std::string name;
  EXPECT_EQ(XqIUPAC::StructureToName(*mol, style, name), c.complete)
      << c.smiles << " (" << c.why << ") " << styleName << ": " << name;
}

TEST(NameCompleteness, RadicalCentres) {
  const CompletenessCase cases[] = {
      {"[CH2]CC", false, "propyl radical, named as propane"},
      {"CCC[C]=O", false, "butanoyl radical"},
      {"[CH]c1ccccc1", false, "phenylmethylidene, a carbene"},
      {"C[Si](C)C", false, "trimethylsilyl radical without a bonding number"},
      {"CC1(C)CCCC(C)(C)N1[O]", false, "an oxygen radical: a bonding number does not say it"},
      {"CC[O]", false, "an oxygen radical: a bonding number does not say it"},
      {"N1=NN=C[N]1", false, "a tetrazole radical, named with a bonding number"},
      {"[N]=O", false, "nitric oxide, a table name"},
      {"CCC", true, "no radical"},
      {"C[N+](C)(C)C", true, "an ammonium ion has no unpaired electron"},
      {"[C-]#[O+]", true, "carbon monoxide"},
      {"CS(=O)(=O)C", true, "an expanded valence"},
  };
  // The keyword serves twice, to look up the style and to label a failure. With twelve cases and
  // two styles the loop makes 24 checks.
  for (const CompletenessCase& c : cases)
    for (const char* style : {"corvane", "iupac"}) ExpectCompleteness(c, Style(style), style);
}

// Asks the atom test directly, without naming anything. Carbon shows the rule: [CH3] has three
// bonds and no charge, which leaves one electron over, while [CH3+] and [CH3-] leave none
// unpaired. [CH2], with two electrons over, counts as well. The bare metals [Na] and [Fe] are
// expected to be false, so the rule is not plain electron parity.
TEST(NameCompleteness, UnpairedElectronsByElementAndCharge) {
  const struct {
    const char* smiles;
    // Position in the iteration order of XqAtomsOf, counted from 0. In "O=[N]=O" position 1 is the
    // nitrogen.
    int atom;
    bool unpaired;
  } cases[] = {
      {"[CH3]", 0, true},       {"[CH2]", 0, true},      {"C", 0, false},
      {"[CH3+]", 0, false},     {"[CH3-]", 0, false},    {"[NH2]", 0, true},
      {"[NH4+]", 0, false},     {"[NH2-]", 0, false},    {"O=[N]=O", 1, true},
      {"[N]=O", 0, true},       {"O=[Cl]=O", 1, true},   {"CS(C)=O", 1, false},
      {"C[S](C)C", 1, true},    {"C[S+](C)C", 1, false}, {"CP(C)(C)(C)C", 1, false},
      {"C[P](C)(C)C", 1, true}, {"[Na]", 0, false},      {"[Fe]", 0, false},
      {"[BH4-]", 0, false},     {"[BH2]", 0, true},
  };
  for (const auto& c : cases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
    // Stays null when the case gives a position past the last atom, so the assertion below stops
    // the test before the pointer is dereferenced.
    XqChem::XqAtomBase* atom = nullptr;
    int i = 0;
    for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol))
      if (i++ == c.atom) atom = &a;
    ASSERT_NE(atom, nullptr) << c.smiles;
    EXPECT_EQ(XqIUPAC::HasUnpairedElectrons(*atom), c.unpaired) << c.smiles;
  }
}

// A repeat is incomplete when the name gives no way to recover the count. Water is the exception,
// because "dihydrate" states its number. Salts pass where charge balance fixes the ratio: one Mg
// 2+ needs two butanoates at 1- each.
TEST(NameCompleteness, RepeatedComponents) {
  const CompletenessCase cases[] = {
      {"CCO.CCO", false, "two ethanol molecules, named ethanol"},
      {"CCO.O.CCO", false, "two ethanol molecules and water"},
      {"[Na+].[Na+]", false, "two sodium ions, named as one"},
      {"CCO.O.O", true, "ethanol dihydrate: the water is counted"},
      {"[Na+].[Na+].[O-]C(=O)C(=O)[O-]", true, "disodium oxalate"},
      {"CCCC(=O)[O-].CCCC(=O)[O-].[Mg+2]", true, "magnesium butanoate: the charges fix the count"},
      {"CCO", true, "one molecule"},
  };
  for (const CompletenessCase& c : cases)
    for (const char* style : {"corvane", "iupac"}) ExpectCompleteness(c, Style(style), style);
  // The text itself stays what it was.
  EXPECT_EQ(NameOf("CCO.CCO"), "ethanol");
}

// Ions written side by side read as a neutral salt; where the charges of
// the structure do not balance, the reader would add ions.
TEST(NameCompleteness, UnbalancedIons) {
  // The sum of the charges decides the mixed cases: two sodium ions and one chloride leave +1,
  // whereas Mg 2+ with two SH- gives 0. A single ion is not balanced either, but it passes because
  // its name states the charge.
  const CompletenessCase cases[] = {
      {"[Na+].[K+].[Mg+2].[Ca+2].[Cl-]", false, "five cations and one chloride"},
      {"[Na+].[Na+].[Cl-]", false, "two sodium ions and one chloride"},
      {"CC[N+](C)(C)C.[Cl-].[Cl-]", false, "an ammonium ion and two chlorides"},
      {"[Na+].[Cl-]", true, "sodium chloride"},
      {"[Mg+2].[SH-].[SH-]", true, "magnesium bis(sulfanide)"},
      {"C[N+](C)(C)C", true, "a cation alone: the name carries its charge"},
  };
  for (const CompletenessCase& c : cases)
    for (const char* style : {"corvane", "iupac"}) ExpectCompleteness(c, Style(style), style);
}

// A case is incomplete when the SMILES fixes a configuration that the name has no descriptor for,
// whether at a double bond, a pseudo-asymmetric centre or a ring. A mark that means nothing must
// not count: in "C[C@H](C)O" the centre carries two identical methyl groups, so nothing is lost
// from the name.
TEST(NameCompleteness, ConfigurationsTheNameDoesNotCarry) {
  const CompletenessCase cases[] = {
      {"CCOc1ccc(N\\C(=N\\c2ccc(OCC)cc2)\\C)cc1", false, "phenacaine: the amidine C=N"},
      {"C\\N=C(/S)\\NCCSCc1[nH]cnc1C", false, "metiamide: the isothiourea C=N"},
      {"C/C(N)=N/C", false, "an amidine C=N"},
      {"CO/C(N)=N/C", false, "an isourea C=N"},
      {"OC[C@@H](O)[C@H](O)[C@@H](O)CO", false, "xylitol: the pseudo-asymmetric C3"},
      {"OC[C@H](O)[C@H](O)[C@H](O)CO", false, "ribitol: the pseudo-asymmetric C3"},
      {"Cl[C@@H]1[C@@H](Cl)[C@H](Cl)[C@H](Cl)[C@@H](Cl)[C@@H]1Cl", false,
       "lindane: ring cis/trans"},
      {"C[C@H]1CC[C@@H](C)CC1", false, "cis-1,4-dimethylcyclohexane"},
      {"[C@H]12CCCC[C@@H]1CCCC2", false, "cis-decalin: the fusion atoms"},
      {"C[N@+]12CC[C@H](CC1)C(CN3c4ccccc4Sc5ccccc35)C2", false,
       "mequitamium: bridgeheads that the ranking cannot order"},
      {"C[C@H](N[C@@H](CCc1ccccc1)C(=O)O)C(=O)N2[C@@H]3CC[C@@H](CC3)[C@H]2C(=O)O", false,
       "zabiciprilat: bridgeheads that the ranking cannot order"},
      {"CN1[C@@H]2CC[C@H]1[C@@H](C(=O)OC)[C@@H](OC(=O)c1ccccc1)C2", true,
       "cocaine: every centre, bridgeheads included, is R or S"},
      {"C/C=C/C", true, "(E)-but-2-ene"},
      {"C[C@H](N)C(=O)O", true, "(2S)-alanine"},
      {"OC[C@@H](O)[C@H](O)CO", true, "threitol: both centres are R or S"},
      {"C[C@H](C)O", true, "a configuration on a centre that has none"},
      {"OC(=O)/C=C/C(=O)O", true, "fumaric acid"},
  };
  for (const CompletenessCase& c : cases)
    for (const char* style : {"corvane", "iupac"}) ExpectCompleteness(c, Style(style), style);
  // Without stereo descriptors (flag 6) no name carries configurations, and
  // their absence does not make it incomplete.
  const StyleRecord noStereo({4});
  // The same xylitol SMILES is expected to be incomplete under both styles in the loop above, so
  // the style record alone turns the result.
  ExpectCompleteness({"OC[C@@H](O)[C@H](O)[C@@H](O)CO", true, "xylitol without descriptors"},
                     noStereo, "flags {4}");
}

}  // namespace
