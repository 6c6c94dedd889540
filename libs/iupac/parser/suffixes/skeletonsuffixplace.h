// A suffix written without a locant after a von Baeyer, spiro or replaced
// cycloalkane parent whose free places are not alike:
// "bicyclo[2.2.1]heptanol" has its 1-, 2- and 7-ols, "1-azabicyclo[2.2.2]-
// octanol" is 3-quinuclidinol by usage while its lowest free place is 2, and
// "1,4-dioxaspiro[4.5]decanol" means the 8-ol, not the 2-ol on the acetal
// ring. The ring words of such parents ("norbornanol": 1-, 2- or 7-ol,
// "adamantanol": 1- or 2-ol) say no more.
#ifndef XQIUPAC_SKELETONSUFFIXPLACE_H
#define XQIUPAC_SKELETONSUFFIXPLACE_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether the suffix ahead of the lexer, one group with no locant queued in
// scope and no located prefix waiting, bonds to a ring carbon of ring (the
// parent just built) whose free places are not all alike. Rings whose free
// places are alike ("spiro[2.2]pentanol"), charge and substituent endings
// and copies of the suffix keep their readings; a ketone counts where the
// ring's CH2s are not alike ("bornanone", not "adamantanone"). Where skeleton is
// false (a ring word, not a von Baeyer, spiro or replaced cycloalkane name)
// only a polycyclic parent with a bridgehead hydrogen counts ("adamantanol",
// "norbornanecarboxylic acid"), not a monocycle. The lexer's position is
// kept.
bool SuffixPlaceOpenOnSkeletonRing(const Fragment& ring, const NameScope& scope, NameLexer& lexer,
                                   bool skeleton);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SKELETONSUFFIXPLACE_H
