// Unlocated groups before an anilide: the acyl chain, the nitrogen and the
// ring of the anilino group all may take them ("methylacetanilide").
#ifndef XQIUPAC_ANILIDEGROUPS_H
#define XQIUPAC_ANILIDEGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether the unlocated groups waiting for acetanilide are halogens or ring
// groups only: "chloroacetanilide" is the 2-chloro compound by long use
// (the chloroacetanilide herbicides), "phenylacetanilide" the anilide of
// phenylacetic acid; false, after the message, for any other.
bool AcetanilideGroupsPlaced(const NameScope& scope);

// The same for the anilide of another open-chain stem, parent, once the
// chain's own rules have passed its groups (halogens and ring groups go by
// those): "methylpropionanilide" may be the 2-, N- or a ring methyl
// compound. A stem with a ring of its own (benzanilide) has its ring rules.
bool AnilideChainGroupsPlaced(const Fragment& parent, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ANILIDEGROUPS_H
