// Stereo candidates, symmetry classes, and tetrahedral and cis/trans stereo
// read off the coordinates.
#ifndef XQCHEM_XQSTEREO3D_H
#define XQCHEM_XQSTEREO3D_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Graph-equivalent atoms get equal classes; false for a molecule without atoms.
bool XqAssignSymmetryClasses(XqMolBase& mol, bool keepHydrogens, bool graphOnly);
// Sets the chiral flags of atoms and double bonds that can carry stereo;
// once until the molecule's topology changes.
bool XqMarkStereoCandidates(XqMolBase& mol);
// Two or three connections (implicit hydrogens included), at most one plain
// hydrogen and at most one multiple bond.
bool XqIsStereoBondEnd(const XqAtomBase& atom);
// Tetrahedral stereo of candidate atoms from 3D coordinates (false below 3D).
bool XqAtomStereoFrom3D(XqMolBase& mol);
// Cis/trans stereo of candidate double bonds; mask: bytes by bond index
// (null for every bond).
bool XqBondStereoFrom3D(XqMolBase& mol, const unsigned char* mask = nullptr);
bool XqStereoFrom3D(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQSTEREO3D_H
