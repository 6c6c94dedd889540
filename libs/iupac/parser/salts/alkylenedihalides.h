// Alkylene dihalides named by class words: "propylene dichloride",
// "ethylene dicyanide", "ethylene diazide".
#ifndef XQIUPAC_ALKYLENEDIHALIDES_H
#define XQIUPAC_ALKYLENEDIHALIDES_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether the alkylene word at the lexer's cursor is followed by a blank,
// "di" or no count, and a halide, cyanide, azide or isocyanide word that
// ends the name ("propylene dichloride", "ethylene chloride"): the two
// groups then take one bond each of the alkylene's two carbons. The cursor
// is left where it was.
bool HalidesAfterAlkylene(NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ALKYLENEDIHALIDES_H
