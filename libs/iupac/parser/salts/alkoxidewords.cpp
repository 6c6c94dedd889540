// Metal alkoxides written with an "-oxide" word ("sodium methoxide",
// "titanium(IV) isopropoxide") fail where the lexer stumbles on the word;
// the failure then names the family and the "-olate" form that reads.
#include "salts/alkoxidewords.h"

#include <cctype>
#include <cstring>

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether the text [begin, end) ends with the lower-case ending.
bool EndsWith(const char* begin, const char* end, const char* ending) {
  const std::size_t m = std::strlen(ending);
  if (static_cast<std::size_t>(end - begin) < m) return false;
  for (std::size_t i = 0; i < m; ++i)
    if (std::tolower(static_cast<unsigned char>(end[i - m])) != ending[i]) return false;
  return true;
}

// An alkyl or aryl stem run into "oxide": methoxide, isopropoxide, butoxide,
// phenoxide (not hydroxide, peroxide or dioxide).
bool IsAlkoxideWord(const char* begin, const char* end) {
  if (!EndsWith(begin, end, "oxide")) return false;
  end -= 5;
  for (const char* stem : {"meth", "eth", "prop", "but", "pent", "hex", "phen"})
    if (EndsWith(begin, end, stem)) return true;
  return false;
}

// The word before the alkoxide names a metal cation ("sodium",
// "titanium(IV)", "aluminum").
bool IsMetalWord(const char* begin, const char* end) {
  if (end > begin && end[-1] == ')') {
    while (end > begin && *(end - 1) != '(') --end;
    if (end > begin) --end;
  }
  return EndsWith(begin, end, "um") || EndsWith(begin, end, "zinc") ||
         EndsWith(begin, end, "copper") || EndsWith(begin, end, "iron") ||
         EndsWith(begin, end, "tin");
}

}  // namespace

bool ExplainAlkoxideWord(const char* name) {
  const char* end = name + std::strlen(name);
  const char* word = end;
  while (word > name && word[-1] != ' ') --word;
  if (!IsAlkoxideWord(word, end)) return false;
  if (word > name) {
    const char* before = word - 1;
    const char* start = before;
    while (start > name && start[-1] != ' ') --start;
    if (start != name || !IsMetalWord(start, before)) return false;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Alkoxide salts named with \"oxide\" (sodium methoxide, titanium(IV) isopropoxide) are "
      "not read: name the anion as an olate (sodium methanolate)\n");
  return true;
}

}  // namespace XqIUPAC
