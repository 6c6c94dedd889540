// Trivial words that no rule of the parser reads, whose nearest readings
// would give another compound than chemists mean: the names fail with a
// message, while the spellings the rules do read give their compounds.
// Structures worked by hand.
#include <gtest/gtest.h>

#include <iterator>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnreadTrivialWordReadings, FailWithTheirMessage) {
  const FailCase failures[] = {
      // CAPRO (hexanoic) takes no "nitrile" ending; CAPR + "onitrile"
      // would be decanenitrile.
      {"capronitrile", "CAPRONITRILE"},
      // Malononitrile to most chemists, 2-hydroxysuccinonitrile when read
      // as the malic stem before "onitrile".
      {"malonitrile", "MALONITRILE"},
      // The lexer takes "methylol" (hydroxymethyl) first.
      {"N-methyloleamide", "N-METHYLOLEAMIDE"},
      // The cyclic hydrazide and the open dihydrazide are both in use.
      {"phthalhydrazide", "PHTHALHYDRAZIDE"},
      // Three pyridin-3-ones differ in their indicated hydrogen.
      {"3-pyridone", "3-PYRIDONE"},
      // "tris" is the multiplier of complex groups here, not "tri" + "stear".
      {"aluminium tristearate", "ALUMINIUM TRISTEARATE"},
      {"aluminum tristearate", "ALUMINUM TRISTEARATE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnreadTrivialWordReadings, ReadSpellingsGiveTheirCompounds) {
  const NameCase cases[] = {
      {"caproamide", "CCCCCC(N)=O"},
      {"caproyl chloride", "CCCCCC(Cl)=O"},
      {"malononitrile", "N#CCC#N"},
      {"N-ethyloleamide", "CCCCCCCC/C=C\\CCCCCCCC(=O)NCC"},
      {"N-methylolstearamide", "CCCCCCCCCCCCCCCCCC(=O)NCO"},
      {"phthalic hydrazide", "O=C1NNC(=O)c2ccccc12"},
      {"4-pyridone", "O=c1cc[nH]cc1"},
      {"3(2H)-pyridone", "O=C1CN=CC=C1"},
      {"aluminium stearate",
       "CCCCCCCCCCCCCCCCCC(=O)[O-].CCCCCCCCCCCCCCCCCC(=O)[O-].CCCCCCCCCCCCCCCCCC(=O)[O-].[Al+3]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
