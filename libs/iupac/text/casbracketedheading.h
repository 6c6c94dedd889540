// A CAS heading with square brackets of its own multiplied by "bis-" or
// "tris-" ("Bicyclo[2.2.1]heptane, 2,2'-methylenebis-").
#ifndef XQIUPAC_TEXT_CASBRACKETEDHEADING_H
#define XQIUPAC_TEXT_CASBRACKETEDHEADING_H

#include <string_view>

namespace XqIUPAC {

// Whether the prefixes end with "bis-" or "tris-" and the heading holds a
// square bracket (a von Baeyer, spiro or fused ring name): written after
// the hyphen the heading's bracket would read as a prefix of its own, so
// the heading goes in parentheses ("2,2'-methylenebis(bicyclo[2.2.1]-
// heptane)").
bool MultipliesBracketedHeading(std::string_view prefixes, std::string_view heading);

}  // namespace XqIUPAC

#endif  // XQIUPAC_TEXT_CASBRACKETEDHEADING_H
