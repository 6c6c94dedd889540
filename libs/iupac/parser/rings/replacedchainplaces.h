// Unlocated groups other than carbon groups before a bare chain named with
// replacement prefixes, or its group ("chloro-3-oxapentane",
// "dichloro-3-thiapentane", "chloro-3-oxapentyl"):
// the chain's carbons are not alike, and no usage gives the group a place.
#ifndef XQIUPAC_REPLACEDCHAINPLACES_H
#define XQIUPAC_REPLACEDCHAINPLACES_H

#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether the unlocated records of the two lists (each read up to its end)
// that wait for the replaced chain of `length` positions can take its
// carbons more than one way: one group where the carbons with hydrogens are
// not all alike, or several groups that do not fill every hydrogen
// ("1-chloro-" or "2-chloro-3-oxapentane"; "1,1-" or "1,3-dichloro-2-
// oxapropane"). Alike carbons are images of each other when the chain is
// read from its other end; a group (`group`, "chloro-3-oxapentyl") bonds
// through C1 and has none.
bool UnlocatedGroupsOnReplacedChainOpen(const Fragment& chain, unsigned length,
                                        const PendingAttachment* first,
                                        const PendingAttachment* firstEnd,
                                        const PendingAttachment* second,
                                        const PendingAttachment* secondEnd, bool group);

}  // namespace XqIUPAC

#endif  // XQIUPAC_REPLACEDCHAINPLACES_H
