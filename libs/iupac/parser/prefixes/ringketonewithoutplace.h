// A ketone suffix without a locant on a ring that, as named, has no CH2 for
// it ("fluorenone", "pyridinone"): the ring's indicated or added hydrogen,
// which would give the ketone its place, is not named.
#ifndef XQIUPAC_RINGKETONEWITHOUTPLACE_H
#define XQIUPAC_RINGKETONEWITHOUTPLACE_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether r is the unlocated oxo or thioxo group of a suffix of fragment's
// ring parent: a lone chalcogen waiting for a double bond, built after the
// parent's atoms (a prefix is built before them), the parent's first atom
// lying on a ring. Called only once no place was found for r.
bool RingKetoneSuffixWithoutPlace(const Fragment& fragment, const PendingAttachment& r);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGKETONEWITHOUTPLACE_H
