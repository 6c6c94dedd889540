// KOI8-R text into name markup.
#include <cstring>

#include "charsettables.h"
#include "markupescape.h"
#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {

// ASCII bytes, a backslash included, pass unchanged, so an escape already in the text survives.
// Each higher byte grows to a six-character escape, beyond the reserved size.
std::string Koi8rToMarkup(const char* text) {
  std::string out;
  out.reserve(std::strlen(text));
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p < 0x80)
      out += static_cast<char>(*p);
    else
      Text::AppendEscape(out, Text::Koi8rCodePoint(*p));
  }
  return out;
}

}  // namespace XqIUPAC
