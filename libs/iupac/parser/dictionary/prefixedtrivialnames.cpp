// A trivial name of the dictionary is read only as the whole word: its
// compound carries no numbering, so a group named before it
// ("chlorodopamine": which ring carbon?; "methylhistamine": the amine or a
// ring nitrogen?) has no place the name can give. Such a name fails, and
// the failure says so instead of giving a bare caret or a token code.
#include "dictionary/prefixedtrivialnames.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "loop/spelledword.h"
#include "xqiupac/dictionaryrows.h"
#include "xqiupac/xqnamelexer.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The shortest trivial name looked for: shorter keys are often the ends of
// ordinary words.
constexpr std::size_t kShortestTrivialName = 6;
// Longer words hold no trivial name to look for: the keys are shorter.
constexpr std::size_t kLongestTrivialName = 64;

// Whether key (upper case) is a row of the dictionary.
bool IsDictionaryKey(const std::string& key) {
  const auto rows = DictionaryRows();
  const auto it = std::lower_bound(rows.begin(), rows.end(), key,
                                   [](const DictionaryRow& row, const std::string& k) {
                                     return std::strcmp(row.name, k.c_str()) < 0;
                                   });
  return it != rows.end() && key == it->name;
}

// Whether the grammar reads key as one word of its own vocabulary
// ("ANILINE", "PYRIDINE"): prefixes on such a word are read as usual.
bool IsVocabularyWord(const std::string& key) {
  NameLexer lexer(key.c_str());
  const TokenCode first = lexer.NextToken();
  return first != 0 && lexer.PeekToken() == Token::End;
}

// Whether the text just before `at` (back to `begin`) ends a substituent
// prefix: an alkyl or acyl group, an oxy group or a characteristic group,
// with or without a hyphen after it.
bool EndsSubstituentPrefix(const char* begin, const char* at) {
  const char* end = at;
  if (end > begin && end[-1] == '-') --end;
  const auto n = static_cast<std::size_t>(end - begin);
  static const char* const kEndings[] = {"yl",   "oxy",   "chloro", "bromo", "fluoro",
                                         "iodo", "nitro", "amino",  "cyano", "hydro"};
  for (const char* ending : kEndings)
    if (EndsWithLower(begin, n, ending)) return true;
  return false;
}

// The trivial name that the word at `at` (up to a blank, ";" or the end)
// spells, in upper case; empty when it is none, or one the grammar reads.
std::string TrivialNameAt(const char* at) {
  std::string key;
  for (const char* p = at; *p && *p != ' ' && *p != ';'; ++p) {
    if (key.size() == kLongestTrivialName) return {};
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  }
  if (key.size() < kShortestTrivialName || !IsDictionaryKey(key) || IsVocabularyWord(key))
    return {};
  return key;
}

void SayPrefixedTrivialName(const std::string& key) {
  std::string lower = key;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  XqSystem::XqGlobalErrorHandler.Warning(
      "Groups named before the trivial name \"%s\" are not read: the name is read only as a "
      "whole, with no numbering of its atoms to place the group; write the systematic name\n",
      lower.c_str());
}

}  // namespace

bool IsPrefixedTrivialName(const char* text, const char* at) {
  if (!text || !at || at <= text || !IsNameLetter(*at)) return false;
  const char* word = at;
  while (word > text && word[-1] != ' ' && word[-1] != ';') --word;
  return EndsSubstituentPrefix(word, at) && !TrivialNameAt(at).empty();
}

bool ExplainPrefixedTrivialName(const char* name) {
  const char* word = name;
  for (const char* p = name;; ++p) {
    if (*p != '\0' && *p != ' ' && *p != ';') continue;
    // The longest trivial name that ends the word, where a prefix ending
    // stands before it; a word that is a trivial name itself
    // ("hydrocortisone") or one after some other text fails for another
    // reason.
    const bool wholeName = !TrivialNameAt(word).empty();
    for (const char* at = word + 1; at < p && !wholeName; ++at) {
      if (!IsNameLetter(*at) || static_cast<std::size_t>(p - at) > kLongestTrivialName) continue;
      const std::string key = TrivialNameAt(at);
      if (key.empty()) continue;
      if (!EndsSubstituentPrefix(word, at)) break;
      SayPrefixedTrivialName(key);
      return true;
    }
    if (*p == '\0') return false;
    word = p + 1;
  }
}

}  // namespace XqIUPAC
