// Unlocated carbon groups before a replaced chain ("methyl-3-oxapentane"):
// the first carbon with hydrogens, where such a group would go, is an end of
// the chain, and a carbon group there lengthens it.
#ifndef XQIUPAC_REPLACEDCHAINGROUPS_H
#define XQIUPAC_REPLACEDCHAINGROUPS_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether the records of the list before `end` that wait for a replaced
// chain hold an unlocated group rooted at a carbon outside any ring
// ("methyl-3-oxapentane", "hydroxymethyl-3-oxapentane").
bool UnlocatedCarbonGroupWaits(const PendingAttachment* list, const PendingAttachment* end);

}  // namespace XqIUPAC

#endif  // XQIUPAC_REPLACEDCHAINGROUPS_H
