// Unlocated prefixes before diphenylamine that are not carbon groups: the
// compounds so named carry them on a ring ("nitrodiphenylamine",
// "aminodiphenylamine"), and the name gives neither the ring place nor N-.
#ifndef XQIUPAC_DIPHENYLAMINEPREFIXES_H
#define XQIUPAC_DIPHENYLAMINEPREFIXES_H

#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// With the cursor after the "yl" of copies of phenyl: true, after the
// message, where "amine" follows and an unlocated prefix waiting in scope
// bonds through an atom other than carbon (nitroso, which by usage goes to
// the nitrogen, aside) or is carboxy.
bool UnlocatedPrefixBeforeDiphenylamine(const NameScope& scope, NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_DIPHENYLAMINEPREFIXES_H
