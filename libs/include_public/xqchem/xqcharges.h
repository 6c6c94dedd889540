// Formal charges from valence, and the small partial-charge helpers the
// writers use to decide what to write.
#ifndef XQCHEM_XQCHARGES_H
#define XQCHEM_XQCHARGES_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Formal charges of atoms read without them (PDB, XYZ, MOL2, MacroModel),
// from element and valence, once bonds, orders and hydrogens are known. An
// atom that already has a formal charge keeps it.
void XqFormalChargesFromValence(XqMolBase& mol);
void XqAtomFormalChargeFromValence(XqAtomBase& atom);

void XqSetPartialChargesZero(XqMolBase& mol);
void XqCopyFormalToPartialCharges(XqMolBase& mol);
bool XqAnyPartialCharge(const XqMolBase& mol);
// The net charge: the rounded sum of the partial charges when any is set,
// else the sum of the formal charges.
int XqTotalCharge(const XqMolBase& mol);

bool XqHasNOSNeighbour(const XqAtomBase& atom);
// True when every neighbour has that atomic number (also with none).
bool XqAllNbrsOfElement(const XqAtomBase& atom, unsigned atomicNum);

}  // namespace XqChem

#endif  // XQCHEM_XQCHARGES_H
