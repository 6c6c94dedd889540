// Inputs beyond the stack scratch size: long chains and large point sets.
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolhandle.h"

using namespace XqChem;

namespace {

// A zig-zag chain of n carbons in the xy plane.
std::vector<XqAtomBase*> Chain(XqMolBase& mol, unsigned n) {
  std::vector<XqAtomBase*> atoms;
  for (unsigned i = 0; i < n; ++i) {
    XqAtomBase* atom = mol.NewAtom(6);
    // Alternating y keeps three consecutive atoms off one line, so the angles and torsions set
    // below are defined.
    const float xyz[3] = {1.25f * i, (i % 2) ? 0.8f : 0.0f, 0.0f};
    mol.SetCoords(atom, xyz);
    // The bond must be made before the push, while atoms.back() is still the previous atom.
    if (i > 0) mol.NewBond(atoms.back(), atom, 1);
    atoms.push_back(atom);
  }
  return atoms;
}

TEST(LargeInput, TorsionAndAngleOnALongChain) {
  XqGraphMol mol;
  const unsigned n = 3000;
  auto a = Chain(*mol, n);
  const unsigned m = n / 2;
  unsigned count = 0;
  for (XqSystem::XqIter<XqAtomBase> it = XqAtomsOnBondSide(a[m], a[m + 1]); it; ++it) ++count;
  // The side runs from atom 1501 to 2999: 3000 - 1500 - 1 = 1499 atoms.
  EXPECT_EQ(count, n - m - 1);

  const double far = XqAtomDistance(*mol, a[m + 1], a[n - 1]);
  ASSERT_TRUE(XqSetAtomTorsion(*mol, a[m - 1], a[m], a[m + 1], a[m + 2], std::numbers::pi / 2));
  EXPECT_NEAR(XqAtomTorsion(*mol, a[m - 1], a[m], a[m + 1], a[m + 2]), std::numbers::pi / 2, 1e-5);
  // Both atoms are on the turned side, so their distance must survive. The tolerance is loose
  // because they lie about 1872 apart and coordinates are stored as floats.
  EXPECT_NEAR(XqAtomDistance(*mol, a[m + 1], a[n - 1]), far, 1e-2);

  ASSERT_TRUE(XqSetBondAngle(*mol, a[10], a[11], a[12], std::numbers::pi / 2, nullptr));
  EXPECT_NEAR(XqAtomAngle(*mol, a[10], a[11], a[12]), std::numbers::pi / 2, 1e-5);

  // A limit of 0 means no limit; the length counts bonds, one fewer than the atoms on the path.
  EXPECT_EQ(XqGetPathLength(a[0], a[n - 1], 0), n - 1);
  unsigned pathLen = 0;
  for (XqSystem::XqIter<XqAtomBase> it = XqShortestPath(a[0], a[n - 1]); it; ++it) ++pathLen;
  EXPECT_EQ(pathLen, n);
}

TEST(LargeInput, WholeMoleculeMovesAndCentre) {
  XqGraphMol mol;
  auto a = Chain(*mol, 2500);
  const double v[3] = {1, 2, 3};
  ASSERT_TRUE(XqTranslate(*mol, v));
  float p[3];
  mol->GetCoords(a[2499], p);
  EXPECT_FLOAT_EQ(p[0], 1.25f * 2499 + 1);
  double centre[3];
  XqCenter(*mol, centre);
  float c[3], e[3];
  XqGetCenterAndExtents(*mol, c, e);
  EXPECT_NEAR(c[0], 0.0f, 1e-2);
  // The extent is the full width, from y = 0 to 0.8, not half of it.
  EXPECT_NEAR(e[1], 0.8f, 1e-5);
}

}  // namespace
