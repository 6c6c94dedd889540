// Cations of mancude rings named with "-ium" on a ring chalcogen.
#ifndef XQIUPAC_RINGCATIONS_H
#define XQIUPAC_RINGCATIONS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// True when the neutral two-bonded ring chalcogen, made a cation, takes a
// ring double bond instead of a hydrogen: the ring system then has a full
// set of double bonds without indicated hydrogen (pyran-1-ium, the pyrylium
// ion; phenothiazin-5-ium). False where the cation must keep a hydrogen for
// the double bonds to pair (thianthren-5-ium) or the chalcogen already
// carries one.
bool ChalcogenCationTakesDoubleBond(const XqChem::XqAtomBase& chalcogen);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGCATIONS_H
