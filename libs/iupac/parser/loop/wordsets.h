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

// The branched groups written with their own hyphen (sec-butyl, tert-butyl,
// tert-pentyl), which may stand after a multiplier and its hyphen as a
// letter locant does ("di-tert-butyl", "tetra-sec-butyl").
constexpr bool IsHyphenedBranchedGroup(TokenCode token) {
  return token == Word::SEC_BUTOXY || token == Word::SEC_BUTYL || token == Word::T_AMYL ||
         token == Word::T_BUTOXY || token == Word::T_BUTYL || token == Word::T_PENTYL ||
         token == Word::T_HEXYL;
}

// The benzene groups whose word holds the number of their second group's
// place ("4-tolyl", "2-cresyl", "4-cumenyl"), which may stand after a
// multiplier and its hyphen as the lettered forms do ("tri-4-tolyl" as
// "tri-p-tolyl").
constexpr bool IsNumberedBenzeneGroupWord(TokenCode token) {
  return token == Word::_2_TOLYL || token == Word::_3_TOLYL || token == Word::_4_TOLYL ||
         token == Word::_2_CRESYL || token == Word::_3_CRESYL || token == Word::_4_CRESYL ||
         token == Word::_2_CUMENYL || token == Word::_3_CUMENYL || token == Word::_4_CUMENYL;
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_WORDSETS_H
