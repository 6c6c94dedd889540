// The ring nitrogen of an unlocated "-ium" after a mancude ring whose
// indicated hydrogen is on a nitrogen ("1H-1,2,4-triazolium"): the hydron
// goes to a nitrogen of the ring without a hydrogen, as it does when the
// ring takes one, never onto the NH, which would leave that nitrogen
// saturated and break the ring's aromatic bonds.
#ifndef XQIUPAC_INDICATEDHYDROGENCATION_H
#define XQIUPAC_INDICATEDHYDROGENCATION_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;
struct NameScope;

// Where the cation of an unlocated "-ium" goes on fragment, proposed being
// the nitrogen the ending would take by default. proposed itself where no
// indicated hydrogen of the scope names a ring nitrogen of its ring system,
// or no other ring nitrogen is free to take the hydron. Otherwise the one
// such nitrogen that a waiting group names ("1,3-dimethyl-1H-1,2,3-
// triazolium" is the 3-ium), else the free nitrogen when all of them are
// alike ("1H-pyrazolium", "4H-1,2,4-triazolium"). Null, with a message,
// where the name leaves the choice open ("1H-1,2,4-triazolium": N2 or N4).
// A ring with no nitrogen's hydrogen yet keeps proposed where the free
// nitrogens are alike (pyrazinium); among unlike ones ("quinazolinium",
// "purinium") only a group on one of them, in a ring that pairs without a
// hydrogen, says which takes the hydron ("3-methylquinazolinium").
XqChem::XqAtomBase* IndicatedHydrogenCationNitrogen(Fragment& fragment, const NameScope& scope,
                                                    XqChem::XqAtomBase* proposed);

}  // namespace XqIUPAC

#endif  // XQIUPAC_INDICATEDHYDROGENCATION_H
