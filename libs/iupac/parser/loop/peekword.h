// One word of look-ahead past a hyphen or a blank, with the lexer's cursor
// left where it was: several rules decide by the word after a group
// ("...ylamine", "ethylphenyl ether", "silyl hydride").
#ifndef XQIUPAC_PEEKWORD_H
#define XQIUPAC_PEEKWORD_H

#include "xqiupac/xqnamelexer.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// The next word, past one `skip` token (Token::Hyphen, Token::WordSeparator)
// where one stands first; the cursor is kept.
inline TokenCode PeekWordPast(NameLexer& lexer, TokenCode skip) {
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  if (word == skip) word = lexer.NextToken();
  lexer.SetPosition(saved);
  return word;
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_PEEKWORD_H
