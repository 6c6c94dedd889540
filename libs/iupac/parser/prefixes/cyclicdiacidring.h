// Unlocated prefixes on the ring of a cyclic anhydride or imide of a ring
// diacid ("nitrophthalic anhydride", "bromonaphthalimide").
#ifndef XQIUPAC_CYCLICDIACIDRING_H
#define XQIUPAC_CYCLICDIACIDRING_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After the cyclic form of a diacid with an aromatic ring is built as the
// parent of scope: false, after the message, where the unlocated prefixes
// waiting in scope, none located, would go to carbons of that ring system
// whose free places are not alike (one group), or leave open which places
// they take (copies that do not fill them): the name gives no place.
bool CyclicDiacidRingPrefixesPlaced(Fragment& parent, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CYCLICDIACIDRING_H
