// Hydrogens made atoms so that stereo centres and stereo double bonds can be
// drawn.
#include <gtest/gtest.h>

#include "depict_test_util.h"
#include "xqchem/xqhydrogens.h"
#include "xqdepict/xqdepict.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;

// The reader draws the hydrogen of a bracket stereo atom as an atom; fold it
// back so that the stereo atom holds it as an implicit count.
std::unique_ptr<XqGraphMol> Folded(const char* smiles) {
  auto mol = FromSmiles(smiles);
  XqFoldExplicitHydrogens(**mol, false, false, false);
  return mol;
}

unsigned CountHydrogenAtoms(const XqMolBase& mol) {
  unsigned n = 0;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetAtomicNum() == 1) ++n;
  return n;
}

TEST(StereoHydrogens, WhichAtomsGetTheirHydrogenDrawn) {
  const struct {
    const char* smiles;
    bool added;
    unsigned hydrogens;
  } cases[] = {
      {"C[P@H]CC", true, 1},                   // stereo P, two carbons and one H
      {"C[C@@H](O)CC", false, 0},              // (R)-butan-2-ol: three heavy neighbours
      {"C1CC[C@H]2CCCC[C@@H]2C1", true, 2},    // trans-decalin fusion carbons
      {"C/C=N/[H]", true, 1},                  // imine NH of fixed geometry
      {"CC(O)CC", false, 0},                   // no stereo at all
      {"CC=CC", false, 0},
  };
  for (const auto& c : cases) {
    auto mol = Folded(c.smiles);
    ASSERT_EQ(CountHydrogenAtoms(**mol), 0u) << c.smiles;
    const std::string before = XqSmilesOf(**mol, 0);
    EXPECT_EQ(XqDepict::XqMakeStereoHydrogensExplicit(**mol), c.added) << c.smiles;
    EXPECT_EQ(CountHydrogenAtoms(**mol), c.hydrogens) << c.smiles;
    if (!c.added) {
      EXPECT_EQ(XqSmilesOf(**mol, 0), before) << c.smiles;
    }
  }
}

TEST(StereoHydrogens, HydrogensNeverQualify) {
  // [H][H] and a hydrogen made an atom in the call are never given another.
  auto mol = Folded("C[P@H]CC.[H][H]");
  const unsigned before = (*mol)->CountAtoms();
  EXPECT_TRUE(XqDepict::XqMakeStereoHydrogensExplicit(**mol));
  EXPECT_EQ((*mol)->CountAtoms(), before + 1);
  EXPECT_FALSE(XqDepict::XqMakeStereoHydrogensExplicit(**mol));
  EXPECT_EQ((*mol)->CountAtoms(), before + 1);
}

}  // namespace
