// The name lexer: cuts one normalised chemical name into token codes.
//
// The parser creates one lexer per name. The constructor copies the name and
// normalises it (blank runs, case, enclosing quotes); NextToken then reads one
// token at the cursor. Positions are plain pointers into the normalised text,
// so the parser saves and restores them for free when it backtracks.
#ifndef XQIUPAC_XQNAMELEXER_H
#define XQIUPAC_XQNAMELEXER_H

#include <cstdint>

#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

class NameLexer {
 public:
  explicit NameLexer(const char* name);
  ~NameLexer();
  NameLexer(const NameLexer&) = delete;
  NameLexer& operator=(const NameLexer&) = delete;

  // The cursor: a position in the normalised text, from its first character
  // to its terminating NUL.
  const char* GetPosition() const { return m_cursor; }
  // The whole normalised text.
  const char* GetText() const { return m_buffer; }
  // Positions outside the text are clamped to it (the start or the NUL).
  void SetPosition(const char* position);

  TokenCode NextToken();
  // NextToken with the cursor put back; `number` and the end flag keep what
  // the token set.
  TokenCode PeekToken();
  std::int32_t GetNumber() const { return m_number; }
  // True once NextToken has reported the end of the text.
  bool IsAtEnd() const { return m_atEnd; }

  // Compares an upper-case keyword with the text at the cursor: 0 (cursor
  // moved to the end, blank or ";" after the word) on a whole-word match,
  // 1 when the keyword is only a prefix of the text's word, else the
  // difference of the first differing characters (cursor unchanged).
  int MatchKeyword(const char* keyword);
  // Reads one token; on a different one reports and restores the cursor.
  bool Expect(TokenCode expected);
  // Looks ahead within the current component for a token; never moves.
  bool ScanFor(TokenCode target);
  // Prints the text and a caret under the cursor; always false.
  bool ReportSyntaxError();
  // Whether the text just before the cursor ends with the given text.
  bool FollowsText(const char* text) const;

  // True when the text at `position` begins with ANE, or with an optional AN,
  // then YL, one blank and a class word (the "N-" alkane stem rule).
  static bool IsAneOrYlClassWordAhead(const char* position);

 private:
  // Word matchers, given the cursor just past the word's first letter.
  TokenCode LexA(const char*& c);
  TokenCode LexB(const char*& c);
  TokenCode LexC(const char*& c);
  TokenCode LexD(const char*& c);
  TokenCode LexE(const char*& c);
  TokenCode LexF(const char*& c);
  TokenCode LexH(const char*& c);
  TokenCode LexI(const char*& c);
  TokenCode LexM(const char*& c);
  TokenCode LexN(const char*& c);
  TokenCode LexO(const char*& c);
  TokenCode LexP(const char*& c);
  TokenCode LexS(const char*& c);
  TokenCode LexT(const char*& c);
  // The letters without a matcher of their own (G, J, K, L, Q, R, U to Z).
  TokenCode LexInlineLetter(char letter, const char*& c);
  // The words written with a leading O- or o-, given the cursor on the "-".
  TokenCode LexOrthoWord(const char*& c, TokenCode fallback);
  // A Greek letter after its written form; alpha, beta and gamma go on
  // with their compound words.
  TokenCode LexGreekLetter(TokenCode letter, const char*& c);
  TokenCode LexAlphaWord(const char*& c);
  TokenCode LexBetaWord(const char*& c);
  TokenCode LexGammaWord(const char*& c);

  // A generated word tree: the code of the longest word at the text (0 for
  // none), with the end of the word.
  using WordMatcher = TokenCode (*)(NameLexer&, const char* text, const char*& end);
  // A written form of a Greek letter or the plus-minus sign after its first
  // character, else `fallback` with the cursor left where it is.
  TokenCode LexWrittenForm(WordMatcher matcher, TokenCode fallback);

  // The token at the cursor, read afresh (NextToken answers from the last
  // one read where it can).
  TokenCode LexToken();

  // Special tokens of NextToken, given the cursor after the first character.
  TokenCode LexBlanks();
  TokenCode LexNumberOrDigitWord(const char* start);
  TokenCode LexOpenParen();
  TokenCode LexOpenBracket();
  TokenCode LexDollarGreek();
  TokenCode LexCharacterReference();
  TokenCode LexBackslashEscape();
  TokenCode LexDottedGreek();
  TokenCode LexUtf8Greek();
  TokenCode LexHashMarkup();
  TokenCode LexApostrophe();
  TokenCode LexLowerS();
  TokenCode ReportEnd(const char* nul);

  std::int32_t m_number = 0;
  char* m_buffer = nullptr;           // normalised name, owned
  const char* m_cursor = nullptr;     // next character to read
  const char* m_bufferEnd = nullptr;  // the terminating NUL of buffer
  bool m_atEnd = false;

  // The last token read and what reading it did. The text never changes
  // after the constructor, so a token depends on its position only, and the
  // parser's usual peek then read at one position lexes the word once.
  struct RecentToken {
    const char* from = nullptr;
    const char* to = nullptr;
    std::int32_t number = 0;
    TokenCode token = 0;
    bool setsNumber = false;
    bool setsEnd = false;
  };
  RecentToken m_recent;
};

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQNAMELEXER_H
