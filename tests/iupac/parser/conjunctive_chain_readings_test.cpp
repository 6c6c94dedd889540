// Conjunctive names on the trivial acid stems with the aldehyde and nitrile
// endings (benzeneacetaldehyde, benzenepropionitrile), the Greek letters of
// -al and -nitrile chains.
// Expected structures are OPSIN's; names whose meaning the reading cannot
// build must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The acid stem's chain joins the ring at its last carbon and takes the
// aldehyde or nitrile ending, with ring locants, Greek letters and the oxime
// class word.
TEST(ConjunctiveChainReadings, TrivialStemsTakeAldehydeAndNitrile) {
  const NameCase cases[] = {
      {"benzeneacetaldehyde", "O=CCc1ccccc1"},
      {"benzenepropionitrile", "N#CCCc1ccccc1"},
      {"4-chlorobenzeneacetaldehyde", "O=CCc1ccc(Cl)cc1"},
      {"2-pyridineacetaldehyde", "O=CCc1ccccn1"},
      {"alpha-methylbenzeneacetaldehyde", "CC(C=O)c1ccccc1"},
      {"benzeneacetaldehyde oxime", "ON=CCc1ccccc1"},
      {"1H-indole-3-acetaldehyde", "O=CCc1c[nH]c2ccccc12"},
      {"cyclohexaneacetaldehyde", "O=CCC1CCCCC1"},
      {"4-methoxybenzenepropionitrile", "COc1ccc(CCC#N)cc1"},
      {"cyclohexanepropionitrile", "N#CCCC1CCCCC1"},
      {"alpha-methylbenzenepropionitrile", "CC(C#N)Cc1ccccc1"},
      {"beta-oxobenzenepropionitrile", "O=C(CC#N)c1ccccc1"},
      {"3-pyridinepropionitrile", "N#CCCc1cccnc1"},
      // The word on its own and as a multiplied parent: as before.
      {"propionitrile", "CCC#N"},
      {"3,3'-oxydipropionitrile", "N#CCCOCCC#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Greek letters count from the carbon after the aldehyde or nitrile carbon,
// as for the acid (alpha-chlorobutanal is 2-chlorobutanal); on -ol and
// -amine chains alpha stays the carbon that bears the group.
TEST(ConjunctiveChainReadings, GreekLettersOnAldehydeAndNitrileChains) {
  const NameCase cases[] = {
      {"alpha-chlorobutanal", "CCC(Cl)C=O"},
      {"alpha-chlorobutanenitrile", "CCC(Cl)C#N"},
      {"alpha-methylbenzenepropanal", "CC(C=O)Cc1ccccc1"},
      {"alpha-methylbenzenepropanenitrile", "CC(C#N)Cc1ccccc1"},
      {"beta-oxobenzenepropanenitrile", "O=C(CC#N)c1ccccc1"},
      {"alpha-methylbenzeneacetonitrile", "CC(C#N)c1ccccc1"},
      {"alpha-methylbenzeneethanol", "CC(O)Cc1ccccc1"},
      {"alpha-methylbenzenemethanol", "CC(O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Multiplied stems that end as substituents after a parent stay syntax
// errors; multiplied conjunctive chains read (multiplied_conjunctive_
// readings_test.cpp).
TEST(ConjunctiveChainReadings, MultipliedSubstituentStemAfterParentFails) {
  const FailCase failures[] = {
      {"undecylamine-N,N-dimethyl-N-oxide", "UNDECYLAMINE-N,N-DIMETHYL-N-OXIDE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
