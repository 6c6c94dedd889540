// Axis rotation, matrices, quaternions and Euler angles against rotations
// written out by hand in the test.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <gtest/gtest.h>

#include "xqchem/xqgeometry.h"

using namespace XqChem;

namespace {

// Right-handed rotation matrices, row-major.
void Rz(double* m, double a) {
  // Points are column vectors, so a positive angle turns +x towards +y: for pi/2, (1,0,0) goes to
  // (0,1,0).
  const double c = std::cos(a), s = std::sin(a);
  const double r[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) m[k] = r[k];
}
void Rx(double* m, double a) {
  const double c = std::cos(a), s = std::sin(a);
  const double r[9] = {1, 0, 0, 0, c, -s, 0, s, c};
  for (int k = 0; k < 9; ++k) m[k] = r[k];
}
// The product is built in r and copied at the end, so out may be the same array as a or b. The
// Euler matrix test relies on this when it multiplies expected in place.
void Mul(double* out, const double* a, const double* b) {
  double r[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
  for (int k = 0; k < 9; ++k) out[k] = r[k];
}
// A tolerance of 0.0 asks for equal entries, which some callers use on purpose.
void ExpectMatrixNear(const double* a, const double* b, double tol) {
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], b[k], tol) << "entry " << k;
}
const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(AxisRotation, QuarterTurnAboutZ) {
  const double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 1};
  double R[9], t[3];
  // With the axis pointing from p1 to p2 along +z, a positive angle takes (1,0,0) to (0,-1,0).
  // This is the opposite sense to the Rz helper above, so the two must not be swapped with the
  // same angle.
  XqAxisRotation(R, t, p1, p2, std::numbers::pi / 2);
  double pts[9] = {1, 0, 0, 0, 0, 5, 0, 0, -2};
  // The motion is x' = R x + t: R has to be applied before t, as t is worked out for points
  // already turned about the origin.
  XqRotateCoords(pts, R, 3);
  XqTranslateCoords(pts, t, 3);
  const double expected[9] = {0, -1, 0, 0, 0, 5, 0, 0, -2};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(pts[k], expected[k], 1e-15) << k;
}

