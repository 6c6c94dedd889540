// Hydrogens: explicit hydrogen atoms and implicit counts, the default
// valence model, and placing new hydrogens in 3D.
#ifndef XQCHEM_XQHYDROGENS_H
#define XQCHEM_XQHYDROGENS_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"

namespace XqChem {

// Adding and suppressing hydrogen atoms.
bool XqMakeHydrogensExplicit(XqMolBase& mol, XqAtomBase* atom);
bool XqAddExplicitHydrogens(XqMolBase& mol, bool polarOnly, bool setCoords);
bool XqAddExplicitHydrogens(XqMCMolBase& mol, bool polarOnly, bool setCoords);
bool XqAddExplicitHydrogens(XqMol& mol, bool polarOnly, bool setCoords);
bool XqFoldExplicitHydrogens(XqMolBase& mol, bool keepPolar, bool keepStereo, bool keepIsotopic);
// Whether an atom's stereo needs one of its hydrogens as an atom.
bool XqAtomStereoNeedsHydrogen(const XqAtomBase& atom);
bool XqBondStereoNeedsHydrogen(const XqAtomBase& atom);
bool XqStereoNeedsHydrogen(const XqAtomBase& atom);

// Implicit hydrogen counts.
unsigned XqDefaultImplicitHCount(const XqAtomBase& atom);
void XqSetDefaultImplicitHCount(XqAtomBase& atom);
void XqSetImplicitHCounts(XqMolBase& mol);
void XqSetMDLImplicitHCount(XqAtomBase& atom);
void XqSetMDLImplicitHCounts(XqMolBase& mol);
bool XqHasExplicitHydrogens(const XqMolBase& mol);
bool XqHasImplicitHydrogens(const XqMolBase& mol);

// Placing hydrogens in 3D.
bool XqPlaceHydrogens(XqMolBase& mol);
bool XqPlaceHydrogen(XqMolBase& mol, XqAtomBase* hydrogen);
bool XqOrientAcidHydrogen(XqMolBase& mol, XqAtomBase* hydrogen);
bool XqOrientAcidHydrogens(XqMolBase& mol);
double XqBondLengthToHydrogen(const XqAtomBase& atom, unsigned hyb);
double XqBondAngleToHydrogen(const XqAtomBase& atom, const XqAtomBase* nbr, unsigned hyb);

}  // namespace XqChem

#endif  // XQCHEM_XQHYDROGENS_H
