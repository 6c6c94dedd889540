// Halide words with a halogen prefix after a compound named in full
// ("ethylene chlorobromide", "styrene chlorobromide").
#ifndef XQIUPAC_HALIDEHALOGENS_H
#define XQIUPAC_HALIDEHALOGENS_H

#include "xqiupac/scopestack.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// Whether the fluoride, chloride, bromide or iodide word token takes a lone
// halogen atom among the records of resolved, as "chlorobromide" does after
// a compound named before it. Such a name means the dihalide of that
// compound (1-bromo-2-chloroethane); read as it stands it gives the compound
// beside an interhalogen (ethene and BrCl), which no one so naming means.
// Says so through the message handler when true.
bool HalogenPrefixOnHalideWord(TokenCode token, const PendingAttachment* resolved);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HALIDEHALOGENS_H
