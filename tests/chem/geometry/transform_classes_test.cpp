// The transform classes: application, inverses, copies and rigid-motion form.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqtransform.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

// Checks that quaternion, Euler-angle, matrix and translation objects move arrays of points in
// place and report the same motion as a row-major 3x3 matrix with a shift. Many tests move points
// and then undo the motion with the object from CreateInverse, comparing the result with a saved
// copy. CreateInverse and CreateCopy return base-class pointers that the caller owns, so the tests
// hold them in unique_ptr. Point arrays hold three values per point, while the count given to
// Transform is the number of points. The random points lie between -10 and 10 and depend only on
// the seed passed in.
std::vector<double> RandomPoints(unsigned n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> dist(-10.0, 10.0);
  std::vector<double> pts(3 * n);
  for (double& v : pts) v = dist(gen);
  return pts;
}

TEST(TransformClasses, QuaternionQuarterTurnAndScaledIdentity) {
  // (cos 45, 0, 0, sin 45): quarter turn about +z, (1,0,0) -> (0,1,0).
  const double axis[3] = {0, 0, 1};
  XqQuaternion q(axis, std::numbers::pi / 2);
  double d[3] = {1, 0, 0};
  EXPECT_TRUE(q.Transform(d, 1));
  EXPECT_NEAR(d[0], 0, 1e-15);
  EXPECT_NEAR(d[1], 1, 1e-15);
  float f[3] = {1, 0, 0};
  q.Transform(f, 1);
  EXPECT_NEAR(f[1], 1.0f, 1e-7);

  // Length 2 makes this a non-unit quaternion. If its squared length were not divided out, the
  // points would come back four times as large.
  XqQuaternion two(2.0, 0.0, 0.0, 0.0);
  double p[6] = {1, 2, 3, -4, 5, -6};
  two.Transform(p, 2);
  const double orig[6] = {1, 2, 3, -4, 5, -6};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(p[k], orig[k]);
}

TEST(TransformClasses, QuaternionAccessorsAndRigidMotion) {
  XqQuaternion q(1.0f, 2.0f, 3.0f, 4.0f);
  double qd[4];
  q.Get(qd);
  EXPECT_EQ(qd[3], 4.0);
  const float axisf[3] = {1, 0, 0};
  XqQuaternion qa(axisf, static_cast<float>(std::numbers::pi));
  float qf[4];
  qa.Get(qf);
  // A half turn about x is (cos 90, sin 90, 0, 0), so the constructor takes the full angle and
  // halves it itself.
  EXPECT_NEAR(qf[0], 0.0f, 1e-7);
  EXPECT_NEAR(qf[1], 1.0f, 1e-7);

  // The shift starts at 9 so that the zeros checked later must have been written by the call; a
  // quaternion moves nothing.
  double M[9], t[3] = {9, 9, 9};
  q.GetTransform(M, t);
  double expected[9];
  // The free function serves as the reference, and the entries are compared exactly, so the class
  // must arrive at bit-for-bit the same numbers.
  XqQuaternionToMatrix(expected, qd);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(M[k], expected[k]);
  for (double v : t) EXPECT_EQ(v, 0.0);
  float Mf[9], tf[3];
  q.GetTransform(Mf, tf);
  // The float form must equal the double result rounded once at the end.
  EXPECT_EQ(Mf[4], static_cast<float>(expected[4]));
}

TEST(TransformClasses, QuaternionHasNo2DFormAndKeepsThePoints) {
  XqTest::XqMessageCapture capture;
  XqQuaternion q(0.5, 0.5, 0.5, 0.5);
  float pts[3] = {1, 2, 3};
  // The refusal shows in three ways: a false return, a warning and points left as they were.
  EXPECT_FALSE(q.Transform2D(pts, 1));
  const std::string err = capture.TakeText();
  EXPECT_EQ(err, "Warning: No 2D Quaternions.\n");
  EXPECT_EQ(pts[0], 1.0f);
  EXPECT_EQ(pts[1], 2.0f);
  EXPECT_EQ(pts[2], 3.0f);
}

