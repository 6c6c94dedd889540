// The groups and the hydrogen before a diacid's anion word with prefixes
// ("1-ethyl hydrogen 2-methylsuccinate", "sodium hydrogen
// 2-methylsuccinate") wait for the acid's anion, not for a carbon group
// among its prefixes ("2-methyl"), which would take them as its own.
#include "salts/prefixeddiacidanion.h"

#include <cstddef>

#include "loop/spelledword.h"
#include "xqiupac/nameparser.h"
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

bool ChainDioateOpensWithUnlocatedGroup(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  const TokenCode first = lexer.NextToken();
  const TokenCode second = lexer.PeekToken();
  lexer.SetPosition(saved);
  if (first == Token::Number || first == Token::OpenParen || first == Token::OpenBracket ||
      first == Token::OpenBrace) {
    return false;
  }
  // The chain's stem and its ending: "butanedioate", "butenedioate",
  // "hexa-2,4-dienedioate", "but-2-enedioate".
  const bool stem = ChainStemLength(first) != 0 || IsMultiplierToken(first);
  return !(stem && (second == Word::AN || second == Word::EN || second == Word::YN ||
                    second == Word::A || second == Token::Hyphen));
}

}  // namespace XqIUPAC
