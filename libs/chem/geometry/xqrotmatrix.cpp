// Rotation (or any linear map) by a row-major 3x3 matrix.
#include "xqchem/xqgeometry.h"
#include "xqchem/xqtransform.h"

namespace XqChem {

namespace {

// Keeps a linear map as nine double elements, whatever precision the caller uses, and hands packed
// coordinates to the shared rotation routines. GetTransform describes the same map as a matrix
// plus a translation, which is zero here because the map leaves the origin in place.
template <typename T>
void CopyMatrix(T* out, const double* m) {
  for (int k = 0; k < 9; ++k) out[k] = static_cast<T>(m[k]);
}

}  // namespace

XqRotMatrix::XqRotMatrix(const double* m) { Set(m); }
XqRotMatrix::XqRotMatrix(const float* m) { Set(m); }

// The elements are copied without any check that they form a rotation, so scaling or shear is kept
// as given.
void XqRotMatrix::Set(const double* m) {
  for (int k = 0; k < 9; ++k) m_m[k] = m[k];
}

void XqRotMatrix::Set(const float* m) {
  for (int k = 0; k < 9; ++k) m_m[k] = m[k];
}

void XqRotMatrix::Get(double* m) const { CopyMatrix(m, m_m); }
void XqRotMatrix::Get(float* m) const { CopyMatrix(m, m_m); }

bool XqRotMatrix::Transform(float* pts, unsigned n) const {
  XqRotateCoords(pts, m_m, n);
  return true;
}

bool XqRotMatrix::Transform(double* pts, unsigned n) const {
  XqRotateCoords(pts, m_m, n);
  return true;
}

bool XqRotMatrix::Transform2D(float* pts, unsigned n) const {
  XqRotateCoords2D(pts, m_m, n);
  return true;
}

// The caller gets a new object and this one keeps no pointer to it.
XqTransBase* XqRotMatrix::CreateCopy() const { return new XqRotMatrix(*this); }

XqTransBase* XqRotMatrix::CreateInverse() const {
  // A singular matrix has no inverse; the result then stays the identity.
  auto* inverse = new XqRotMatrix();
  // A general inverse is used instead of the transpose, because the transpose would undo only a
  // pure rotation.
  XqInvertMatrix(inverse->m_m, m_m);
  return inverse;
}

void XqRotMatrix::GetTransform(double* M, double* t) const {
  CopyMatrix(M, m_m);
  t[0] = t[1] = t[2] = 0.0;
}

void XqRotMatrix::GetTransform(double* M, float* t) const {
  CopyMatrix(M, m_m);
  t[0] = t[1] = t[2] = 0.0f;
}

void XqRotMatrix::GetTransform(float* M, double* t) const {
  CopyMatrix(M, m_m);
  t[0] = t[1] = t[2] = 0.0;
}

void XqRotMatrix::GetTransform(float* M, float* t) const {
  CopyMatrix(M, m_m);
  t[0] = t[1] = t[2] = 0.0f;
}

}  // namespace XqChem
