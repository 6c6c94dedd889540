// One unlocated halogen, nitro or trifluoromethyl group before uracil (or a
// thiouracil) goes to C5, as the names of the 5-substituted uracils mean
// it; a nucleoside's sugar ring goes to N1; any other unlocated group names
// no place.
#ifndef XQIUPAC_URACILGROUPS_H
#define XQIUPAC_URACILGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After the ring of word is built as the parent of scope, before its
// waiting groups are placed: on uracil and the 2- and 4-thiouracils, the
// one unlocated group, where it is a halogen, nitro or trifluoromethyl
// group, waits for C5; a ring joined beside its ring oxygen (a nucleoside's
// sugar) keeps N1; any other group names no place (false, after the
// message).
bool PlaceUnlocatedOnUracil(TokenCode word, const Fragment& ring, NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_URACILGROUPS_H
