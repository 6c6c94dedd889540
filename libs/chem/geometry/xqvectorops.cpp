// Vector arithmetic and measurements between points.
#include <cmath>
#include <numbers>

#include "xqchem/xqgeometry.h"
#include "xqgeomdetail.h"

namespace XqChem {

namespace {

// Measures distances, angles and torsions from differences of points, using dot and cross products
// in double even for float points. ClampedAngle serves the angle functions and TorsionMagnitude
// the torsion functions, whose wrappers add the sign. Angles are in radians, and a degenerate
// shape gives 0.
double Dot(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

template <typename P>
void Sub(double* out, const P* a, const P* b) {
  // Widening before the subtraction keeps the difference from being rounded to float.
  out[0] = static_cast<double>(a[0]) - b[0];
  out[1] = static_cast<double>(a[1]) - b[1];
  out[2] = static_cast<double>(a[2]) - b[2];
}

// Angle between u and v with the cosine clamped to [-1, 1]; 0 for a zero arm.
double ClampedAngle(const double* u, const double* v) {
  const double p = std::sqrt(Dot(u, u) * Dot(v, v));
  if (p == 0.0) return 0.0;
  const double c = Dot(u, v) / p;
  if (c >= 1.0) return 0.0;
  if (c <= -1.0) return std::numbers::pi;
  return std::acos(c);
}

// Torsion a-b-c-d without sign; *signTest receives e1 . k2 for the sign step
// and *clampedPi is set when the cosine clamps to -1 (no sign applies then).
template <typename P>
double TorsionMagnitude(const P* a, const P* b, const P* c, const P* d, double* signTest,
                        bool* clampedPi, bool* degenerate = nullptr) {
  // k1 and k2 are the normals of planes a-b-c and b-c-d, and the torsion is the angle between
  // them. For a = (1,0,0), b = (0,0,0), c = (0,0,1), d = (0,1,1) they are (0,1,0) and (-1,0,0), so
  // the angle is pi/2; signTest is 1, so it stays positive.
  double e1[3], e2[3], e3[3], k1[3], k2[3];
  Sub(e1, b, a);
  Sub(e2, c, b);
  Sub(e3, d, c);
  XqCrossProduct(k1, e1, e2);
  XqCrossProduct(k2, e2, e3);
  *signTest = Dot(e1, k2);
  *clampedPi = false;
  const double p = std::sqrt(Dot(k1, k1) * Dot(k2, k2));
  // p is zero when three successive points lie on a line or coincide; the flag tells this 0 from a
  // true torsion of 0.
  if (degenerate) *degenerate = (p == 0.0);
  if (p == 0.0) return 0.0;
  const double cosine = Dot(k1, k2) / p;
  if (cosine >= 1.0) return 0.0;
  if (cosine <= -1.0) {
    *clampedPi = true;
    return std::numbers::pi;
  }
  return std::acos(cosine);
}

}  // namespace

void XqNormalize(double* v) {
  const double len = std::sqrt(Dot(v, v));
  // A zero vector has no direction and is left unchanged.
  if (len == 0.0) return;
  v[0] /= len;
  v[1] /= len;
  v[2] /= len;
}

void XqCrossProduct(double* out, const double* a, const double* b) {
  // All three components are computed before any is stored, so out may be a or b.
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

double XqVectorAngle(const double* a, const double* b) { return ClampedAngle(a, b); }

double XqPointDistance(const float* a, const float* b) {
  double d[3];
  Sub(d, a, b);
  return std::sqrt(Dot(d, d));
}

// The angle is at b, between the arms to a and c.
double XqPointAngle(const float* a, const float* b, const float* c) {
  double u[3], v[3];
  Sub(u, a, b);
  Sub(v, c, b);
  return ClampedAngle(u, v);
}

double XqPointTorsion(const float* a, const float* b, const float* c, const float* d) {
  double signTest;
  bool clampedPi;
  const double angle = TorsionMagnitude(a, b, c, d, &signTest, &clampedPi);
  // Half a turn is the same either way, so pi never becomes -pi.
  if (!clampedPi && signTest < 0.0) return -angle;
  return angle;
}

double XqPointUnsignedTorsion(const float* a, const float* b, const float* c,
                              const float* d) {
  double signTest;
  bool clampedPi;
  return TorsionMagnitude(a, b, c, d, &signTest, &clampedPi);
}

// The only wrapper that reports degeneracy; degenerate may be null if the caller does not need it.
double XqDoubleTorsion(const double* a, const double* b, const double* c, const double* d,
                       bool* degenerate) {
  double signTest;
  bool clampedPi;
  const double angle = TorsionMagnitude(a, b, c, d, &signTest, &clampedPi, degenerate);
  if (!clampedPi && signTest < 0.0) return -angle;
  return angle;
}

}  // namespace XqChem
