// Ester and class-word families that the reader has no words for.
// Lactones ("gamma-butyrolactone", "D-glucono-1,5-lactone"), the ortho acids
// with their esters and salts ("triethyl orthoformate", "tetraethyl
// orthocarbonate"), semicarbazones ("acetone semicarbazone"), anhydrides of
// two acids or of sulfonic acids ("acetic benzoic anhydride",
// "methanesulfonic anhydride") and the esters and salts named by a
// phosphonate or phosphonite word ("dimethyl methylphosphonate") fail
// wherever the lexer first stumbles in them; the failure then says which
// family is not read, and a name that reads, instead of leaving a bare caret.
#include "salts/unreadesters.h"

#include <cctype>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The adjective of a sulfonic or sulfinic acid: the systematic words and the
// short names of the sulfonyl groups (triflic, tosylic, mesylic, dansic).
bool NamesSulfurAcid(const char* word, std::size_t n) {
  return EndsWithLower(word, n, "sulfonic") || EndsWithLower(word, n, "sulfinic") ||
         EndsWithLower(word, n, "sylic") || IsWordLower(word, n, "triflic") ||
         IsWordLower(word, n, "dansic");
}

}  // namespace

bool ExplainUnreadEsterFamily(const char* name) {
  bool lactone = false;
  bool ortho = false;
  bool semicarbazone = false;
  bool mixedAnhydride = false;
  bool sulfonicAnhydride = false;
  bool phosphonate = false;
  // The two words before the current one end in "ic" (acetic benzoic), the
  // one before it names a sulfonic or sulfinic acid, with or without "acid"
  // after it (the inverted form "Methanesulfonic acid, trifluoro-,
  // anhydride" reads so); a word came before.
  bool icBefore = false;
  bool icTwoBefore = false;
  bool sulfonicBefore = false;
  bool wordBefore = false;
  std::size_t n = 0;
  for (const char* p = name; const char* word = NextNameWord(p, n);) {
    lactone = lactone || EndsWithLower(word, n, "lactone") || EndsWithLower(word, n, "lactones");
    // orthoformate, orthoacetic: "ortho" run into an acid word; "ortho-"
    // and "o-" before a ring name are position prefixes.
    // Orthosilicate and orthosilicic are words of the vocabulary.
    ortho = ortho || (n > 5 && SpellsLower(word, "ortho") && !SpellsLower(word, "orthosilic") &&
                      (EndsWithLower(word, n, "ate") || EndsWithLower(word, n, "ic")));
    semicarbazone = semicarbazone || EndsWithLower(word, n, "semicarbazone") ||
                    EndsWithLower(word, n, "semicarbazones");
    const bool anhydride = IsWordLower(word, n, "anhydride");
    mixedAnhydride = mixedAnhydride || (anhydride && icBefore && icTwoBefore);
    sulfonicAnhydride = sulfonicAnhydride || (anhydride && sulfonicBefore);
    // dimethyl methylphosphonate, sodium phenylphosphonite: a group or an
    // ion word before the anion word.
    phosphonate = phosphonate || (wordBefore && (EndsWithLower(word, n, "phosphonate") ||
                                                 EndsWithLower(word, n, "phosphonite")));
    // The locant letters of "p-toluenesulfonic" and "S-methyl" are no words.
    if (n == 1) continue;
    icTwoBefore = icBefore;
    icBefore = EndsWithLower(word, n, "ic");
    sulfonicBefore = NamesSulfurAcid(word, n) || (sulfonicBefore && IsWordLower(word, n, "acid"));
    wordBefore = true;
  }
  if (lactone) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Lactone names (butyrolactone, glucono-1,5-lactone) are not read: name the ring "
        "(oxolan-2-one)\n");
  } else if (ortho) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Ortho acid names and their esters and salts (triethyl orthoformate, orthoperiodic acid) "
        "are not read: name the compound substitutively (triethoxymethane)\n");
  } else if (semicarbazone) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Semicarbazone and thiosemicarbazone class words (acetone semicarbazone) are not read: "
        "name the hydrazone of the carbamoyl group (acetone carbamoylhydrazone, "
        "2-(propan-2-ylidene)hydrazine-1-carboxamide)\n");
  } else if (mixedAnhydride) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Anhydrides of two acids named before \"anhydride\" (acetic benzoic anhydride) are not "
        "read: name the acyl ester of one acid (acetyl benzoate)\n");
  } else if (sulfonicAnhydride) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Anhydrides of sulfonic and sulfinic acids (methanesulfonic anhydride) are not read: "
        "name the sulfonyl ester (methanesulfonyl methanesulfonate)\n");
  } else if (phosphonate) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Esters and salts named by a phosphonate or phosphonite word (dimethyl "
        "methylphosphonate) are not read: name the acid with its ester or salt words "
        "(methylphosphonic acid dimethyl ester, methylphosphonic acid disodium salt)\n");
  }
  return lactone || ortho || semicarbazone || mixedAnhydride || sulfonicAnhydride || phosphonate;
}

}  // namespace XqIUPAC
