// Rigid motion about an axis through two points.
#include <cmath>

#include "xqchem/xqgeometry.h"

namespace XqChem {

namespace {

template <typename P>
void AxisRotation(double* R, double* t, const P* p1, const P* p2, double angle) {
  double u[3] = {static_cast<double>(p2[0]) - p1[0], static_cast<double>(p2[1]) - p1[1],
                 static_cast<double>(p2[2]) - p1[2]};
  if (u[0] * u[0] + u[1] * u[1] + u[2] * u[2] == 0.0) return;
  XqNormalize(u);
  const double ux = u[0], uy = u[1], uz = u[2];
  const double c = std::cos(angle), s = std::sin(angle), l = 1.0 - c;
  // Transpose of the usual axis-angle matrix: a right-handed turn about p2 -> p1.
  R[0] = c + l * ux * ux;
  R[1] = l * ux * uy + s * uz;
  R[2] = l * ux * uz - s * uy;
  R[3] = l * ux * uy - s * uz;
  R[4] = c + l * uy * uy;
  R[5] = l * uy * uz + s * ux;
  R[6] = l * ux * uz + s * uy;
  R[7] = l * uy * uz - s * ux;
  R[8] = c + l * uz * uz;
  // t = p1 - R p1 keeps every point of the axis in place.
  const double x = p1[0], y = p1[1], z = p1[2];
  t[0] = x - (R[0] * x + R[1] * y + R[2] * z);
  t[1] = y - (R[3] * x + R[4] * y + R[5] * z);
  t[2] = z - (R[6] * x + R[7] * y + R[8] * z);
}

}  // namespace

void XqAxisRotation(double* R, double* t, const double* p1, const double* p2,
                    double angle) {
  AxisRotation(R, t, p1, p2, angle);
}

void XqAxisRotation(double* R, double* t, const float* p1, const float* p2,
                    double angle) {
  AxisRotation(R, t, p1, p2, angle);
}

}  // namespace XqChem
