// Betaine, carnitine and the names built on them (proline betaine,
// acetylcarnitine, levocarnitine), the anion word bitartrate and
// succinylcholine are no words of the vocabulary or the dictionary: the
// lexer would stop inside them (betaine starts as the locant beta) and
// report a token code. Such a name is refused before the reading with the
// structural name that the reader does take.
#include "salts/unreadionwords.h"

#include <cstddef>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The message for one word of the name, or null when the word is read.
const char* UnreadIonWordMessage(const char* word, std::size_t n) {
  if (HoldsLower(word, n, "carnitin")) {
    return "Carnitine and the names built on it (acetylcarnitine, levocarnitine) are not read: "
           "name the structure, as 3-hydroxy-4-(trimethylazaniumyl)butanoate, or "
           "(3-carboxy-2-hydroxypropyl)trimethylammonium chloride for the hydrochloride\n";
  }
  if (EndsWithLower(word, n, "betaine")) {
    return "Betaine names (betaine, proline betaine) are not read: name the structure, as "
           "N,N,N-trimethylglycine, or (carboxymethyl)trimethylammonium chloride for the "
           "hydrochloride\n";
  }
  if (IsWordLower(word, n, "bitartrate")) {
    return "The word bitartrate is not read: write hydrogen tartrate (choline hydrogen "
           "tartrate)\n";
  }
  if (EndsWithLower(word, n, "succinylcholine")) {
    return "Succinylcholine, the diester of succinic acid with two cholines, is not read from "
           "its word: name the structure, as bis[2-(trimethylazaniumyl)ethyl] butanedioate "
           "dichloride\n";
  }
  return nullptr;
}

}  // namespace

bool RefuseUnreadIonWord(const char* name) {
  std::size_t n = 0;
  for (const char* p = name; const char* word = NextNameWord(p, n);) {
    if (const char* said = UnreadIonWordMessage(word, n)) {
      XqSystem::XqGlobalErrorHandler.Warning("%s", said);
      return true;
    }
  }
  return false;
}

}  // namespace XqIUPAC
