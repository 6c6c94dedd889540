// Of the glycols named by their alkylene groups only those of the
// dictionary are read (ethylene, propylene, trimethylene and triethylene
// glycol), and a glycol's name takes no ether word after it: "diethylene
// glycol", "tetraethylene glycol" and "ethylene glycol dimethyl ether"
// fail. The failure then says so and names the structural form instead of
// leaving a bare caret.
#include "dictionary/unreadglycolnames.h"

#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether the word that ends at `end` is an alkylene word of a glycol
// name ("diethylene", "propylene"); `read` tells whether the dictionary
// holds that glycol.
bool IsGlycolAlkyleneWord(const char* begin, const char* end, bool& read) {
  const char* word = end;
  while (word > begin && IsNameLetter(word[-1])) --word;
  const std::size_t n = static_cast<std::size_t>(end - word);
  if (!EndsWithLower(word, n, "ethylene") && !EndsWithLower(word, n, "propylene")) return false;
  // Polyethylene glycol names a polymer, no one compound.
  if (SpellsLower(word, "poly")) return false;
  static const char* const kRead[] = {"ethylene", "propylene", "trimethylene", "triethylene"};
  read = false;
  for (const char* glycol : kRead) read = read || IsWordLower(word, n, glycol);
  return true;
}

// Whether the text after a glycol's word holds the word "ether".
bool EtherWordFollows(const char* text) {
  for (const char* p = text; *p && *p != ';'; ++p)
    if ((p == text || !IsNameLetter(p[-1])) && SpellsLower(p, "ether") && !IsNameLetter(p[5]))
      return true;
  return false;
}

}  // namespace

bool ExplainUnreadGlycolName(const char* name) {
  for (const char* p = name; *p; ++p) {
    // "glycol" as a word after an alkylene word and a blank.
    if (*p != ' ' || !SpellsLower(p + 1, "glycol") || IsNameLetter(p[7])) continue;
    bool read = false;
    if (!IsGlycolAlkyleneWord(name, p, read)) continue;
    if (EtherWordFollows(p + 7)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Ethers named after their glycol (ethylene glycol dimethyl ether) are not read: name "
          "the ether by its structure (1,2-dimethoxyethane, 2-butoxyethanol)\n");
    } else if (!read) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Of the glycols named by their alkylene groups only ethylene, propylene, "
          "trimethylene and triethylene glycol are read: name the others by their structure "
          "(2,2'-oxydiethanol)\n");
    } else {
      continue;
    }
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
