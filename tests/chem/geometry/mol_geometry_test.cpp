// Measurements and moves on hand-built molecules with known geometry.
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolhandle.h"

using namespace XqChem;
using XqTest::Build;
using XqTest::Coords;

namespace {

// Angle difference folded into [0, pi].
double AngleGap(double x, double y) {
  // Torsions of pi and -pi are the same position, so a plain difference would fail there. For x =
  // 3.1 and y = -3.1 the difference 6.2 exceeds pi and folds to 2 pi - 6.2, about 0.08.
  double d = std::fmod(std::fabs(x - y), 2 * std::numbers::pi);
  return d > std::numbers::pi ? 2 * std::numbers::pi - d : d;
}

// Butane C0-C1-C2-C3 with a gauche torsion of +60 degrees: C1 at the origin,
// C2 on +z, C0 in the xz plane, C3 turned by 60 degrees about z.
struct Butane {
  XqGraphMol mol;
  std::vector<XqAtomBase*> a;
  Butane() {
    const float c60 = static_cast<float>(std::cos(std::numbers::pi / 3)),
                s60 = static_cast<float>(std::sin(std::numbers::pi / 3));
    // C0 and C3 are both 1.4 away from the z axis, which holds C1 and C2, and both bonds to them
    // rise 0.5 along it. Turning C3 about the central bond therefore moves it on a circle of
    // radius 1.4 at z = 2.
    a = Build(*mol, {{6, 1.4f, 0, -0.5f}, {6, 0, 0, 0}, {6, 0, 0, 1.5f}, {6, 1.4f * c60, 1.4f * s60, 2.0f}},
              {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
  }
};

TEST(MolMeasure, DistancesAnglesTorsionsOfButane) {
  Butane b;
  const XqMolBase& m = *b.mol;
  EXPECT_DOUBLE_EQ(XqAtomDistance(m, b.a[1], b.a[2]), 1.5);
  EXPECT_DOUBLE_EQ(XqAtomDistance2(m, b.a[1], b.a[2]), 2.25);
  EXPECT_DOUBLE_EQ(XqAtomDistance(m, b.a[1], m, b.a[2]), 1.5);
  // Angle C0-C1-C2: between (1.4, 0, -0.5) and (0, 0, 1.5).
  const double expectedAngle = std::acos(-0.5 / std::sqrt(1.4f * 1.4f + 0.25));
  // The dot product is -0.75 and the lengths are about 1.487 and 1.5, so the cosine is -0.5 /
  // 1.487, or roughly 109.7 degrees.
  EXPECT_NEAR(XqAtomAngle(m, b.a[0], b.a[1], b.a[2]), expectedAngle, 1e-7);
  EXPECT_NEAR(XqAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3]), std::numbers::pi / 3, 1e-6);
  // Reading the four atoms backwards keeps the sign of a torsion, so this is +60 degrees again and
  // not -60.
  EXPECT_NEAR(XqAtomTorsion(m, b.a[3], b.a[2], b.a[1], b.a[0]), std::numbers::pi / 3, 1e-6);
  EXPECT_NEAR(XqAtomUnsignedTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3]), std::numbers::pi / 3, 1e-6);
  EXPECT_NEAR(XqConfAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3]), std::numbers::pi / 3, 1e-6);
}

TEST(MolMeasure, GatherAndScatterUseAtomOrder) {
  Butane b;
  double packed[12];
  XqGatherCoords(*b.mol, packed);
  // Coordinates are stored as floats, so the widened value equals 1.4f and not the double 1.4.
  EXPECT_EQ(packed[0], static_cast<double>(1.4f));
  // Atom i fills entries 3i to 3i + 2, so entry 8 is the z of atom 2.
  EXPECT_EQ(packed[8], 1.5);
  float moved[12];
  for (int k = 0; k < 12; ++k) moved[k] = static_cast<float>(k);
  XqScatterCoords(*b.mol, moved);
  EXPECT_THAT(Coords(*b.mol, b.a[2]), testing::ElementsAre(6.0f, 7.0f, 8.0f));
  float back[12];
  XqGatherCoords(*b.mol, back);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(back[k], moved[k]);
}

