// NextToken: the dispatch on a token's first byte, and the special tokens
// (blanks, punctuation, primes, numbers, brackets and parentheses).
#include <cstdint>

#include "lexertext.h"
#include "xqiupac/lexerwords_generated.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

namespace {

// "(8CI)" or "(9CI)" at the very end closes the name: `p` is just after "(".
bool IsClosingEditionMark(const char* p) {
  // p[4] is read only after p[1] to p[3] have matched "CI)", so the test cannot run past the NUL.
  // In "(9CI)" it is the NUL itself.
  return (p[0] == '8' || p[0] == '9') && TextBeginsWith(p + 1, "CI)") && p[4] == '\0';
}

}  // namespace

// Keeps the last reading, keyed by its start position, so a token that was peeked at is replayed
// rather than lexed again. The replay repeats the side effects too: cursor, number and end flag.
// PeekToken puts back only the cursor, so a peek may change the other two.
TokenCode NameLexer::NextToken() {
  if (m_cursor == m_recent.from) {
    m_cursor = m_recent.to;
    if (m_recent.setsNumber) m_number = m_recent.number;
    if (m_recent.setsEnd) m_atEnd = true;
    return m_recent.token;
  }
  // Numbers are never negative: -1 shows whether the reading set one.
  const char* from = m_cursor;
  // Held in locals because LexToken can come back here through TokenAt, as LexA does for "AZELA",
  // and that inner call overwrites m_recent.
  const std::int32_t number = m_number;
  const bool atEnd = m_atEnd;
  m_number = -1;
  m_atEnd = false;
  const TokenCode token = LexToken();
  const bool setsNumber = m_number != -1;
  const bool setsEnd = m_atEnd;
  // Stored after LexToken returns, so the outer reading replaces whatever an inner look-ahead
  // recorded. Failures are kept as well, with both positions equal.
  m_recent = {from, m_cursor, m_number, token, setsNumber, setsEnd};
  // A token without a number leaves the last number standing: after "12-" has been read, m_number
  // is still 12.
  if (!setsNumber) m_number = number;
  m_atEnd = atEnd || setsEnd;
  return token;
}

TokenCode NameLexer::LexToken() {
  const char* start = m_cursor;
  // Unsigned, or bytes such as 0xB1 would be negative where char is signed and match no case
  // below.
  const auto first = static_cast<unsigned char>(*start);
  // Must come before the cursor steps on, which would carry it past the NUL. Reading again at the
  // end gives End again.
  if (first == 0) return ReportEnd(start);
  m_cursor = start + 1;

  TokenCode token = Token::None;
  switch (first) {
    case ' ': token = LexBlanks(); break;
    case ';': return Token::ComponentSeparator;
    case ',': return Token::Comma;
    case '-': return Token::Hyphen;
    case '{': return Token::OpenBrace;
    case '}': return Token::CloseBrace;
    case ']': return Token::CloseBracket;
    case ')': return Token::CloseParen;
    case '+': return Token::Plus;
    case '*': return Token::Asterisk;
    case '~': return Token::Tilde;
    // Plus-minus as a single Latin-1 byte; in UTF-8 the same sign is 0xC2 0xB1, handled further
    // down.
    case 0xB1: return Token::PlusMinus;
    case '(': token = LexOpenParen(); break;
    case '[': token = LexOpenBracket(); break;
    case '.': token = LexDottedGreek(); break;
    case '0':
      // A zero never begins a longer number: "05" gives Zero first and leaves the 5 for the next
      // reading.
      m_number = 0;
      return Token::Zero;
    case '1': case '2': case '3': case '4': case '5':
    case '6': case '7': case '8': case '9':
      token = LexNumberOrDigitWord(start);
      break;
    case '\'': token = LexApostrophe(); break;
    case '"':
      if (*m_cursor == '\'') {
        ++m_cursor;
        return Token::TriplePrime;
      }
      return Token::DoublePrime;
    case '$': token = LexDollarGreek(); break;
    case '&': token = LexCharacterReference(); break;
    case '\\': token = LexBackslashEscape(); break;
    case 0xC2:
      if (static_cast<unsigned char>(*m_cursor) == 0xB1) {
        ++m_cursor;
        return Token::PlusMinus;
      }
      break;
    case 0xCE: token = LexUtf8Greek(); break;
    case '#': token = LexHashMarkup(); break;
    case 'A': token = LexA(m_cursor); break;
    case 'B': token = LexB(m_cursor); break;
    case 'C': token = LexC(m_cursor); break;
    case 'D': token = LexD(m_cursor); break;
    case 'E': token = LexE(m_cursor); break;
    case 'F': token = LexF(m_cursor); break;
    case 'H': token = LexH(m_cursor); break;
    case 'I': token = LexI(m_cursor); break;
    case 'M': token = LexM(m_cursor); break;
    case 'N': token = LexN(m_cursor); break;
    case 'O': token = LexO(m_cursor); break;
    case 'P': token = LexP(m_cursor); break;
    case 'S': token = LexS(m_cursor); break;
    case 'T': token = LexT(m_cursor); break;
    case 'G': case 'J': case 'K': case 'L': case 'Q': case 'R':
    case 'U': case 'V': case 'W': case 'X': case 'Y': case 'Z':
      token = LexInlineLetter(static_cast<char>(first), m_cursor);
      break;
    case 'o': token = LexOrthoWord(m_cursor, Word::ORTHO); break;
    case 's': token = LexLowerS(); break;
    default: break;
  }
  // Readers may fail with the cursor moved; resetting it here means that None consumes nothing.
  if (token == Token::None) m_cursor = start;
  return token;
}

