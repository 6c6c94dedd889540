// Rotation by Euler angles: about z by phi, then x by theta, then z by psi.
#include <cmath>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqtransform.h"

namespace XqChem {

// Holds a rotation as three Euler angles, kept in double whatever type they arrive in, and offers
// it through the general transform interface. Points are turned by XqEulerRotateCoords, while
// GetTransform hands out the equivalent matrix for callers that combine transforms. The angles
// stay in the order phi, theta, psi throughout, in radians.
XqEuler::XqEuler(const double* angles) { Set(angles); }
XqEuler::XqEuler(const float* angles) { Set(angles); }
XqEuler::XqEuler(double phi, double theta, double psi) : m_angles{phi, theta, psi} {}
XqEuler::XqEuler(float phi, float theta, float psi) : m_angles{phi, theta, psi} {}

void XqEuler::Set(const double* angles) {
  for (int k = 0; k < 3; ++k) m_angles[k] = angles[k];
}

void XqEuler::Set(const float* angles) {
  for (int k = 0; k < 3; ++k) m_angles[k] = angles[k];
}

void XqEuler::Get(double* angles) const {
  for (int k = 0; k < 3; ++k) angles[k] = m_angles[k];
}

// Narrowing to float can round the angles, so setting them again from this result may not restore
// the same rotation.
void XqEuler::Get(float* angles) const {
  for (int k = 0; k < 3; ++k) angles[k] = static_cast<float>(m_angles[k]);
}

bool XqEuler::Transform(float* pts, unsigned n) const {
  XqEulerRotateCoords(pts, m_angles, n);
  return true;
}

bool XqEuler::Transform(double* pts, unsigned n) const {
  XqEulerRotateCoords(pts, m_angles, n);
  return true;
}

// Uses phi alone and leaves z untouched: phi = pi/2 takes (1, 0) to (0, 1).
bool XqEuler::Transform2D(float* pts, unsigned n) const {
  const double c = std::cos(m_angles[0]), s = std::sin(m_angles[0]);
  for (unsigned i = 0; i < n; ++i) {
    float* p = pts + 3 * i;
    const double x = p[0], y = p[1];
    p[0] = static_cast<float>(c * x - s * y);
    p[1] = static_cast<float>(s * x + c * y);
  }
  return true;
}

// The new object is not kept here; the caller owns it, as with CreateInverse.
XqTransBase* XqEuler::CreateCopy() const { return new XqEuler(*this); }

XqTransBase* XqEuler::CreateInverse() const {
  // Rz(psi) Rx(theta) Rz(phi) is undone by Rz(-phi) Rx(-theta) Rz(-psi),
  // that is the angles (-psi, -theta, -phi) in the same order of application.
  return new XqEuler(-m_angles[2], -m_angles[1], -m_angles[0]);
}

// The rotation is about the origin, so the translation is zero in each overload; t is still
// written and must not be null.
void XqEuler::GetTransform(double* M, double* t) const {
  XqEulerToMatrix(M, m_angles[0], m_angles[1], m_angles[2]);
  t[0] = t[1] = t[2] = 0.0;
}

void XqEuler::GetTransform(double* M, float* t) const {
  XqEulerToMatrix(M, m_angles[0], m_angles[1], m_angles[2]);
  t[0] = t[1] = t[2] = 0.0f;
}

void XqEuler::GetTransform(float* M, double* t) const {
  XqEulerToMatrix(M, m_angles[0], m_angles[1], m_angles[2]);
  t[0] = t[1] = t[2] = 0.0;
}

void XqEuler::GetTransform(float* M, float* t) const {
  XqEulerToMatrix(M, m_angles[0], m_angles[1], m_angles[2]);
  t[0] = t[1] = t[2] = 0.0f;
}

}  // namespace XqChem