TEST(SetTorsion, ButaneToAntiAndBack) {
  Butane b;
  XqMolBase& m = *b.mol;
  // The moving side of the central bond is C3 alone, so the other three atoms are compared bit for
  // bit with these copies afterwards.
  const std::vector<float> c0 = Coords(m, b.a[0]), c1 = Coords(m, b.a[1]), c2 = Coords(m, b.a[2]);
  const double bond = XqAtomDistance(m, b.a[2], b.a[3]);
  ASSERT_TRUE(XqSetAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3], std::numbers::pi));
  // The measured value may come back as -pi, which AngleGap treats as equal to the target.
  EXPECT_LT(AngleGap(XqAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3]), std::numbers::pi), 1e-5);
  EXPECT_EQ(Coords(m, b.a[0]), c0);
  EXPECT_EQ(Coords(m, b.a[1]), c1);
  EXPECT_EQ(Coords(m, b.a[2]), c2);
  EXPECT_NEAR(XqAtomDistance(m, b.a[2], b.a[3]), bond, 1e-6);
  // Anti C3 lies opposite C0 in the projection: at (-1.4, 0, 2.0).
  const std::vector<float> c3 = Coords(m, b.a[3]);
  EXPECT_NEAR(c3[0], -1.4f, 1e-6);
  EXPECT_NEAR(c3[1], 0.0f, 1e-6);
  EXPECT_NEAR(c3[2], 2.0f, 1e-6);

  for (double target : {-1.0, 0.0, 2.5, -3.0}) {
    // The target is an absolute torsion, not a step: each pass starts from where the previous one
    // left C3.
    ASSERT_TRUE(XqSetAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3], target));
    EXPECT_LT(AngleGap(XqAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3]), target), 1e-5);
  }
}

TEST(SetTorsion, RefusedCasesLeaveCoordinatesAlone) {
  Butane b;
  XqMolBase& m = *b.mol;
  double before[12], after[12];
  XqGatherCoords(m, before);
  // a on c's side.
  EXPECT_FALSE(XqSetAtomTorsion(m, b.a[3], b.a[1], b.a[2], b.a[3], 1.0));
  // b-c not bonded.
  EXPECT_FALSE(XqSetAtomTorsion(m, b.a[0], b.a[1], b.a[3], b.a[2], 1.0));
  // Ring bond.
  b.a[1]->GetBond(b.a[2])->SetInRing(true);
  EXPECT_FALSE(XqSetAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3], 1.0));
  // The flag has to be cleared, or the next refusal would come from the ring test and not from the
  // collinear atoms.
  b.a[1]->GetBond(b.a[2])->SetInRing(false);
  // a, b, c collinear.
  const float onAxis[3] = {0, 0, -1};
  m.SetCoords(b.a[0], onAxis);
  // With C0 on the z axis there is no component across the b-c bond from which to measure a
  // torsion.
  EXPECT_FALSE(XqSetAtomTorsion(m, b.a[0], b.a[1], b.a[2], b.a[3], 1.0));
  XqGatherCoords(m, after);
  // The comparison starts at entry 3 because the test itself moved atom 0, which owns entries 0 to
  // 2.
  for (int k = 3; k < 12; ++k) EXPECT_EQ(after[k], before[k]);
}

TEST(BondMoves, SetBondLengthMovesTheFarSide) {
  // Methanol: C0 with H1, O2 with H3 (O-H along +x from O).
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {1, -1, 0, 0}, {8, 1.4f, 0, 0}, {1, 1.4f, 1, 0}},
                 {{0, 1, 1}, {0, 2, 1}, {2, 3, 1}});
  // The second atom's side moves along the bond: O and its hydrogen both shift by 1.5 - 1.4 = 0.1
  // in x, while the first atom's side stays put.
  ASSERT_TRUE(XqSetBondLength(*mol, a[0], a[2], 1.5));
  EXPECT_THAT(Coords(*mol, a[0]), testing::ElementsAre(0.0f, 0.0f, 0.0f));
  EXPECT_THAT(Coords(*mol, a[1]), testing::ElementsAre(-1.0f, 0.0f, 0.0f));
  const std::vector<float> o = Coords(*mol, a[2]), h = Coords(*mol, a[3]);
  EXPECT_NEAR(o[0], 1.5f, 1e-6);
  EXPECT_NEAR(h[0], 1.5f, 1e-6);
  EXPECT_NEAR(h[1], 1.0f, 1e-6);
  EXPECT_FALSE(XqSetBondLength(*mol, a[1], a[2], 1.0));  // not bonded
  const float same[3] = {0, 0, 0};
  mol->SetCoords(a[2], same);
  // Both atoms now share one position, so the bond has no direction to move along.
  EXPECT_FALSE(XqSetBondLength(*mol, a[0], a[2], 1.0));  // zero length
}

