// Radix writers of integers and the formatted writer of reals.
#include "xqsystem/xqconvert.h"

#include <cstdio>

namespace XqSystem {

namespace {

const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Writes the digits of `magnitude` into the end of a stack buffer, with an
// optional minus sign in front.
bool WriteDigits(std::uint64_t magnitude, bool negative, std::string& out, int radix) {
  out.clear();
  if (radix < 2 || radix > 36) return false;
  char buffer[72]; // 64 binary digits, a sign and room to spare
  char* p = buffer + sizeof buffer;
  do {
    *--p = kDigits[magnitude % static_cast<unsigned>(radix)];
    magnitude /= static_cast<unsigned>(radix);
  } while (magnitude != 0);
  if (negative) *--p = '-';
  out.assign(p, buffer + sizeof buffer);
  return true;
}

} // namespace

bool XqInt64ToString(std::int64_t value, std::string& out, int radix) {
  // The magnitude is taken in unsigned arithmetic, so the most negative value
  // has one too.
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return WriteDigits(magnitude, negative, out, radix);
}

bool XqUInt64ToString(std::uint64_t value, std::string& out, int radix) {
  return WriteDigits(value, false, out, radix);
}

std::string XqIntToString(int value, int radix) {
  std::string out;
  XqInt64ToString(value, out, radix);
  return out;
}

std::string XqUIntToString(unsigned value, int radix) {
  std::string out;
  XqUInt64ToString(value, out, radix);
  return out;
}

bool XqDoubleToString(double value, std::string& out, char conversion, int precision) {
  out.clear();
  switch (conversion) {
  case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
    break;
  default:
    return false; // any other letter would not format a double
  }
  char format[16];
  if (precision >= 0)
    std::snprintf(format, sizeof format, "%%.%dl%c", precision > 99 ? 99 : precision, conversion);
  else
    std::snprintf(format, sizeof format, "%%l%c", conversion);
  char buffer[512];
  buffer[0] = '\0';
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(buffer, sizeof buffer, format, value);
#pragma GCC diagnostic pop
  out = buffer;
  return true;
}

std::string XqBoolToString(bool value) { return value ? "true" : "false"; }

} // namespace XqSystem
