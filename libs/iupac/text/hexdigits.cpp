// Hexadecimal digits of "\u" escapes.
#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ParseHexCode4(const char* text) {
  // Digit by digit: the terminating zero is not a digit, so a short text
  // stops the scan before its end.
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexDigitValue(text[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace XqIUPAC