TEST(BondMoves, SetBondAngleOfWater) {
  XqGraphMol mol;
  const double t = 104.5 * std::numbers::pi / 180;
  auto a = Build(*mol,
                 {{1, 1, 0, 0}, {8, 0, 0, 0},
                  {1, static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)), 0}},
                 {{0, 1, 1}, {1, 2, 1}});
  // An all-zero axis asks the function to work one out and store it here; a nonzero axis is used
  // as given.
  double axis[3] = {0, 0, 0};
  ASSERT_TRUE(XqSetBondAngle(*mol, a[0], a[1], a[2], std::numbers::pi / 2, axis));
  EXPECT_NEAR(XqAtomAngle(*mol, a[0], a[1], a[2]), std::numbers::pi / 2, 1e-6);
  EXPECT_THAT(Coords(*mol, a[0]), testing::ElementsAre(1.0f, 0.0f, 0.0f));
  EXPECT_THAT(Coords(*mol, a[1]), testing::ElementsAre(0.0f, 0.0f, 0.0f));
  const std::vector<float> h2 = Coords(*mol, a[2]);
  EXPECT_NEAR(h2[0], 0.0f, 1e-6);
  // The turn about z keeps the O-H length of 1, so the hydrogen lands on (0, 1, 0).
  EXPECT_NEAR(h2[1], 1.0f, 1e-6);
  // The computed axis u x v, normalised, is written back: +z here.
  EXPECT_NEAR(axis[0], 0.0, 1e-12);
  // For u = (1, 0, 0) and v = (cos t, sin t, 0) the cross product is (0, 0, sin t), which
  // normalises to +z.
  EXPECT_NEAR(axis[2], 1.0, 1e-12);

  EXPECT_FALSE(XqSetBondAngle(*mol, a[0], a[1], a[0], 1.0, nullptr));  // a = c
  EXPECT_FALSE(XqSetBondAngle(*mol, a[0], a[2], a[1], 1.0, nullptr));  // a-b not bonded
}

TEST(BondMoves, SetBondAngleOfStraightAngleAndGivenAxis) {
  XqGraphMol mol;
  auto a = Build(*mol, {{6, -1, 0, 0}, {6, 0, 0, 0}, {6, 2, 0, 0}}, {{0, 1, 1}, {1, 2, 1}});
  // At 180 degrees u x v vanishes and gives no axis, so a fallback perpendicular to the bond is
  // needed.
  double axis[3] = {0, 0, 0};
  // v = (2,0,0): smallest component y, so the axis is u x e_y = (0, 0, -1).
  ASSERT_TRUE(XqSetBondAngle(*mol, a[0], a[1], a[2], std::numbers::pi / 2, axis));
  EXPECT_NEAR(axis[2], -1.0, 1e-12);
  std::vector<float> c = Coords(*mol, a[2]);
  EXPECT_NEAR(c[0], 0.0f, 1e-6);
  // The change is 90 - 180 = -90 degrees about -z, which is +90 about +z and takes (2, 0, 0) to
  // (0, 2, 0).
  EXPECT_NEAR(c[1], 2.0f, 1e-6);

  // A given axis of any length turns by the asked amount; its direction picks
  // the sense. Along u x v = -z it closes the angle to 45 degrees...
  double given[3] = {0, 0, -5};
  ASSERT_TRUE(XqSetBondAngle(*mol, a[0], a[1], a[2], std::numbers::pi / 4, given));
  // A given axis is only read: it keeps its length of 5 and is not overwritten with a unit vector.
  EXPECT_EQ(given[2], -5.0);
  EXPECT_NEAR(XqAtomAngle(*mol, a[0], a[1], a[2]), std::numbers::pi / 4, 1e-6);
  // ...while +z turns the other way: asking 90 degrees turns c by +45 degrees
  // about +z, onto the direction of a.
  double reversed[3] = {0, 0, 5};
  ASSERT_TRUE(XqSetBondAngle(*mol, a[0], a[1], a[2], std::numbers::pi / 2, reversed));
  // The turn is target minus current angle, 90 - 45 = +45 degrees, whatever the axis. With the
  // axis reversed, the result therefore differs from the angle asked for.
  EXPECT_NEAR(XqAtomAngle(*mol, a[0], a[1], a[2]), 0.0, 1e-3);
}

