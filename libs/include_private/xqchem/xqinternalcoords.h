// Internal coordinates of a molecule (bond angles, torsions about chosen
// bonds, out-of-plane terms of sp2 atoms) and the symmetry count.
#ifndef XQCHEM_XQINTERNALCOORDS_H
#define XQCHEM_XQINTERNALCOORDS_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"
#include "xqsystem/xqiter.h"

namespace XqChem {

// The angle a-b-c; b is the vertex.
struct XqBondAngle {
  XqAtomBase* a = nullptr;
  XqAtomBase* b = nullptr;
  XqAtomBase* c = nullptr;
};

// The torsion a-b-c-d and its signed angle (radians) when the record was made.
struct XqTorsion {
  XqAtomBase* a = nullptr;
  XqAtomBase* b = nullptr;
  XqAtomBase* c = nullptr;
  XqAtomBase* d = nullptr;
  double angle = 0.0;
};

// An sp2 centre and three of its neighbours.
struct XqOutOfPlane {
  XqAtomBase* centre = nullptr;
  XqAtomBase* a = nullptr;
  XqAtomBase* b = nullptr;
  XqAtomBase* c = nullptr;
};

// Every angle i-b-j over pairs of neighbours of every atom b.
XqSystem::XqIter<XqBondAngle> XqGetBondAngles(const XqMolBase& mol);
// Every torsion about the bonds that pred accepts, with its current value.
XqSystem::XqIter<XqTorsion> XqGetTorsions(const XqMolBase& mol, const XqBondPred& pred);
// Every sp2 atom with at least three neighbours and its first three.
XqSystem::XqIter<XqOutOfPlane> XqGetOutOfPlanes(const XqMolBase& mol);

// For each conformer, the number of graph automorphisms that superpose the
// molecule onto itself within tolerance (RMSD); counts is indexed by
// conformer index.
bool XqSymmetryCount(const XqMolBase& mol, unsigned* counts, bool explicitH,
                     double tolerance);

}  // namespace XqChem

#endif  // XQCHEM_XQINTERNALCOORDS_H
