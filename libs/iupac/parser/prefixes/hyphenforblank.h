// A hyphen written where the blank of a functional-class name belongs
// ("phenylethyl-alcohol", "phenylethyl-methyl-ether").
#ifndef XQIUPAC_HYPHENFORBLANK_H
#define XQIUPAC_HYPHENFORBLANK_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether the lexer stands on a hyphen where a blank belongs, before the
// word of a functional-class name that ends the name: labels write
// "phenylethyl-alcohol" and "phenylethyl-chloride" for "phenylethyl
// alcohol" and "phenylethyl chloride", and "phenylethyl-methyl-ether" for
// "phenylethyl methyl ether" (one more group, then the word of two groups).
// The lexer's position is kept.
bool HyphenForBlankBeforeClassWord(NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYPHENFORBLANK_H
