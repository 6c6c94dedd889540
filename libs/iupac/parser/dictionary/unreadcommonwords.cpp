// Common words that no rule reads. Each is named once the reading has
// failed, with a form that reads; only on the failure path.
#include "dictionary/unreadcommonwords.h"

#include <cstddef>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether the word holds "ethylene" that is no part of "methylene"
// ("hexamethylenetetramine" is a cage, no ethylene polyamine).
bool HoldsEthyleneWord(const char* word, std::size_t n) {
  for (std::size_t i = 0; i + 8 <= n; ++i)
    if (SpellsLower(word + i, "ethylene") &&
        (i == 0 || XqSystem::XqToLowerAscii(word[i - 1]) != 'm'))
      return true;
  return false;
}

// The message for one word of the name, or nullptr; `before` is the word
// before it (nullptr for the first).
const char* MessageForWord(const char* word, std::size_t n, const char* before, std::size_t m) {
  // "diethyl carbonimidate": the acid is read with "ester", not as an anion.
  if (EndsWithLower(word, n, "carbonimidate")) {
    return "The esters and salts of carbonimidic acid named with \"carbonimidate\" are not "
           "read: write the acid's name with \"ester\" (carbonimidic acid diethyl ester)\n";
  }
  // "O-ethyl carbonochloridothioate", "carbonochloridothioic acid".
  if (SpellsLower(word, "carbon") &&
      (HoldsLower(word, n, "idothio") || HoldsLower(word, n, "idoseleno") ||
       HoldsLower(word, n, "idotelluro"))) {
    return "The chalcogen forms of the carbonohalidic acids (carbonochloridothioic acid, "
           "O-ethyl carbonochloridothioate) are not read: name the compound substitutively "
           "(chloro(ethoxy)methanethione)\n";
  }
  if (EndsWithLower(word, n, "silazane")) {
    return "Silazanes (hexamethyldisilazane) are not read: name them as silanamines "
           "(1,1,1-trimethyl-N-(trimethylsilyl)silanamine)\n";
  }
  // "diethylenetriamine", "triethylenetetramine".
  if ((EndsWithLower(word, n, "triamine") || EndsWithLower(word, n, "tetramine") ||
       EndsWithLower(word, n, "tetraamine") || EndsWithLower(word, n, "pentamine") ||
       EndsWithLower(word, n, "pentaamine")) &&
      HoldsEthyleneWord(word, n)) {
    return "Polyamines named by their ethylene groups (diethylenetriamine) are not read: name "
           "them by their structure (N-(2-aminoethyl)ethane-1,2-diamine)\n";
  }
  if (before && IsWordLower(word, n, "glycol") && IsWordLower(before, m, "neopentyl")) {
    return "\"neopentyl glycol\" is not read: name the diol "
           "(2,2-dimethylpropane-1,3-diol)\n";
  }
  return nullptr;
}

}  // namespace

bool ExplainUnreadCommonWord(const char* name) {
  const char* p = name;
  const char* before = nullptr;
  std::size_t m = 0;
  std::size_t n = 0;
  while (const char* word = NextNameWord(p, n)) {
    if (const char* message = MessageForWord(word, n, before, m)) {
      XqSystem::XqGlobalErrorHandler.Warning("%s", message);
      return true;
    }
    before = word;
    m = n;
  }
  return false;
}

}  // namespace XqIUPAC
