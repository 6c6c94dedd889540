// The oxime-type class word after a parent's ketone suffix.
#include "suffixes/ringketoneclassword.h"

#include "loop/wordsets.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

TokenCode TakeRingKetoneClassWord(NameLexer& lexer, unsigned ketones) {
  const char* beforeBlank = lexer.GetPosition();
  if (lexer.NextToken() == Token::WordSeparator) {
    TokenCode word = lexer.PeekToken();
    unsigned named = 1;
    if (word == Word::DI || word == Word::TRI) {
      named = word == Word::DI ? 2 : 3;
      lexer.NextToken();
      word = lexer.PeekToken();
    }
    // With ketones 2, "dione oxime" leaves named at 1 and fails here, while "dione dioxime" sets
    // it to 2 and passes.
    if (named == ketones && IsOximeClassWord(word)) {
      lexer.NextToken();
      return word;
    }
  }
  // Gives back the blank and any counting word already read, so a mismatch consumes nothing.
  lexer.SetPosition(beforeBlank);
  return 0;
}

}  // namespace XqIUPAC
