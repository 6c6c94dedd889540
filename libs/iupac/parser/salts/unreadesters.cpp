// Ester families that the reader has no words for. Lactones ("gamma-
// butyrolactone", "D-glucono-1,5-lactone") and the ortho acids with their
// esters and salts ("triethyl orthoformate", "tetraethyl orthocarbonate")
// fail wherever the lexer first stumbles in them; the
// failure then says which family is not read instead of leaving a bare caret.
#include "salts/unreadesters.h"

#include <cctype>
#include <cstring>

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether the m characters at text spell lower, in either case.
bool SpellsAt(const char* text, const char* lower, std::size_t m) {
  for (std::size_t i = 0; i < m; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  return true;
}

// Whether the word (length n) ends with ending, in either case.
bool EndsWith(const char* word, std::size_t n, const char* ending) {
  const std::size_t m = std::strlen(ending);
  return n >= m && SpellsAt(word + n - m, ending, m);
}

}  // namespace

bool ExplainUnreadEsterFamily(const char* name) {
  bool lactone = false;
  bool ortho = false;
  for (const char* p = name; *p;) {
    if (!IsLetter(*p)) {
      ++p;
      continue;
    }
    const char* word = p;
    while (IsLetter(*p)) ++p;
    const auto n = static_cast<std::size_t>(p - word);
    lactone = lactone || EndsWith(word, n, "lactone") || EndsWith(word, n, "lactones");
    // orthoformate, orthoacetic: "ortho" run into an acid word; "ortho-"
    // and "o-" before a ring name are position prefixes.
    ortho = ortho || (n > 5 && SpellsAt(word, "ortho", 5) &&
                      (EndsWith(word, n, "ate") || EndsWith(word, n, "ic")));
  }
  if (lactone) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Lactone names (butyrolactone, glucono-1,5-lactone) are not read: name the ring "
        "(oxolan-2-one)\n");
  } else if (ortho) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Ortho acid names and their esters and salts (triethyl orthoformate, orthoperiodic acid) "
        "are not read: name the compound substitutively (triethoxymethane)\n");
  }
  return lactone || ortho;
}

}  // namespace XqIUPAC
