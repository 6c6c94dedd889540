// Superposition and RMSD of coordinate arrays: known motions, quaternion
// identities and an RDKit alignment (rdkit.Numerics.rdAlignment) as oracle.
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "xqchem/xqsuperpose.h"

using namespace XqChem;

namespace {

// A non-planar, non-symmetric set of six points.
const double kRef[18] = {0.0, 0.0, 0.0, 1.5, 0.1, -0.2, 2.1, 1.4, 0.3,
                         3.6, 1.5, 0.1, 4.2, 2.9, -0.4, 0.3, -1.2, 0.9};

// fit = Rz(angle) ref + shift.
void TurnAndShift(double* out, const double* in, unsigned n, double angle,
                  const double* shift) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (unsigned i = 0; i < n; ++i) {
    // All three values are read before the first write, so out may be the same array as in.
    const double x = in[3 * i], y = in[3 * i + 1], z = in[3 * i + 2];
    out[3 * i] = c * x - s * y + shift[0];
    out[3 * i + 1] = s * x + c * y + shift[1];
    out[3 * i + 2] = z + shift[2];
  }
}

// Applies a row-major 3x3 matrix and then a translation, the form in which XqRMSD returns its
// motion. Each output value is written while the point's inputs are still needed, so out and in
// must be different arrays.
void Apply(double* out, const double* in, unsigned n, const double* R, const double* t) {
  for (unsigned i = 0; i < n; ++i)
    for (int r = 0; r < 3; ++r)
      out[3 * i + r] = R[3 * r] * in[3 * i] + R[3 * r + 1] * in[3 * i + 1] +
                       R[3 * r + 2] * in[3 * i + 2] + t[r];
}

TEST(ArrayRMSD, IdenticalSetsGiveZeroAndIdentity) {
  double rot[9], trans[3];
  EXPECT_EQ(XqRMSD(kRef, kRef, 6, false, nullptr, nullptr), 0.0);
  EXPECT_EQ(XqRMSD(kRef, kRef, 6, true, rot, trans), 0.0);
  // In a row-major 3x3 matrix the diagonal entries are 0, 4 and 8, the multiples of 4.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(rot[k], (k % 4 == 0) ? 1.0 : 0.0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(trans[k], 0.0);
}

TEST(ArrayRMSD, PlainRMSDOfShiftedSet) {
  // Every point moved by (1, 2, 2): each squared deviation is 9, RMSD 3.
  const double shift[3] = {1, 2, 2};
  double moved[18];
  // At angle 0 the cosine is 1 and the sine 0, so this call only shifts.
  TurnAndShift(moved, kRef, 6, 0.0, shift);
  EXPECT_DOUBLE_EQ(XqRMSD(kRef, moved, 6, false, nullptr, nullptr), 3.0);
  float rf[18], mf[18];
  for (int k = 0; k < 18; ++k) {
    rf[k] = static_cast<float>(kRef[k]);
    mf[k] = static_cast<float>(moved[k]);
  }
  // The single-precision overload gets a wider tolerance because the inputs were rounded to float.
  EXPECT_NEAR(XqRMSD(rf, mf, 6, false, nullptr, nullptr), 3.0, 1e-6);
  // A pure shift is undone exactly by the fit's translation.
  double rot[9], trans[3];
  EXPECT_NEAR(XqRMSD(kRef, moved, 6, true, rot, trans), 0.0, 1e-12);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(trans[k], -shift[k], 1e-12);
}

