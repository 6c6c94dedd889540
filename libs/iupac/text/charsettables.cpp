// KOI8-R code page and JIS X 0208 codes of the Japanese characters of names.
#include "charsettables.h"

#include <algorithm>
#include <iterator>

namespace XqIUPAC::Text {
namespace {

#include "xqiupac/text/charsettables.inc"

// Katakana U+30A1 to U+30F6 map onto JIS X 0208 row 5 by a fixed offset; the
// Shift-JIS trail byte skips 0x7F, hence the larger offset from U+30E0 on.
constexpr unsigned kKatakanaFirst = 0x30A1;
constexpr unsigned kKatakanaLast = 0x30F6;
constexpr unsigned kKatakanaShiftJisSkip = 0x30E0;

JisCode KatakanaCode(unsigned code_point) {
  const unsigned sjis = code_point + (code_point < kKatakanaShiftJisSkip ? 0x529F : 0x52A0);
  return {static_cast<std::uint16_t>(code_point), static_cast<std::uint16_t>(sjis),
          static_cast<std::uint16_t>(code_point + 0x7500)};
}

}  // namespace

std::uint16_t Koi8rCodePoint(unsigned char byte) { return kKoi8rCodePoints[byte - 0x80]; }

bool FindJisCode(unsigned code_point, JisCode& code) {
  if (code_point >= kKatakanaFirst && code_point <= kKatakanaLast) {
    code = KatakanaCode(code_point);
    return true;
  }
  const auto* found = std::lower_bound(
      std::begin(kJisCodes), std::end(kJisCodes), code_point,
      [](const JisCode& entry, unsigned cp) { return entry.code_point < cp; });
  if (found == std::end(kJisCodes) || found->code_point != code_point) return false;
  code = *found;
  return true;
}

}  // namespace XqIUPAC::Text
