// Geometry on conformers and multi-conformer molecules.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolhandle.h"

using namespace XqChem;
using XqTest::Build;

namespace {

// Butane with two conformers: gauche (+60) and the same shifted by (10, 0, 0).
struct MultiButane {
  XqMol mol;
  std::vector<XqAtomBase*> a;
  std::vector<XqConfBase*> confs;
  MultiButane() {
    // Atoms 1 and 2 lie on the z axis, so the torsion is the angle about z between atoms 0 and 3.
    // Atom 0 is at 0 degrees and atom 3 at 60.
    const float c60 = 0.5f, s60 = static_cast<float>(std::sqrt(3.0) / 2);
    const float first[12] = {1.4f, 0, -0.5f, 0, 0, 0, 0, 0, 1.5f, 1.4f * c60, 1.4f * s60, 2.0f};
    a = Build(*mol, {{6, 0, 0, 0}, {6, 0, 0, 0}, {6, 0, 0, 0}, {6, 0, 0, 0}},
              {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
    // Drops the all-zero coordinates given to Build, so that the two conformers added below are
    // the only ones.
    mol->DeleteConfs();
    float second[12];
    // Every third value is an x coordinate, so only x is shifted.
    for (int k = 0; k < 12; ++k) second[k] = first[k] + (k % 3 == 0 ? 10.0f : 0.0f);
    confs.push_back(mol->NewConf(first));
    confs.push_back(mol->NewConf(second));
  }
  const float* Raw(int conf, int atom) const {
    // Coordinates are stored as three floats per atom in order of atom index, so the atom with
    // index 2 starts at float 6.
    return confs[conf]->GetCoordsPtr() + 3 * a[atom]->GetIndex();
  }
};

TEST(ConformerGeometry, TorsionReadAndSetPerConformer) {
  MultiButane m;
  ASSERT_EQ(m.mol->CountConfs(), 2u);
  for (XqConfBase* conf : m.confs)
    EXPECT_NEAR(XqConfAtomTorsion(*conf, m.a[0], m.a[1], m.a[2], m.a[3]), std::numbers::pi / 3,
                1e-6);
  ASSERT_TRUE(XqSetAtomTorsion(*m.confs[1], m.a[0], m.a[1], m.a[2], m.a[3], -std::numbers::pi / 2));
  EXPECT_NEAR(XqConfAtomTorsion(*m.confs[1], m.a[0], m.a[1], m.a[2], m.a[3]), -std::numbers::pi / 2,
              1e-5);
  // The other conformer is untouched.
  EXPECT_NEAR(XqConfAtomTorsion(*m.confs[0], m.a[0], m.a[1], m.a[2], m.a[3]), std::numbers::pi / 3,
              1e-6);
}

TEST(ConformerGeometry, MovesOfOneConformerAndOfAll) {
  MultiButane m;
  const double v[3] = {1, 2, 3};
  // Atom 2 starts at z = 1.5, so conformer 0 goes to 4.5. Moving the whole molecule by -3 then
  // brings the two to 1.5 and -1.5.
  XqTranslate(*m.confs[0], v);
  EXPECT_FLOAT_EQ(m.Raw(0, 2)[2], 4.5f);
  EXPECT_FLOAT_EQ(m.Raw(1, 2)[2], 1.5f);  // only the first conformer moved

  const float w[3] = {-1, -2, -3};
  XqTranslate(*m.mol, w);  // every conformer
  EXPECT_FLOAT_EQ(m.Raw(0, 2)[2], 1.5f);
  EXPECT_FLOAT_EQ(m.Raw(1, 2)[2], -1.5f);

  // The matrix is given row by row and takes (x, y) to (-y, x).
  const double Rz90[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  XqRotate(*m.mol, Rz90);  // (1.4, 0, -0.5) -> (0, 1.4, -0.5) in conformer 0
  EXPECT_NEAR(m.Raw(0, 0)[0], 0.0f, 1e-6);
  EXPECT_NEAR(m.Raw(0, 0)[1], 1.4f, 1e-6);

  const double back[3] = {-std::numbers::pi / 2, 0, 0};
  XqEulerRotate(*m.mol, back);  // about z by -90: back to (1.4, 0, -0.5)
  EXPECT_NEAR(m.Raw(0, 0)[0], 1.4f, 1e-6);
  EXPECT_NEAR(m.Raw(0, 0)[1], 0.0f, 1e-6);
  // Conformer 1's atom 0 is at (10.4, -2, -3.5); one more -90 turn gives
  // (-2, -10.4, -3.5).
  XqEulerRotate(*m.confs[1], back);
  EXPECT_NEAR(m.Raw(1, 0)[0], -2.0f, 1e-5);
  EXPECT_NEAR(m.Raw(1, 0)[1], -10.4f, 1e-5);

  // This is a mirror through the xy plane, not a true rotation. The matrix is applied as given, so
  // z = 1.5 becomes -1.5.
  const float Mf[9] = {1, 0, 0, 0, 1, 0, 0, 0, -1};
  XqRotate(*m.confs[0], Mf);
  EXPECT_NEAR(m.Raw(0, 2)[2], -1.5f, 1e-6);
}

TEST(ConformerGeometry, CenterEachConformer) {
  MultiButane m;
  double centre[3];
  // The second argument receives the centre as it was before the move, here x = 10.525.
  XqCenter(*m.confs[1], centre);
  EXPECT_NEAR(centre[0], 10 + (1.4 + 0.7) / 4, 1e-5);
  // Conformer 1 is already centred and conformer 0 is not, so a single shift shared by both would
  // fail the sums below. Each has to be centred by itself.
  XqCenter(*m.mol);
  for (int c = 0; c < 2; ++c) {
    double sum[3] = {0, 0, 0};
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 3; ++k) sum[k] += m.Raw(c, i)[k];
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sum[k], 0.0, 1e-5) << c << " " << k;
  }
}

}  // namespace