// A tetrahedral carbon with four acyclic neighbours F, Cl, Br, I.
struct Centre {
  XqGraphMol mol;
  std::vector<XqAtomBase*> a;
  Centre() {
    const float s = 1.0f;
    // The neighbours take alternate corners of a cube around the carbon, so swapping two of them
    // gives the exact mirror image.
    a = Build(*mol, {{6, 0, 0, 0}, {9, s, s, s}, {17, s, -s, -s}, {35, -s, s, -s}, {53, -s, -s, s}},
              {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}});
  }
};

TEST(Reflect, InvertAtomCenterSwapsThirdAndFourthNeighbour) {
  Centre c;
  XqMolBase& m = *c.mol;
  const std::vector<float> f = Coords(m, c.a[1]), cl = Coords(m, c.a[2]),
                           br = Coords(m, c.a[3]), i = Coords(m, c.a[4]);
  const double before = XqAtomTorsion(m, c.a[1], c.a[0], c.a[2], c.a[3]);
  ASSERT_TRUE(XqInvertAtomCenter(m, c.a[0]));
  EXPECT_EQ(Coords(m, c.a[1]), f);
  EXPECT_EQ(Coords(m, c.a[2]), cl);
  const std::vector<float> br2 = Coords(m, c.a[3]), i2 = Coords(m, c.a[4]);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(br2[k], i[k], 1e-5);
    EXPECT_NEAR(i2[k], br[k], 1e-5);
  }
  // A mirror image has the same torsion size with the opposite sign.
  EXPECT_NEAR(XqAtomTorsion(m, c.a[1], c.a[0], c.a[2], c.a[3]), -before, 1e-5);
  // Reflecting twice in the same plane must restore the start, because F and Cl never moved.
  ASSERT_TRUE(XqInvertAtomCenter(m, c.a[0]));
  const std::vector<float> br3 = Coords(m, c.a[3]);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(br3[k], br[k], 1e-5);
}

TEST(Reflect, RefusedCases) {
  Centre c;
  EXPECT_FALSE(XqReflectSubstituents(*c.mol, c.a[0], nullptr, c.a[2]));
  EXPECT_FALSE(XqInvertAtomCenter(*c.mol, c.a[1]));  // degree 1
  // p, x, q on one line.
  const float opposite[3] = {-1, -1, -1};
  c.mol->SetCoords(c.a[2], opposite);
  // F at (1, 1, 1) and Cl at (-1, -1, -1) lie on one line through the carbon, so they define no
  // mirror plane.
  EXPECT_FALSE(XqReflectSubstituents(*c.mol, c.a[0], c.a[1], c.a[2]));
  // A ring bond to another neighbour.
  c.a[0]->GetBond(c.a[4])->SetInRing(true);
  // F and Br do define a plane here, so the refusal comes from the ring bond to I, a neighbour
  // that would have to be reflected.
  EXPECT_FALSE(XqReflectSubstituents(*c.mol, c.a[0], c.a[1], c.a[3]));
}

