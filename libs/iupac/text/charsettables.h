// Character-set tables of the markup converters (data in charset_tables.txt).
#ifndef XQIUPAC_TEXT_CHARSET_TABLES_H
#define XQIUPAC_TEXT_CHARSET_TABLES_H

#include <cstdint>

namespace XqIUPAC::Text {

// The Unicode code point of a KOI8-R byte from 0x80 to 0xFF.
std::uint16_t Koi8rCodePoint(unsigned char byte);

struct JisCode {
  std::uint16_t code_point;
  std::uint16_t shift_jis;
  std::uint16_t euc_jp;
};

// The JIS X 0208 codes of a character that the Japanese renderers encode;
// false when the code point is not one of them.
bool FindJisCode(unsigned code_point, JisCode& code);

}  // namespace XqIUPAC::Text

#endif  // XQIUPAC_TEXT_CHARSET_TABLES_H
