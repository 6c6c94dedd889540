// Case-blind spelling test for the scans over a name's raw text (the
// messages for families that are not read, the ester cues), which run
// before or after the lexer and see the name as the user wrote it.
#ifndef XQIUPAC_SPELLEDWORD_H
#define XQIUPAC_SPELLEDWORD_H

#include <cstring>

#include "xqsystem/xqascii.h"

namespace XqIUPAC {

// Whether c is a letter of the name's text (the scans' word boundaries).
inline bool IsNameLetter(char c) { return XqSystem::XqIsLetterAscii(c); }

// The next word of letters at or after p, its length in n; p moves past it.
// nullptr at the end of the text.
inline const char* NextNameWord(const char*& p, std::size_t& n) {
  for (; !IsNameLetter(*p); ++p)
    if (!*p) return nullptr;
  const char* word = p;
  while (IsNameLetter(*p)) ++p;
  n = static_cast<std::size_t>(p - word);
  return word;
}

// Whether the text at `text` starts with `lower` (lower case), in either
// case. The end of the text stops the test: no character matches '\0'.
inline bool SpellsLower(const char* text, const char* lower) {
  for (; *lower; ++lower, ++text)
    if (XqSystem::XqToLowerAscii(*text) != *lower) return false;
  return true;
}

// Whether the n characters at `text` are the word `lower`, in either case.
inline bool IsWordLower(const char* text, std::size_t n, const char* lower) {
  return std::strlen(lower) == n && SpellsLower(text, lower);
}

// Whether the n characters at `text` end with `lower`, in either case.
inline bool EndsWithLower(const char* text, std::size_t n, const char* lower) {
  const std::size_t m = std::strlen(lower);
  return n >= m && SpellsLower(text + n - m, lower);
}

// Whether the n characters at `text` hold `lower` anywhere, in either case.
inline bool HoldsLower(const char* text, std::size_t n, const char* lower) {
  const std::size_t m = std::strlen(lower);
  for (std::size_t i = 0; i + m <= n; ++i)
    if (SpellsLower(text + i, lower)) return true;
  return false;
}

// Whether text is one word (no blank) ending in "ate", in either case: a
// one-word ester or anion name ("methyl-p-toluenesulfonate").
inline bool IsOneWordAteName(const char* text) {
  return !std::strchr(text, ' ') && EndsWithLower(text, std::strlen(text), "ate");
}

}  // namespace XqIUPAC

#endif
