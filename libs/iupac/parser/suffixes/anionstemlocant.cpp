// The locants of an anion word of a chain acid written before its stem.
#include "suffixes/anionstemlocant.h"

#include "xqsystem/xqascii.h"

namespace XqIUPAC {

namespace {

using XqSystem::XqIsLetterAscii;

bool IsLocantListChar(char c) { return XqSystem::XqIsDigitAscii(c) || c == ','; }

}  // namespace

bool LocantsWrittenOnAnionStem(const char* text, const char* suffix) {
  const char* p = suffix;
  while (p > text && XqIsLetterAscii(p[-1])) --p;
  if (p == suffix || p - text < 2 || p[-1] != '-' || !IsLocantListChar(p[-2])) return false;
  p -= 2;
  while (p > text && IsLocantListChar(p[-1])) --p;
  return p == text || p[-1] == ' ';
}

}  // namespace XqIUPAC
