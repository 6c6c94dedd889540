// Character classes of plain ASCII, independent of the C locale: the readers
// of names, SMILES, SMARTS and binary records compare bytes, not characters.
#ifndef XQSYSTEM_XQASCII_H
#define XQSYSTEM_XQASCII_H

#include <cstddef>
#include <string_view>

namespace XqSystem {

constexpr bool XqIsDigitAscii(char c) { return c >= '0' && c <= '9'; }
constexpr bool XqIsLowerAscii(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool XqIsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool XqIsLetterAscii(char c) { return XqIsLowerAscii(c) || XqIsUpperAscii(c); }
constexpr char XqToLowerAscii(char c) {
  return XqIsUpperAscii(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char XqToUpperAscii(char c) {
  return XqIsLowerAscii(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether text ends in lower, comparing without case; lower is written in
// lower case.
constexpr bool XqEndsWithLowerAscii(std::string_view text, std::string_view lower) {
  if (text.size() < lower.size()) return false;
  text.remove_prefix(text.size() - lower.size());
  for (std::size_t i = 0; i < lower.size(); ++i)
    if (XqToLowerAscii(text[i]) != lower[i]) return false;
  return true;
}

}  // namespace XqSystem

#endif  // XQSYSTEM_XQASCII_H
