// One unlocated group on homophthalic acid, its esters and its acyl
// halides ("methylhomophthalic acid").
#ifndef XQIUPAC_HOMOPHTHALICPLACES_H
#define XQIUPAC_HOMOPHTHALICPLACES_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After homophthalic acid or its anion is built as the parent of scope:
// false, after the message, where one unlocated group waits for it (records
// of atoms below firstAtom, the group words of an ester, passed over).
bool HomophthalicPrefixPlaced(const NameScope& scope, unsigned firstAtom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HOMOPHTHALICPLACES_H
