// Unlocated groups bonded through an atom other than carbon before
// an acylamino group of a trivial stem ("chloroacetamido",
// "aminoacetamido", "chloropropionamido").
#ifndef XQIUPAC_HETEROACETAMIDO_H
#define XQIUPAC_HETEROACETAMIDO_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether r is an unlocated single-bonded group whose free valence is on
// nitrogen, oxygen, sulfur or a halogen.
bool UnlocatedHeteroGroup(const PendingAttachment& r);

// Whether such a group waits in pending.
bool HasUnlocatedHeteroGroup(const PendingAttachment* pending);

// Such groups of pending take the acyl group's alpha carbon, locant 2, as
// they do on acetamide; carbon groups are left to the nitrogen.
void PutHeteroGroupsOnAlphaCarbon(PendingAttachment* pending);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HETEROACETAMIDO_H
