// Capitalisation of the first word letter of a name in markup.
#include <cstring>

#include "markupescape.h"
#include "xqiupac/xqnamecase.h"
#include "xqsystem/xqascii.h"

namespace XqIUPAC {
namespace {

using XqSystem::XqIsDigitAscii;
using XqSystem::XqIsLowerAscii;

bool IsLocantMark(char c) { return c == '-' || c == ',' || c == '\''; }

// The upper-case code point of a lower-case letter, or 0 when the escape
// does not start a word (not a letter, or a Greek letter used as a locant).
unsigned UpperCodePoint(unsigned code, char next) {
  if (code >= 0x00E0 && code <= 0x00EF) return code - 0x20;
  if (code >= 0x00F0 && code <= 0x00FE && code != 0x00F7) return code - 0x20;
  switch (code) {
    case 0x0103: case 0x010D: case 0x0142: case 0x0163: case 0x0175:
      return code - 1;
    default: break;
  }
  if (code >= 0x03B1 && code <= 0x03CB) return IsLocantMark(next) ? 0 : code - 0x20;
  if (code >= 0x0430 && code <= 0x044F) return code - 0x20;
  return 0;
}

}  // namespace

std::string ReplaceCharAt(const char* text, std::size_t pos, char c) {
  std::string out(text);
  if (pos < out.size()) out[pos] = c;
  return out;
}

std::string CapitalizeName(const char* markup) {
  const char* p = markup;
  while (*p) {
    const char c = *p;
    const auto byte = static_cast<unsigned char>(c);
    if (XqIsLowerAscii(c)) {
      if (IsLocantMark(p[1])) {
        p += 2;  // a letter locant such as "o-"
      } else if (std::strncmp(p, "as-", 3) == 0) {
        p += 3;
      } else if (std::strncmp(p, "sec-", 4) == 0) {
        p += 4;
      } else if (std::strncmp(p, "tert-", 5) == 0) {
        p += 5;
      } else {
        return ReplaceCharAt(markup, p - markup, static_cast<char>(c - 'a' + 'A'));
      }
    } else if (XqIsDigitAscii(c)) {
      p += XqIsLowerAscii(p[1]) ? 2 : 1;  // "4a" or "4"
    } else if (c == '$') {
      p += p[1] ? 2 : 1;  // a Greek letter code
    } else if (std::strncmp(p, "BLAH", 4) == 0) {
      break;
    } else if (c == '\\' && p[1] == 'u' && p[2] && p[3] && p[4] && p[5]) {
      const int code = ParseHexCode4(p + 2);
      const unsigned upper =
          code < 0 ? 0 : UpperCodePoint(static_cast<unsigned>(code), p[Text::kEscapeLength]);
      if (upper != 0) {
        // Every case pair differs in exactly one hexadecimal digit.
        for (int digit = 0; digit < 4; ++digit) {
          const unsigned shift = 12 - 4 * digit;
          if (((upper >> shift) & 0xF) != ((static_cast<unsigned>(code) >> shift) & 0xF))
            return ReplaceCharAt(markup, p + 2 + digit - markup, Text::LowerHexDigit(upper >> shift));
        }
      }
      p += Text::kEscapeLength;
    } else if (byte >= 0xE0 && byte != 0xF7 && byte != 0xFF) {
      return ReplaceCharAt(markup, p - markup, static_cast<char>(byte - 0x20));
    } else {
      ++p;  // upper-case letters, punctuation, a lone backslash
    }
  }
  return std::string(markup);
}

}  // namespace XqIUPAC
