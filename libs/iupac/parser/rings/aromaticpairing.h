// Pairing of ring atoms along their aromatic bonds: whether the atoms of a
// ring system that are still short of a double bond can each take one with
// a neighbour, as a Kekule structure of the system needs.
#ifndef XQIUPAC_AROMATICPAIRING_H
#define XQIUPAC_AROMATICPAIRING_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Whether the atoms marked in open (indices into atoms) pair along the
// aromatic bonds between them, with at most spare of them left over. Each
// call takes one of stepsLeft; once none are left the search stops and
// answers true, leaving the last word to the ring's settling. open is as
// it was on return.
bool PairsAlongAromaticBonds(const std::vector<XqChem::XqAtomBase*>& atoms, std::vector<bool>& open,
                             unsigned spare, unsigned& stepsLeft);

}  // namespace XqIUPAC

#endif  // XQIUPAC_AROMATICPAIRING_H
