// Bounding box and centroid of a point set, accumulated in single precision.
#include "xqchem/xqgeometry.h"

namespace XqChem {

// Computes the bounding box and the weighted or plain centroid of packed xyz triples, writing
// zeros for an empty set. The box starts at the first point and widens; its centre is the upper
// edge less half the extent, so values from 1 to 5 give extent 4 and centre 3.
void XqGetCenterAndExtents(const float* pts, unsigned n, float* centre, float* extents) {
  if (n == 0) {
    for (int k = 0; k < 3; ++k) centre[k] = extents[k] = 0.0f;
    return;
  }
  float lo[3] = {pts[0], pts[1], pts[2]};
  float hi[3] = {pts[0], pts[1], pts[2]};
  for (unsigned i = 1; i < n; ++i) {
    for (int k = 0; k < 3; ++k) {
      const float v = pts[3 * i + k];
      if (v > hi[k])
        hi[k] = v;
      else if (v < lo[k])
        lo[k] = v;
    }
  }
  for (int k = 0; k < 3; ++k) {
    extents[k] = hi[k] - lo[k];
    centre[k] = hi[k] - extents[k] * 0.5f;
  }
}

void XqCoordsCentroid(const float* pts, unsigned n, float* out, const float* weights) {
  float sum[3] = {0.0f, 0.0f, 0.0f};
  if (n == 0) {
    for (int k = 0; k < 3; ++k) out[k] = 0.0f;
    return;
  }
  float total = 0.0f;
  for (unsigned i = 0; i < n; ++i) {
    const float w = weights ? weights[i] : 1.0f;
    for (int k = 0; k < 3; ++k) sum[k] += w * pts[3 * i + k];
    total += w;
  }
  // Uses the count directly, since adding 1.0f repeatedly stops growing at 16777216 in single
  // precision.
  if (!weights) total = static_cast<float>(n);
  if (total == 0.0f) {  // weights that cancel out have no centroid
    for (int k = 0; k < 3; ++k) out[k] = 0.0f;
    return;
  }
  const float scale = 1.0f / total;
  for (int k = 0; k < 3; ++k) out[k] = sum[k] * scale;
}

}  // namespace XqChem