TEST(WholeMolecule, TranslateRotateEulerCenter) {
  Butane b;
  XqMolBase& m = *b.mol;
  const double v[3] = {1, -2, 0.5};
  ASSERT_TRUE(XqTranslate(m, v));
  std::vector<float> p = Coords(m, b.a[2]);
  EXPECT_FLOAT_EQ(p[0], 1.0f);
  EXPECT_FLOAT_EQ(p[1], -2.0f);
  EXPECT_FLOAT_EQ(p[2], 2.0f);
  const float vf[3] = {-1, 2, -0.5f};
  // Undoes the first shift through the float overload, so the rotations below start from the
  // original coordinates.
  ASSERT_TRUE(XqTranslate(m, vf));

  // The matrix is stored row by row: x' = -y and y' = x.
  const double Rz90[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  ASSERT_TRUE(XqRotate(m, Rz90));
  p = Coords(m, b.a[0]);  // (1.4, 0, -0.5) -> (0, 1.4, -0.5)
  EXPECT_NEAR(p[0], 0.0f, 1e-6);
  EXPECT_NEAR(p[1], 1.4f, 1e-6);
  const double euler[3] = {-std::numbers::pi / 2, 0, 0};  // back about z
  ASSERT_TRUE(XqEulerRotate(m, euler));
  p = Coords(m, b.a[0]);
  EXPECT_NEAR(p[0], 1.4f, 1e-6);
  EXPECT_NEAR(p[1], 0.0f, 1e-6);

  double centre[3];
  // The centroid reported is the one before the move; the sum below confirms that the atoms are
  // then centred on the origin.
  XqCenter(m, centre);
  double sum[3] = {0, 0, 0};
  for (XqAtomBase* atom : b.a) {
    const std::vector<float> q = Coords(m, atom);
    for (int k = 0; k < 3; ++k) sum[k] += q[k];
  }
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(sum[k], 0.0, 1e-5);
  EXPECT_NEAR(centre[2], (-0.5 + 0 + 1.5 + 2.0) / 4, 1e-6);

  float c[3], e[3];
  XqGetCenterAndExtents(m, c, e);
  // Extents are full widths: z runs from -0.5 to 2.0 before centring, and shifting does not change
  // the span.
  EXPECT_NEAR(e[2], 2.5f, 1e-6);
}

TEST(WholeMolecule, EmptyMoleculeIsLeftAlone) {
  XqGraphMol mol;
  const double v[3] = {1, 1, 1};
  const double M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_FALSE(XqTranslate(*mol, v));
  EXPECT_FALSE(XqRotate(*mol, M));
  EXPECT_FALSE(XqEulerRotate(*mol, v));
  // The sevens are markers: finding one afterwards shows that the output was not written.
  double centre[3] = {7, 7, 7};
  XqCenter(*mol, centre);
  EXPECT_EQ(centre[0], 7.0);
  float c[3] = {5, 5, 5}, e[3] = {5, 5, 5};
  XqGetCenterAndExtents(*mol, c, e);
  EXPECT_EQ(c[0], 5.0f);
}

TEST(WholeMolecule, CenterOfMassWeighsAtomsAndIsotopes) {
  // Carbon dioxide centred on (1, 2, 3): any masses give the carbon.
  XqGraphMol co2;
  // The oxygens sit 1.16 to either side of x = 1 with equal masses, so their pulls cancel.
  Build(*co2, {{8, -0.16f, 2, 3}, {6, 1, 2, 3}, {8, 2.16f, 2, 3}}, {{0, 1, 2}, {1, 2, 2}});
  float com[3];
  XqGetCenterOfMass(*co2, com, true);
  EXPECT_NEAR(com[0], 1.0f, 1e-5);
  EXPECT_NEAR(com[1], 2.0f, 1e-6);

  // HD: hydrogen (1.008) at x = 0, deuterium (2.0141) at x = 1.
  XqGraphMol hd;
  auto a = Build(*hd, {{1, 0, 0, 0}, {1, 1, 0, 0}}, {{0, 1, 1}});
  a[1]->SetIsotope(2);
  XqGetCenterOfMass(*hd, com, true);
  // The expected value is 2.0141 / 3.0221, about 0.666. Ignoring the isotope would weigh both
  // atoms alike and give 0.5.
  EXPECT_NEAR(com[0], 2.0141 / (1.008 + 2.0141), 1e-3);
  XqGetCenterOfMass(*hd, com, false);
  // With the flag false the atoms count equally, so the result is the plain midpoint.
  EXPECT_FLOAT_EQ(com[0], 0.5f);

  XqGraphMol empty;
  float untouched[3] = {9, 9, 9};
  XqGetCenterOfMass(*empty, untouched, true);
  EXPECT_EQ(untouched[0], 9.0f);
}

}  // namespace
