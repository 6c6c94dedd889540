// In-place motions of point arrays: whole arrays and listed points.
#include "xqchem/xqgeometry.h"

namespace XqChem {

namespace {

// Rotates and translates packed xyz points in place, either a whole array or the points named in
// an index list. The public overloads pick the precision and pass on to a few templates; Euler
// angles and quaternions are first turned into a 3x3 matrix, so the trigonometry is done once per
// call. Rotations are about the origin, so a caller with another pivot translates before and
// after. The 2D forms leave z alone.
template <typename P>
void RotatePoint(P* p, const double* m) {
  // The old coordinates are saved first because each new one needs all three. The matrix is stored
  // by rows and multiplies a column vector: rows (0, -1, 0), (1, 0, 0), (0, 0, 1) take (1, 0, 0)
  // to (0, 1, 0).
  const double x = p[0], y = p[1], z = p[2];
  p[0] = static_cast<P>(m[0] * x + m[1] * y + m[2] * z);
  p[1] = static_cast<P>(m[3] * x + m[4] * y + m[5] * z);
  p[2] = static_cast<P>(m[6] * x + m[7] * y + m[8] * z);
}

template <typename P, typename M>
void RotateAll(P* pts, const M* matrix, unsigned n) {
  // Copied so that a float matrix is widened once and the products are formed in double.
  double m[9];
  for (int k = 0; k < 9; ++k) m[k] = matrix[k];
  for (unsigned i = 0; i < n; ++i) RotatePoint(pts + 3 * i, m);
}

template <typename P, typename V>
void TranslateAll(P* pts, const V* v, unsigned n) {
  // Read before the loop, so v may even be one of the points being moved.
  const P x = static_cast<P>(v[0]), y = static_cast<P>(v[1]), z = static_cast<P>(v[2]);
  for (unsigned i = 0; i < n; ++i) {
    pts[3 * i] += x;
    pts[3 * i + 1] += y;
    pts[3 * i + 2] += z;
  }
}

// idx holds point numbers, not offsets: an entry of 4 turns pts[12] to pts[14]. Entries are not
// range-checked, and a point listed twice is turned twice.
template <typename P>
void RotateSelected(P* pts, const double* matrix, const unsigned* idx, unsigned count) {
  double m[9];
  for (int k = 0; k < 9; ++k) m[k] = matrix[k];
  for (unsigned i = 0; i < count; ++i) RotatePoint(pts + 3 * idx[i], m);
}

template <typename P>
void TranslateSelected(P* pts, const double* v, const unsigned* idx, unsigned count) {
  // The single-precision form adds the vector as floats.
  const P x = static_cast<P>(v[0]), y = static_cast<P>(v[1]), z = static_cast<P>(v[2]);
  for (unsigned i = 0; i < count; ++i) {
    P* p = pts + 3 * idx[i];
    p[0] += x;
    p[1] += y;
    p[2] += z;
  }
}

}  // namespace

void XqRotateCoords(double* pts, const double* M, unsigned n) { RotateAll(pts, M, n); }
void XqRotateCoords(double* pts, const float* M, unsigned n) { RotateAll(pts, M, n); }
void XqRotateCoords(float* pts, const double* M, unsigned n) { RotateAll(pts, M, n); }

void XqTranslateCoords(double* pts, const double* v, unsigned n) { TranslateAll(pts, v, n); }
void XqTranslateCoords(double* pts, const float* v, unsigned n) { TranslateAll(pts, v, n); }
void XqTranslateCoords(float* pts, const float* v, unsigned n) { TranslateAll(pts, v, n); }

void XqEulerRotateCoords(double* pts, const double* angles, unsigned n) {
  double m[9];
  XqEulerToMatrix(m, angles[0], angles[1], angles[2]);
  RotateAll(pts, m, n);
}

void XqEulerRotateCoords(float* pts, const double* angles, unsigned n) {
  double m[9];
  XqEulerToMatrix(m, angles[0], angles[1], angles[2]);
  RotateAll(pts, m, n);
}

// M is still a 3x3 matrix stored by rows, of which only the upper left 2x2 block is read: elements
// 0, 1, 3 and 4. The points keep their stride of three.
void XqRotateCoords2D(float* pts, const double* M, unsigned n) {
  const double m0 = M[0], m1 = M[1], m3 = M[3], m4 = M[4];
  for (unsigned i = 0; i < n; ++i) {
    float* p = pts + 3 * i;
    const double x = p[0], y = p[1];
    p[0] = static_cast<float>(m0 * x + m1 * y);
    p[1] = static_cast<float>(m3 * x + m4 * y);
  }
}

// Only the first two elements of v are read.
void XqTranslateCoords2D(float* pts, const float* v, unsigned n) {
  const float x = v[0], y = v[1];
  for (unsigned i = 0; i < n; ++i) {
    pts[3 * i] += x;
    pts[3 * i + 1] += y;
  }
}

void XqRotateSelectedCoords(float* pts, const double* M, const unsigned* idx,
                            unsigned count) {
  RotateSelected(pts, M, idx, count);
}

void XqRotateSelectedCoords(double* pts, const double* M, const unsigned* idx,
                            unsigned count) {
  RotateSelected(pts, M, idx, count);
}

void XqTranslateSelectedCoords(float* pts, const double* v, const unsigned* idx,
                               unsigned count) {
  TranslateSelected(pts, v, idx, count);
}

void XqTranslateSelectedCoords(double* pts, const double* v, const unsigned* idx,
                               unsigned count) {
  TranslateSelected(pts, v, idx, count);
}

void XqQuaternionRotateSelectedCoords(float* pts, const double* q, const unsigned* idx,
                                      unsigned count) {
  // Normalizing works in place, so it is done on a copy and the caller's q stays as it was.
  double unit[4] = {q[0], q[1], q[2], q[3]};
  XqNormalizeQuaternion(unit);
  double m[9];
  XqQuaternionToMatrix(m, unit);
  RotateSelected(pts, m, idx, count);
}

}  // namespace XqChem
