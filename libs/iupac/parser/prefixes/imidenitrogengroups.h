// Unlocated groups before succinimide: a group bonded through a halogen or
// an oxygen is the imide nitrogen's (N-bromosuccinimide, N-hydroxysuccinimide);
// a lone carbon group names no place.
#ifndef XQIUPAC_IMIDENITROGENGROUPS_H
#define XQIUPAC_IMIDENITROGENGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After succinimide is built as the parent of scope, before its waiting
// groups are placed: the one unlocated group bonded through a halogen or an
// oxygen waits for the imide nitrogen. False, after the message, where the
// only unlocated group is a carbon group, which may be the nitrogen's or a
// ring carbon's.
bool PlaceSuccinimideNitrogenGroup(const Fragment& imide, NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_IMIDENITROGENGROUPS_H
