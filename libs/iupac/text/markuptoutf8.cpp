// Name markup into UTF-8.
#include <cstring>

#include "markupescape.h"
#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {

std::string MarkupToUtf8(const char* markup) {
  std::string out;
  out.reserve(std::strlen(markup) + 8);
  for (const char* p = markup; *p;) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte == '$') {
      if (const unsigned greek = Text::GreekCodePoint(p[1])) {
        Text::AppendUtf8(out, greek);
        p += 2;
        continue;
      }
    } else if (byte >= 0x80) {
      Text::AppendUtf8(out, byte);  // Latin-1
      ++p;
      continue;
    } else if (byte == '\\') {
      // "\u0000" stays an escape: a zero byte would end the name early.
      const int code = Text::EscapeCodeAt(p);
      if (code > 0) {
        Text::AppendUtf8(out, static_cast<unsigned>(code));
        p += Text::kEscapeLength;
        continue;
      }
    }
    out += *p++;
  }
  return out;
}

}  // namespace XqIUPAC