TEST(TransformClasses, EulerTransformAndInverseRestoreRandomPoints) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> ang(-std::numbers::pi, std::numbers::pi);
  for (int trial = 0; trial < 20; ++trial) {
    const XqEuler e(ang(gen), ang(gen), ang(gen));
    std::unique_ptr<XqTransBase> inv(e.CreateInverse());
    std::vector<double> pts = RandomPoints(10, 100 + trial);
    const std::vector<double> orig = pts;
    e.Transform(pts.data(), 10);
    inv->Transform(pts.data(), 10);
    // The tolerance covers two passes through the transform, there and back, on coordinates of
    // size up to 10.
    for (size_t k = 0; k < pts.size(); ++k) EXPECT_NEAR(pts[k], orig[k], 1e-5);

    // The float run starts from the saved points, because pts has already been through both
    // transforms.
    std::vector<float> fp(orig.begin(), orig.end());
    e.Transform(fp.data(), 10);
    inv->Transform(fp.data(), 10);
    for (size_t k = 0; k < fp.size(); ++k) EXPECT_NEAR(fp[k], orig[k], 1e-4);
  }
}

TEST(TransformClasses, EulerMatchesComposedTurnsAnd2D) {
  const XqEuler e(0.4, 0.0, 0.5);  // theta 0: about z by 0.9
  double M[9], t[3];
  e.GetTransform(M, t);
  EXPECT_NEAR(M[0], std::cos(0.9), 1e-15);
  // Entry 3 is row 1, column 0. A positive sine there means that points are multiplied as column
  // vectors and turn counterclockwise about z.
  EXPECT_NEAR(M[3], std::sin(0.9), 1e-15);
  EXPECT_EQ(t[0], 0.0);

  const float a[3] = {1.0f, 2.0f, 3.0f};
  XqEuler ef(a);
  double back[3];
  ef.Get(back);
  EXPECT_EQ(back[2], 3.0);

  // 2D: about z by phi alone (theta and psi are ignored), z untouched.
  const XqEuler e2(std::numbers::pi / 2, 1.0, 1.0);
  float p[3] = {1, 0, 7};
  EXPECT_TRUE(e2.Transform2D(p, 1));
  EXPECT_NEAR(p[0], 0.0f, 1e-7);
  EXPECT_NEAR(p[1], 1.0f, 1e-7);
  EXPECT_EQ(p[2], 7.0f);
}

