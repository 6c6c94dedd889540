// The isourea group words that begin with the number of their attachment
// atom: "2-isothioureido" bonds through its sulfur, "3-isoureido" through
// its imino nitrogen.
#ifndef XQIUPAC_NUMBEREDISOUREAWORDS_H
#define XQIUPAC_NUMBEREDISOUREAWORDS_H

#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// Whether the token is one of the 2- and 3- isourea group words.
bool IsNumberedIsoureaWord(TokenCode token);

// Whether such a word, read from begin to end of text, stands alone in its
// brackets ("2-(2-isothioureido)acetic acid"). Written bare before its
// parent ("2-isothioureidoacetic acid", "3-isoureidopropanoic acid") its
// number may as well be the position of an isoureido group on the parent:
// the name leaves the group open, and a message says so before false.
bool NumberedIsoureaWordBracketed(const char* text, const char* begin, const char* end);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NUMBEREDISOUREAWORDS_H