TokenCode NameLexer::ReportEnd(const char* nul) {
  m_cursor = nul;
  m_atEnd = true;
  return Token::End;
}

TokenCode NameLexer::LexBlanks() {
  const char* p = m_cursor;
  while (*p == ' ') ++p;
  if (*p == '\0') return ReportEnd(p);
  // p is still on the "(", so the five characters of "(8CI)" lead exactly to the NUL.
  // LexOpenParen, already past the "(", adds 4.
  if (*p == '(' && IsClosingEditionMark(p + 1)) return ReportEnd(p + 5);
  // The blank after AND is required, so a word that merely begins with those letters does not
  // split the name.
  if (TextBeginsWith(p, "AND ")) {
    p += 4;
    while (*p == ' ') ++p;
    m_cursor = p;
    return Token::ComponentSeparator;
  }
  if (TextBeginsWith(p, "SALT")) {
    m_cursor = p + 4;
    return Word::SALT;
  }
  m_cursor = p;
  return Token::WordSeparator;
}

TokenCode NameLexer::LexOpenParen() {
  // Tested before the parenthesis words, so a closing mark ends the name even with no blank before
  // it.
  if (IsClosingEditionMark(m_cursor)) return ReportEnd(m_cursor + 4);
  const char* end = nullptr;
  if (const TokenCode word = LexerWords::MatchParenWord(*this, m_cursor, end)) {
    m_cursor = end;
    return word;
  }
  return Token::OpenParen;
}

TokenCode NameLexer::LexOpenBracket() {
  const char* end = nullptr;
  if (const TokenCode word = LexerWords::MatchBracketWord(*this, m_cursor, end)) {
    m_cursor = end;
    return word;
  }
  return Token::OpenBracket;
}

TokenCode NameLexer::LexNumberOrDigitWord(const char* start) {
  const char* end = nullptr;
  // Digit words are matched from the first digit, hence start rather than the cursor, and win over
  // a plain number.
  if (LexerWords::MayBeginDigitWord(start)) {
    if (const TokenCode word = LexerWords::MatchDigitWord(*this, start, end)) {
      m_cursor = end;
      return word;
    }
  }
  // A number that does not fit the signed 32-bit value is no number at all:
  // the token is 0 and the name fails like any other unreadable text.
  std::int64_t value = *start - '0';
  const char* p = start + 1;
  for (; IsAsciiDigit(*p); ++p) {
    value = value * 10 + (*p - '0');
    // Checked after every digit, so the 64-bit value cannot overflow: it never exceeds
    // 21474836479. 2147483647 is accepted, 2147483648 is not.
    if (value > INT32_MAX) return Token::None;
  }
  m_number = static_cast<std::int32_t>(value);
  m_cursor = p;
  return Token::Number;
}

// Takes the longest run first, up to three marks, so four apostrophes read as TriplePrime and then
// Prime. A double quote counts as two marks.
TokenCode NameLexer::LexApostrophe() {
  if (m_cursor[0] == '\'') {
    if (m_cursor[1] == '\'') {
      m_cursor += 2;
      return Token::TriplePrime;
    }
    m_cursor += 1;
    return Token::DoublePrime;
  }
  if (m_cursor[0] == '"') {
    m_cursor += 1;
    return Token::TriplePrime;
  }
  return Token::Prime;
}

TokenCode NameLexer::LexHashMarkup() {
  const char* end = nullptr;
  if (const TokenCode word = LexerWords::MatchHashWord(*this, m_cursor, end)) {
    m_cursor = end;
    return word;
  }
  return Token::None;
}

TokenCode NameLexer::LexLowerS() {
  const char* end = nullptr;
  if (const TokenCode word = LexerWords::MatchLowerSWord(*this, m_cursor, end)) {
    m_cursor = end;
    return word;
  }
  // With no lower-case word here, the letter is read as if it were a capital S, the cursor being
  // just after it as LexS expects.
  return LexS(m_cursor);
}

}  // namespace XqIUPAC
