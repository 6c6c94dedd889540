// Name markup into the Japanese character sets Shift-JIS and EUC-JP.
#include <cstring>

#include "charsettables.h"
#include "markupescape.h"
#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {
namespace {

enum class JapaneseEncoding { ShiftJis, EucJp };

// Both encodings share this loop and differ only in which field of the JisCode is written.
std::string MarkupToJapanese(const char* markup, JapaneseEncoding encoding) {
  std::string out;
  out.reserve(std::strlen(markup));
  for (const char* p = markup; *p;) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte >= 0x80) {
      // Copied raw, a high byte could be read as part of a two-byte character in the target
      // encoding, so it is spelled out as an ASCII escape.
      out += "\\u00";
      out += Text::LowerHexDigit(byte >> 4);
      out += Text::LowerHexDigit(byte);
      ++p;
      continue;
    }
    Text::JisCode jis;
    if (byte == '\\') {
      const int code = Text::EscapeCodeAt(p);
      // The sign test must come first so that -1 is never looked up as a code point; jis is read
      // only after a successful lookup.
      if (code >= 0 && Text::FindJisCode(static_cast<unsigned>(code), jis)) {
        const unsigned two_bytes = encoding == JapaneseEncoding::ShiftJis ? jis.shift_jis : jis.euc_jp;
        // The lead byte goes first: a value of 0x82A0 is written as 0x82, then 0xA0.
        out += static_cast<char>(two_bytes >> 8);
        out += static_cast<char>(two_bytes & 0xFF);
        p += Text::kEscapeLength;
        continue;
      }
    }
    out += *p++;  // an escape that stays is copied character by character
  }
  return out;
}

}  // namespace

std::string MarkupToShiftJis(const char* markup) {
  return MarkupToJapanese(markup, JapaneseEncoding::ShiftJis);
}

std::string MarkupToEucJp(const char* markup) {
  return MarkupToJapanese(markup, JapaneseEncoding::EucJp);
}

}  // namespace XqIUPAC
