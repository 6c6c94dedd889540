// Greek letters name positions of chains (the carbons after an acid's
// carbon) and of pyridine (alpha-picoline), not of naphthalene: its ring
// carries no alpha or beta position, so "alpha-naphthol" and
// "beta-naphthylamine" fail where the locant is looked for. The failure
// then gives the numbered forms instead of leaving a bare caret.
#include "rings/greeknaphthalenelocants.h"

#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The length of an alpha or beta locant with its hyphen at text (the word,
// the Greek letter in UTF-8 or the markup "$a", "$b"); 0 when none.
std::size_t NaphthaleneGreekLocantLength(const char* text) {
  static const char* const kWords[] = {"alpha-", "beta-", "$a-", "$b-"};
  for (const char* word : kWords)
    if (SpellsLower(text, word)) return std::strlen(word);
  // The Greek small letters alpha and beta, which have no case to fold.
  if (std::strncmp(text, "\xce\xb1-", 3) == 0 || std::strncmp(text, "\xce\xb2-", 3) == 0) return 3;
  return 0;
}

// Whether text is a naphthalene stem with an ending that one position
// takes: naphthol, naphthyl, naphthoic, naphthoxy, naphthalene-,
// naphthaldehyde. The trivial names of two positions ("beta-naphthoquinone"
// is the 1,2-quinone, "alpha-naphthoflavone" a fused flavone) are left out.
bool IsNaphthaleneWordWithEnding(const char* text) {
  const std::size_t n = SpellsLower(text, "naphth") ? 6 : SpellsLower(text, "napth") ? 5 : 0;
  if (n == 0) return false;
  static const char* const kEndings[] = {"ol", "yl", "oic", "oate", "oyl", "oxy", "al", "amide"};
  for (const char* ending : kEndings)
    if (SpellsLower(text + n, ending)) return true;
  return false;
}

}  // namespace

bool ExplainGreekNaphthaleneLocant(const char* name) {
  for (const char* p = name; *p; ++p) {
    // The locant starts the name or follows a blank, bracket or hyphen.
    if (p > name && !std::strchr(" ([{-", p[-1])) continue;
    const std::size_t n = NaphthaleneGreekLocantLength(p);
    if (n == 0 || !IsNaphthaleneWordWithEnding(p + n)) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "Greek letters are not read as positions of naphthalene: write 1 for alpha and 2 for "
        "beta (1-naphthol, 2-naphthylamine)\n");
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
