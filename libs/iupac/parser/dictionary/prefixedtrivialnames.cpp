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

// Whether the grammar reads key as one word of its own vocabulary
// ("ANILINE", "PYRIDINE"): prefixes on such a word are read as usual.
bool IsVocabularyWord(const char* key) {
  NameLexer lexer(key);
  const TokenCode first = lexer.NextToken();
  return first != 0 && lexer.PeekToken() == Token::End;
}

// One word of the name (up to a blank, ";" or the end) in upper case, so
// that each of its ends is looked up without copying it again.
struct UpperWord {
  char text[kLongestTrivialName + 1];
  std::size_t size = 0;
};

// The word at `at` in upper case; false where it is longer than any key.
bool ReadUpperWord(const char* at, UpperWord& word) {
  word.size = 0;
  for (const char* p = at; *p && *p != ' ' && *p != ';'; ++p) {
    if (word.size == kLongestTrivialName) return false;
    word.text[word.size++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  }
  word.text[word.size] = '\0';
  return true;
}

// Whether key, an end of an upper-case word, is a trivial name of the
// dictionary that the grammar does not read as a word of its own.
bool IsTrivialNameKey(const char* key, std::size_t size) {
  return size >= kShortestTrivialName && IsDictionaryKey(key) && !IsVocabularyWord(key);
}

// Whether the text just before `at` (back to `begin`) ends a substituent
// prefix: an alkyl or acyl group, an oxy group or a characteristic group,
// with or without a hyphen after it.
bool EndsSubstituentPrefix(const char* begin, const char* at) {
  const char* end = at;
  if (end > begin && end[-1] == '-') --end;
  const auto n = static_cast<std::size_t>(end - begin);
  // Every ending below ends in l, y or o.
  if (n == 0) return false;
  const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(end[-1])));
  if (last != 'l' && last != 'y' && last != 'o') return false;
  static const char* const kEndings[] = {"yl",   "oxy",   "chloro", "bromo", "fluoro",
                                         "iodo", "nitro", "amino",  "cyano", "hydro"};
  for (const char* ending : kEndings)
    if (EndsWithLower(begin, n, ending)) return true;
  return false;
}

void SayPrefixedTrivialName(const char* key) {
  std::string lower = key;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  XqSystem::XqGlobalErrorHandler.Warning(
      "Groups named before the trivial name \"%s\" are not read: the name is read only as a "
      "whole, with no numbering of its atoms to place the group; write the systematic name\n",
      lower.c_str());
}

}  // namespace

bool IsDictionaryKey(const char* key) {
  const auto rows = DictionaryRows();
  const auto it = std::lower_bound(
      rows.begin(), rows.end(), key,
      [](const DictionaryRow& row, const char* k) { return std::strcmp(row.name, k) < 0; });
  return it != rows.end() && std::strcmp(key, it->name) == 0;
}

bool IsPrefixedTrivialName(const char* text, const char* at) {
  if (!text || !at || at <= text || !IsNameLetter(*at)) return false;
  const char* word = at;
  while (word > text && word[-1] != ' ' && word[-1] != ';') --word;
  if (!EndsSubstituentPrefix(word, at)) return false;
  UpperWord upper;
  return ReadUpperWord(at, upper) && IsTrivialNameKey(upper.text, upper.size);
}

bool ExplainPrefixedTrivialName(const char* name) {
  const char* word = name;
  UpperWord upper;
  for (const char* p = name;; ++p) {
    if (*p != '\0' && *p != ' ' && *p != ';') continue;
    // The longest trivial name that ends the word, where a prefix ending
    // stands before it; a word that is a trivial name itself
    // ("hydrocortisone") or one after some other text fails for another
    // reason. A word longer than any key is looked up from the first
    // letter whose end fits.
    const auto length = static_cast<std::size_t>(p - word);
    const std::size_t skip = length > kLongestTrivialName ? length - kLongestTrivialName : 0;
    if (ReadUpperWord(word + skip, upper)) {
      // The first end that is a trivial name after a prefix ending; then
      // the word itself and the ends that start before it must be none.
      // Most words have no prefix ending before a key, so few ends are
      // looked up.
      const std::size_t first = skip == 0 ? 1 : skip;
      auto isKeyAt = [&](std::size_t i) {
        if (!IsNameLetter(word[i])) return false;
        const std::size_t offset = i - skip;
        return IsTrivialNameKey(upper.text + offset, upper.size - offset);
      };
      std::size_t found = length;
      for (std::size_t i = first; i + kShortestTrivialName <= length; ++i) {
        if (EndsSubstituentPrefix(word, word + i) && isKeyAt(i)) {
          found = i;
          break;
        }
      }
      if (found != length) {
        bool longer = skip == 0 && IsTrivialNameKey(upper.text, upper.size);
        for (std::size_t i = first; i < found && !longer; ++i) longer = isKeyAt(i);
        if (!longer) {
          SayPrefixedTrivialName(upper.text + (found - skip));
          return true;
        }
      }
    }
    if (*p == '\0') return false;
    word = p + 1;
  }
}

}  // namespace XqIUPAC
