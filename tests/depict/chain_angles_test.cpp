// Chains: zigzags, straight lines through linear atoms, crosses and even
// spreads at branch points, and stored cis/trans of chain double bonds.
#include <gtest/gtest.h>

#include <algorithm>

#include "depict_test_util.h"
#include "xqdepict/xqdepict.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;

// The pointers in atoms point into the molecule that mol owns, so they are good only while mol
// lives. Moving a Drawn keeps them valid, since the molecule itself stays where it is on the heap.
struct Drawn {
  std::unique_ptr<XqGraphMol> mol;
  std::vector<XqAtomBase*> atoms;
  Pt P(int i) const { return At(**mol, atoms[static_cast<std::size_t>(i)]); }
};

// The atoms are listed after the layout has run, so P(i) counts in the order the molecule then
// has. A failed layout is recorded but does not stop the test.
Drawn Draw(const char* smiles) {
  Drawn d{FromSmiles(smiles), {}};
  EXPECT_TRUE(XqDepict::XqLayout2D(**d.mol));
  d.atoms = AtomList(**d.mol);
  return d;
}

TEST(ChainAngles, HeptaneIsATransZigzag) {
  const Drawn d = Draw("CCCCCCC");
  for (int i = 0; i + 1 < 7; ++i) EXPECT_NEAR(Dist(d.P(i), d.P(i + 1)), 1.0, 1e-3);
  for (int i = 1; i + 1 < 7; ++i) EXPECT_NEAR(AngleDeg(d.P(i - 1), d.P(i), d.P(i + 1)), 120.0, 0.1);
  // Angles of 120 degrees also fit a chain that curls round, so the outer neighbours of each inner
  // bond must lie on opposite sides of it.
  for (int i = 1; i + 2 < 7; ++i)
    EXPECT_EQ(Side(d.P(i), d.P(i + 1), d.P(i - 1)), -Side(d.P(i), d.P(i + 1), d.P(i + 2)))
        << "bond " << i;
}

TEST(ChainAngles, LinearAtomsAreStraight) {
  struct Case {
    const char* smiles;
    int a, b, c;
  } cases[] = {
      {"C#CC", 0, 1, 2},                     // propyne
      {"C=C=C", 0, 1, 2},                    // allene
      {"C[Si](C)(C)O[Si](C)(C)C", 1, 4, 5},  // Si-O-Si
      {"CS(=O)(=O)C", 2, 1, 3},              // O=S=O
      {"CS(=O)(=O)C", 0, 1, 4},              // C-S-C
  };
  // The angle is taken at b, the middle atom. In the sulfone both the O-S-O and the C-S-C line are
  // straight, which together make a cross.
  for (const Case& c : cases) {
    const Drawn d = Draw(c.smiles);
    EXPECT_NEAR(AngleDeg(d.P(c.a), d.P(c.b), d.P(c.c)), 180.0, 0.1) << c.smiles;
  }
}

TEST(ChainAngles, BranchPointsSpreadEvenly) {
  const Drawn amine = Draw("CN(C)C");
  EXPECT_NEAR(AngleDeg(amine.P(0), amine.P(1), amine.P(2)), 120.0, 0.1);
  EXPECT_NEAR(AngleDeg(amine.P(0), amine.P(1), amine.P(3)), 120.0, 0.1);
  // AngleDeg answers 0 to 180 without a sign, so the two checks above would also pass with atoms 2
  // and 3 on the same spot; this one tells them apart.
  EXPECT_NEAR(AngleDeg(amine.P(2), amine.P(1), amine.P(3)), 120.0, 0.1);

  const Drawn silane = Draw("C[Si](C)(C)C");
  std::vector<double> angles;
  for (int i : {0, 2, 3, 4})
    for (int j : {0, 2, 3, 4})
      if (i < j) angles.push_back(AngleDeg(silane.P(i), silane.P(1), silane.P(j)));
  // Four neighbours give six pairs. In a cross four of them are at 90 degrees and two at 180, and
  // sorting makes the check independent of which neighbours end up opposite.
  std::sort(angles.begin(), angles.end());
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(angles[k], 90.0, 0.1);
  for (int k = 4; k < 6; ++k) EXPECT_NEAR(angles[k], 180.0, 0.1);
}

TEST(ChainAngles, AcidGroupContinuesThroughHydroxyl) {
  const Drawn d = Draw("CCCC(=O)O");  // C1 = atom 3, C2 = atom 2, C3 = atom 1
  const Pt c1 = d.P(3), c2 = d.P(2), c3 = d.P(1), oxo = d.P(4), oh = d.P(5);
  EXPECT_EQ(Side(c2, c1, oh), -Side(c2, c1, c3));
  EXPECT_EQ(Side(c2, c1, oxo), Side(c2, c1, c3));
  // With all the atoms on one line each side would be 0 and both checks above would hold.
  EXPECT_NE(Side(c2, c1, c3), 0);
}

// Reverses the atom order (the stored bond stereo stays with its atoms).
void ReverseAtoms(XqMolBase& mol) {
  std::vector<XqAtomBase*> atoms = AtomList(mol);
  std::reverse(atoms.begin(), atoms.end());
  mol.OrderAtoms(atoms);
}

TEST(ChainAngles, ButeneDrawnAsStored) {
  for (const bool trans : {true, false}) {
    for (const bool reversed : {false, true}) {
      auto mol = FromSmiles(trans ? "C/C=C/C" : "C/C=C\\C");
      // Taken before the reversal, so original[0] is still the first methyl of the SMILES when it
      // has become the last atom of the molecule.
      const auto original = AtomList(**mol);
      if (reversed) ReverseAtoms(**mol);
      ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
      const Pt m1 = At(**mol, original[0]), c2 = At(**mol, original[1]);
      const Pt c3 = At(**mol, original[2]), m4 = At(**mol, original[3]);
      const int s1 = Side(c2, c3, m1), s4 = Side(c2, c3, m4);
      ASSERT_NE(s1, 0);
      if (trans)
        EXPECT_EQ(s1, -s4) << "E, reversed " << reversed;
      else
        EXPECT_EQ(s1, s4) << "Z, reversed " << reversed;
    }
  }
}

}  // namespace
