// Aminohippuric acid is the 4-amino acid: so are its anion, salts and
// esters named with the stem ("sodium aminohippurate").
#ifndef XQIUPAC_AMINOHIPPURIC_H
#define XQIUPAC_AMINOHIPPURIC_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Before the hippuric acid stem takes the waiting groups of scope: one
// unlocated amino group waits for position 4 of the ring.
void QueueAminohippuricPosition(NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_AMINOHIPPURIC_H
