// One unlocated group on the ring of an acid stem whose ring holds a
// heteroatom ("aminonicotinamide", "methylorotic acid").
#ifndef XQIUPAC_HETERORINGACIDPLACES_H
#define XQIUPAC_HETERORINGACIDPLACES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After an acid, or one of its derivatives, named by a trivial stem whose
// acid group sits on a ring with a heteroatom (nicotinic, picolinic, orotic
// acid) is built as the parent of scope: false, after the message, where
// the one unlocated group waiting in scope has ring places unlike each
// other to go to (ring carbons and NH alike), so that the name gives none.
// Carbon groups count only where carbonGroups (an amide's nitrogen takes
// those by its own rule). acyl is the carbon of the acid group.
bool HeteroRingAcidPrefixPlaced(const NameScope& scope, const XqChem::XqAtomBase& acyl,
                                bool carbonGroups);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HETERORINGACIDPLACES_H