TEST(AxisRotation, OffsetAxisKeepsAxisPointsAndFloatOverloadAgrees) {
  // Axis through (1,1,0) along +x; a turn by pi/2 about -x maps y to -z.
  const float p1[3] = {1, 1, 0}, p2[3] = {3, 1, 0};
  double R[9], t[3];
  XqAxisRotation(R, t, p1, p2, std::numbers::pi / 2);
  double pts[9] = {7, 1, 0, 0, 2, 0, 0, 1, 1};
  XqRotateCoords(pts, R, 3);
  XqTranslateCoords(pts, t, 3);
  // Measured from the axis, (0,2,0) has (y,z) = (1,0), which turns to (0,-1) and gives (0,1,-1).
  // Likewise (0,1,1) has (0,1), which turns to (1,0) and gives (0,2,0). The first point lies on
  // the axis and stays. The axis points are 2 apart, so their distance must not scale the result.
  const double expected[9] = {7, 1, 0, 0, 1, -1, 0, 2, 0};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(pts[k], expected[k], 1e-12) << k;

  const double d1[3] = {1, 1, 0}, d2[3] = {3, 1, 0};
  double Rd[9], td[3];
  XqAxisRotation(Rd, td, d1, d2, std::numbers::pi / 2);
  // The coordinates 1 and 3 are exact in float and double alike, so both overloads start from
  // equal numbers and must give equal results.
  ExpectMatrixNear(R, Rd, 0.0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(t[k], td[k]);
}

TEST(AxisRotation, CoincidentPointsWriteNothing) {
  const double p[3] = {1, 2, 3};
  double R[9], t[3];
  // Marker values show whether anything was written. Two equal points define no axis, and both
  // outputs keep what they held, so a caller that may pass such points has to fill R and t first.
  for (double& e : R) e = 42.0;
  for (double& e : t) e = -7.0;
  XqAxisRotation(R, t, p, p, 1.0);
  for (double e : R) EXPECT_EQ(e, 42.0);
  for (double e : t) EXPECT_EQ(e, -7.0);
}

TEST(CoordMotion, RotateAndTranslateOverloads) {
  double Rz90[9];
  Rz(Rz90, std::numbers::pi / 2);
  // The entries are exact here, without the tiny cosine that Rz leaves at pi/2, so the result can
  // be compared with EXPECT_EQ.
  const float Rf[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  double d[6] = {1, 0, 0, 0, 2, 3};
  XqRotateCoords(d, Rz90, 2);
  EXPECT_NEAR(d[0], 0, 1e-15);
  EXPECT_NEAR(d[1], 1, 1e-15);
  // The second point (0,2,3) turns to (-2,0,3), which shows that the points are read three values
  // apart.
  EXPECT_NEAR(d[3], -2, 1e-15);
  EXPECT_NEAR(d[5], 3, 1e-15);
  double d2[3] = {1, 0, 0};
  XqRotateCoords(d2, Rf, 1);
  EXPECT_EQ(d2[1], 1.0);
  float f[3] = {1, 0, 0};
  XqRotateCoords(f, Rz90, 1);
  EXPECT_NEAR(f[1], 1.0f, 1e-7);

  const double vd[3] = {1, 2, 3};
  const float vf[3] = {0.5f, 0.25f, 0.125f};
  double a[6] = {0, 0, 0, 1, 1, 1};
  XqTranslateCoords(a, vd, 2);
  EXPECT_EQ(a[3], 2.0);
  EXPECT_EQ(a[5], 4.0);
  XqTranslateCoords(a, vf, 2);
  // Both translations add up: 0 + 1 from vd, then 0.5 from vf.
  EXPECT_EQ(a[0], 1.5);
  float b[3] = {1, 1, 1};
  XqTranslateCoords(b, vf, 1);
  EXPECT_EQ(b[2], 1.125f);
}

TEST(CoordMotion, SelectedPointsOnly) {
  double R[9];
  Rz(R, std::numbers::pi);
  float pts[9] = {1, 0, 0, 2, 0, 0, 3, 0, 0};
  const unsigned idx[2] = {0, 2};
  // The list holds point numbers, not offsets into the array: entry 2 means pts[6] to pts[8].
  XqRotateSelectedCoords(pts, R, idx, 2);
  EXPECT_NEAR(pts[0], -1.0f, 1e-6);
  EXPECT_EQ(pts[3], 2.0f);
  EXPECT_NEAR(pts[6], -3.0f, 1e-6);
  const double v[3] = {0.1, 0, 0};
  const float before0 = pts[0];
  // Starting at idx + 1 with a count of 1 passes point 2 alone, so x goes from -3 to -2.9.
  XqTranslateSelectedCoords(pts, v, idx + 1, 1);
  EXPECT_NEAR(pts[6], -2.9f, 1e-6);
  EXPECT_EQ(pts[0], before0);  // point 0 is not listed

  double dp[6] = {1, 0, 0, 0, 1, 0};
  const unsigned one[1] = {1};
  XqRotateSelectedCoords(dp, R, one, 1);
  EXPECT_EQ(dp[0], 1.0);
  EXPECT_NEAR(dp[4], -1.0, 1e-15);
  XqTranslateSelectedCoords(dp, v, one, 1);
  // The half turn leaves x of point 1 at about 1e-16 rather than 0, hence a tolerance.
  EXPECT_NEAR(dp[3], 0.1, 1e-15);
  EXPECT_EQ(dp[0], 1.0);
}

TEST(CoordMotion, SingleTranslateSelectedAddsTheVectorAsFloats) {
  // 0.1 as float differs from 0.1 as double; the float form adds the float.
  float p[3] = {1.0f, 0.0f, 0.0f};
  const double v[3] = {0.1, 0.0, 0.0};
  const unsigned idx[1] = {0};
  XqTranslateSelectedCoords(p, v, idx, 1);
  EXPECT_EQ(p[0], 1.0f + 0.1f);
}

TEST(CoordMotion, QuaternionRotateSelectedNormalisesACopy) {
  // (2, 0, 0, 2) normalises to a quarter turn about z.
  const double q[4] = {2, 0, 0, 2};
  float pts[6] = {1, 0, 0, 1, 0, 0};
  const unsigned idx[1] = {1};
  // The length is sqrt(8), so the scalar part becomes 2 / sqrt(8) = 0.7071, the cosine of half of
  // 90 degrees. Only point 1 is listed, so point 0 keeps its place.
  XqQuaternionRotateSelectedCoords(pts, q, idx, 1);
  EXPECT_EQ(pts[0], 1.0f);
  EXPECT_NEAR(pts[3], 0.0f, 1e-7);
  EXPECT_NEAR(pts[4], 1.0f, 1e-7);
  EXPECT_EQ(q[0], 2.0);  // caller's quaternion untouched
}

TEST(Quaternions, AxisAngleNormaliseInvert) {
  const double axis[3] = {0, 0, 1};
  double q[4];
  XqAxisAngleToQuaternion(q, axis, std::numbers::pi / 2);
  // The scalar part comes first and both parts use half the angle: cos(pi/4), then the axis times
  // sin(pi/4).
  EXPECT_NEAR(q[0], std::sqrt(0.5), 1e-15);
  EXPECT_EQ(q[1], 0.0);
  EXPECT_NEAR(q[3], std::sqrt(0.5), 1e-15);

  double z[4] = {0, 0, 0, 0};
  // A zero quaternion has no direction. It stays zero instead of becoming NaN through a division
  // by its length.
  XqNormalizeQuaternion(z);
  for (double e : z) EXPECT_EQ(e, 0.0);
  double n[4] = {1, 1, 1, 1};
  XqNormalizeQuaternion(n);
  for (double e : n) EXPECT_EQ(e, 0.5);

  const double a[4] = {1, 2, 3, 4};  // norm^2 = 30
  double inv[4];
  // The inverse is the conjugate divided by the squared length, so the input need not be a unit
  // quaternion: 2 becomes -2/30, while the scalar part keeps its sign.
  XqInvertQuaternion(inv, a);
  EXPECT_DOUBLE_EQ(inv[0], 1.0 / 30);
  EXPECT_DOUBLE_EQ(inv[1], -2.0 / 30);
  EXPECT_DOUBLE_EQ(inv[3], -4.0 / 30);
  double untouched[4] = {9, 9, 9, 9};
  // z is still all zeros from the check above. It has no inverse, so the output keeps its old
  // values.
  XqInvertQuaternion(untouched, z);
  for (double e : untouched) EXPECT_EQ(e, 9.0);
}

TEST(Quaternions, MatrixOfQuaternion) {
  double M[9];
  // The squared length of 4 is divided out, which leaves exactly the identity.
  const double two[4] = {2, 0, 0, 0};
  XqQuaternionToMatrix(M, two);
  ExpectMatrixNear(M, kIdentity, 0.0);
  const double zero[4] = {0, 0, 0, 0};
  // Zero input gives a zero matrix, neither the identity nor NaN. Applied to points, it would move
  // them all to the origin.
  XqQuaternionToMatrix(M, zero);
  for (double e : M) EXPECT_EQ(e, 0.0);

  // Unit quaternion of a turn by 0.7 about (1,2,2)/3 matches Rodrigues' formula.
  const double u[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3};
  const double ang = 0.7;
  double q[4];
  XqAxisAngleToQuaternion(q, u, ang);
  XqQuaternionToMatrix(M, q);
  const double c = std::cos(ang), s = std::sin(ang);
  // K is the matrix form of the cross product with u, so Rodrigues' formula reads I + sin(a) K +
  // (1 - cos(a)) K^2. It needs u to be a unit vector: (1,2,2) has length 3.
  const double K[9] = {0, -u[2], u[1], u[2], 0, -u[0], -u[1], u[0], 0};
  double K2[9];
  Mul(K2, K, K);
  double expected[9];
  for (int k = 0; k < 9; ++k) expected[k] = kIdentity[k] + s * K[k] + (1 - c) * K2[k];
  ExpectMatrixNear(M, expected, 1e-14);

  // A non-unit quaternion (scaled by 3) gives the same rotation; float form too.
  for (double& e : q) e *= 3.0;
  double M3[9];
  XqQuaternionToMatrix(M3, q);
  ExpectMatrixNear(M3, expected, 1e-14);
  float Mf[9];
  XqQuaternionToMatrix(Mf, q);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(Mf[k], expected[k], 1e-7);
}

TEST(Matrices, InverseOfGeneralAndSingularMatrix) {
  // Expanding along the first row gives 2 * (3*4 - 0*1) + 1 * (1*1 - 3*0) = 24 + 1 = 25.
  const double A[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};  // det = 25
  double inv[9];
  XqInvertMatrix(inv, A);
  double prod[9];
  Mul(prod, A, inv);
  ExpectMatrixNear(prod, kIdentity, 1e-15);
  EXPECT_DOUBLE_EQ(inv[0], 12.0 / 25);  // cofactor 3*4 - 0*1

  // The second row is twice the first, so the determinant is 0. The output is left as it was,
  // which the marker value 5.0 shows.
  const double S[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
  double out[9];
  for (double& e : out) e = 5.0;
  XqInvertMatrix(out, S);
  for (double e : out) EXPECT_EQ(e, 5.0);
}

TEST(Matrices, EulerMatrixIsRzRxRz) {
  double M[9], expected[9], a[9], b[9];
  const double phi = 0.3, theta = -1.1, psi = 2.5;
  XqEulerToMatrix(M, phi, theta, psi);
  // With column vectors the rightmost factor acts first: the turn by phi about z, then theta about
  // x, then psi about z.
  Rz(a, psi);
  Rx(b, theta);
  Mul(expected, a, b);
  Rz(a, phi);
  Mul(expected, expected, a);
  ExpectMatrixNear(M, expected, 1e-15);

  XqEulerToMatrix(M, 0.0, theta, 0.0);  // x alone
  Rx(expected, theta);
  ExpectMatrixNear(M, expected, 1e-15);

  // Without the x turn both z turns share an axis and merge: 0.3 + 2.5 = 2.8. Different pairs of
  // phi and psi then give one matrix, so they can't be recovered from it.
  XqEulerToMatrix(M, phi, 0.0, psi);  // z by phi + psi
  Rz(expected, phi + psi);
  ExpectMatrixNear(M, expected, 1e-15);

  float Mf[9];
  XqEulerToMatrix(Mf, phi, theta, psi);
  XqEulerToMatrix(M, phi, theta, psi);
  // Equality holds only if the float form works in double and rounds each finished entry once;
  // computing in float could miss the last bit.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(Mf[k], static_cast<float>(M[k]));
}

TEST(Matrices, EulerRotateCoordsTurnsZThenXThenZ) {
  // The array order is phi, theta, psi, as in the arguments of XqEulerToMatrix.
  const double angles[3] = {std::numbers::pi / 2, std::numbers::pi / 2, 0.0};
  // (1,0,0) -> z by 90: (0,1,0) -> x by 90: (0,0,1).
  double d[3] = {1, 0, 0};
  XqEulerRotateCoords(d, angles, 1);
  EXPECT_NEAR(d[0], 0, 1e-15);
  EXPECT_NEAR(d[1], 0, 1e-15);
  EXPECT_NEAR(d[2], 1, 1e-15);
  float f[3] = {1, 0, 0};
  XqEulerRotateCoords(f, angles, 1);
  EXPECT_NEAR(f[2], 1.0f, 1e-7);
}

TEST(PointSets, CenterAndExtents) {
  const float pts[9] = {1, -2, 3, 4, 0, -1, 2, 5, 0};
  float centre[3], ext[3];
  // Along x the points run from 1 to 4: extent 3, centre 2.5. Extents are full widths, not half
  // widths, and the centre is the middle of the box, not the mean, which would be 7/3.
  XqGetCenterAndExtents(pts, 3, centre, ext);
  EXPECT_EQ(ext[0], 3.0f);
  EXPECT_EQ(ext[1], 7.0f);
  EXPECT_EQ(ext[2], 4.0f);
  EXPECT_EQ(centre[0], 2.5f);
  EXPECT_EQ(centre[1], 1.5f);
  EXPECT_EQ(centre[2], 1.0f);

  XqGetCenterAndExtents(pts, 1, centre, ext);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(centre[k], pts[k]);
    EXPECT_EQ(ext[k], 0.0f);
  }
  // With no points both outputs are still written, as zeros, so nothing is left over from the call
  // before.
  XqGetCenterAndExtents(pts, 0, centre, ext);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(centre[k], 0.0f);
    EXPECT_EQ(ext[k], 0.0f);
  }
}

TEST(PointSets, CentroidPlainWeightedAndDegenerate) {
  const float pts[6] = {0, 0, 0, 4, 2, -6};
  float c[3];
  // Null weights count each point equally: x is (0 + 4) / 2 = 2.
  XqCoordsCentroid(pts, 2, c, nullptr);
  EXPECT_EQ(c[0], 2.0f);
  EXPECT_EQ(c[1], 1.0f);
  EXPECT_EQ(c[2], -3.0f);
  const float w[2] = {3, 1};
  // The weighted sum is divided by the total weight: x is (3*0 + 1*4) / 4 = 1 and z is -6 / 4 =
  // -1.5.
  XqCoordsCentroid(pts, 2, c, w);
  EXPECT_EQ(c[0], 1.0f);
  EXPECT_EQ(c[2], -1.5f);
  XqCoordsCentroid(pts, 0, c, nullptr);
  EXPECT_EQ(c[0], 0.0f);
  const float cancel[2] = {1, -1};
  XqCoordsCentroid(pts, 2, c, cancel);  // no centroid: zero, not a division by 0
  for (int k = 0; k < 3; ++k) EXPECT_EQ(c[k], 0.0f);
}

}  // namespace
