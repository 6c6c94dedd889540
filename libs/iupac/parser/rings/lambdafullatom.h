// A ring heteroatom already at the raised bonding number its lambda mark
// gives ("1lambda4-thiopyran-4(1H)-one": S with two ring bonds and two
// hydrogens; "1lambda3,2-benziodoxol-3(1H)-one": I with two ring bonds and
// one hydrogen). Its indicated or added hydrogen is one it holds already: one
// more would give it a bond beyond the number the name states.
#ifndef XQIUPAC_LAMBDAFULLATOM_H
#define XQIUPAC_LAMBDAFULLATOM_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Whether atom, a heteroatom holding hydrogens, has more bonds than its
// standard bonding number by an even count (a lambda state: S 4 or 6, I 3 or
// 5), so that no double bond of its ring is left for a hydrogen to saturate.
// A lambda atom one short of such a state (P of 1lambda5-phosphinine, which
// takes a ring double bond) is not full.
bool IsFullLambdaAtom(const XqChem::XqAtomBase& atom);

}  // namespace XqIUPAC

#endif
