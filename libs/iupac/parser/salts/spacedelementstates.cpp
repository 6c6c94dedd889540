// The oxidation state or charge of an element is read only in brackets
// joined to its name ("iron(III) chloride", "iron(3+)"). Written after a
// blank, "iron (III) chloride", the bracket is no word of the name and the
// reading fails on it; the failure then says where the bracket belongs
// instead of leaving a bare caret.
#include "salts/spacedelementstates.h"

#include <cctype>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The length of a bracketed Roman numeral from I to VIII, or of a charge
// ("3+", "+", "2-"), at text (on its "("), when a blank or the end follows
// it; 0 when there is none. A sign before a hyphen, "(+)-", is a rotation.
std::size_t BracketedStateLength(const char* text) {
  if (*text != '(') return 0;
  const char* p = text + 1;
  const char* q = p;
  static const char* const kNumerals[] = {"viii", "vii", "vi", "iv", "v", "iii", "ii", "i"};
  for (const char* numeral : kNumerals) {
    const std::size_t n = std::strlen(numeral);
    if (SpellsLower(p, numeral) && p[n] == ')') {
      q = p + n;
      break;
    }
  }
  if (q == p) {
    bool sign = *q == '+' || *q == '-';
    if (sign) ++q;
    while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
    if (!sign && q > p && (*q == '+' || *q == '-')) {
      ++q;
      sign = true;
    }
    if (!sign) return 0;
  }
  if (*q != ')' || (q[1] != ' ' && q[1] != '\0')) return 0;
  return static_cast<std::size_t>(q - text) + 1;
}

}  // namespace

bool ExplainSpacedElementState(const char* name) {
  for (const char* p = name; *p; ++p) {
    // A word of letters, then blanks, then the bracket.
    if (*p != ' ' || p == name || !IsNameLetter(p[-1])) continue;
    const char* q = p;
    while (*q == ' ') ++q;
    // A word after the bracket, as the anion's of a salt ("iron (III)
    // chloride"): a bracket at the end is more often a label ("compound
    // (I)").
    const std::size_t n = BracketedStateLength(q);
    if (n == 0 || q[n] != ' ' || !IsNameLetter(q[n + 1])) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "An oxidation state or charge in brackets follows the element's name with no blank: "
        "iron(III) chloride, copper(II) sulfate\n");
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
