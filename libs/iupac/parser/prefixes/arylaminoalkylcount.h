// Unlocated carbon groups before an arylamino group ("dimethylanilino"):
// its NH takes one of them, and which ring places the rest take the name
// does not say.
#ifndef XQIUPAC_ARYLAMINOALKYLCOUNT_H
#define XQIUPAC_ARYLAMINOALKYLCOUNT_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether attachment, the group's bond atom, is a neutral open-chain
// nitrogen with hydrogen bonded to a ring (the NH of anilino and
// toluidino), not bonded to the rest of the name yet, and list holds more
// unlocated carbon groups than that nitrogen keeps hydrogens beside the
// bond: the groups beyond them go to ring places the name
// leaves open (N,2-, N,3- or N,4-dimethylanilino). Warns and returns true
// then; located groups ("N,4-dimethylanilino") are read as written.
bool UnlocatedAlkylsBeyondArylaminoNitrogen(const PendingAttachment* list,
                                            const XqChem::XqAtomBase* attachment);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ARYLAMINOALKYLCOUNT_H
