// CAS index-style names: "Benzoic acid, 4-chloro-" is read as
// "4-chloro-Benzoic acid".
#ifndef XQIUPAC_XQCASUNINVERT_H
#define XQIUPAC_XQCASUNINVERT_H

#include <string>

namespace XqIUPAC {

// The line in uninverted order, or an empty string when it holds neither an
// inversion comma (", ") nor a ';' (the caller then keeps the line itself).
std::string UninvertCasName(const char* line);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQCASUNINVERT_H
