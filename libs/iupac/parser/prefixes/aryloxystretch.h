// An unlocated stretch a hyphen ends before the located groups of phenoxy:
// in "(chloro-4-methylphenoxy)acetic acid" the chlorine may be at 2 or 3;
// the name gives no more which than "chloro-4-methylphenyl acetate" does.
#ifndef XQIUPAC_ARYLOXYSTRETCH_H
#define XQIUPAC_ARYLOXYSTRETCH_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether stretch, the records a hyphen ended before the group word of a
// phenoxy group (fragment, whose oxygen, not bonded yet, is the group's
// attachment), is one unlocated group and its places on the ring, beside the
// groups the located records after the hyphen have bonded, are not all
// alike. link (the link of multiplied parents, or null) keeps its rule.
bool UnlocatedStretchOnPhenoxyOpen(const Fragment& fragment, const PendingAttachment* stretch,
                                   const XqChem::XqAtomBase& oxygen,
                                   const XqChem::XqAtomBase* link);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ARYLOXYSTRETCH_H
