// Word sets that several grammar rules test, each listed once.
#ifndef XQIUPAC_WORDSETS_H
#define XQIUPAC_WORDSETS_H

#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

// The oxime-type class words of a carbonyl name (propanal oxime, acetone
// hydrazone), in the order a scan ahead tries them, each with the element of
// the atom it puts on the nitrogen.
struct OximeClassWord {
  TokenCode word;
  unsigned element;
};
inline constexpr OximeClassWord kOximeClassWords[] = {{Word::OXIME, 8},
                                                      {Word::HYDRAZONE, 7},
                                                      {Word::THIOXIME, 16},
                                                      {Word::SELENOXIME, 34},
                                                      {Word::TELLUROXIME, 52}};

// The element an oxime-type class word puts on the nitrogen; 0 for any other
// token.
constexpr unsigned OximeClassElement(TokenCode token) {
  for (const OximeClassWord& w : kOximeClassWords)
    if (w.word == token) return w.element;
  return 0;
}

constexpr bool IsOximeClassWord(TokenCode token) { return OximeClassElement(token) != 0; }

// The chalcogen acid endings -thioic, -selenoic and -telluroic.
constexpr bool IsChalcogenoic(TokenCode token) {
  return token == Word::THIOIC || token == Word::SELENOIC || token == Word::TELLUROIC;
}

// The onium words of a cation whose central atom takes four groups
// (benzyltrimethylammonium, tetraphenylphosphonium); a blank may part them
// from the groups run together before them ("tetrabutyl ammonium").
constexpr bool IsOniumOfRun(TokenCode token) {
  return token == Word::AMMONIUM || token == Word::AMINIUM || token == Word::PHOSPHONIUM ||
         token == Word::ARSONIUM || token == Word::STIBONIUM;
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_WORDSETS_H
