// Token codes of the name lexer.
//
// Every word, sign or number of a chemical name is one 16-bit code. The codes
// are fixed constants shared by the lexer, the parser and the fragment
// builders: 0 means nothing matched, 5 to 26 are punctuation and specials,
// 27 to 42 the Greek letters with their compound words, and from 43 on the
// vocabulary in the alphabetical order of the words' upper-case spellings
// (the library names those by spelling, Word::SALT, in a header generated
// from the lexer's vocabulary.tsv).
#ifndef XQIUPAC_XQTOKENCODE_H
#define XQIUPAC_XQTOKENCODE_H

#include <cstdint>

namespace XqIUPAC {

using TokenCode = std::uint16_t;

// The structural codes and the Greek letters, by name.
namespace Token {
enum : TokenCode {
  None = 0,
  Comma = 5,
  Hyphen = 6,
  End = 7,
  OpenBrace = 8,
  OpenBracket = 9,
  OpenParen = 10,
  Number = 11,
  Plus = 12,
  PlusMinus = 13,
  Prime = 14,
  DoublePrime = 15,
  TriplePrime = 16,
  CloseBrace = 18,
  CloseBracket = 19,
  CloseParen = 20,
  ComponentSeparator = 21,
  WordSeparator = 22,
  Asterisk = 23,
  Tilde = 24,
  FullStop = 25,
  Zero = 26,
  Alpha = 27,
  Beta = 32,
  Gamma = 37,
  Delta = 40,
  Epsilon = 41,
  Lambda = 42,
};
}  // namespace Token

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQTOKENCODE_H
