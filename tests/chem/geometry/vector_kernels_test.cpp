// Vector kernels and point measurements against hand-computed geometry.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "xqchem/xqgeometry.h"

using namespace XqChem;

namespace {

TEST(VectorKernels, NormalizeScalesToUnitAndLeavesZeroAlone) {
  double v[3] = {3.0, 0.0, 4.0};
  // The length of (3,0,4) is 5, which gives 0.6 and 0.8.
  XqNormalize(v);
  EXPECT_DOUBLE_EQ(v[0], 0.6);
  EXPECT_DOUBLE_EQ(v[1], 0.0);
  EXPECT_DOUBLE_EQ(v[2], 0.8);
  double zero[3] = {0.0, 0.0, 0.0};
  // A zero vector has no direction to keep, so it stays zero; dividing by its length would give
  // NaN.
  XqNormalize(zero);
  EXPECT_EQ(zero[0], 0.0);
  EXPECT_EQ(zero[1], 0.0);
  EXPECT_EQ(zero[2], 0.0);
}

TEST(VectorKernels, CrossProductOfAxesAndAliasing) {
  const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
  double out[3];
  XqCrossProduct(out, x, y);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 1.0);
  // (1,2,3) x (4,5,6) = (-3, 6, -3), also when out is one of the inputs.
  double a[3] = {1, 2, 3};
  const double b[3] = {4, 5, 6};
  // The result must be complete before a is overwritten. If -3 were stored in a[0] at once, the
  // second component would become 3*4 - (-3)*6 = 30 instead of 6.
  XqCrossProduct(a, a, b);
  EXPECT_EQ(a[0], -3.0);
  EXPECT_EQ(a[1], 6.0);
  EXPECT_EQ(a[2], -3.0);
}

TEST(VectorKernels, VectorAngleClampsAndHandlesZero) {
  // The lengths differ on purpose, since the angle must depend on direction alone.
  const double x[3] = {1, 0, 0}, y[3] = {0, 2, 0}, mx[3] = {-5, 0, 0}, d[3] = {1, 1, 0};
  const double zero[3] = {0, 0, 0};
  EXPECT_DOUBLE_EQ(XqVectorAngle(x, y), std::numbers::pi / 2);
  // The cosine is -5 / (1 * 5) = -1. Rounding can push such a quotient just past -1, where acos
  // gives NaN, so it has to be clamped.
  EXPECT_EQ(XqVectorAngle(x, mx), 3.141592653589793);
  EXPECT_EQ(XqVectorAngle(x, x), 0.0);
  EXPECT_DOUBLE_EQ(XqVectorAngle(x, d), std::numbers::pi / 4);
  EXPECT_EQ(XqVectorAngle(x, zero), 0.0);
}

TEST(PointGeometry, DistanceAndAngle) {
  const float a[3] = {1, 2, 3}, b[3] = {4, 6, 3};
  EXPECT_DOUBLE_EQ(XqPointDistance(a, b), 5.0);
  const float o[3] = {0, 0, 0}, x[3] = {2, 0, 0}, y[3] = {0, 3, 0}, mx[3] = {-1, 0, 0};
  // The middle argument is the vertex; the arms run from it to the other two points.
  EXPECT_DOUBLE_EQ(XqPointAngle(x, o, y), std::numbers::pi / 2);
  EXPECT_EQ(XqPointAngle(x, o, mx), 3.141592653589793);  // b between a and c
  EXPECT_EQ(XqPointAngle(o, o, y), 0.0);                  // zero-length arm
  // Water-like: 104.5 degrees built from cos/sin.
  const double t = 104.5 * std::numbers::pi / 180.0;
  const float h2[3] = {static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)), 0};
  const float h1[3] = {1, 0, 0};
  // The coordinates were rounded to float, so the angle can't match t to double precision.
  EXPECT_NEAR(XqPointAngle(h1, o, h2), t, 1e-7);
}

// Only the fourth point varies between cases; the expected angle is signed and in radians.
struct TorsionCase {
  float d[3];
  double expected;
};

TEST(PointGeometry, SignedTorsionFollowsIupacConvention) {
  // The central bond b-c runs along +z and a lies on the +x side, so the torsion equals the angle
  // of d around z, measured from +x towards +y. For (-1,-1,1) that is -135 degrees.
  const float a[3] = {1, 0, 0}, b[3] = {0, 0, 0}, c[3] = {0, 0, 1};
  const TorsionCase cases[] = {
      {{1, 0, 1}, 0.0},
      {{0, 1, 1}, std::numbers::pi / 2},
      {{0, -1, 1}, -std::numbers::pi / 2},
      {{-1, 0, 1}, std::numbers::pi},
      {{1, 1, 1}, std::numbers::pi / 4},
      {{-1, -1, 1}, -3 * std::numbers::pi / 4},
  };
  for (const TorsionCase& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.d[0] << "," << tc.d[1] << "," << tc.d[2]);
    EXPECT_NEAR(XqPointTorsion(a, b, c, tc.d), tc.expected, 1e-12);
    EXPECT_NEAR(XqPointUnsignedTorsion(a, b, c, tc.d), std::fabs(tc.expected), 1e-12);
  }
  // Anti is +pi exactly, never -pi.
  const float anti[3] = {-1, 0, 1};
  EXPECT_EQ(XqPointTorsion(a, b, c, anti), 3.141592653589793);
}

TEST(PointGeometry, TorsionOfCollinearPointsIsZero) {
  const float a[3] = {1, 0, 0}, b[3] = {2, 0, 0}, c[3] = {3, 0, 0}, d[3] = {3, 1, 0};
  // Three points on one line span no plane, so there is no torsion to measure and the result is
  // defined as 0.
  EXPECT_EQ(XqPointTorsion(a, b, c, d), 0.0);       // a, b, c on one line
  EXPECT_EQ(XqPointTorsion(d, a, b, c), 0.0);       // b, c, d on one line
  EXPECT_EQ(XqPointUnsignedTorsion(a, b, c, d), 0.0);
  EXPECT_EQ(XqPointTorsion(a, a, c, d), 0.0);       // coincident points
}

}  // namespace
