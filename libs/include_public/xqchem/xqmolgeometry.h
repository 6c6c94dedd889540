// Coordinate geometry on molecules: measurements between atoms, moves of one
// side of a bond, and moves of whole molecules, conformers and multi-conformer
// molecules. Coordinates are read and written through the molecule interface;
// angles are radians.
#ifndef XQCHEM_XQMOLGEOMETRY_H
#define XQCHEM_XQMOLGEOMETRY_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"

namespace XqChem {

// Coordinates packed in atom order (entry k is the k-th atom of GetAtoms).
void XqGatherCoords(const XqMolBase& mol, float* out);
void XqGatherCoords(const XqMolBase& mol, double* out);
void XqScatterCoords(XqMolBase& mol, const float* in);
void XqScatterCoords(XqMolBase& mol, const double* in);

// Measurements on the atoms' single-precision coordinates.
double XqAtomDistance(const XqMolBase& molA, const XqAtomBase* a, const XqMolBase& molB,
                      const XqAtomBase* b);
double XqAtomDistance(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b);
double XqAtomDistance2(const XqMolBase& molA, const XqAtomBase* a, const XqMolBase& molB,
                       const XqAtomBase* b);
double XqAtomDistance2(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b);
double XqAtomAngle(const XqMolBase& molA, const XqAtomBase* a, const XqMolBase& molB,
                   const XqAtomBase* b, const XqMolBase& molC, const XqAtomBase* c);
double XqAtomAngle(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                   const XqAtomBase* c);
double XqAtomTorsion(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                     const XqAtomBase* c, const XqAtomBase* d);
double XqAtomUnsignedTorsion(const XqMolBase& mol, const XqAtomBase* a,
                             const XqAtomBase* b, const XqAtomBase* c, const XqAtomBase* d);
// The torsion a-b-c-d of a conformer (or any molecule) in (-pi, pi].
double XqConfAtomTorsion(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                         const XqAtomBase* c, const XqAtomBase* d);

// Moves of the atoms on one side of a bond; false leaves coordinates alone.
bool XqSetBondLength(XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                     double length);
bool XqSetAtomTorsion(XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                      const XqAtomBase* c, const XqAtomBase* d, double angle);
bool XqSetBondAngle(XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                    const XqAtomBase* c, double angle, double* axis);
bool XqRandomizeTorsions(XqMolBase& mol, double maxAngle, const XqBondPred& pred);
bool XqRandomizeTorsions(XqMolBase& mol, double maxAngle);
bool XqReflectSubstituents(XqMolBase& mol, const XqAtomBase* centre, const XqAtomBase* p,
                           const XqAtomBase* q);
bool XqInvertAtomCenter(XqMolBase& mol, const XqAtomBase* atom);

// Whole molecules; the conformer forms work on the raw coordinate array and
// the multi-conformer forms on every conformer.
bool XqTranslate(XqMolBase& mol, const double* v);
bool XqTranslate(XqMolBase& mol, const float* v);
void XqTranslate(XqConfBase& conf, const double* v);
void XqTranslate(XqConfBase& conf, const float* v);
void XqTranslate(XqMCMolBase& mol, const double* v);
void XqTranslate(XqMCMolBase& mol, const float* v);
bool XqRotate(XqMolBase& mol, const double* M);
bool XqRotate(XqMolBase& mol, const float* M);
void XqRotate(XqConfBase& conf, const double* M);
void XqRotate(XqConfBase& conf, const float* M);
void XqRotate(XqMCMolBase& mol, const double* M);
void XqRotate(XqMCMolBase& mol, const float* M);
bool XqEulerRotate(XqMolBase& mol, const double* angles);
void XqEulerRotate(XqConfBase& conf, const double* angles);
void XqEulerRotate(XqMCMolBase& mol, const double* angles);
void XqCenter(XqMolBase& mol, double* centre);
void XqCenter(XqConfBase& conf, double* centre);
void XqCenter(XqMCMolBase& mol);
void XqGetCenterAndExtents(const XqMolBase& mol, float* centre, float* extents);
void XqGetCenterOfMass(const XqMolBase& mol, float* out, bool useMass);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLGEOMETRY_H
