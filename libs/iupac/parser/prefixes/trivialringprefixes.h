// One unlocated group before a phenol named by a trivial word (resorcinol,
// eugenol, m-cresol) whose free ring places are not alike.
#ifndef XQIUPAC_TRIVIALRINGPREFIXES_H
#define XQIUPAC_TRIVIALRINGPREFIXES_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After a benzene parent named by a trivial word is built as the parent of
// scope: false, after the message, where the one unlocated group waiting in
// the scope would go to a carbon of a ring that bears a hydroxy group and
// the ring's free places are not all alike, so that the name gives no place
// for it.
bool TrivialRingPrefixPlaced(Fragment& parent, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_TRIVIALRINGPREFIXES_H
