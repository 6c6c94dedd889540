// Perception from 3D coordinates: bonds from interatomic distances and bond
// orders from bond angles, ring planarity, functional groups and lengths.
#ifndef XQCHEM_XQPERCEIVE3D_H
#define XQCHEM_XQPERCEIVE3D_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Makes single bonds between atoms whose distance fits their covalent radii,
// respecting residues (and, when asked, alternate locations), then removes
// the bonds of over-connected atoms, surplus hydrogen and halogen bonds and
// iron-sulfur cluster artefacts. Existing bonds stay.
void XqBondsFromDistances(XqMolBase& mol, bool honourAltLoc);

// Raises the orders of single bonds from the geometry (rings must have been
// perceived): hybridisation, functional groups, aromatic rings, Kekule
// bonds, and double and triple bonds by length.
void XqBondOrdersFromGeometry(XqMolBase& mol);

// Hybridisation estimates by atom index (0 terminal or isolated, 1 sp, 2 sp2,
// 3 sp3) from bond angles, with planar five- and six-rings made sp2.
void XqHybridsFromAngles(const XqMolBase& mol, std::vector<unsigned char>& hyb);

}  // namespace XqChem

#endif  // XQCHEM_XQPERCEIVE3D_H
