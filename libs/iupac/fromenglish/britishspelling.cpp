// British spelling of the few element and group names that differ.
#include <cstring>

#include "xqiupac/xqfromenglish.h"

namespace XqIUPAC {
namespace {

// True when text begins with word; stops at the first differing character,
// so it never passes the terminating zero.
bool StartsWith(const char* text, const char* word) {
  for (; *word != '\0'; ++text, ++word)
    if (*text != *word) return false;
  return true;
}

}  // namespace

std::string BritishSpelling(const char* text, bool sulph) {
  std::string result;
  const char* p = text;
  while (*p != '\0') {
    if (StartsWith(p, "aluminum")) {
      result += "aluminium";
      p += 8;
    } else if (StartsWith(p, "cesium")) {
      result += "caesium";
      p += 6;
    } else if (sulph && StartsWith(p, "sulf") && !(p[4] == 'a' && p[5] == 'n')) {
      // "sulfan..." (sulfanyl, sulfane) keeps its spelling.
      result += "sulph";
      p += 4;
    } else {
      result += *p++;
    }
  }
  return result;
}

}  // namespace XqIUPAC
