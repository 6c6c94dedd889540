// The plain XYZ format: an atom count, a title and one line per atom with an
// element and Cartesian coordinates (and optionally a partial charge).
#ifndef XQCHEM_XQXYZ_H
#define XQCHEM_XQXYZ_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Atoms and coordinates only; bonds come from the read dispatch's perception.
bool XqReadXYZMolecule(xqmolistream& in, XqMolBase& mol);
// charges: a partial-charge column when some atom has one; symbols: element
// symbols rather than atomic numbers.
void XqWriteXYZMolecule(xqmolostream& out, const XqMolBase& mol, bool charges, bool symbols);

}  // namespace XqChem

#endif  // XQCHEM_XQXYZ_H
