// The place of an unlocated conjunctive chain on a saturated ring: open
// where the ring's free places differ ("oxetanemethanol": 2 or 3), one place
// where all are alike ("oxiranemethanol" is oxiran-2-ylmethanol).
#ifndef XQIUPAC_CONJUNCTIVERINGPLACE_H
#define XQIUPAC_CONJUNCTIVERINGPLACE_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Whether every free place (atom with a hydrogen) of the ring system that
// atom lies on is alike to every other, so that a chain named without a
// locant has one place on it.
bool RingFreePlacesAllAlike(const XqChem::XqAtomBase& atom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CONJUNCTIVERINGPLACE_H
