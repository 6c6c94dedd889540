// The old binary molecule format "XqBinary v1" (read only): one record per
// molecule, big-endian, with the graph, packed conformer coordinates, an
// optional torsion-driven encoding of further conformers and optional
// aromatic atom and bond sets.
#ifndef XQCHEM_XQBINARYV1_H
#define XQCHEM_XQBINARYV1_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Reads one record into the (cleared) molecule. The record's bytes are
// consumed whether or not it reads, so that the next call starts at the
// next record.
bool XqReadBinaryV1Molecule(xqmolistream& is, XqMCMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQBINARYV1_H
