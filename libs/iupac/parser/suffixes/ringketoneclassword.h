// The class word after the ketone suffix of a ring or other parent read by
// the parent-suffix rule: "9H-fluoren-9-one oxime", "anthracene-9,10-dione
// dioxime", "1H-inden-1-one thioxime".
#ifndef XQIUPAC_RINGKETONECLASSWORD_H
#define XQIUPAC_RINGKETONECLASSWORD_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// With the cursor after the ketone suffix: a blank and an oxime-type class
// word, with "di" or "tri" before it when the suffix was counted so, are
// consumed and the word is returned. Otherwise the cursor stays and the
// result is 0 (a word for fewer ketones than named is left for the loop,
// which fails on it).
TokenCode TakeRingKetoneClassWord(NameLexer& lexer, unsigned ketones);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGKETONECLASSWORD_H
