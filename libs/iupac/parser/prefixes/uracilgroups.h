// One unlocated halogen, nitro or trifluoromethyl group before uracil goes
// to C5, as the names of the 5-substituted uracils mean it.
#ifndef XQIUPAC_URACILGROUPS_H
#define XQIUPAC_URACILGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After the ring of word is built as the parent of scope, before its
// waiting groups are placed: on uracil, the one unlocated group, where it is
// a halogen, nitro or trifluoromethyl group, waits for C5; an unlocated
// amino or hydroxy group names no place (false, after the message).
bool PlaceUnlocatedOnUracil(TokenCode word, const Fragment& ring, NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_URACILGROUPS_H
