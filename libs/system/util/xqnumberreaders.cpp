// Whole-string readers of integers, reals and booleans.
#include "xqsystem/xqconvert.h"

#include <cstdlib>
#include <cstring>

namespace XqSystem {

namespace {

// Reads a number or a boolean from a complete string and returns false if unexpected characters
// remain. ParseInteger handles sign, digits and overflow for both integer parsers, which differ in
// their limit and in whether a minus is allowed. The readers for int, unsigned and the short types
// build on those two and narrow the result. Numeric readers set their output to zero on failure,
// while XqStringToBool leaves it untouched.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool RadixInRange(int radix) { return radix >= 2 && radix <= 36; }

// Expects a character that XqIsDigitInRadix has accepted; whatever is neither a decimal digit nor
// a lower-case letter is taken as upper case.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Shared body of the two integer parsers. `limit` is the largest magnitude
// of a positive value; a negative value may go one further.
bool ParseInteger(const std::string& text, std::uint64_t limit, bool allowMinus,
                  std::uint64_t& magnitude, bool& negative, int radix) {
  magnitude = 0;
  negative = false;
  if (!RadixInRange(radix)) return false;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && IsBlank(text[i])) ++i;
  // If a minus is not allowed it is not consumed here, and the digit test below then refuses it.
  if (i < n && (text[i] == '+' || (allowMinus && text[i] == '-'))) {
    negative = text[i] == '-';
    ++i;
  }
  // At least one digit is required, so empty text and a lone sign fail.
  if (i >= n || !XqIsDigitInRadix(text[i], radix)) return false;
  // Splitting the limit lets the loop detect overflow before it multiplies. For 2147483647 in
  // radix 10, q is 214748364 and r is 7: a final 8 after the digits of q is refused, but accepted
  // behind a minus.
  const std::uint64_t q = limit / static_cast<unsigned>(radix);
  const std::uint64_t r = limit % static_cast<unsigned>(radix);
  std::uint64_t value = 0;
  for (; i < n && XqIsDigitInRadix(text[i], radix); ++i) {
    const std::uint64_t d = static_cast<std::uint64_t>(DigitValue(text[i]));
    if (value > q || (value == q && d > r + (negative ? 1 : 0))) return false;
    value = value * static_cast<unsigned>(radix) + d;
  }
  // Only blanks may follow the digits, so "12 " passes and "12 3" fails.
  for (; i < n; ++i)
    if (!IsBlank(text[i])) return false;
  magnitude = value;
  return true;
}

} // namespace

bool XqIsDigitInRadix(char c, int radix) {
  if (!RadixInRange(radix)) return false;
  // Radix 16 has six letters, a to f, in either case.
  if (radix > 10)
    return (c >= '0' && c <= '9') || (c >= 'a' && c < 'a' + radix - 10) ||
           (c >= 'A' && c < 'A' + radix - 10);
  return c >= '0' && c < '0' + radix;
}

bool XqParseSignedInteger(const std::string& text, std::int64_t& value, int radix) {
  value = 0;
  std::uint64_t magnitude = 0;
  bool negative = false;
  if (!ParseInteger(text, 2147483647u, true, magnitude, negative, radix)) return false;
  // Negated in 64 bits, since the magnitude 2147483648 does not fit a 32-bit int.
  value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return true;
}

// The result type has 64 bits, but values above 4294967295 are refused. So is any minus, even in
// "-0".
bool XqParseUnsignedInteger(const std::string& text, std::uint64_t& value, int radix) {
  value = 0;
  bool negative = false;
  return ParseInteger(text, 4294967295u, false, value, negative, radix);
}

bool XqStringToInt(const std::string& text, int& value, int radix) {
  std::int64_t v = 0;
  const bool ok = XqParseSignedInteger(text, v, radix);
  // The parser has already kept v within 32 bits, so the cast loses nothing.
  value = ok ? static_cast<int>(v) : 0;
  return ok;
}

bool XqStringToUInt(const std::string& text, unsigned& value, int radix) {
  std::uint64_t v = 0;
  const bool ok = XqParseUnsignedInteger(text, v, radix);
  value = ok ? static_cast<unsigned>(v) : 0;
  return ok;
}

bool XqStringToShort(const std::string& text, short& value, int radix) {
  std::int64_t v = 0;
  // "40000" parses but lies outside the range, so it yields false and 0.
  const bool ok = XqParseSignedInteger(text, v, radix) && v >= -32768 && v <= 32767;
  value = ok ? static_cast<short>(v) : 0;
  return ok;
}

bool XqStringToUShort(const std::string& text, unsigned short& value, int radix) {
  std::uint64_t v = 0;
  const bool ok = XqParseUnsignedInteger(text, v, radix) && v <= 65535;
  value = ok ? static_cast<unsigned short>(v) : 0;
  return ok;
}

bool XqStringToDouble(const std::string& text, double& value) {
  value = 0;
  if (text.empty()) return false;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  // Runs to the size of the text, not to the first zero byte, so an embedded zero byte is refused
  // as well.
  for (const char* p = end; p < begin + text.size(); ++p)
    if (!IsBlank(*p)) return false;
  value = v;
  return true;
}

bool XqStringToFloat(const std::string& text, float& value) {
  double v = 0;
  const bool ok = XqStringToDouble(text, v);
  value = ok ? static_cast<float>(v) : 0.0f;
  return ok;
}

// Blanks are not trimmed, so " yes" is refused; letter case does not matter.
bool XqStringToBool(const std::string& text, bool& value) {
  if (text.empty()) return false;
  if (text.size() == 1) {
    if (text[0] == '0') { value = false; return true; }
    if (text[0] == '1') { value = true; return true; }
  }
  static const struct { const char* word; bool value; } kWords[] = {
      {"yes", true}, {"no", false}, {"true", true}, {"false", false}, {"on", true},
      {"off", false}, {"y", true},  {"n", false},   {"t", true},     {"f", false}};
  const std::string lower = XqToLowerAscii(text);
  for (const auto& w : kWords) {
    if (lower == w.word) {
      value = w.value;
      return true;
    }
  }
  return false;
}

} // namespace XqSystem
