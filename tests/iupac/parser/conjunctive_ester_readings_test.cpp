// Conjunctive names on the trivial acid stems (benzeneacetic acid) in the
// endings of the acid's derivatives: esters, salts, acyl halides and groups,
// with numbers on the ring and Greek letters on the chain; and unlocated
// alkyl groups before a numbered prefix and an amide.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The stem's -ate and -yl endings build the ester or anion and the acyl
// group on the chain's far carbon, as the systematic -oate and -oyl do.
// Expected structures are OPSIN's (nitro groups in the uncharged form these
// tests write).
TEST(ConjunctiveEsterReadings, AteAndAcylEndings) {
  const NameCase cases[] = {
      {"ethyl benzeneacetate", "CCOC(=O)Cc1ccccc1"},
      {"phenyl benzeneacetate", "O=C(Cc1ccccc1)Oc1ccccc1"},
      {"methyl 4-chlorobenzeneacetate", "COC(=O)Cc1ccc(Cl)cc1"},
      {"ethyl cyclohexaneacetate", "CCOC(=O)CC1CCCCC1"},
      {"methyl 1-naphthaleneacetate", "COC(=O)Cc1cccc2ccccc12"},
      {"ethyl 2-naphthaleneacetate", "CCOC(=O)Cc1ccc2ccccc2c1"},
      {"ethyl benzenepropionate", "CCOC(=O)CCc1ccccc1"},
      {"ethyl 4-nitrobenzenebutyrate", "CCOC(=O)CCCc1ccc(N(=O)=O)cc1"},
      {"sodium benzeneacetate", "O=C([O-])Cc1ccccc1.[Na+]"},
      {"ammonium benzeneacetate", "O=C([O-])Cc1ccccc1.[NH4+]"},
      {"calcium bis(benzeneacetate)", "O=C([O-])Cc1ccccc1.O=C([O-])Cc1ccccc1.[Ca+2]"},
      {"benzeneacetate", "O=C([O-])Cc1ccccc1"},
      {"benzeneacetyl chloride", "O=C(Cl)Cc1ccccc1"},
      {"benzeneacetyl bromide", "O=C(Br)Cc1ccccc1"},
      {"4-chlorobenzeneacetyl chloride", "O=C(Cl)Cc1ccc(Cl)cc1"},
      {"benzenebutyryl chloride", "O=C(Cl)CCCc1ccccc1"},
      {"2-(benzeneacetyl)pyridine", "O=C(Cc1ccccc1)c1ccccn1"},
      // The endings read before stay as they were.
      {"benzeneacetamide", "NC(=O)Cc1ccccc1"},
      {"benzeneacetonitrile", "N#CCc1ccccc1"},
      {"benzeneacetic anhydride", "O=C(Cc1ccccc1)OC(=O)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzeneacetic acid, ethyl ester", "CCOC(=O)Cc1ccccc1"},
      {"Benzeneacetic acid, 4-chloro-, methyl ester", "COC(=O)Cc1ccc(Cl)cc1"},
      {"Benzeneacetic acid, alpha-methyl-, methyl ester", "COC(=O)C(C)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// After a ring's kept e the stems propion, butyr and valer join the ring as
// acet does (methyl cyclohexanepropionate was read with the methyl on the
// ring and a branched anion). Expected structures are OPSIN's.
TEST(ConjunctiveEsterReadings, StemsAfterKeptE) {
  const NameCase cases[] = {
      {"methyl cyclohexanepropionate", "COC(=O)CCC1CCCCC1"},
      {"methyl cyclopentanepropionate", "COC(=O)CCC1CCCC1"},
      {"ethyl cyclohexanebutyrate", "CCOC(=O)CCCC1CCCCC1"},
      {"cyclohexanepropionic acid", "OC(=O)CCC1CCCCC1"},
      {"2-methylcyclohexanepropionic acid", "CC1CCCCC1CCC(=O)O"},
      {"cyclohexanevaleric acid", "OC(=O)CCCCC1CCCCC1"},
      {"cyclohexanepropionamide", "NC(=O)CCC1CCCCC1"},
      {"cyclohexanepropionyl chloride", "O=C(Cl)CCC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Greek letters name the chain's carbons from the one after C1 in the ester,
// the anion and the acyl halide, as in the acid; numbers name the ring's
// positions. Expected structures are OPSIN's, but for the acyl chloride,
// worked by hand (alpha is C2 of butanoyl; OPSIN puts the chlorine there).
TEST(ConjunctiveEsterReadings, GreekLettersOnTheChain) {
  const NameCase cases[] = {
      {"methyl alpha-methylbenzeneacetate", "COC(=O)C(C)c1ccccc1"},
      {"methyl alpha-methylbenzenepropanoate", "COC(=O)C(C)Cc1ccccc1"},
      {"methyl 2-methylbenzeneacetate", "COC(=O)Cc1ccccc1C"},
      {"ethyl alpha-methylbutanoate", "CCOC(=O)C(C)CC"},
      {"alpha-methylbutanoyl chloride", "CCC(C)C(=O)Cl"},
      // Unchanged: the acid and the numbered ester.
      {"alpha-methylbenzeneacetic acid", "CC(C(=O)O)c1ccccc1"},
      {"ethyl 2-methylbutanoate", "CCOC(=O)C(C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A Greek letter past the chain's carbons names no atom of the name.
  const FailCase fails[] = {
      {"methyl beta-methylbenzeneacetate",
       "A Greek letter beyond the carbons of the chain of a conjunctive name"},
      {"ethyl gamma-chlorobenzenepropanoate",
       "A Greek letter beyond the carbons of the chain of a conjunctive name"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// Unlocated alkyl groups before an amide alkylate its nitrogen also beside a
// prefix with a ring number (diethyl-3-methylbenzamide is DEET, as
// diethyl-m-toluamide). Worked by hand (OPSIN puts the alkyls on the ring);
// nitro groups in the uncharged form these tests write.
TEST(ConjunctiveEsterReadings, UnlocatedAlkylsBesideNumberedPrefixOnAmide) {
  const NameCase cases[] = {
      {"diethyl-3-methylbenzamide", "CCN(CC)C(=O)c1cccc(C)c1"},
      {"3-methyl-diethylbenzamide", "CCN(CC)C(=O)c1cccc(C)c1"},
      {"dimethyl-4-nitrobenzamide", "CN(C)C(=O)c1ccc(N(=O)=O)cc1"},
      {"diethyl-4-chlorobenzamide", "CCN(CC)C(=O)c1ccc(Cl)cc1"},
      {"ethyl-4-chlorobenzamide", "CCNC(=O)c1ccc(Cl)cc1"},
      {"dimethyl-3-chloropropionamide", "CN(C)C(=O)CCCl"},
      // The forms read before.
      {"N,N-diethyl-3-methylbenzamide", "CCN(CC)C(=O)c1cccc(C)c1"},
      {"diethyl-m-toluamide", "CCN(CC)C(=O)c1cccc(C)c1"},
      {"diethylbenzamide", "CCN(CC)C(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
