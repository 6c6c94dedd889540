// The amino-acid words name the alpha-amino acid and its residue bonded by
// the alpha carboxyl; some forms built on them mean other compounds or
// other bonds, and no rule reads them. Such a name fails where the lexer
// stumbles, and the failure then names the form instead of leaving a bare
// caret or a token code:
// - "beta-alanine" is 3-aminopropanoic acid, no alanine with a locant;
// - "gamma-glutamyl", "beta-aspartyl": the letter names the acid group that
//   forms the bond;
// - "allothreonine", "allo-isoleucine": the other configuration of the
//   second centre;
// - "alaninol", "prolinol": the amino alcohol of the acid;
// - "glycine amide", "alanine anilide": the amide after a blank.
#include "loop/unreadaminoacidforms.h"

#include <cstring>

#include "loop/spelledword.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/xqnamelexer.h"
#include "xqsystem/xqascii.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

constexpr std::size_t kLongestWord = 24;

// Whether the n letters at `text` followed by `ending` are an amino acid's
// acid word ("alanin" + "e"), or with `acyl` its acyl word ("glutamyl").
bool IsAminoAcidWord(const char* text, std::size_t n, const char* ending, bool acyl = false) {
  const std::size_t e = std::strlen(ending);
  if (n == 0 || n + e > kLongestWord) return false;
  char word[kLongestWord + 1];
  for (std::size_t i = 0; i < n; ++i) word[i] = XqSystem::XqToUpperAscii(text[i]);
  std::memcpy(word + n, ending, e + 1);
  NameLexer lexer(word);
  const TokenCode token = lexer.NextToken();
  if (lexer.PeekToken() != Token::End) return false;
  return acyl ? IsAminoAcylToken(token) : IsAminoAcidToken(token);
}

// The acid word at `text` of n letters, written whole or without its
// final e ("alanin" of "alaninol", "tryptophan" of "tryptophanol").
bool IsAminoAcidStem(const char* text, std::size_t n) {
  return IsAminoAcidWord(text, n, "E") || IsAminoAcidWord(text, n, "");
}

bool IsGreekWord(const char* text, std::size_t n) {
  return IsWordLower(text, n, "alpha") || IsWordLower(text, n, "beta") ||
         IsWordLower(text, n, "gamma");
}

const char* SayForWords(const char* word, std::size_t n, const char* next, std::size_t m,
                        const char* between) {
  const bool hyphen = next && next - (word + n) == 1 && *between == '-';
  const bool blank = next && *between == ' ';
  if (hyphen && IsWordLower(word, n, "beta") &&
      (SpellsLower(next, "alanine") || SpellsLower(next, "alanyl"))) {
    return "The name beta-alanine is no alanine with a locant and is not read: name it "
           "3-aminopropanoic acid (3-aminopropanoyl for its acyl group)\n";
  }
  if (hyphen && IsGreekWord(word, n) &&
      (SpellsLower(next, "aspartyl") || SpellsLower(next, "glutamyl"))) {
    return "The Greek letter of an aspartyl or glutamyl residue, which names the acid group "
           "that forms the bond (gamma-glutamyl), is not read: name the residue as a "
           "substituted acyl group (4-amino-4-carboxybutanoyl)\n";
  }
  const bool allo = n > 4 && SpellsLower(word, "allo") && IsAminoAcidWord(word + 4, n - 4, "");
  if (allo || (hyphen && IsWordLower(word, n, "allo") && IsAminoAcidWord(next, m, ""))) {
    return "The prefix allo- of the amino acids (allothreonine, alloisoleucine) is not read: "
           "give the R or S descriptor of each centre ((2S,3S)-2-amino-3-hydroxybutanoic acid)\n";
  }
  if (EndsWithLower(word, n, "ol") && IsAminoAcidStem(word, n - 2)) {
    return "Amino alcohols named from an amino acid (alaninol, prolinol) are not read: name "
           "the structure (2-aminopropan-1-ol)\n";
  }
  if (blank && IsAminoAcidWord(word, n, "") &&
      (EndsWithLower(next, m, "amide") || EndsWithLower(next, m, "anilide") ||
       EndsWithLower(next, m, "hydrazide"))) {
    return "Amides of amino acids are not read (glycine amide, alaninamide): name the "
           "structure (2-aminoacetamide)\n";
  }
  return nullptr;
}

}  // namespace

bool ExplainUnreadAminoAcidForm(const char* name) {
  const char* p = name;
  std::size_t n = 0;
  const char* word = NextNameWord(p, n);
  while (word) {
    const char* after = p;
    std::size_t m = 0;
    const char* next = NextNameWord(p, m);
    if (const char* said = SayForWords(word, n, next, m, after)) {
      XqSystem::XqGlobalErrorHandler.Warning("%s", said);
      return true;
    }
    word = next;
    n = m;
  }
  return false;
}

}  // namespace XqIUPAC
