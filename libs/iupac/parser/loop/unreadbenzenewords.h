// Benzene group words that no rule reads: the two-bond groups phenylene,
// tolylene, xylylene and biphenylylene, the xylyl group, the tolyl, cresyl
// and anisyl groups without their o-, m- or p-, the xylidines and xylenols
// without their places or with other groups before them, and the "bi" words
// that join two groups rather than two rings (bibenzyl, bitolyl, biphenol).
#ifndef XQIUPAC_UNREADBENZENEWORDS_H
#define XQIUPAC_UNREADBENZENEWORDS_H

#include "xqiupac/xqnamelexer.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// Where the parse stops at token (the cursor before it) on such a word:
// says so through the message handler and returns true.
bool ReportUnreadBenzeneWord(TokenCode token, const NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADBENZENEWORDS_H
