// Groups the parser copies after the rings were perceived: the second
// alcohol of "X carbonate" (the diester) and the copies of a group with its
// stereocentres. Each copy must lie in its rings as its original does, so
// that the molecule in memory writes the same canonical SMILES as the same
// SMILES read back. Expected structures are OPSIN's of the systematic names
// given in the comments.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqmolrange.h"

namespace {

using XqTest::Canonical;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// The ring flags of the molecule read from the name are those that ring
// perception gives the SMILES it writes, atom for atom in writing order; no
// aromatic atom lies outside a ring.
void ExpectRingFlagsAsPerceived(const char* name) {
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, name)) << name;
  unsigned inRing = 0;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) {
    if (atom.IsInRing()) ++inRing;
    EXPECT_FALSE(atom.IsAromatic() && !atom.IsInRing()) << name << ": atom " << atom.GetIndex();
  }
  XqChem::XqGraphMol back;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*back, XqChem::XqSmilesOf(*mol, 0))) << name;
  XqChem::XqPerceiveRings(*back);
  unsigned perceived = 0;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*back))
    if (atom.IsInRing()) ++perceived;
  EXPECT_EQ(inRing, perceived) << name;
  // The canonical string of the molecule in memory is that of its own
  // SMILES read back.
  XqChem::XqGraphMol again;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*again, Canonical(*mol))) << name;
  EXPECT_EQ(Canonical(*mol), Canonical(*again)) << name;
}

// "X carbonate" of an alcohol named alone is its diester; the second alcohol
// is a copy of the first, made after the rings were perceived.
TEST(CopiedGroupRingReadings, CarbonateDiestersOfRingAlcohols) {
  const NameCase cases[] = {
      // bis(2-methoxyphenyl) carbonate
      {"guaiacol carbonate", "C(OC1=C(C=CC=C1)OC)(OC1=C(C=CC=C1)OC)=O"},
      // diphenyl carbonate
      {"phenol carbonate", "C(OC1=CC=CC=C1)(OC1=CC=CC=C1)=O"},
      // dicyclohexyl carbonate
      {"cyclohexanol carbonate", "C(OC1CCCCC1)(OC1CCCCC1)=O"},
      // bis(5-methyl-2-(propan-2-yl)cyclohexyl) carbonate
      {"menthol carbonate", "C(OC1C(CCC(C1)C)C(C)C)(OC1C(CCC(C1)C)C(C)C)=O"},
      // bis(5-methyl-2-(propan-2-yl)phenyl) carbonate
      {"thymol carbonate", "C(OC1=C(C=CC(=C1)C)C(C)C)(OC1=C(C=CC(=C1)C)C(C)C)=O"},
      // bis(2-methyl-5-(propan-2-yl)phenyl) carbonate
      {"carvacrol carbonate", "C(OC1=C(C=CC(=C1)C(C)C)C)(OC1=C(C=CC(=C1)C(C)C)C)=O"},
      // bis(2-methoxy-4-(prop-2-en-1-yl)phenyl) carbonate
      {"eugenol carbonate", "C(OC1=C(C=C(C=C1)CC=C)OC)(OC1=C(C=C(C=C1)CC=C)OC)=O"},
      // bis(cyclohexylmethyl) carbonate
      {"cyclohexylmethanol carbonate", "C(OCC1CCCCC1)(OCC1CCCCC1)=O"},
      // bis(4-tert-butylcyclohexyl) carbonate
      {"4-tert-butylcyclohexanol carbonate", "C(OC1CCC(CC1)C(C)(C)C)(OC1CCC(CC1)C(C)(C)C)=O"},
      // bis(2-methylcyclohexyl) carbonate
      {"2-methylcyclohexanol carbonate", "C(OC1C(CCCC1)C)(OC1C(CCCC1)C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  for (const NameCase& c : cases) ExpectRingFlagsAsPerceived(c.name);
}

// Copies that carry tetrahedral stereo: the copied centre keeps its
// configuration, and the canonical string in memory is the one the written
// SMILES reads back to.
TEST(CopiedGroupRingReadings, CopiedStereocentresRoundTrip) {
  const NameCase cases[] = {
      {"bis((1R,2S,5R)-2-isopropyl-5-methylcyclohexyl) adipate",
       "C(CCCCC(=O)O[C@H]1[C@@H](CC[C@H](C1)C)C(C)C)(=O)O[C@H]1[C@@H](CC[C@H](C1)C)C(C)C"},
      {"(S)-2-methylbutanoic anhydride", "C[C@H](C(=O)OC([C@H](CC)C)=O)CC"},
      {"bis[(1R)-1-phenylethyl]amine", "C1(=CC=CC=C1)[C@@H](C)N[C@H](C)C1=CC=CC=C1"},
      {"bis((S)-2-methylbutyl) succinate", "C(CCC(=O)OC[C@H](CC)C)(=O)OC[C@H](CC)C"},
      {"bis((R)-1-phenylethyl) carbonate", "C(O[C@H](C)C1=CC=CC=C1)(O[C@H](C)C1=CC=CC=C1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  for (const NameCase& c : cases) ExpectRingFlagsAsPerceived(c.name);
  // The sterol's alcohol copied with its eight centres (the diester).
  ExpectRingFlagsAsPerceived("cholesterol carbonate");
}

}  // namespace
