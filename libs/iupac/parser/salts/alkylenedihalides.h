// Alkylene dihalides named by class words: "propylene dichloride",
// "ethylene dicyanide", "ethylene diazide".
#ifndef XQIUPAC_ALKYLENEDIHALIDES_H
#define XQIUPAC_ALKYLENEDIHALIDES_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether the alkylene word at the lexer's cursor is followed by a blank,
// "di" and a halide, cyanide, azide or isocyanide word that ends the name
// ("propylene dichloride"): the two groups then take one bond each of the
// alkylene's two carbons. The cursor is left where it was.
bool CountedHalidesAfterAlkylene(NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ALKYLENEDIHALIDES_H
