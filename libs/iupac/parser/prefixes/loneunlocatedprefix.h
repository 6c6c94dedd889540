// The one unlocated prefix a trivially named parent waits for: the rules for
// such a lone group ("aminocaproic acid", "hexylresorcinol") leave copies and
// several groups to their own rules.
#ifndef XQIUPAC_LONEUNLOCATEDPREFIX_H
#define XQIUPAC_LONEUNLOCATEDPREFIX_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// The record of the one unlocated prefix waiting in scope, taking one bond
// (or two where doubleBondToo: the =O of "oxo") and not gathered into a
// group; null where there is none, more than one, or it is of another kind.
// Records of atoms below firstAtom (the group word of an ester) are passed
// over.
const PendingAttachment* LoneUnlocatedPrefix(const NameScope& scope, unsigned firstAtom = 0,
                                             bool doubleBondToo = false);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LONEUNLOCATEDPREFIX_H