TEST(TransformClasses, RotMatrixDefaultInverseAnd2D) {
  XqRotMatrix id;
  float p[3] = {1, 2, 3};
  id.Transform2D(p, 1);
  EXPECT_EQ(p[0], 1.0f);
  EXPECT_EQ(p[1], 2.0f);
  EXPECT_EQ(p[2], 3.0f);

  // This matrix is no rotation; its determinant is 2 * 12 + 1 * 1 = 25. Its transpose would not
  // undo it, so the round trip needs a true matrix inverse.
  const double A[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};
  XqRotMatrix m(A);
  std::unique_ptr<XqTransBase> inv(m.CreateInverse());
  double pts[3] = {1, -2, 5};
  m.Transform(pts, 1);
  EXPECT_EQ(pts[0], 7.0);  // 2*1 + 0 + 5
  inv->Transform(pts, 1);
  EXPECT_NEAR(pts[0], 1, 1e-14);
  EXPECT_NEAR(pts[1], -2, 1e-14);
  EXPECT_NEAR(pts[2], 5, 1e-14);

  // 2D uses m0 m1 / m3 m4 only.
  float q[3] = {1, 1, 1};
  // With (1,1) the rows give 2 + 0 = 2 and 1 + 3 = 4. The full 3D product would have made x equal
  // to 3 and z equal to 5.
  m.Transform2D(q, 1);
  EXPECT_EQ(q[0], 2.0f);
  EXPECT_EQ(q[1], 4.0f);
  EXPECT_EQ(q[2], 1.0f);

  // A singular matrix has an inverse object that stays the identity.
  const double S[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
  // The second row is twice the first, so the determinant is 0. CreateInverse still returns an
  // object, which means callers cannot detect a singular matrix by testing for null. The source
  // matrix is a temporary that is gone after this statement, so the inverse must stand on its own.
  std::unique_ptr<XqTransBase> sInv(XqRotMatrix(S).CreateInverse());
  double M[9], t[3];
  sInv->GetTransform(M, t);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(M[k], (k % 4 == 0) ? 1.0 : 0.0);
}

TEST(TransformClasses, TranslationKeepsFloatsAndInverts) {
  const XqTranslation t(0.1, 0.2, 0.3);
  float tf[3];
  t.Get(tf);
  EXPECT_EQ(tf[0], 0.1f);
  EXPECT_EQ(tf[2], 0.3f);
  double pts[3] = {0, 0, 0};
  t.Transform(pts, 1);
  // The shift is kept in single precision even when it is given as double, so the point moves by
  // 0.1f, about 0.1000000015, and not by 0.1.
  EXPECT_EQ(pts[0], static_cast<double>(0.1f));
  EXPECT_EQ(pts[1], static_cast<double>(0.2f));

  std::unique_ptr<XqTransBase> zeroInv(XqTranslation().CreateInverse());
  double M[9], v[3];
  zeroInv->GetTransform(M, v);
  for (double e : v) {
    EXPECT_EQ(e, 0.0);
    // The inverse negates each component, and negating 0.0 gives -0.0. That compares equal to 0.0,
    // so the sign bit has to be tested separately.
    EXPECT_TRUE(std::signbit(e));
  }
  float p[3] = {1, 2, 3};
  zeroInv->Transform(p, 1);
  EXPECT_EQ(p[0], 1.0f);

  XqTranslation sum(1.0f, 2.0f, 3.0f);
  // The sum is (1.5, 2.5, 3.5); the 2D form applies the first two and leaves z at 7.
  sum += XqTranslation(0.5f, 0.5f, 0.5f);
  float s[3] = {0, 0, 7};
  sum.Transform2D(s, 1);
  EXPECT_EQ(s[0], 1.5f);
  EXPECT_EQ(s[1], 2.5f);
  EXPECT_EQ(s[2], 7.0f);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(M[k], (k % 4 == 0) ? 1.0 : 0.0);
}

TEST(TransformClasses, CopiesAreIndependentObjectsOfTheSameKind) {
  const double axis[3] = {1, 0, 0};
  const XqQuaternion q(axis, 0.3);
  std::unique_ptr<XqTransBase> c(q.CreateCopy());
  // The pointer has the base type, so the cast is what shows that the copy kept its own class.
  ASSERT_NE(dynamic_cast<XqQuaternion*>(c.get()), nullptr);
  double a[9], b[9], t[3];
  q.GetTransform(a, t);
  c->GetTransform(b, t);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(a[k], b[k]);
  // The original here is a temporary that no longer exists when the copy is examined, so the copy
  // must be a separate object.
  std::unique_ptr<XqTransBase> ce(XqEuler(1.0, 2.0, 3.0).CreateCopy());
  EXPECT_NE(dynamic_cast<XqEuler*>(ce.get()), nullptr);
  std::unique_ptr<XqTransBase> ct(XqTranslation(1.0, 2.0, 3.0).CreateCopy());
  EXPECT_NE(dynamic_cast<XqTranslation*>(ct.get()), nullptr);
  std::unique_ptr<XqTransBase> cm(XqRotMatrix().CreateCopy());
  EXPECT_NE(dynamic_cast<XqRotMatrix*>(cm.get()), nullptr);
}

TEST(TransformClasses, QuaternionInverseUndoesNonUnitRotation) {
  // The squared length is 1 + 4 + 1 + 0.25 = 6.25, so the round trip shows that no scale factor is
  // left over once both motions are applied.
  const XqQuaternion q(1.0, 2.0, -1.0, 0.5);
  std::unique_ptr<XqTransBase> inv(q.CreateInverse());
  std::vector<double> pts = RandomPoints(5, 3);
  const std::vector<double> orig = pts;
  q.Transform(pts.data(), 5);
  inv->Transform(pts.data(), 5);
  for (size_t k = 0; k < pts.size(); ++k) EXPECT_NEAR(pts[k], orig[k], 1e-12);
  // The zero quaternion has no inverse: the result is the identity rotation.
  std::unique_ptr<XqTransBase> zinv(XqQuaternion(0.0, 0.0, 0.0, 0.0).CreateInverse());
  double M[9], t[3];
  zinv->GetTransform(M, t);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(M[k], (k % 4 == 0) ? 1.0 : 0.0);
}

}  // namespace
