// Ring perception (in-ring flags), ring-size tests and component labelling.
#ifndef XQCHEM_XQRINGS_H
#define XQCHEM_XQRINGS_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Sets every atom's and bond's in-ring flag (bridge search) and state flag 0x1.
void XqPerceiveRings(XqMolBase& mol);

bool XqAtomInRingOfSize(const XqAtomBase& atom, unsigned n);
bool XqBondInRingOfSize(const XqBondBase& bond, unsigned n);
bool XqAtomInAromaticRingOfSize(const XqAtomBase& atom, unsigned n);
bool XqBondInAromaticRingOfSize(const XqBondBase& bond, unsigned n);
unsigned XqAtomSmallestRingSize(const XqAtomBase& atom);
unsigned XqBondSmallestRingSize(const XqBondBase& bond);

// Public forwarding entries of the ring-size tests.
bool XqAtomRingSizeCheck(const XqAtomBase& atom, unsigned n);
bool XqBondRingSizeCheck(const XqBondBase& bond, unsigned n);
bool XqAtomAromaticRingSizeCheck(const XqAtomBase& atom, unsigned n);
bool XqBondAromaticRingSizeCheck(const XqBondBase& bond, unsigned n);
unsigned XqAtomSmallestRing(const XqAtomBase& atom);
unsigned XqBondSmallestRing(const XqBondBase& bond);

// Number 1..n into labels (by atom index, at least GetAtomIndexLimit entries).
unsigned XqLabelComponents(const XqMolBase& mol, unsigned* labels);
unsigned XqLabelRingSystems(const XqMolBase& mol, unsigned* labels);
unsigned XqLabelAromaticRingSystems(const XqMolBase& mol, unsigned* labels);

}  // namespace XqChem

#endif  // XQCHEM_XQRINGS_H
