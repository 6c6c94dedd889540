// RMSD of two coordinate arrays, as they stand or after the best fit.
#include <cmath>

#include "xqchem/xqsuperpose.h"

namespace XqChem {

namespace {

// Measures how far apart two arrays of n xyz points lie, with one template behind the float and
// double overloads. With overlay, XqQuaternionFit supplies the deviation and the optional rotation
// and translation; without it, points are compared as they stand and rot and trans stay untouched.
template <typename T>
double ArrayRMSD(const T* ref, const T* fit, unsigned n, bool overlay, double* rot,
                 double* trans) {
  if (overlay) {
    if (!rot && !trans) return XqQuaternionFit(ref, fit, static_cast<int>(n), nullptr);
    double record[12];
    // The fit record holds the rotation in elements 0 to 8 and the translation in 9 to 11.
    const double r = XqQuaternionFit(ref, fit, static_cast<int>(n), record);
    if (rot)
      for (int k = 0; k < 9; ++k) rot[k] = record[k];
    if (trans)
      for (int k = 0; k < 3; ++k) trans[k] = record[9 + k];
    return r;
  }
  if (n == 0) return -1.0;  // no points, no deviation to average
  double sum = 0.0;
  for (unsigned i = 0; i < 3 * n; ++i) {
    const double d = static_cast<double>(ref[i]) - fit[i];
    sum += d * d;
  }
  // The sum covers 3n coordinates but is averaged over n points: one pair apart by (3, 4, 0) gives
  // 5.
  return std::sqrt(sum / n);
}

}  // namespace

double XqRMSD(const float* ref, const float* fit, unsigned n, bool overlay, double* rot,
              double* trans) {
  return ArrayRMSD(ref, fit, n, overlay, rot, trans);
}

double XqRMSD(const double* ref, const double* fit, unsigned n, bool overlay,
              double* rot, double* trans) {
  return ArrayRMSD(ref, fit, n, overlay, rot, trans);
}

}  // namespace XqChem
