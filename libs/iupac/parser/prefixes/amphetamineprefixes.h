// Unlocated groups before amphetamine that do not take its nitrogen name no
// ring position ("fluoroamphetamine").
#ifndef XQIUPAC_AMPHETAMINEPREFIXES_H
#define XQIUPAC_AMPHETAMINEPREFIXES_H

#include "xqiupac/fragment.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After amphetamine is built as the parent of scope and its nitrogen has
// taken the alkyl, benzyl and acyl groups it takes: false, after the
// message, where another unlocated group waits, whose ring position the
// name does not give.
bool AmphetamineRingPrefixesNamed(TokenCode word, const Fragment& parent, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_AMPHETAMINEPREFIXES_H
