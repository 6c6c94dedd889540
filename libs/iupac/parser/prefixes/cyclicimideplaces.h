// Unlocated groups before a cyclic imide whose ring has an NH and carbons
// with hydrogens ("methylmaleimide", "nitrophthalimide").
#ifndef XQIUPAC_CYCLICIMIDEPLACES_H
#define XQIUPAC_CYCLICIMIDEPLACES_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After a cyclic imide is built as the parent of scope, once the rule of
// succinimide's nitrogen groups has run: false, after the message, where
// unlocated groups still wait that may sit on the imide nitrogen or on a
// ring carbon. Copies of one group that take every ring hydrogen keep their
// reading ("dimethylmaleimide", "tetrachlorophthalimide"), and so does one
// carbon group or one group bonded through an oxygen or a halogen that the
// nitrogen, the first free place, takes ("methylphthalimide",
// "hydroxyphthalimide"), and the rest where a group takes the nitrogen.
bool CyclicImidePrefixesPlaced(Fragment& imide, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CYCLICIMIDEPLACES_H
