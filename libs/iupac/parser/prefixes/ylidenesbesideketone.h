// Two unlocated copies of an alkylidene group on a ring ketone
// ("dibenzylidenecyclohexanone"): the two carbons beside the C=O.
#ifndef XQIUPAC_YLIDENESBESIDEKETONE_H
#define XQIUPAC_YLIDENESBESIDEKETONE_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Before the records of list are placed on fragment (the parent, not a
// substituent): where list holds the two unlocated copies of one alkylidene
// group (a carbon joined by a double bond), beside at most the =O of the
// ketone's suffix and located prefixes, and the ketone's carbon lies on a
// saturated monocycle with exactly two CH2 neighbours on the ring, the
// copies are bonded to those two carbons (and a waiting =O to its carbon
// first); the records so bonded lose their atom. Any other list is left as
// it is.
void PlaceYlideneCopiesBesideRingKetone(XqChem::XqMolBase& mol, Fragment& fragment,
                                        PendingAttachment* list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_YLIDENESBESIDEKETONE_H
