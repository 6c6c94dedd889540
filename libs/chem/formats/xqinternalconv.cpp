// Cartesian points to internal coordinates (distance, angle, torsion against
// the points before) and back, as the MOPAC Z-matrix needs them.
#include <cmath>
#include <cstring>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqmopac.h"

namespace XqChem {

namespace {
// +1 or -1: matches the sign convention of XqPointTorsion.
constexpr double kTorsionSign = -1.0;
}  // namespace

// The references run from nearest to farthest: a gives the distance, b the angle at a, c the
// torsion. The first null one ends the work and leaves the remaining values at zero.
void XqInternalFromCartesian(const float* a, const float* b, const float* c, const float* p,
                             float* out) {
  out[0] = out[1] = out[2] = 0.0f;
  if (!a) return;
  out[0] = static_cast<float>(XqPointDistance(p, a));
  if (!b) return;
  out[1] = static_cast<float>(XqPointAngle(p, a, b));
  if (!c) return;
  out[2] = static_cast<float>(XqPointTorsion(p, a, b, c));
}

// Inverse of the function above, with angles in radians. Without a, the three input values are
// taken as Cartesian already.
void XqCartesianFromInternal(const float* a, const float* b, const float* c,
                             const float* internal, float* out) {
  const double d = internal[0], theta = internal[1], phi = internal[2];
  if (!a) {
    std::memmove(out, internal, 3 * sizeof(float));
    return;
  }
  if (!b) {
    out[0] = static_cast<float>(a[0] + d);
    out[1] = a[1];
    out[2] = a[2];
    return;
  }
  if (!c) {
    // With no torsion reference the point stays at a's z. The comparison makes a small angle lead
    // back towards b, which presumes that a and b lie along x. For b = (0,0,0), a = (1.5,0,0), d =
    // 1 and 60 degrees, the point is about (1.0, 0.87, 0).
    const double x = a[0] > b[0] ? a[0] - d * std::cos(theta) : a[0] + d * std::cos(theta);
    out[0] = static_cast<float>(x);
    out[1] = static_cast<float>(a[1] + d * std::sin(theta));
    out[2] = a[2];
    return;
  }
  double v[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
  const double r2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  // References closer than 0.01 give no usable direction, so the point lands on a instead of
  // dividing by a tiny length.
  if (r2 < 0.0001) {
    for (int k = 0; k < 3; ++k) out[k] = a[k];
    return;
  }
  const double r = std::sqrt(r2);
  const double cosT = std::cos(theta);
  // Near 0 or 180 degrees the torsion has no effect. The point goes on the line through a and b,
  // and the sign of cosT picks the side.
  if (std::fabs(cosT) >= 0.999999) {
    for (int k = 0; k < 3; ++k) out[k] = static_cast<float>(a[k] + v[k] * (d * cosT / r));
    return;
  }
  double u[3] = {v[0] / r, v[1] / r, v[2] / r};
  // Second axis: the part of b->c perpendicular to u (in the plane of a, b,
  // c); for collinear references any perpendicular will do.
  double w[3] = {double(c[0]) - b[0], double(c[1]) - b[1], double(c[2]) - b[2]};
  double along = w[0] * u[0] + w[1] * u[1] + w[2] * u[2];
  for (int k = 0; k < 3; ++k) w[k] -= along * u[k];
  double wl = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  if (wl <= 1e-10 * (1.0 + r)) {
    // Both choices are perpendicular to v. The first needs a fair x or y part, so a v close to the
    // z axis takes the second.
    if (std::hypot(v[0], v[1]) >= 0.1) {
      w[0] = -v[1], w[1] = v[0], w[2] = 0.0;
    } else {
      w[0] = 0.0, w[1] = -v[2], w[2] = v[1];
    }
    along = w[0] * u[0] + w[1] * u[1] + w[2] * u[2];
    for (int k = 0; k < 3; ++k) w[k] -= along * u[k];
    wl = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  }
  if (wl > 1e-10)
    for (double& x : w) x /= wl;
  // Third axis completes the frame; its sign follows the torsion sign.
  const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                       u[0] * w[1] - u[1] * w[0]};
  // dc runs along u towards b and ds is the distance from that axis. Torsion 0 puts the point on
  // c's side: a = (0,0,0), b = (1,0,0), c = (1,1,0), d = 1 and 90 degrees give (0,1,0). A torsion
  // of 90 degrees gives (0,0,-1).
  const double dc = d * cosT, ds = d * std::sin(theta);
  for (int k = 0; k < 3; ++k)
    out[k] = static_cast<float>(a[k] + dc * u[k] + ds * (std::cos(phi) * w[k] +
                                                         kTorsionSign * std::sin(phi) * n[k]));
}

// Tells which buffer holds the newest, middle and oldest of the last three points. It is meant for
// states 3 to 5, once all three buffers are filled.
void XqInternalCoordConverter::Ring(float*& last, float*& middle, float*& oldest) {
  switch (m_state) {
    case 3:
      last = m_c, middle = m_b, oldest = m_a;
      break;
    case 4:
      last = m_a, middle = m_c, oldest = m_b;
      break;
    default:
      last = m_b, middle = m_a, oldest = m_c;
      break;
  }
}

// Replaces point by its internal coordinates against up to three points before it, so points must
// come in chain order. States 0 to 2 count the stored points; 3 to 5 rotate the buffers. The
// buffers hold Cartesian values in both directions.
void XqInternalCoordConverter::ToInternal(float point[3]) {
  // The copy is needed because point is also the output, which is zeroed before the position is
  // read.
  float p[3] = {point[0], point[1], point[2]};
  switch (m_state) {
    case 0:
      std::memcpy(m_a, p, sizeof p);
      XqInternalFromCartesian(nullptr, nullptr, nullptr, p, point);
      m_state = 1;
      return;
    case 1:
      XqInternalFromCartesian(m_a, nullptr, nullptr, p, point);
      std::memcpy(m_b, p, sizeof p);
      m_state = 2;
      return;
    case 2:
      XqInternalFromCartesian(m_b, m_a, nullptr, p, point);
      std::memcpy(m_c, p, sizeof p);
      m_state = 3;
      return;
    default: {
      float *last, *middle, *oldest;
      Ring(last, middle, oldest);
      XqInternalFromCartesian(last, middle, oldest, p, point);
      // The oldest point is still the torsion reference, so it may be overwritten only after the
      // conversion. The fourth point replaces m_a, the fifth m_b, the sixth m_c, and the state
      // returns to 3.
      std::memcpy(oldest, p, sizeof p);
      m_state = m_state == 5 ? 3 : m_state + 1;
    }
  }
}

// Rebuilds positions from the points already rebuilt. The first triple is kept as a position;
// ToInternal yields zeros there, so a round trip starts at the origin and loses the original
// placement and orientation.
void XqInternalCoordConverter::ToCartesian(float point[3]) {
  const float in[3] = {point[0], point[1], point[2]};
  switch (m_state) {
    case 0:
      std::memcpy(m_a, in, sizeof in);
      m_state = 1;
      return;
    case 1:
      point[0] = static_cast<float>(m_a[0] + in[0]);
      point[1] = m_a[1];
      point[2] = m_a[2];
      std::memcpy(m_b, point, sizeof m_b);
      m_state = 2;
      return;
    case 2:
      // The second point was put at +x from the first, so for a positive distance the way back to
      // m_a is -x and no comparison is needed.
      point[0] = static_cast<float>(m_b[0] - in[0] * std::cos(double(in[1])));
      point[1] = static_cast<float>(m_b[1] + in[0] * std::sin(double(in[1])));
      point[2] = m_b[2];
      std::memcpy(m_c, point, sizeof m_c);
      m_state = 3;
      return;
    default: {
      float *last, *middle, *oldest;
      Ring(last, middle, oldest);
      XqCartesianFromInternal(last, middle, oldest, in, point);
      std::memcpy(oldest, point, 3 * sizeof(float));
      m_state = m_state == 5 ? 3 : m_state + 1;
    }
  }
}

}  // namespace XqChem
