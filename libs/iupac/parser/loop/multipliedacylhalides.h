// Acyl halides of multiplied parents ("4,4'-oxydibenzoyl dichloride",
// "2,2'-oxydiacetyl dichloride"): the acyl ending closes the parent's word
// and the halide class word follows it.
#ifndef XQIUPAC_MULTIPLIEDACYLHALIDES_H
#define XQIUPAC_MULTIPLIEDACYLHALIDES_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether a blank and a halide class word, counted or not ("chloride",
// "dichloride"), come right after the cursor and end the component; the
// cursor stays where it was.
bool AcylHalideWordFollows(NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_MULTIPLIEDACYLHALIDES_H
