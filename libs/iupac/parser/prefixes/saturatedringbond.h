// A saturated or partly saturated ring group named with -yl and no locant
// ("tetrahydrofuranyl", "oxolanyl", "tetrahydropyranyl", "quinuclidinyl",
// "indanyl", "decahydronaphthyl") whose free places are not alike:
// "tetrahydrofuranyl acetate" is sold as the 2- and the 3-isomer, 2- and
// 3-quinuclidinyl esters are both drugs; the name says no more which of them
// it is than "oxolanol" does.
#ifndef XQIUPAC_SATURATEDRINGBOND_H
#define XQIUPAC_SATURATEDRINGBOND_H

#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Whether an unlocated -yl on ring, the ring word's fragment with its hydro
// prefixes placed and nothing else bonded to it, leaves open which atom
// bonds: ring has a CH2 or a saturated CH, a heteroatom or two rings fused,
// and free places that are not all alike. Rings with an NH whose -yl takes
// the nitrogen keep that usage ("piperidinyl", "morpholinyl"), monocyclic
// carbocycles their own rules, and a bridgehead that is the first free
// place its usage ("adamantanyl"). bond, where given, is the atom the -yl
// takes: where it is a carbon of a ring with an NH, whether the ring word
// gave the NH ("thiazolidinyl", "isoindolinyl") or hydro prefixes made it
// ("decahydroquinolyl", "tetrahydropyrrolyl"), the nitrogen is one more
// free place.
bool SaturatedRingGroupBondPlaceOpen(const Fragment& ring,
                                     const XqChem::XqAtomBase* bond = nullptr);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SATURATEDRINGBOND_H
