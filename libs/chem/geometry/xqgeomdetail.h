// Small double-precision helpers shared by the molecule-level geometry.
#ifndef XQCHEM_GEOMETRY_XQGEOMDETAIL_H
#define XQCHEM_GEOMETRY_XQGEOMDETAIL_H

namespace XqChem {

// Signed torsion a-b-c-d of double points, as XqPointTorsion; *degenerate is
// set (and 0 returned) when three of the points are collinear.
double XqDoubleTorsion(const double* a, const double* b, const double* c, const double* d,
                       bool* degenerate);

}  // namespace XqChem

#endif  // XQCHEM_GEOMETRY_XQGEOMDETAIL_H
