// Least-squares rigid fit by the quaternion method: a symmetric 4x4 matrix
// built from the centred pairs, whose eigenvector of the smallest eigenvalue
// is the best rotation; the eigenproblem is solved by cyclic Jacobi sweeps.
#include <cmath>

#include "xqchem/xqsuperpose.h"

namespace XqChem {

namespace {

// Finds the rotation and translation that carry the second point set onto the first with the least
// squared error. QuaternionFit centres both sets, sums the pairs into K, takes the eigenvector
// from XqJacobiEigen4 and has XqFitQuaternionToMatrix turn it into a row-major matrix in
// fit[0..8]; the translation goes to fit[9..11]. Float and double input share one template that
// sums in double. A null fit asks for the RMSD alone.
void IdentityRecord(double* fit, double tx, double ty, double tz) {
  if (!fit) return;
  for (int k = 0; k < 9; ++k) fit[k] = (k % 4 == 0) ? 1.0 : 0.0;
  fit[9] = tx;
  fit[10] = ty;
  fit[11] = tz;
}

// The old values are copied first because both results need both of them. With tau = s / (1 + c),
// x becomes c*g - s*h and y becomes s*g + c*h, written as small corrections to lose less
// precision.
void RotatePair(double& x, double& y, double s, double tau) {
  const double g = x, h = y;
  x = g - s * (h + g * tau);
  y = h + s * (g - h * tau);
}

template <typename T>
double QuaternionFit(const T* first, const T* second, int n, double* fit) {
  // -1 sets an empty input apart from a perfect fit, which returns 0.
  if (n <= 0) {
    IdentityRecord(fit, 0.0, 0.0, 0.0);
    return -1.0;
  }
  double cA[3] = {0.0, 0.0, 0.0}, cB[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) {
      cA[k] += first[3 * i + k];
      cB[k] += second[3 * i + k];
    }
  const double inv = 1.0 / n;
  for (int k = 0; k < 3; ++k) {
    cA[k] *= inv;
    cB[k] *= inv;
  }

  double K[4][4] = {};
  for (int i = 0; i < n; ++i) {
    double a[3], b[3];
    for (int k = 0; k < 3; ++k) {
      a[k] = first[3 * i + k] - cA[k];
      b[k] = second[3 * i + k] - cB[k];
    }
    XqAccumulateFitMatrix(K, a, b);
  }
  for (int p = 0; p < 4; ++p)
    for (int q = p + 1; q < 4; ++q) K[q][p] = K[p][q];

  // K[0][0] is the sum of squared distances between centred pairs, so zero needs no rotation and
  // only the centroid shift remains. A single pair always ends here.
  if (K[0][0] == 0.0) {  // the centred sets coincide
    IdentityRecord(fit, cA[0] - cB[0], cA[1] - cB[1], cA[2] - cB[2]);
    return 0.0;
  }

  double q[4];
  const double lambda = XqJacobiEigen4(K, q);
  // lambda is the squared error left after the best rotation. Rounding can make it slightly
  // negative, and fabs keeps sqrt from returning NaN.
  const double rmsd = std::sqrt(std::fabs(lambda) / n);
  if (fit) {
    XqFitQuaternionToMatrix(fit, q);
    const double* R = fit;
    // This translation puts the rotated second centroid exactly on the first one, so the rotation
    // in fit[0..8] has to be written before it.
    fit[9] = cA[0] - (R[0] * cB[0] + R[1] * cB[1] + R[2] * cB[2]);
    fit[10] = cA[1] - (R[3] * cB[0] + R[4] * cB[1] + R[5] * cB[2]);
    fit[11] = cA[2] - (R[6] * cB[0] + R[7] * cB[1] + R[8] * cB[2]);
  }
  return rmsd;
}

}  // namespace

// Adds one centred pair to the diagonal and upper triangle, so K must start at zero. For a =
// (0,1,0) and b = (1,0,0), K[0][0], K[3][3] and K[0][3] each gain 2, and q = (0.707, 0, 0, -0.707)
// costs nothing.
void XqAccumulateFitMatrix(double K[4][4], const double* a, const double* b) {
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  const double sx = a[0] + b[0], sy = a[1] + b[1], sz = a[2] + b[2];
  K[0][0] += dx * dx + dy * dy + dz * dz;
  K[1][1] += sy * sy + sz * sz + dx * dx;
  K[2][2] += sx * sx + sz * sz + dy * dy;
  K[3][3] += sx * sx + sy * sy + dz * dz;
  K[0][1] += sy * dz - dy * sz;
  K[0][2] += dx * sz - sx * dz;
  K[0][3] += sx * dy - dx * sy;
  K[1][2] += dx * dy - sx * sy;
  K[1][3] += dx * dz - sx * sz;
  K[2][3] += dy * dz - sy * sz;
}

// Each rotation zeroes one off-diagonal element; d follows the eigenvalues and the columns of V
// become the eigenvectors. The upper triangle of A is overwritten.
double XqJacobiEigen4(double A[4][4], double* eigenvector) {
  double V[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  double d[4], b[4], z[4] = {0.0, 0.0, 0.0, 0.0};
  for (int p = 0; p < 4; ++p) b[p] = d[p] = A[p][p];

  for (int sweep = 1; sweep <= 49; ++sweep) {
    double sm = 0.0;
    for (int p = 0; p < 3; ++p)
      for (int q = p + 1; q < 4; ++q) sm += std::fabs(A[p][q]);
    if (sm == 0.0) break;
    const double threshold = sweep < 4 ? 0.0125 * sm : 0.0;
    for (int p = 0; p < 3; ++p) {
      for (int q = p + 1; q < 4; ++q) {
        const double g = 100.0 * std::fabs(A[p][q]);
        // From the fifth sweep on, an element too small to change either diagonal value is set to
        // zero, which lets sm reach exactly 0 and end the loop.
        if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) &&
            std::fabs(d[q]) + g == std::fabs(d[q])) {
          A[p][q] = 0.0;
          continue;
        }
        // The test also skips an exact zero when the threshold is 0, so the division by A[p][q]
        // below is defined.
        if (std::fabs(A[p][q]) <= threshold) continue;
        double h = d[q] - d[p];
        double t;
        if (std::fabs(h) + g == std::fabs(h)) {
          t = A[p][q] / h;
        } else {
          const double theta = 0.5 * h / A[p][q];
          // Taking the smaller root keeps |t| at most 1, a turn of at most 45 degrees. Equal
          // diagonal values give theta = 0 and t = 1.
          t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
          if (theta < 0.0) t = -t;
        }
        const double c = 1.0 / std::sqrt(1.0 + t * t), s = t * c, tau = s / (1.0 + c);
        h = t * A[p][q];
        z[p] -= h;
        z[q] += h;
        d[p] -= h;
        d[q] += h;
        A[p][q] = 0.0;
        for (int j = 0; j < p; ++j) RotatePair(A[j][p], A[j][q], s, tau);
        for (int j = p + 1; j < q; ++j) RotatePair(A[p][j], A[j][q], s, tau);
        for (int j = q + 1; j < 4; ++j) RotatePair(A[p][j], A[q][j], s, tau);
        for (int j = 0; j < 4; ++j) RotatePair(V[j][p], V[j][q], s, tau);
      }
    }
    // Rebuilding d from the sweep's starting values plus the summed changes limits the build-up of
    // rounding error.
    for (int p = 0; p < 4; ++p) {
      b[p] += z[p];
      d[p] = b[p];
      z[p] = 0.0;
    }
  }

  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (std::fabs(d[i]) < std::fabs(d[best])) best = i;
  for (int j = 0; j < 4; ++j) eigenvector[j] = V[j][best];
  return d[best];
}

