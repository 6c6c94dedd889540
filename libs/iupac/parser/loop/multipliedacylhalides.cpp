// Acyl halides of multiplied parents ("4,4'-oxydibenzoyl dichloride",
// "2,2'-oxydiacetyl dichloride", "4,4'-sulfonyldibenzoyl chloride"): the acyl
// ending that closes the word of a link's parent is no substituent when a
// halide class word follows it, but the acyl halide group of each parent.
#include "loop/multipliedacylhalides.h"

#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

bool AcylHalideWordFollows(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  bool follows = lexer.NextToken() == Token::WordSeparator;
  if (follows && (lexer.PeekToken() == Word::DI || lexer.PeekToken() == Word::TRI))
    lexer.NextToken();
  follows = follows && IsHalideClassWord(lexer.NextToken());
  const TokenCode next = lexer.PeekToken();
  follows = follows && (next == Token::End || next == Token::ComponentSeparator);
  lexer.SetPosition(saved);
  return follows;
}

// The halide word after the acyl ending of multiplied parents counts the
// groups of all of them ("dichloride" for two parents) or names the one
// of each ("4,4'-oxydibenzoyl chloride"); a count that is not the
// number of parents stays for the rules that read it.
bool NameParser::HalideWordAtCursor() {
  const TokenCode count = m_lexer.PeekToken();
  const unsigned n = count == Word::DI ? 2 : count == Word::TRI ? 3 : 0;
  if (n != 0 && m_link.join && m_link.count == n) {
    const char* saved = m_lexer.GetPosition();
    m_lexer.NextToken();
    if (IsHalideClassWord(m_lexer.PeekToken())) return true;
    m_lexer.SetPosition(saved);
  }
  return IsHalideClassWord(count);
}

}  // namespace XqIUPAC
