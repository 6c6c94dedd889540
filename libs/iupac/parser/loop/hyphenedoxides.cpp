// The oxide of a named compound is a word of its own after a blank, with
// its locants: "pyridine N-oxide", "pyridine 1-oxide", "thiophene
// 1,1-dioxide". Run against the name by a hyphen ("pyridine-N-oxide") it
// is read nowhere, as the locants of a suffix or of a prefix would be; the
// failure then says where the blank belongs.
#include "loop/hyphenedoxides.h"

#include <cctype>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// A character of an oxide's locant list: digits, N, S, primes and commas.
bool IsOxideLocantChar(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == 'N' || c == 'n' || c == 'S' ||
         c == 's' || c == '\'' || c == ',';
}

}  // namespace

bool OxideLocantsHyphened(const char* text, const char* at) {
  if (at - text < 4 || at[-1] != '-') return false;
  const char* q = at - 2;
  unsigned locants = 1;
  for (; q > text && IsOxideLocantChar(*q); --q)
    if (*q == ',') ++locants;
  // At least one locant, its hyphen, and a word before it (after a
  // bracket, "(S)-S-oxide", the locants follow a stereo descriptor).
  if (q == at - 2 || *q != '-' || q == text || !IsNameLetter(q[-1])) return false;
  // One locant for each oxygen: "naphthalene-1,2-oxide" is an epoxide of
  // the ring, no oxide of an atom. A prefix before the hyphen
  // ("-N,N-dimethyl-N-oxide") is no name of a compound.
  const unsigned oxygens = SpellsLower(at, "di") ? 2 : 1;
  return locants == oxygens && !(q - text >= 2 && SpellsLower(q - 2, "yl"));
}

bool ExplainHyphenedOxide(const char* name) {
  for (const char* p = name; *p; ++p) {
    if (!SpellsLower(p, "oxide") || IsNameLetter(p[5])) continue;
    const char* at = p - name >= 2 && SpellsLower(p - 2, "di") ? p - 2 : p;
    if (!OxideLocantsHyphened(name, at)) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "The oxide of a named compound follows its name after a blank, not a hyphen: "
        "pyridine N-oxide, pyridine 1-oxide\n");
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
