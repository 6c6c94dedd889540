// The entry: empty and one-atom molecules, components side by side,
// reactions, map indices, and the fixed-atom entry's refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "depict_test_util.h"
#include "xqdepict/xqdepict.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;
using XqDepict::XqLayout2D;
using XqDepict::XqLayout2DFixed;

TEST(Layout2D, EmptyMoleculeIsLeftAlone) {
  XqGraphMol mol(1);
  // Set to 3 beforehand so that a layout writing its usual 2 to an empty molecule would show.
  mol->SetDimension(3);
  EXPECT_TRUE(XqLayout2D(*mol));
  EXPECT_EQ(mol->GetDimension(), 3u);
  EXPECT_EQ(mol->CountAtoms(), 0u);
}

TEST(Layout2D, OneAtomAtOrigin) {
  auto mol = FromSmiles("[Na+]");
  EXPECT_TRUE(XqLayout2D(**mol));
  EXPECT_EQ((*mol)->GetDimension(), 2u);
  const Pt p = At(**mol, AtomList(**mol)[0]);
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 0.0);
  EXPECT_EQ(p.z, 0.0);
}

TEST(Layout2D, IonsSideBySideInAtomOrder) {
  // Both orders are tried: whichever ion comes first in the atom list takes the origin, and the
  // other stands 2.0 to its right.
  for (const char* smiles : {"[K+].[Br-]", "[Br-].[K+]"}) {
    auto mol = FromSmiles(smiles);
    ASSERT_TRUE(XqLayout2D(**mol));
    const auto atoms = AtomList(**mol);
    const Pt first = At(**mol, atoms[0]);
    const Pt second = At(**mol, atoms[1]);
    EXPECT_NEAR(first.x, 0.0, 1e-6) << smiles;
    EXPECT_NEAR(first.y, 0.0, 1e-6) << smiles;
    EXPECT_NEAR(second.x, 2.0, 1e-6) << smiles;
    EXPECT_NEAR(second.y, 0.0, 1e-6) << smiles;
  }
}

TEST(Layout2D, ReactionComponentsGapsAndRolesKept) {
  auto handle = FromSmiles("CC.O.CCO");
  XqMolBase& mol = **handle;
  const auto atoms = AtomList(mol);
  ASSERT_EQ(atoms.size(), 6u);
  // The first two components share a role and the third has another, so the test sees one gap
  // within a role and one where the role changes.
  const unsigned roles[6] = {1, 1, 1, 3, 3, 3};
  for (int i = 0; i < 6; ++i) {
    atoms[i]->SetReactionRole(roles[i]);
    // Each atom gets its own index, 10 to 15, so that a swap between atoms would be noticed.
    atoms[i]->SetMapIndex(10 + i);
  }
  mol.SetReaction(true);
  ASSERT_TRUE(XqLayout2D(mol));
  EXPECT_TRUE(mol.IsReaction());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(atoms[i]->GetReactionRole(), roles[i]);
    EXPECT_EQ(atoms[i]->GetMapIndex(), 10u + i);
  }
  struct Box {
    // The limits start inside out, so the first atom put in a box sets all four of them.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  } boxes[3];
  // Component of each atom: 0-1 are CC, 2 is the lone O and 3-5 are CCO.
  const int part[6] = {0, 0, 1, 2, 2, 2};
  for (int i = 0; i < 6; ++i) {
    const Pt p = At(mol, atoms[i]);
    Box& b = boxes[part[i]];
    b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
  }
  // The lowest and highest y cancel when a component is centred on the x axis.
  for (const Box& b : boxes) EXPECT_NEAR(b.minY + b.maxY, 0.0, 1e-5);
  EXPECT_NEAR(boxes[0].minX, 0.0, 1e-5);
  EXPECT_NEAR(boxes[1].minX - boxes[0].maxX, 2.0, 1e-5);
  // The gap is 4.0 here, twice the one above, because the role changes from 1 to 3 between these
  // two components.
  EXPECT_NEAR(boxes[2].minX - boxes[1].maxX, 4.0, 1e-5);
  EXPECT_EQ(mol.GetDimension(), 2u);
}

TEST(Layout2DFixed, RefusesThreeDimensionsAndSeveralComponents) {
  auto three = FromSmiles("CCO");
  const auto atoms = AtomList(**three);
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const float c[3] = {static_cast<float>(i), 1.0f, 2.0f};
    (*three)->SetCoords(atoms[i], c);
  }
  (*three)->SetDimension(3);
  // Sized by the atom index limit and not by the number of atoms, as the marks are passed as a
  // bare pointer without a length.
  std::vector<unsigned char> marks((*three)->GetAtomIndexLimit(), 1);
  EXPECT_FALSE(XqLayout2DFixed(**three, marks.data()));
  // A refusal must leave the molecule as it was: x still counts the atoms, z is still 2 and the
  // dimension still 3.
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const Pt p = At(**three, atoms[i]);
    EXPECT_EQ(p.x, static_cast<double>(i));
    EXPECT_EQ(p.z, 2.0);
  }
  EXPECT_EQ((*three)->GetDimension(), 3u);

  auto two = FromSmiles("CC.O");
  // Laid out first so that the molecule is flat, which leaves its two components as the ground for
  // the refusal.
  ASSERT_TRUE(XqLayout2D(**two));
  const auto twoAtoms = AtomList(**two);
  // Atom 2 is the oxygen, the whole of the second component.
  const Pt before = At(**two, twoAtoms[2]);
  std::vector<unsigned char> twoMarks((*two)->GetAtomIndexLimit(), 0);
  EXPECT_FALSE(XqLayout2DFixed(**two, twoMarks.data()));
  EXPECT_EQ(At(**two, twoAtoms[2]).x, before.x);
}

// With every atom marked the call succeeds but may move nothing, shown on a chain, a ring with a
// side chain and a fused ring system.
TEST(Layout2DFixed, AllMarkedKeepsEveryCoordinate) {
  for (const char* smiles : {"CC(C)CC(=O)O", "c1ccccc1CCN", "C1CCC2CCCCC2C1C(C)(C)C"}) {
    auto mol = FromSmiles(smiles);
    ASSERT_TRUE(XqLayout2D(**mol));
    const auto atoms = AtomList(**mol);
    // Holds copies of the coordinates, since the second layout works on the same molecule.
    std::vector<Pt> before;
    for (auto* a : atoms) before.push_back(At(**mol, a));
    std::vector<unsigned char> marks((*mol)->GetAtomIndexLimit(), 1);
    ASSERT_TRUE(XqLayout2DFixed(**mol, marks.data()));
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      const Pt p = At(**mol, atoms[i]);
      EXPECT_NEAR(p.x, before[i].x, 1e-4) << smiles << " atom " << i;
      EXPECT_NEAR(p.y, before[i].y, 1e-4) << smiles << " atom " << i;
    }
  }
}

}  // namespace
