// Suffix locants written between the replacement prefixes and the alkane
// stem of a replaced chain, as older and CAS-style names place them:
// "3-oxa-1,5-pentanediol", "3,6-dioxa-1,8-octanediamine".
#ifndef XQIUPAC_REPLACEDCHAINLOCANTS_H
#define XQIUPAC_REPLACEDCHAINLOCANTS_H

#include <vector>

#include "xqiupac/fragment.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Reads plain numeric locants ending in a hyphen at the cursor when the
// text before it is the hyphen that ends a replacement prefix ("-1,5-"
// after "3-oxa"); the cursor moves past them. Nothing is read otherwise.
void ReadSuffixLocantsBeforeReplacedStem(NameLexer& lexer, std::vector<LocantCode>& locants);

// Whether the ending after the stem takes that many suffix locants: "an",
// an optional "e", then one suffix for one locant or a multiplier that
// counts them ("anediol" for two). True when there are none; the cursor is
// left where it was.
bool SuffixLocantsFitReplacedChainEnding(NameLexer& lexer, std::size_t count);

}  // namespace XqIUPAC

#endif  // XQIUPAC_REPLACEDCHAINLOCANTS_H
