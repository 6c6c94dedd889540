// The groups and the hydrogen before a diacid's anion word with prefixes
// ("1-ethyl hydrogen 2-methylsuccinate", "sodium hydrogen
// 2-methylsuccinate") wait for the acid's anion, not for a carbon group
// among its prefixes ("2-methyl"), which would take them as its own.
#include "salts/prefixeddiacidanion.h"

#include <cstddef>

#include "loop/spelledword.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

bool NextWordIsPrefixedDiacidAnion(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  // Only a word that ends in "-ate" is read on.
  std::size_t length = 0;
  while (saved[length] != '\0' && saved[length] != ' ' && saved[length] != ';') ++length;
  if (!EndsWithLower(saved, length, "ate")) return false;
  TokenCode before = 0;
  TokenCode last = 0;
  unsigned count = 0;
  // A word of prefixes and a stem is a few dozen tokens at most.
  for (; count < 64; ++count) {
    const TokenCode t = lexer.PeekToken();
    if (t == 0 || t == Token::End || t == Token::WordSeparator || t == Token::ComponentSeparator)
      break;
    lexer.NextToken();
    before = last;
    last = t;
  }
  lexer.SetPosition(saved);
  return count >= 3 && last == Word::ATE && IsDiacidStem(before);
}

}  // namespace XqIUPAC
