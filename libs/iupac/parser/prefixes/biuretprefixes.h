// Unlocated prefixes on biuret and its chalcogen and triuret kin, whose
// nitrogens are not alike.
#ifndef XQIUPAC_BIURETPREFIXES_H
#define XQIUPAC_BIURETPREFIXES_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// After the parent of word is built as the parent of scope: false, after the
// message, where word is biuret, a dichalcogenobiuret or triuret and an
// unlocated prefix waits in scope whose nitrogen the name does not give (the
// groups, located ones counted, do not fill every place of the nitrogens).
bool BiuretPrefixesPlaced(TokenCode word, const Fragment& parent, const NameScope& scope);

// Whether an unlocated prefix waits in scope and the groups, located ones
// counted, do not fill every hydrogen of parent's numbered atoms other than
// carbon (biuret's nitrogens, an isourea's chalcogen and nitrogens): the
// name leaves the unlocated group's place open.
bool UnlocatedPrefixLeavesHeteroPlaceOpen(const Fragment& parent, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BIURETPREFIXES_H
