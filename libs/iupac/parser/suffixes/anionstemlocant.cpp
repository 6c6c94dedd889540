// The locants of an anion word of a chain acid written before its stem.
#include "suffixes/anionstemlocant.h"

namespace XqIUPAC {

namespace {

bool IsLetter(char c) {
  const char lower = static_cast<char>(c | 0x20);
  return lower >= 'a' && lower <= 'z';
}

bool IsLocantListChar(char c) { return (c >= '0' && c <= '9') || c == ','; }

}  // namespace

bool LocantsWrittenOnAnionStem(const char* text, const char* suffix) {
  const char* p = suffix;
  while (p > text && IsLetter(p[-1])) --p;
  if (p == suffix || p - text < 2 || p[-1] != '-' || !IsLocantListChar(p[-2])) return false;
  p -= 2;
  while (p > text && IsLocantListChar(p[-1])) --p;
  return p == text || p[-1] == ' ';
}

}  // namespace XqIUPAC