TEST(ArrayRMSD, TurnedAndMovedSetIsMappedBack) {
  const double shift[3] = {1, 2, 3};
  const double angle = 40.0 * std::numbers::pi / 180.0;
  double moved[18];
  TurnAndShift(moved, kRef, 6, angle, shift);

  double rot[9], trans[3];
  const double r = XqRMSD(kRef, moved, 6, true, rot, trans);
  // A square root magnifies rounding: a leftover of 1e-10 in the mean square is already an RMSD of
  // 1e-5. The bound is therefore far looser than the one on the matrix entries below.
  EXPECT_LT(r, 1e-4);
  double back[18];
  Apply(back, moved, 6, rot, trans);
  for (int k = 0; k < 18; ++k) EXPECT_NEAR(back[k], kRef[k], 1e-4) << k;
  // The rotation is Rz(-40 degrees); t = -R shift.
  const double c = std::cos(angle), s = std::sin(angle);
  // The inverse of a rotation is its transpose, so the signs of the two sines are swapped compared
  // with TurnAndShift.
  const double expected[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(rot[k], expected[k], 1e-9) << k;
  // From moved = R0 ref + shift follows ref = R moved - R shift, with R the transpose of R0. For
  // 40 degrees, c = 0.766 and s = 0.643, which gives about -2.052 here and -0.889 for the next
  // entry.
  EXPECT_NEAR(trans[0], -(c * 1 + s * 2), 1e-9);
  EXPECT_NEAR(trans[1], -(-s * 1 + c * 2), 1e-9);
  EXPECT_NEAR(trans[2], -3.0, 1e-9);

  // Single-precision arrays and a rotation-only output agree.
  float rf[18], mf[18];
  for (int k = 0; k < 18; ++k) {
    rf[k] = static_cast<float>(kRef[k]);
    mf[k] = static_cast<float>(moved[k]);
  }
  double rotOnly[9];
  // Rotation and translation are separate outputs; passing null for one must not disturb the
  // other.
  EXPECT_LT(XqRMSD(rf, mf, 6, true, rotOnly, nullptr), 1e-4);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(rotOnly[k], expected[k], 1e-5) << k;
}

TEST(ArrayRMSD, LargeTurnsAboutOtherAxes) {
  // Half turn about x and a 150 degree turn about (1,1,1): both recovered.
  const double halfX[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
  const double u = 1.0 / std::sqrt(3.0), a = 150.0 * std::numbers::pi / 180.0;
  // These feed the axis-angle formula, R = c I + l u u^T plus s times the cross-product matrix of
  // u. Here c = -0.866, s = 0.5 and l = 1.866, so a row holds -0.244, 0.333 and 0.911 in some
  // order. They sum to 1, as they must for (1,1,1) to stay in place.
  const double c = std::cos(a), s = std::sin(a), l = 1 - c;
  const double diag[9] = {c + l * u * u,     l * u * u - s * u, l * u * u + s * u,
                          l * u * u + s * u, c + l * u * u,     l * u * u - s * u,
                          l * u * u - s * u, l * u * u + s * u, c + l * u * u};
  const double zero[3] = {0, 0, 0};
  for (const double* R : {halfX, diag}) {
    double moved[18], back[18], rot[9], trans[3];
    // The motion has no shift, so any translation the fit returns must only make up for rounding.
    Apply(moved, kRef, 6, R, zero);
    EXPECT_LT(XqRMSD(kRef, moved, 6, true, rot, trans), 1e-6);
    Apply(back, moved, 6, rot, trans);
    for (int k = 0; k < 18; ++k) EXPECT_NEAR(back[k], kRef[k], 1e-6) << k;
  }
}

TEST(ArrayRMSD, NoisySetMatchesRDKitAlignment) {
  const double fit[18] = {0.8, -0.4, 1.1, 1.9, 0.6, 1.7, 1.6, 2.1, 1.2,
                          2.9, 2.8, 1.9, 2.7, 4.2, 1.5, 1.4, -1.1, 0.2};
  // rdAlignment.GetAlignmentTransform(ref, fit): sqrt(ssd / 6) and its 4x4.
  const double rdkitRmsd = 0.6640276307851377;
  const double rdkitR[9] = {0.84325714, 0.53732351, -0.01417182, -0.4601576, 0.73528005,
                            0.49761254, 0.27779918, -0.41309406, 0.86728364};
  const double rdkitT[3] = {-0.35452544, 0.01477152, -0.94051919};
  double rot[9], trans[3];
  EXPECT_NEAR(XqRMSD(kRef, fit, 6, true, rot, trans), rdkitRmsd, 1e-9);
  // The reference matrix is written to eight decimals, which is why the tolerance is 1e-7 and not
  // the 1e-9 used for the RMSD.
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(rot[k], rdkitR[k], 1e-7) << k;
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(trans[k], rdkitT[k], 1e-7) << k;
  // The returned motion achieves the returned RMSD.
  double back[18];
  Apply(back, fit, 6, rot, trans);
  // Measuring again without overlay ties the two outputs together: a matrix belonging to some
  // other motion would give a larger value than the one returned.
  EXPECT_NEAR(XqRMSD(kRef, back, 6, false, nullptr, nullptr), rdkitRmsd, 1e-9);
}

TEST(ArrayRMSD, EmptySets) {
  double rot[9], trans[3];
  // Filling the outputs with 7 makes sure that the identity and the zero shift found later were
  // written by the call.
  for (double& e : rot) e = 7;
  for (double& e : trans) e = 7;
  // No points means no RMSD, hence -1, but the outputs still receive a motion that leaves points
  // where they are.
  EXPECT_EQ(XqRMSD(kRef, kRef, 0, true, rot, trans), -1.0);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(rot[k], (k % 4 == 0) ? 1.0 : 0.0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(trans[k], 0.0);
  EXPECT_EQ(XqRMSD(kRef, kRef, 0, false, nullptr, nullptr), -1.0);
  double record[12];
  // A negative count is treated like zero, and the record again starts as an identity rotation.
  EXPECT_EQ(XqQuaternionFit(kRef, kRef, -3, record), -1.0);
  EXPECT_EQ(record[0], 1.0);
}

TEST(QuaternionFit, CoincidentCentredSetsGiveShiftOnly) {
  // Single point: the centred sets coincide; t = cA - cB.
  const double a[3] = {1, 2, 3}, b[3] = {-1, 0, 5};
  // The record holds the nine rotation entries first and the translation in entries 9 to 11.
  double record[12];
  EXPECT_EQ(XqQuaternionFit(a, b, 1, record), 0.0);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(record[k], (k % 4 == 0) ? 1.0 : 0.0);
  // The shift is a minus b: 1 - (-1) = 2, 2 - 0 = 2 and 3 - 5 = -2.
  EXPECT_EQ(record[9], 2.0);
  EXPECT_EQ(record[10], 2.0);
  EXPECT_EQ(record[11], -2.0);
}

TEST(QuaternionFit, JacobiFindsSmallestEigenpairOfKnownMatrix) {
  // A = Q diag(5, -2, 0.5, 9) Q^T with Q a product of two plane rotations.
  const double ev[4] = {5, -2, 0.5, 9};
  double Q[4][4] = {};
  // The two rotations act in separate planes, (0,2) and (1,3), so their product is simply both 2x2
  // blocks in one matrix, and the columns of Q are the eigenvectors.
  const double c1 = std::cos(0.4), s1 = std::sin(0.4), c2 = std::cos(1.1), s2 = std::sin(1.1);
  // Q = G(0,2; 0.4) * G(1,3; 1.1)
  Q[0][0] = c1; Q[0][2] = -s1; Q[2][0] = s1; Q[2][2] = c1;
  Q[1][1] = c2; Q[1][3] = -s2; Q[3][1] = s2; Q[3][3] = c2;
  double A[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      A[i][j] = 0;
      // Sums Q[i][k] ev[k] Q[j][k] over k, which makes A symmetric with ev[k] belonging to column
      // k.
      for (int k = 0; k < 4; ++k) A[i][j] += Q[i][k] * ev[k] * Q[j][k];
    }
  double v[4];
  // The spectrum contains -2, yet 0.5 is expected: the eigenvalue picked is the one smallest in
  // absolute value, not the lowest.
  EXPECT_NEAR(XqJacobiEigen4(A, v), 0.5, 1e-12);
  // Its eigenvector is column 2 of Q, up to sign.
  const double sign = v[2] * Q[2][2] > 0 ? 1.0 : -1.0;
  // An eigenvector may come out with either sign. Entry Q[2][2] = cos 0.4 = 0.92 is well away from
  // zero, so it settles the sign before the components are compared.
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(sign * v[j], Q[j][2], 1e-12) << j;
}

TEST(ArrayRMSD, LargeSetOnTheHeap) {
  // 3000 points on a helix, turned 40 degrees about z and moved.
  const unsigned n = 3000;
  std::vector<double> ref(3 * n), moved(3 * n), back(3 * n);
  for (unsigned i = 0; i < n; ++i) {
    // Steps of 0.1 radian on radius 5, rising 0.01 each time, spread the points along all three
    // axes, so the rotation is fully determined.
    ref[3 * i] = std::cos(0.1 * i) * 5;
    ref[3 * i + 1] = std::sin(0.1 * i) * 5;
    ref[3 * i + 2] = 0.01 * i;
  }
  const double shift[3] = {1, 2, 3};
  TurnAndShift(moved.data(), ref.data(), n, 40.0 * std::numbers::pi / 180.0, shift);
  double rot[9], trans[3];
  EXPECT_LT(XqRMSD(ref.data(), moved.data(), n, true, rot, trans), 1e-6);
  Apply(back.data(), moved.data(), n, rot, trans);
  // The assertion stops at the first mismatch; otherwise one wrong motion could report up to 9000
  // failures.
  for (unsigned k = 0; k < 3 * n; ++k) ASSERT_NEAR(back[k], ref[k], 1e-6) << k;
}

}  // namespace
