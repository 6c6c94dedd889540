// Least-squares superposition and RMSD of coordinate arrays. The reference
// set comes first; the fit maps the second set onto it: ref ~ R fit + t.
#ifndef XQCHEM_XQSUPERPOSE_H
#define XQCHEM_XQSUPERPOSE_H

namespace XqChem {

// Plain RMSD, or with overlay the RMSD after the best rigid fit of fit onto
// ref; rot (nine doubles) and trans (three) receive that fit when given.
// Empty sets give -1.
double XqRMSD(const float* ref, const float* fit, unsigned n, bool overlay, double* rot,
              double* trans);
double XqRMSD(const double* ref, const double* fit, unsigned n, bool overlay,
              double* rot, double* trans);

// Quaternion fit of second onto first; fit receives R (nine values) then t
// (three values) when given. Returns the RMSD after the fit, -1 for n <= 0.
double XqQuaternionFit(const double* first, const double* second, int n, double* fit);
double XqQuaternionFit(const float* first, const float* second, int n, double* fit);

// The steps of the fit, exposed for reuse and testing.
void XqAccumulateFitMatrix(double K[4][4], const double* a, const double* b);
// Cyclic Jacobi on a symmetric 4x4 matrix (overwritten): the eigenvalue of
// smallest magnitude and its eigenvector.
double XqJacobiEigen4(double A[4][4], double* eigenvector);
void XqFitQuaternionToMatrix(double* R, const double* q);

}  // namespace XqChem

#endif  // XQCHEM_XQSUPERPOSE_H
