// Strings made from C strings with surrounding white space removed.
#ifndef XQPLATFORM_XQTRIM_H
#define XQPLATFORM_XQTRIM_H

#include <string>

namespace XqPlatform {

// Without leading white space and without trailing blanks (0x20 only).
std::string XqStripSpaces(const char* text);
// Without leading white space.
std::string XqStripLeadingSpaces(const char* text);

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQTRIM_H
