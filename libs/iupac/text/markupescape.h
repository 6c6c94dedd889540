// Reading and writing the "\u" escapes of name markup.
#ifndef XQIUPAC_TEXT_MARKUP_ESCAPE_H
#define XQIUPAC_TEXT_MARKUP_ESCAPE_H

#include <string>

#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC::Text {

// Length of a "\u" escape with its four digits.
inline constexpr int kEscapeLength = 6;

// The code point of a valid escape at p ("\u" and four hexadecimal digits),
// or -1. Never reads past the text's terminating zero.
inline int EscapeCodeAt(const char* p) {
  if (p[0] != '\\' || p[1] != 'u') return -1;
  return ParseHexCode4(p + 2);
}

inline char LowerHexDigit(unsigned value) { return "0123456789abcdef"[value & 0xf]; }

// Writes code as "\u" and four lower-case hexadecimal digits.
inline void AppendEscape(std::string& out, unsigned code) {
  const char escape[kEscapeLength] = {'\\', 'u', LowerHexDigit(code >> 12), LowerHexDigit(code >> 8),
                                      LowerHexDigit(code >> 4), LowerHexDigit(code)};
  out.append(escape, kEscapeLength);
}

// Writes code as its UTF-8 form of one to three bytes.
inline void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The Greek letter that a "$" code names (alpha, beta, gamma, delta, lambda;
// "$c" is gamma too), or 0. Renderers leave every other "$" as it is.
inline unsigned GreekCodePoint(char letter) {
  switch (letter) {
    case 'a': return 0x03B1;
    case 'b': return 0x03B2;
    case 'c':
    case 'g': return 0x03B3;
    case 'd': return 0x03B4;
    case 'l': return 0x03BB;
    default: return 0;
  }
}

}  // namespace XqIUPAC::Text

#endif  // XQIUPAC_TEXT_MARKUP_ESCAPE_H
