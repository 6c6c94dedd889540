// The word matchers of the letters, around the generated word trees, and the
// look-ahead rules that are no plain table rule.
#include "lexertext.h"
#include "xqiupac/lexerwords_generated.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

namespace {

using Matcher = TokenCode (*)(NameLexer&, const char*, const char*&);

// Runs a letter's word tree with the cursor after the letter. The tree
// returns the bare letter's code itself where the letter is a word; where it
// is none, 0 puts the cursor back on the letter.
template <Matcher matcher>
TokenCode LexLetterWords(NameLexer& lexer, const char*& c) {
  const char* end = nullptr;
  const TokenCode word = matcher(lexer, c, end);
  if (word == Token::None) {
    --c;
  } else {
    c = end;
  }
  return word;
}

// The words that may follow "N-" and an alkane stem.
constexpr const char* kClassWords[] = {
    "ACETATE", "BROMIDE", "CHLORIDE", "ESTER", "ETHER",
    "FLUORIDE", "FORMATE", "IODIDE", "MERCAPTAN",
};

// The code that NextToken reads at `position`, without moving the lexer.
TokenCode TokenAt(NameLexer& lexer, const char* position) {
  const char* saved = lexer.GetPosition();
  lexer.SetPosition(position);
  const TokenCode token = lexer.NextToken();
  lexer.SetPosition(saved);
  return token;
}

}  // namespace

TokenCode NameLexer::LexA(const char*& c) {
  // The AZELA stem keeps its "a" before "ic" (azelaic acid) and shares it
  // with an ending that begins with "a": azel-ate, azel-amide, azel-aldehyde.
  if (TextBeginsWith(c, "ZELA")) {
    switch (TokenAt(*this, c + 3)) {
      case Word::ATE:
      case Word::AMIDE:
      case Word::ALDEHYDE:
      case Word::AMIC:
      case Word::ANILIC:
      case Word::AMOYL: c += 3; return Word::AZELA;
      default: break;
    }
  }
  return LexLetterWords<LexerWords::MatchA>(*this, c);
}
TokenCode NameLexer::LexB(const char*& c) { return LexLetterWords<LexerWords::MatchB>(*this, c); }
TokenCode NameLexer::LexC(const char*& c) { return LexLetterWords<LexerWords::MatchC>(*this, c); }
TokenCode NameLexer::LexD(const char*& c) { return LexLetterWords<LexerWords::MatchD>(*this, c); }
TokenCode NameLexer::LexE(const char*& c) { return LexLetterWords<LexerWords::MatchE>(*this, c); }
TokenCode NameLexer::LexF(const char*& c) { return LexLetterWords<LexerWords::MatchF>(*this, c); }
TokenCode NameLexer::LexH(const char*& c) { return LexLetterWords<LexerWords::MatchH>(*this, c); }
TokenCode NameLexer::LexI(const char*& c) { return LexLetterWords<LexerWords::MatchI>(*this, c); }
TokenCode NameLexer::LexM(const char*& c) { return LexLetterWords<LexerWords::MatchM>(*this, c); }
TokenCode NameLexer::LexN(const char*& c) { return LexLetterWords<LexerWords::MatchN>(*this, c); }
TokenCode NameLexer::LexP(const char*& c) { return LexLetterWords<LexerWords::MatchP>(*this, c); }
TokenCode NameLexer::LexS(const char*& c) { return LexLetterWords<LexerWords::MatchS>(*this, c); }
TokenCode NameLexer::LexT(const char*& c) { return LexLetterWords<LexerWords::MatchT>(*this, c); }

TokenCode NameLexer::LexO(const char*& c) {
  // "O-" words share their reader with the lower-case "o-" words.
  if (*c == '-') return LexOrthoWord(c, Word::O);
  return LexLetterWords<LexerWords::MatchO>(*this, c);
}

TokenCode NameLexer::LexInlineLetter(char letter, const char*& c) {
  switch (letter) {
    case 'G': return LexLetterWords<LexerWords::MatchG>(*this, c);
    case 'J': return LexLetterWords<LexerWords::MatchJ>(*this, c);
    case 'K': return LexLetterWords<LexerWords::MatchK>(*this, c);
    case 'L': return LexLetterWords<LexerWords::MatchL>(*this, c);
    case 'Q': return LexLetterWords<LexerWords::MatchQ>(*this, c);
    case 'R': return LexLetterWords<LexerWords::MatchR>(*this, c);
    case 'U': return LexLetterWords<LexerWords::MatchU>(*this, c);
    case 'V': return LexLetterWords<LexerWords::MatchV>(*this, c);
    case 'W': return LexLetterWords<LexerWords::MatchW>(*this, c);
    case 'X': return LexLetterWords<LexerWords::MatchX>(*this, c);
    case 'Y': return LexLetterWords<LexerWords::MatchY>(*this, c);
    case 'Z': return LexLetterWords<LexerWords::MatchZ>(*this, c);
    default: return Token::None;
  }
}

TokenCode NameLexer::LexOrthoWord(const char*& c, TokenCode fallback) {
  if (*c != '-') return fallback;
  const char* end = nullptr;
  const TokenCode word = LexerWords::MatchOrthoWord(*this, c, end);
  if (word == Token::None) return fallback;
  c = end;
  return word;
}

bool NameLexer::IsAneOrYlClassWordAhead(const char* position) {
  const char* p = position;
  if (TextBeginsWith(p, "ANE")) return true;
  if (TextBeginsWith(p, "AN")) p += 2;
  if (!TextBeginsWith(p, "YL ")) return false;
  p += 3;
  for (const char* word : kClassWords) {
    if (TextBeginsWith(p, word)) return true;
  }
  return false;
}

namespace LexerWords {

// AL is a word only when no token begins at its L.
bool HookAL(NameLexer& lexer, const char* after) {
  return TokenAt(lexer, after - 1) == Token::None;
}

// AN is a word only when the matcher for N finds nothing longer than N.
bool HookAN(NameLexer& lexer, const char* after) { return TokenAt(lexer, after - 1) == Word::N; }

// "N-" and an alkane stem drop the "N-" only before an alkane or a class word.
bool HookCLASSWORD(NameLexer&, const char* after) {
  return NameLexer::IsAneOrYlClassWordAhead(after);
}

// "2-benzofuran" and "2-benzothiophene" name the iso rings only with their
// own locants or nothing after them ("2-benzofuran-1(3H)-one",
// "1,3-dihydro-2-benzofuran"). Run together with an ending, the 2 is the
// ending's locant on benzofuran, as CAS writes it ("2-benzofurancarboxylic
// acid", "2-benzofuranyl"), and so in "2-benzofuryl" and "2-benzothienyl".
bool HookISOBENZO(NameLexer&, const char* after) {
  const char* p = after;
  if (*p == 'E') ++p;
  switch (*p) {
    case '\0':
    case ' ':
    case '-':
    case ',':
    case ';':
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}': return true;
    default: return false;
  }
}

}  // namespace LexerWords

}  // namespace XqIUPAC
