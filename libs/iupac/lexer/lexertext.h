// Small character tests shared by the name lexer and its generated matchers.
#ifndef XQIUPAC_LEXER_LEXERTEXT_H
#define XQIUPAC_LEXER_LEXERTEXT_H

namespace XqIUPAC {

// True when `text` begins with `word`. Stops at the first character that
// differs, so it never reads past the NUL that ends `text`.
inline bool TextBeginsWith(const char* text, const char* word) {
  for (; *word; ++text, ++word) {
    if (*text != *word) return false;
  }
  return true;
}

inline bool IsAsciiLetter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

inline bool IsAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace XqIUPAC

#endif  // XQIUPAC_LEXER_LEXERTEXT_H
