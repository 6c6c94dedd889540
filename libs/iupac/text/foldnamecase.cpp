// Lower-casing of names in markup, keeping the capitals that carry meaning.
#include <cstring>

#include "markupescape.h"
#include "xqiupac/xqnamecase.h"
#include "xqsystem/xqascii.h"

namespace XqIUPAC {
namespace {

using XqSystem::XqIsDigitAscii;
using XqSystem::XqIsLowerAscii;
using XqSystem::XqIsUpperAscii;

char ToLower(char c) { return static_cast<char>(c - 'A' + 'a'); }

// Characters after a capital that make it a locant or descriptor ("N-",
// "2E,", "Cl)").
bool EndsLocant(char c) {
  return c == '-' || c == ',' || c == '\'' || c == ')' || c == '~' || c == '"' || XqIsDigitAscii(c);
}

// After a Cyrillic capital EN: the same set without the double quote.
bool EndsCyrillicLocant(char c) {
  return c == '-' || c == ',' || c == '\'' || c == ')' || c == '~' || XqIsDigitAscii(c);
}

// Two-letter element symbols whose capital is tested after the second letter.
bool IsKeptElementSymbol(char first, char second) {
  return (first == 'B' && second == 'r') || (first == 'C' && second == 'l') ||
         ((first == 'S' || first == 'T') && second == 'e');
}

bool IsConfigurationLetter(char c) {
  return c == 'H' || c == 'R' || c == 'S' || c == 'E' || c == 'Z';
}

// "\u" and four characters, none of them the end of the text.
bool IsEscapeShape(const char* p) {
  return p[0] == '\\' && p[1] == 'u' && p[2] && p[3] && p[4] && p[5];
}

// The lower-case code point of an upper-case letter, or the code point
// itself. A Cyrillic capital EN standing as a locant keeps its case.
unsigned LowerCodePoint(unsigned code, bool word_start, char next) {
  if (code >= 0x00C0 && code <= 0x00CF) return code + 0x20;
  if (code >= 0x00D0 && code <= 0x00DE && code != 0x00D7) return code + 0x20;
  switch (code) {
    case 0x0102: case 0x0104: case 0x010C:
    case 0x0141: case 0x0143: case 0x0145: case 0x0147:
    case 0x0162: case 0x0164: case 0x0166:
    case 0x0174: case 0x0179: case 0x017B: case 0x017D:
      return code + 1;
    default: break;
  }
  if (code >= 0x0391 && code <= 0x039F) return code + 0x20;
  if (code >= 0x03A0 && code <= 0x03AB) return code + 0x20;
  if (code == 0x041D && word_start && EndsCyrillicLocant(next)) return code;
  if (code >= 0x0410 && code <= 0x042F) return code + 0x20;
  return code;
}

// Writes the escape at p with its code point lower-cased; every case change
// above alters exactly one digit, which is rewritten in lower case.
void AppendFoldedEscape(std::string& out, const char* p, bool word_start) {
  const std::size_t start = out.size();
  out.append(p, Text::kEscapeLength);
  const int code = ParseHexCode4(p + 2);
  if (code < 0) return;
  const unsigned lower = LowerCodePoint(static_cast<unsigned>(code), word_start,
                                        p[Text::kEscapeLength]);
  for (int digit = 0; digit < 4; ++digit) {
    const unsigned shift = 12 - 4 * digit;
    if (((lower >> shift) & 0xF) != ((static_cast<unsigned>(code) >> shift) & 0xF))
      out[start + 2 + digit] = Text::LowerHexDigit(lower >> shift);
  }
}

}  // namespace

std::string FoldNameCase(const char* markup) {
  std::string out;
  out.reserve(std::strlen(markup));
  bool word_start = true;  // the character before ended a word
  const char* p = markup;
  while (*p) {
    const char c = *p;
    if (std::strncmp(p, "BLAH", 4) == 0) {
      out.append(p, 4);
      p += 4;
    } else if (XqIsUpperAscii(c) && !word_start) {
      out += ToLower(c);
      ++p;
    } else if (XqIsUpperAscii(c)) {
      if ((c == 'N' && (p[1] == 'E' || p[1] == 'Z') &&
           (p[2] == '-' || p[2] == ',' || p[2] == ')')) ||
          std::strncmp(p, "DL-", 3) == 0) {
        out.append(p, 3);  // "(NE)", "NZ-" or "DL-"
        p += 3;
        word_start = true;
        continue;
      }
      const char after = IsKeptElementSymbol(c, p[1]) ? p[2] : p[1];
      out += EndsLocant(after) ? c : ToLower(c);
      ++p;
      word_start = false;
    } else if (XqIsLowerAscii(c)) {
      out += c;
      ++p;
      word_start = false;
    } else if (XqIsDigitAscii(c) || c == '\'') {
      if (XqIsLowerAscii(p[1]) && IsConfigurationLetter(p[2])) {
        out.append(p, 3);  // "4aH", "8aR"
        p += 3;
        word_start = false;
      } else {
        out += c;
        ++p;
        word_start = true;
      }
    } else if (IsEscapeShape(p)) {
      AppendFoldedEscape(out, p, word_start);
      p += Text::kEscapeLength;
      word_start = false;
    } else {
      out += c;
      ++p;
      word_start = c != '\\';
    }
  }
  return out;
}

}  // namespace XqIUPAC
