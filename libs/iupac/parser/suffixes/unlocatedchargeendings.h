// Charge endings written without locants where the parent leaves their
// places open: "propanediide" (1,1, 1,2, 1,3 or 2,2), "cyclohexanediylium",
// "benzenediide", and one ending on a carbocyclic aromatic ring whose places
// are not alike, "naphthalenide" (1 or 2; "sodium naphthalenide" is in use
// for the radical anion of naphthalene, which no ending names).
#ifndef XQIUPAC_UNLOCATEDCHARGEENDINGS_H
#define XQIUPAC_UNLOCATEDCHARGEENDINGS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Whether copies unlocated charge endings (-ide, -uide, -ylium) fit a chain
// of length atoms one way: one copy goes to C1 ("propan-1-ide", as
// "propanol"), copies as many as the atoms take one atom each
// ("ethynediide", "ethanediide" as "ethanediol"), and all copies on a lone
// atom take it ("methanediide"). False, with a message, for the others.
bool ChainChargeEndingsPlaced(unsigned copies, unsigned length);

// The same for the endings on a ring or other parent with no nitrogen to
// take them (fragment, the parent just built; target, the atom a single
// ending would take): copies as many as its atoms each take one
// ("dioxidanediide"); fewer copies than atoms leave their places open; a
// single ending on an aromatic carbocycle needs its free places alike
// ("benzenide" yes, "naphthalenide" no). False, with a message, where open.
bool RingChargeEndingsPlaced(const Fragment& fragment, unsigned copies,
                             const XqChem::XqAtomBase& target);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNLOCATEDCHARGEENDINGS_H
