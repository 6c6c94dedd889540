// Hybridisation from element, charge, degree, valence and aromaticity.
#ifndef XQCHEM_XQHYBRIDIZATION_H
#define XQCHEM_XQHYBRIDIZATION_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

// 0 unknown, 1 sp, 2 sp2, 3 sp3, 4 sp3d, 5 sp3d2.
unsigned XqHybridizationOf(const XqAtomBase& atom);
// True when a three-connected nitrogen-group atom is conjugated (sp2).
bool XqHybridizationNeighbourTest(const XqAtomBase& atom);
// Stores XqHybridizationOf on every atom (state flag 0x80); always true.
bool XqPerceiveHybridization(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQHYBRIDIZATION_H
