// Trimmed strings.
#include "xqplatform/xqtrim.h"

#include <cctype>
#include <cstring>

namespace XqPlatform {

namespace {

// Makes trimmed copies of C strings, with null giving an empty string. Leading whitespace of any
// isspace kind is skipped, but at the end only blanks are removed, so a trailing tab or newline
// stays.
const char* SkipLeadingSpace(const char* text) {
  // Bytes 0x80-0xFF are tested as unsigned values.
  while (*text && std::isspace(static_cast<unsigned char>(*text))) ++text;
  return text;
}

}  // namespace

std::string XqStripSpaces(const char* text) {
  if (!text) return std::string();
  const char* begin = SkipLeadingSpace(text);
  // A text of whitespace alone is already empty here, so len is 0 and nothing before begin is
  // read.
  std::size_t len = std::strlen(begin);
  while (len > 0 && begin[len - 1] == ' ') --len;
  return std::string(begin, len);
}

std::string XqStripLeadingSpaces(const char* text) {
  if (!text) return std::string();
  return std::string(SkipLeadingSpace(text));
}

}  // namespace XqPlatform
