// Unlocated groups bonded through an atom other than carbon before
// acetamido ("chloroacetamido", "aminoacetamido").
#ifndef XQIUPAC_HETEROACETAMIDO_H
#define XQIUPAC_HETEROACETAMIDO_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Unlocated single-bonded groups of pending whose free valence is on an
// atom other than carbon take the acetyl carbon, locant 2, as they do on
// acetamide; carbon groups are left to the nitrogen.
void PutHeteroGroupsOnAcetylCarbon(PendingAttachment* pending);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HETEROACETAMIDO_H
