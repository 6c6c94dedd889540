// MDL ISIS sketch files (binary, read only): a flat run of tagged records
// describing drawing objects, of which atoms, bonds, groups and reaction
// arrows become one molecule.
#ifndef XQCHEM_XQSKETCH_H
#define XQCHEM_XQSKETCH_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// The whole file as one molecule; false, without a message, for a file
// that is not a well-formed sketch.
bool XqReadSketchMolecule(xqmolistream& is, XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQSKETCH_H
