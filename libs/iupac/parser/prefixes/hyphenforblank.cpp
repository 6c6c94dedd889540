// A hyphen where the blank of a functional-class name belongs: labels join
// the words of "phenylethyl alcohol" or "phenylethyl methyl ether" with
// hyphens, and the rules that look for the blank after a group read them as
// the blank.
#include "prefixes/hyphenforblank.h"

#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

bool HyphenForBlankBeforeClassWord(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  bool classWord = lexer.NextToken() == Token::Hyphen;
  if (classWord) {
    TokenCode word = lexer.NextToken();
    if (word != Word::ALCOHOL && word != Word::MERCAPTAN && !IsHalideClassWord(word) &&
        !JoinsTwoGroups(word)) {
      // The other group of a word of two groups, written between hyphens
      // ("phenylethyl-methyl-ether"): a few words, no number or bracket.
      for (unsigned n = 0; n < 6 && word > Token::Lambda; ++n) word = lexer.NextToken();
      word = word == Token::Hyphen ? lexer.NextToken() : TokenCode{Token::End};
      classWord = JoinsTwoGroups(word);
    }
    classWord = classWord && lexer.PeekToken() == Token::End;
  }
  lexer.SetPosition(saved);
  return classWord;
}

}  // namespace XqIUPAC
