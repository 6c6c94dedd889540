// UTF-8 (or Latin-1) text into name markup.
#include <cstring>

#include "markupescape.h"
#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void AppendCodePoint(std::string& out, unsigned code) {
  switch (code) {
    case 0x03B1: out += "$a"; return;
    case 0x03B2: out += "$b"; return;
    case 0x03B3: out += "$g"; return;
    case 0x03B4: out += "$d"; return;
    case 0x03BB: out += "$l"; return;
    default: Text::AppendEscape(out, code);
  }
}

}  // namespace

std::string Utf8ToMarkup(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  std::string out;
  out.reserve(std::strlen(text));
  while (*p) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++p;
      continue;
    }
    unsigned code;
    // A zero byte is no continuation byte, so these tests stop at the end.
    if ((lead & 0xF0) == 0xE0 && IsContinuation(p[1]) && IsContinuation(p[2])) {
      code = (lead & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
      p += 3;
    } else if ((lead & 0xE0) == 0xC0 && IsContinuation(p[1])) {
      code = (lead & 0x1Fu) << 6 | (p[1] & 0x3Fu);
      p += 2;
    } else {
      code = lead;  // Latin-1, a stray continuation byte or a four-byte lead
      ++p;
    }
    AppendCodePoint(out, code);
  }
  return out;
}

}  // namespace XqIUPAC
