// Vector kernels and point geometry: free functions that measure and move
// points held in plain arrays of xyz triples. Nothing here knows about
// molecules. Angles are radians; matrices are nine numbers, row-major, applied
// to column points; rigid motions are x' = R x + t; quaternions are (w, x, y, z);
// Euler angles (phi, theta, psi) turn about z, then x, then z.
#ifndef XQCHEM_XQGEOMETRY_H
#define XQCHEM_XQGEOMETRY_H

namespace XqChem {

// Vectors of doubles.
void XqNormalize(double* v);
void XqCrossProduct(double* out, const double* a, const double* b);
double XqVectorAngle(const double* a, const double* b);

// Measurements on single-precision points; computed in double.
double XqPointDistance(const float* a, const float* b);
double XqPointAngle(const float* a, const float* b, const float* c);
double XqPointTorsion(const float* a, const float* b, const float* c, const float* d);
double XqPointUnsignedTorsion(const float* a, const float* b, const float* c,
                              const float* d);

// Rigid motion turning points by angle about the line p1-p2 (right-handed
// about the direction p2 -> p1). Nothing is written when p1 equals p2.
void XqAxisRotation(double* R, double* t, const double* p1, const double* p2,
                    double angle);
void XqAxisRotation(double* R, double* t, const float* p1, const float* p2,
                    double angle);

// Whole arrays of n points, in place.
void XqRotateCoords(double* pts, const double* M, unsigned n);
void XqRotateCoords(double* pts, const float* M, unsigned n);
void XqRotateCoords(float* pts, const double* M, unsigned n);
void XqTranslateCoords(double* pts, const double* v, unsigned n);
void XqTranslateCoords(double* pts, const float* v, unsigned n);
void XqTranslateCoords(float* pts, const float* v, unsigned n);
void XqEulerRotateCoords(double* pts, const double* angles, unsigned n);
void XqEulerRotateCoords(float* pts, const double* angles, unsigned n);

// The x and y of n points stored as xyz triples; z is left alone.
void XqRotateCoords2D(float* pts, const double* M, unsigned n);
void XqTranslateCoords2D(float* pts, const float* v, unsigned n);

// Only the points whose indices are listed, in place.
void XqRotateSelectedCoords(float* pts, const double* M, const unsigned* idx,
                            unsigned count);
void XqRotateSelectedCoords(double* pts, const double* M, const unsigned* idx,
                            unsigned count);
void XqTranslateSelectedCoords(float* pts, const double* v, const unsigned* idx,
                               unsigned count);
void XqTranslateSelectedCoords(double* pts, const double* v, const unsigned* idx,
                               unsigned count);
void XqQuaternionRotateSelectedCoords(float* pts, const double* q,
                                      const unsigned* idx, unsigned count);

// Quaternions and matrices.
void XqAxisAngleToQuaternion(double* q, const double* axis, double angle);
void XqNormalizeQuaternion(double* q);
void XqQuaternionToMatrix(double* M, const double* q);
void XqQuaternionToMatrix(float* M, const double* q);
void XqInvertQuaternion(double* out, const double* q);
void XqInvertMatrix(double* out, const double* M);
void XqEulerToMatrix(double* M, double phi, double theta, double psi);
void XqEulerToMatrix(float* M, double phi, double theta, double psi);

// Point sets (accumulated in single precision).
void XqGetCenterAndExtents(const float* pts, unsigned n, float* centre,
                           float* extents);
void XqCoordsCentroid(const float* pts, unsigned n, float* out,
                      const float* weights);

}  // namespace XqChem

#endif  // XQCHEM_XQGEOMETRY_H
