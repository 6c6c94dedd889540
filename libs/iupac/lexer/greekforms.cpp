// The written forms of the Greek letters and the plus-minus sign: internal
// markup ("$A", "${A}", "\U03B1"), character references ("&ALPHA;"),
// dotted words (".ALPHA.") and UTF-8 bytes (alpha to delta, lambda),
// followed for alpha, beta and gamma by their compound words.
#include "xqiupac/lexerwords_generated.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// A Greek letter, with the cursor just after its form: alpha, beta and
// gamma go on with their compound words.
TokenCode NameLexer::LexGreekLetter(TokenCode letter, const char*& c) {
  switch (letter) {
    case Token::Alpha: return LexAlphaWord(c);
    case Token::Beta: return LexBetaWord(c);
    case Token::Gamma: return LexGammaWord(c);
    default: return letter;
  }
}

TokenCode NameLexer::LexAlphaWord(const char*& c) {
  const char* end = nullptr;
  const TokenCode word = LexerWords::MatchAlphaWord(*this, c, end);
  if (word == Token::None) return Token::Alpha;
  c = end;
  return word;
}

TokenCode NameLexer::LexBetaWord(const char*& c) {
  const char* end = nullptr;
  const TokenCode word = LexerWords::MatchBetaWord(*this, c, end);
  if (word == Token::None) return Token::Beta;
  c = end;
  return word;
}

TokenCode NameLexer::LexGammaWord(const char*& c) {
  const char* end = nullptr;
  const TokenCode word = LexerWords::MatchGammaWord(*this, c, end);
  if (word == Token::None) return Token::Gamma;
  c = end;
  return word;
}

TokenCode NameLexer::LexWrittenForm(WordMatcher matcher, TokenCode fallback) {
  const char* end = nullptr;
  const TokenCode form = matcher(*this, m_cursor, end);
  if (form == Token::None) return fallback;
  m_cursor = end;
  return LexGreekLetter(form, m_cursor);
}

TokenCode NameLexer::LexDollarGreek() {
  return LexWrittenForm(LexerWords::MatchDollarForm, Token::None);
}

TokenCode NameLexer::LexCharacterReference() {
  return LexWrittenForm(LexerWords::MatchCharacterReference, Token::None);
}

TokenCode NameLexer::LexBackslashEscape() {
  return LexWrittenForm(LexerWords::MatchEscapeForm, Token::None);
}

TokenCode NameLexer::LexDottedGreek() {
  return LexWrittenForm(LexerWords::MatchDottedForm, Token::FullStop);
}

TokenCode NameLexer::LexUtf8Greek() {
  TokenCode letter = Token::None;
  switch (static_cast<unsigned char>(*m_cursor)) {
    case 0xB1: letter = Token::Alpha; break;
    case 0xB2: letter = Token::Beta; break;
    case 0xB3: letter = Token::Gamma; break;
    case 0xB4: letter = Token::Delta; break;
    // Lambda, read as "\U03BB" and "$L" are: the lambda convention.
    case 0xBB: letter = Token::Lambda; break;
    default: return Token::None;
  }
  ++m_cursor;
  return LexGreekLetter(letter, m_cursor);
}

}  // namespace XqIUPAC
