// Unlocated alkyl groups before the diamide of a ring acid
// ("tetraethylphthalamide"): on its nitrogens or on the ring.
#ifndef XQIUPAC_RINGDIAMIDEALKYLS_H
#define XQIUPAC_RINGDIAMIDEALKYLS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After the diamide of a dicarboxylic acid is built as the parent of
// scope: false, after the message, where unlocated alkyl groups wait and
// both the amide nitrogens and the ring the acyl carbons sit on have room
// for them, so that the name does not say which takes them.
bool RingDiamideAlkylsNamed(const Fragment& parent, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGDIAMIDEALKYLS_H
