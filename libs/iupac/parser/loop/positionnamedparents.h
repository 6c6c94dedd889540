// The end of a parent named by the ring position of its second group
// ("p-xylene", "p-menthane", "m-cresol").
#ifndef XQIUPAC_POSITIONNAMEDPARENTS_H
#define XQIUPAC_POSITIONNAMEDPARENTS_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

class Fragment;

// Such a word completes its compound: only the end of the name, a blank or
// ";" may follow. Returns false, having said why, when a hyphen or a suffix
// follows ("p-menthane-3-ol", "p-xylene-alpha,alpha'-diol",
// "p-xylenesulfonic acid"): the suffix would need a numbering of the whole
// parent that these words do not give.
bool PositionNamedParentEnds(NameLexer& lexer);

// "p-cresolate", "o-thiocresolate": the cresols are phenols and take the
// phenol's "-ate" (the anion of the OH or SH). When word is CRESOL or
// THIOCRESOL and "-ate" follows, consumes it and takes the hydrogen off the
// chalcogen of the just built parent; otherwise does nothing.
void TakeCresolateEnding(NameLexer& lexer, TokenCode word, Fragment& parent);

// After a failed reading: when a word of name is built on the stem of
// p-menthane or p-cymene other than those words and menthol
// ("p-menthan-3-ol", "p-menth-1-ene", "menthyl"), says so through the
// message handler and returns true.
bool ExplainTerpeneStemName(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_POSITIONNAMEDPARENTS_H