void XqFitQuaternionToMatrix(double* R, const double* q) {
  // Rounding can push |q0| a hair above 1; acos and sqrt need it within [-1, 1].
  const double q0 = std::fmax(-1.0, std::fmin(1.0, q[0]));
  const double a = std::acos(q0);
  const double s = std::sqrt(1.0 - q0 * q0);
  if (s == 0.0) {
    for (int k = 0; k < 9; ++k) R[k] = (k % 4 == 0) ? 1.0 : 0.0;
    return;
  }
  const double x = q[1] / s, y = q[2] / s, z = q[3] / s;
  // The eigenvector holds the turn in the opposite sense, hence the minus sign: for the pair above
  // a is pi/4 and z is -1, so sn = -1 and R[3] = 1, which takes x to y.
  const double c = std::cos(-2.0 * a), sn = std::sin(-2.0 * a), l = 1.0 - c;
  R[0] = x * x + c * (1.0 - x * x);
  R[1] = x * y * l - z * sn;
  R[2] = x * z * l + y * sn;
  R[3] = x * y * l + z * sn;
  R[4] = y * y + c * (1.0 - y * y);
  R[5] = y * z * l - x * sn;
  R[6] = x * z * l - y * sn;
  R[7] = y * z * l + x * sn;
  R[8] = z * z + c * (1.0 - z * z);
}

double XqQuaternionFit(const double* first, const double* second, int n, double* fit) {
  return QuaternionFit(first, second, n, fit);
}

double XqQuaternionFit(const float* first, const float* second, int n, double* fit) {
  return QuaternionFit(first, second, n, fit);
}

}  // namespace XqChem
