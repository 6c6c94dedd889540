// Von Baeyer and spiro names with their numbers in parentheses
// ("bicyclo(2.2.1)heptane", "spiro(4.5)decane"), an older writing that no
// rule reads.
#ifndef XQIUPAC_PARENTHESISEDRINGNUMBERS_H
#define XQIUPAC_PARENTHESISEDRINGNUMBERS_H

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// With the cursor at the token "bi" or "spiro" where the reading stopped:
// when "bicyclo(" or "spiro(" and a number follow, says through the message
// handler that the numbers go in square brackets and returns true.
bool ReportParenthesisedRingNumbers(const NameLexer& lexer, TokenCode token);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARENTHESISEDRINGNUMBERS_H
