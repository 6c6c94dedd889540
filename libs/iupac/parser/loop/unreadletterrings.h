// Rings of two heteroatoms named with o-, m- or p- ("p-dioxane",
// "m-dithiane", "o-diazine"), which no rule reads.
#ifndef XQIUPAC_UNREADLETTERRINGS_H
#define XQIUPAC_UNREADLETTERRINGS_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// With the cursor at the "di" after an o-, m- or p-: when a ring of two
// like heteroatoms follows, says so through the message handler and
// returns true.
bool ReportLetterLocatedHeteroRing(const NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADLETTERRINGS_H
