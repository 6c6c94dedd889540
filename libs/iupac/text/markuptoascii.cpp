// Name markup into plain ASCII: accented Latin letters lose their accents.
#include <cstring>

#include "markupescape.h"
#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {
namespace {

// Base letter of an accented letter written as an escape, or 0.
char FoldEscape(unsigned code) {
  if (code >= 0x00C8 && code <= 0x00CB) return 'E';
  if (code >= 0x00E8 && code <= 0x00EB) return 'e';
  if (code >= 0x00EC && code <= 0x00EF) return 'i';
  // The range stops at 0x00D6 and 0x00D8 is tested apart because 0x00D7 between them is the
  // multiplication sign, not a letter. The small letters below skip the division sign 0x00F7 in
  // the same way.
  if ((code >= 0x00D2 && code <= 0x00D6) || code == 0x00D8) return 'O';
  if ((code >= 0x00F2 && code <= 0x00F6) || code == 0x00F8) return 'o';
  // Capitals and small letters alternate here, but not with one parity: capitals are even at
  // 0x0100 to 0x0118 and odd at 0x0141, 0x0143 and from 0x0179 on. A new case must be checked
  // against its own pair.
  switch (code) {
    case 0x0100: case 0x0102: case 0x0104: return 'A';
    case 0x0101: case 0x0103: case 0x0105: return 'a';
    case 0x0106: case 0x0108: case 0x010A: case 0x010C: return 'C';
    case 0x0107: case 0x0109: case 0x010B: case 0x010D: return 'c';
    case 0x0118: return 'E';
    case 0x0119: return 'e';
    case 0x0141: return 'L';
    case 0x0142: return 'l';
    case 0x0143: return 'N';
    case 0x0144: return 'n';
    case 0x015A: case 0x015C: case 0x015E: case 0x0160: return 'S';
    case 0x015B: case 0x015D: case 0x015F: case 0x0161: return 's';
    case 0x0162: case 0x0164: case 0x0166: return 'T';
    case 0x0163: case 0x0165: case 0x0167: return 't';
    case 0x0174: return 'W';
    case 0x0175: return 'w';
    case 0x00DD: return 'Y';
    case 0x00FD: case 0x00FF: return 'y';
    case 0x0179: case 0x017B: case 0x017D: return 'Z';
    case 0x017A: case 0x017C: case 0x017E: return 'z';
    default: return 0;
  }
}

// Base letter of a raw Latin-1 byte, or 0.
char FoldLatin1(unsigned char byte) {
  // 0xC6, the AE ligature, lies outside the range since no single letter replaces it;
  // MarkupToAscii then writes it as an escape.
  if (byte >= 0xC0 && byte <= 0xC5) return 'A';
  if (byte >= 0xC8 && byte <= 0xCB) return 'E';
  if (byte >= 0xCC && byte <= 0xCF) return 'I';
  if ((byte >= 0xD2 && byte <= 0xD6) || byte == 0xD8) return 'O';
  if (byte >= 0xD9 && byte <= 0xDC) return 'U';
  if (byte >= 0xE0 && byte <= 0xE5) return 'a';
  if (byte >= 0xE8 && byte <= 0xEB) return 'e';
  if (byte >= 0xEC && byte <= 0xEF) return 'i';
  if (byte >= 0xF2 && byte <= 0xF6) return 'o';
  if (byte >= 0xF9 && byte <= 0xFC) return 'u';
  switch (byte) {
    case 0xC7: return 'C';
    case 0xD1: return 'N';
    case 0xDD: return 'Y';
    case 0xE7: return 'c';
    case 0xF1: return 'n';
    case 0xFD: case 0xFF: return 'y';
    default: return 0;
  }
}

}  // namespace

std::string MarkupToAscii(const char* markup) {
  std::string out;
  out.reserve(std::strlen(markup));
  for (const char* p = markup; *p;) {
    // Where plain char is signed, bytes from 0x80 up are negative and would fail the comparison
    // below without this cast.
    const auto byte = static_cast<unsigned char>(*p);
    if (byte >= 0x80) {
      if (const char letter = FoldLatin1(byte)) {
        out += letter;
      } else {
        out += "\\u00";
        out += Text::LowerHexDigit(byte >> 4);
        out += Text::LowerHexDigit(byte);
      }
      ++p;
      continue;
    }
    if (byte == '\\') {
      const int code = Text::EscapeCodeAt(p);
      // A malformed escape gives -1 and is kept away from FoldEscape, whose parameter is unsigned.
      if (const char letter = code >= 0 ? FoldEscape(code) : 0) {
        out += letter;
        p += Text::kEscapeLength;
        continue;
      }
    }
    out += *p++;  // an escape that stays is copied character by character
  }
  return out;
}

}  // namespace XqIUPAC
