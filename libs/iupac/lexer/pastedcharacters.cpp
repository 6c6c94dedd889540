// Typographic characters of pasted names, read as the ASCII characters a
// name is written with: "2–chloroethanol" (en dash), "4′-chloroacetophenone"
// (prime), "ethyl acetate" with a non-breaking blank. Nothing here reads a
// character that could mean something else in a name: Greek letters, the
// lambda and every other character keep their bytes.
#include "pastedcharacters.h"

namespace XqIUPAC {

namespace {

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The character's code point and byte length; length 0 where the text holds
// no UTF-8 sequence or escape.
unsigned Decode(const char* text, std::size_t left, std::size_t& length) {
  const auto* b = reinterpret_cast<const unsigned char*>(text);
  length = 0;
  if (b[0] == '\\') {
    if (left < 6 || (b[1] != 'u' && b[1] != 'U')) return 0;
    unsigned cp = 0;
    for (int k = 2; k < 6; ++k) {
      const int v = HexValue(text[k]);
      if (v < 0) return 0;
      cp = cp * 16 + static_cast<unsigned>(v);
    }
    length = 6;
    return cp;
  }
  if ((b[0] & 0xE0) == 0xC0 && left >= 2 && IsContinuation(b[1])) {
    length = 2;
    return (b[0] & 0x1Fu) << 6 | (b[1] & 0x3Fu);
  }
  if ((b[0] & 0xF0) == 0xE0 && left >= 3 && IsContinuation(b[1]) && IsContinuation(b[2])) {
    length = 3;
    return (b[0] & 0x0Fu) << 12 | (b[1] & 0x3Fu) << 6 | (b[2] & 0x3Fu);
  }
  return 0;
}

}  // namespace

PastedCharacter ReadPastedCharacter(const char* text, std::size_t left) {
  std::size_t length = 0;
  const unsigned cp = Decode(text, left, length);
  if (length == 0) return {};
  const bool escape = text[0] == '\\';
  auto as = [&](PastedKind kind, const char* ascii = "") {
    return PastedCharacter{kind, length, ascii};
  };
  switch (cp) {
    // Hyphens and dashes: hyphen, non-breaking hyphen, figure, en and em
    // dash, minus sign, small and full-width hyphen-minus.
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
    case 0xFE63:
    case 0xFF0D: return as(PastedKind::Text, "-");
    // Primes, and the accents and quotes typed for them.
    case 0x2032:
    case 0x02B9:
    case 0x00B4:
    case 0x2018:
    case 0x2019: return as(PastedKind::Text, "'");
    case 0x2033:
    case 0x02BA: return as(PastedKind::Text, "''");
    case 0x2034: return as(PastedKind::Text, "'''");
    case 0x201C:
    case 0x201D: return as(PastedKind::Text, "\"");
    // Non-breaking, fixed-width and ideographic blanks.
    case 0x00A0:
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x205F:
    case 0x3000: return as(PastedKind::Blank);
    // Soft hyphen, zero-width blanks and joiners, byte-order mark.
    case 0x00AD:
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0x2060:
    case 0xFEFF: return as(PastedKind::Removed);
    default:
      // An escape of another character is markup the lexer reads itself.
      return escape ? PastedCharacter{} : as(PastedKind::Keep);
  }
}

}  // namespace XqIUPAC
