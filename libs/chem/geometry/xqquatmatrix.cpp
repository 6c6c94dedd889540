// Quaternions, Euler angles and 3x3 matrices.
#include <cmath>

#include "xqchem/xqgeometry.h"

namespace XqChem {

namespace {

// Converts axis and angle, quaternions in (w, x, y, z) order and Euler angles to one another's
// rotation forms, ending in row-major matrices that act on column vectors, and inverts quaternions
// and matrices. The two templates compute in double and cast only when storing, so the float and
// double overloads differ just in that last rounding. Angles are in radians.
template <typename T>
void QuaternionToMatrix(T* M, const double* q) {
  const double w = q[0], x = q[1], y = q[2], z = q[3];
  double m[9] = {w * w + x * x - y * y - z * z, 2.0 * (x * y - w * z), 2.0 * (w * y + x * z),
                 2.0 * (x * y + w * z), w * w - x * x + y * y - z * z, 2.0 * (y * z - w * x),
                 2.0 * (x * z - w * y), 2.0 * (w * x + y * z), w * w - x * x - y * y + z * z};
  // Dividing by the squared norm makes any non-zero quaternion a rotation.
  const double norm2 = w * w + x * x + y * y + z * z;
  // A zero quaternion skips the division and yields a zero matrix instead of NaNs. For q =
  // (2,0,0,0) the diagonal is 4 and norm2 is 4, which gives the identity.
  if (norm2 != 1.0 && norm2 != 0.0)
    for (double& e : m) e /= norm2;
  for (int k = 0; k < 9; ++k) M[k] = static_cast<T>(m[k]);
}

// The phi turn acts first on a vector. With phi = theta = 0 and psi = pi/2, m[3] is 1, so x goes
// to y.
template <typename T>
void EulerToMatrix(T* M, double phi, double theta, double psi) {
  const double cp = std::cos(phi), sp = std::sin(phi);
  const double ct = std::cos(theta), st = std::sin(theta);
  const double cs = std::cos(psi), ss = std::sin(psi);
  // Rz(psi) Rx(theta) Rz(phi).
  const double m[9] = {cp * cs - sp * ct * ss, -sp * cs - cp * ct * ss, st * ss,
                       sp * ct * cs + cp * ss, cp * ct * cs - sp * ss, -st * cs,
                       sp * st,                cp * st,                ct};
  for (int k = 0; k < 9; ++k) M[k] = static_cast<T>(m[k]);
}

}  // namespace

// The axis must have unit length, as it is not normalized here. A quarter turn about z gives
// (0.707, 0, 0, 0.707).
void XqAxisAngleToQuaternion(double* q, const double* axis, double angle) {
  const double s = std::sin(angle / 2.0);
  q[0] = std::cos(angle / 2.0);
  q[1] = s * axis[0];
  q[2] = s * axis[1];
  q[3] = s * axis[2];
}

void XqNormalizeQuaternion(double* q) {
  const double norm = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  if (norm == 0.0) return;
  for (int k = 0; k < 4; ++k) q[k] /= norm;
}

void XqQuaternionToMatrix(double* M, const double* q) { QuaternionToMatrix(M, q); }
void XqQuaternionToMatrix(float* M, const double* q) { QuaternionToMatrix(M, q); }

void XqInvertQuaternion(double* out, const double* q) {
  const double norm2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  if (norm2 == 0.0) return;  // no inverse: the output is left as it was
  // Copying the input first lets out and q be the same array.
  const double w = q[0], x = q[1], y = q[2], z = q[3];
  out[0] = w / norm2;
  out[1] = -x / norm2;
  out[2] = -y / norm2;
  out[3] = -z / norm2;
}

// Divides the adjugate by the determinant. The nine local copies allow out and M to be the same
// array, and only a determinant of exactly 0 is refused.
void XqInvertMatrix(double* out, const double* M) {
  const double m0 = M[0], m1 = M[1], m2 = M[2], m3 = M[3], m4 = M[4], m5 = M[5],
               m6 = M[6], m7 = M[7], m8 = M[8];
  const double det =
      m0 * (m4 * m8 - m5 * m7) - m3 * (m1 * m8 - m2 * m7) + m6 * (m1 * m5 - m2 * m4);
  if (det == 0.0) return;  // singular: the output is left as it was
  out[0] = (m4 * m8 - m5 * m7) / det;
  out[1] = (m2 * m7 - m1 * m8) / det;
  out[2] = (m1 * m5 - m2 * m4) / det;
  out[3] = (m5 * m6 - m3 * m8) / det;
  out[4] = (m0 * m8 - m2 * m6) / det;
  out[5] = (m2 * m3 - m0 * m5) / det;
  out[6] = (m3 * m7 - m4 * m6) / det;
  out[7] = (m1 * m6 - m0 * m7) / det;
  out[8] = (m0 * m4 - m1 * m3) / det;
}

void XqEulerToMatrix(double* M, double phi, double theta, double psi) {
  EulerToMatrix(M, phi, theta, psi);
}

void XqEulerToMatrix(float* M, double phi, double theta, double psi) {
  EulerToMatrix(M, phi, theta, psi);
}

}  // namespace XqChem
