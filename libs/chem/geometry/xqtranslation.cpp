// Translation by a single-precision vector.
#include "xqchem/xqgeometry.h"
#include "xqchem/xqtransform.h"

namespace XqChem {

namespace {

// Stores a shift as three floats and adds it to packed coordinates through the shared translation
// routines. Double input is narrowed on entry, so reading it back as double gives the rounded
// value. GetTransform reports the shift in the same matrix-plus-vector form as other transforms,
// with an identity matrix.
template <typename T>
void Identity(T* M) {
  for (int k = 0; k < 9; ++k) M[k] = (k % 4 == 0) ? T(1) : T(0);
}

}  // namespace

XqTranslation::XqTranslation(const double* v) { Set(v); }
XqTranslation::XqTranslation(const float* v) { Set(v); }

// Narrowing happens here once: 0.1 is kept as the nearest float and Get returns about
// 0.1000000015.
XqTranslation::XqTranslation(double x, double y, double z)
    : m_v{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} {}

XqTranslation::XqTranslation(float x, float y, float z) : m_v{x, y, z} {}

void XqTranslation::Set(const double* v) {
  for (int k = 0; k < 3; ++k) m_v[k] = static_cast<float>(v[k]);
}

void XqTranslation::Set(const float* v) {
  for (int k = 0; k < 3; ++k) m_v[k] = v[k];
}

void XqTranslation::Get(double* v) const {
  for (int k = 0; k < 3; ++k) v[k] = m_v[k];
}

void XqTranslation::Get(float* v) const {
  for (int k = 0; k < 3; ++k) v[k] = m_v[k];
}

// Adding the vectors gives the same shift as applying both translations in turn, up to float
// rounding.
XqTranslation& XqTranslation::operator+=(const XqTranslation& other) {
  for (int k = 0; k < 3; ++k) m_v[k] += other.m_v[k];
  return *this;
}

bool XqTranslation::Transform(float* pts, unsigned n) const {
  XqTranslateCoords(pts, m_v, n);
  return true;
}

// Double coordinates are still moved by the float vector, so the shift has single precision.
bool XqTranslation::Transform(double* pts, unsigned n) const {
  XqTranslateCoords(pts, m_v, n);
  return true;
}

bool XqTranslation::Transform2D(float* pts, unsigned n) const {
  XqTranslateCoords2D(pts, m_v, n);
  return true;
}

XqTransBase* XqTranslation::CreateCopy() const { return new XqTranslation(*this); }

XqTransBase* XqTranslation::CreateInverse() const {
  // Negating a float is exact, so the inverse holds precisely the opposite vector. The caller gets
  // a new object that does not follow later changes to this one.
  return new XqTranslation(-m_v[0], -m_v[1], -m_v[2]);
}

void XqTranslation::GetTransform(double* M, double* t) const {
  Identity(M);
  Get(t);
}

void XqTranslation::GetTransform(double* M, float* t) const {
  Identity(M);
  Get(t);
}

void XqTranslation::GetTransform(float* M, double* t) const {
  Identity(M);
  Get(t);
}

void XqTranslation::GetTransform(float* M, float* t) const {
  Identity(M);
  Get(t);
}

}  // namespace XqChem
