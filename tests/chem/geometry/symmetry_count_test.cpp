// Symmetry counts: graph automorphisms that are also rigid symmetries.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqinternalcoords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"

using namespace XqChem;
using XqTest::Build;

namespace {

// Water with an H-O-H angle of 104.5 degrees; the second O-H stretched by
// 'stretch'.
void Water(XqMolBase& mol, float stretch) {
  const double t = 104.5 * std::numbers::pi / 180;
  const float c = static_cast<float>(std::cos(t)), s = static_cast<float>(std::sin(t));
  Build(mol, {{8, 0, 0, 0}, {1, 0.96f, 0, 0}, {1, 0.96f * stretch * c, 0.96f * stretch * s, 0}},
        {{0, 1, 1}, {0, 2, 1}});
  for (XqAtomBase& atom : XqAtomsOf(mol)) atom.SetImplicitHCount(0);
}

TEST(SymmetryCount, WaterSymmetricAndDistorted) {
  unsigned counts[1] = {0};
  XqGraphMol water;
  Water(*water, 1.0f);
  ASSERT_TRUE(XqSymmetryCount(*water, counts, true, 0.01));
  EXPECT_EQ(counts[0], 2u);  // identity and the H swap (the C2 turn)
  ASSERT_TRUE(XqSymmetryCount(*water, counts, false, 0.01));
  EXPECT_EQ(counts[0], 1u);  // the oxygen alone

  XqGraphMol bent;
  Water(*bent, 1.2f);
  ASSERT_TRUE(XqSymmetryCount(*bent, counts, true, 0.01));
  EXPECT_EQ(counts[0], 1u);
}

TEST(SymmetryCount, BenzeneHasTwelveRotations) {
  XqGraphMol mol;
  std::vector<XqAtomBase*> c;
  for (int k = 0; k < 6; ++k) {
    XqAtomBase* atom = mol->NewAtom(6);
    const float xyz[3] = {1.39f * static_cast<float>(std::cos(k * std::numbers::pi / 3)),
                          1.39f * static_cast<float>(std::sin(k * std::numbers::pi / 3)), 0};
    mol->SetCoords(atom, xyz);
    atom->SetAromatic(true);
    atom->SetInRing(true);
    atom->SetImplicitHCount(0);
    c.push_back(atom);
  }
  for (int k = 0; k < 6; ++k) {
    XqBondBase* b = mol->NewBond(c[k], c[(k + 1) % 6], 1);
    b->SetAromatic(true);
    b->SetInRing(true);
  }
  for (int k = 0; k < 6; ++k) {
    XqAtomBase* h = mol->NewAtom(1);
    const float xyz[3] = {2.48f * static_cast<float>(std::cos(k * std::numbers::pi / 3)),
                          2.48f * static_cast<float>(std::sin(k * std::numbers::pi / 3)), 0};
    mol->SetCoords(h, xyz);
    h->SetImplicitHCount(0);
    mol->NewBond(c[k], h, 1);
  }
  mol->SetDimension(3);
  unsigned counts[1] = {0};
  ASSERT_TRUE(XqSymmetryCount(*mol, counts, true, 0.01));
  // D6h has 12 graph automorphisms of the ring; all are proper rotations of
  // the planar molecule (a mirror in the plane's normal is a C2 turn).
  EXPECT_EQ(counts[0], 12u);
}

TEST(SymmetryCount, CountsPerConformer) {
  XqGraphMol water;
  Water(*water, 1.0f);
  XqMol multi(*water, XqMCMolImplType::MultiConf);
  float bent[9];
  {
    XqGraphMol other;
    Water(*other, 1.3f);
    other->GetCoords(bent);
  }
  multi->NewConf(bent);
  ASSERT_EQ(multi->CountConfs(), 2u);
  unsigned counts[2] = {0, 0};
  ASSERT_TRUE(XqSymmetryCount(*multi, counts, true, 0.01));
  EXPECT_EQ(counts[0], 2u);
  EXPECT_EQ(counts[1], 1u);
}

TEST(SymmetryCount, NothingToCount) {
  unsigned counts[1] = {77};
  XqGraphMol empty;
  EXPECT_FALSE(XqSymmetryCount(*empty, counts, false, 0.01));
  XqMol noConfs;
  noConfs->NewAtom(6);
  noConfs->DeleteConfs();
  EXPECT_FALSE(XqSymmetryCount(*noConfs, counts, false, 0.01));
  EXPECT_EQ(counts[0], 77u);
}

}  // namespace
