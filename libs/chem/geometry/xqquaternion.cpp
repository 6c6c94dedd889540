// Rotation by a quaternion (w, x, y, z).
#include "xqchem/xqgeometry.h"
#include "xqchem/xqtransform.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

// Holds a rotation as four doubles and applies it by building a 3x3 matrix on each use, so no
// stored matrix can go stale after Set. Float arguments are widened on entry and results are
// narrowed only for float callers. As a transform it has no translation part, so the GetTransform
// overloads pair the matrix with a zero vector.
XqQuaternion::XqQuaternion(double w, double x, double y, double z) : m_q{w, x, y, z} {}

XqQuaternion::XqQuaternion(float w, float x, float y, float z) : m_q{w, x, y, z} {}

XqQuaternion::XqQuaternion(const double* axis, double angle) {
  XqAxisAngleToQuaternion(m_q, axis, angle);
}

XqQuaternion::XqQuaternion(const float* axis, float angle) {
  // The axis is widened so that both precisions share one conversion.
  const double a[3] = {axis[0], axis[1], axis[2]};
  XqAxisAngleToQuaternion(m_q, a, angle);
}

// Components are stored as given, without scaling to unit length.
void XqQuaternion::Set(const double* q) {
  for (int k = 0; k < 4; ++k) m_q[k] = q[k];
}

void XqQuaternion::Set(const float* q) {
  for (int k = 0; k < 4; ++k) m_q[k] = q[k];
}

void XqQuaternion::Get(double* q) const {
  for (int k = 0; k < 4; ++k) q[k] = m_q[k];
}

void XqQuaternion::Get(float* q) const {
  for (int k = 0; k < 4; ++k) q[k] = static_cast<float>(m_q[k]);
}

bool XqQuaternion::Transform(float* pts, unsigned n) const {
  double m[9];
  XqQuaternionToMatrix(m, m_q);
  // Changes the caller's points in place, leaving the origin fixed.
  XqRotateCoords(pts, m, n);
  return true;
}

bool XqQuaternion::Transform(double* pts, unsigned n) const {
  double m[9];
  XqQuaternionToMatrix(m, m_q);
  XqRotateCoords(pts, m, n);
  return true;
}

bool XqQuaternion::Transform2D(float*, unsigned) const {
  // A 3D rotation has no planar counterpart; the caller goes on unchanged.
  XqSystem::XqGlobalErrorHandler.Warning("No 2D Quaternions.");
  return false;
}

// The copy is allocated with new and shares no state with this object.
XqTransBase* XqQuaternion::CreateCopy() const { return new XqQuaternion(*this); }

XqTransBase* XqQuaternion::CreateInverse() const {
  // A zero quaternion has no inverse; the result then stays the identity.
  auto* inverse = new XqQuaternion();
  XqInvertQuaternion(inverse->m_q, m_q);
  return inverse;
}

void XqQuaternion::GetTransform(double* M, double* t) const {
  XqQuaternionToMatrix(M, m_q);
  // Writing zeros lets callers apply matrix and translation without treating pure rotations
  // separately.
  t[0] = t[1] = t[2] = 0.0;
}

void XqQuaternion::GetTransform(double* M, float* t) const {
  XqQuaternionToMatrix(M, m_q);
  t[0] = t[1] = t[2] = 0.0f;
}

void XqQuaternion::GetTransform(float* M, double* t) const {
  XqQuaternionToMatrix(M, m_q);
  t[0] = t[1] = t[2] = 0.0;
}

void XqQuaternion::GetTransform(float* M, float* t) const {
  XqQuaternionToMatrix(M, m_q);
  t[0] = t[1] = t[2] = 0.0f;
}

}  // namespace XqChem
