// Unlocated hydro prefixes before a ring word with an unlocated ketone
// ("dihydroquinolinone", "dihydropyrimidinone"): the name fits several
// molecules.
#ifndef XQIUPAC_UNLOCATEDHYDROKETONE_H
#define XQIUPAC_UNLOCATEDHYDROKETONE_H

#include "xqiupac/scopestack.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// Whether the scope holds unlocated hydro prefixes and next, the token after
// the ring word, is a ketone suffix without locants, or the ring word that
// names its ketone without one (pyrimidone); says the message then.
bool HydroAndKetoneLeaveIsomersOpen(const NameScope& scope, TokenCode next);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNLOCATEDHYDROKETONE_H
