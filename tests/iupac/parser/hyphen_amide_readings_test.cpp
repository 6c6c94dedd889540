// Alkyl groups before an o-, m- or p-toluamide, a substituted chain group
// after a hyphen, and an arylmethyl group run onto an acid's "-ate". Expected
// structures are OPSIN's unless a comment says otherwise; names whose
// meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Unlocated alkyls before an o-, m- or p-toluamide go to its nitrogen, as
// before benzamide (DEET is diethyl-m-toluamide).
TEST(HyphenAmideReadings, AlkylsBeforeToluamideTakeTheNitrogen) {
  const NameCase cases[] = {
      // by hand: N,N-diethyl-3-methylbenzamide (OPSIN puts the ethyls on the ring).
      {"diethyl-m-toluamide", "CCN(CC)C(=O)c1cccc(C)c1"},
      {"diethyl m-toluamide", "CCN(CC)C(=O)c1cccc(C)c1"},
      {"diethyl-p-toluamide", "CCN(CC)C(=O)c1ccc(C)cc1"},
      {"dimethyl-o-toluamide", "CN(C)C(=O)c1ccccc1C"},
      {"ethyl-m-toluamide", "CCNC(=O)c1cccc(C)c1"},
      {"diethyl-p-anisamide", "CCN(CC)C(=O)c1ccc(OC)cc1"},
      // OPSIN: located forms, as before.
      {"N,N-diethyl-m-toluamide", "CCN(CC)C(=O)c1cccc(C)c1"},
      {"N-ethyl-m-toluamide", "CCNC(=O)c1cccc(C)c1"},
      {"m-toluamide", "NC(=O)c1cccc(C)c1"},
      {"diethylbenzamide", "CCN(CC)C(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzamide, N,N-diethyl-3-methyl-", "CCN(CC)C(=O)c1cccc(C)c1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const char* noPlace =
      "The word names two groups on a benzene ring and needs the place of the second";
  const FailCase failures[] = {
      // by hand: three ethyls and two N-H; where the third goes is not named.
      {"triethyl-m-toluamide", "More unlocated alkyl groups before an amide than its nitrogen"},
      // by hand: without o-, m- or p- the methyl has no place.
      {"diethyltoluamide", noPlace},
      {"diethyl-toluamide", noPlace},
      {"toluamide", noPlace},
      {"toluic acid", noPlace},
      {"anisic acid", noPlace},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Located prefixes before a hyphen and an unsaturated chain group after it
// name the substituted chain group, as for the alkyl groups.
TEST(HyphenAmideReadings, StretchBeforeUnsaturatedChainGroup) {
  const NameCase cases[] = {
      {"2-methyl-allylbenzene", "CC(=C)Cc1ccccc1"},
      {"2-chloro-allylbenzene", "ClC(=C)Cc1ccccc1"},
      {"2-methyl-allylcyclohexane", "CC(=C)CC1CCCCC1"},
      {"3-methyl-but-2-enylbenzene", "CC(C)=CCc1ccccc1"},
      {"1-methyl-allylbenzene", "CC(C=C)c1ccccc1"},
      {"2-methyl-vinylbenzene", "CC=Cc1ccccc1"},
      {"2-methyl-allyloxybenzene", "CC(=C)COc1ccccc1"},
      // As before.
      {"2-methyl-allyl alcohol", "CC(=C)CO"},
      {"3-phenyl-allyl alcohol", "OCC=Cc1ccccc1"},
      {"2-methyl-allyl chloride", "CC(=C)CCl"},
      {"2-methyl-propylbenzene", "CC(C)Cc1ccccc1"},
      {"2-methyl-benzylbenzene", "Cc1ccccc1Cc1ccccc1"},
      // The chain's C2 has no hydrogen: the methyl stays on the ring.
      {"2-methyl-propargylbenzene", "Cc1ccccc1CC#C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An arylmethyl group run onto an acid's "-ate" is the ester's, as an alkyl
// before acetate is. OPSIN reads the substituted anion where the acid has
// one place for the group; by hand: benzyl acetate is meant. Nitro is
// written in the form of the project's canonical SMILES.
TEST(HyphenAmideReadings, ArylmethylRunOntoAnAnion) {
  const NameCase cases[] = {
      {"benzylacetate", "CC(=O)OCc1ccccc1"},                   // by hand
      {"4-nitrobenzylacetate", "CC(=O)OCc1ccc(cc1)N(=O)=O"},   // by hand
      {"4-nitro-benzylacetate", "CC(=O)OCc1ccc(cc1)N(=O)=O"},  // by hand
      {"4-methoxybenzylacetate", "CC(=O)OCc1ccc(OC)cc1"},      // by hand
      {"benzylformate", "O=COCc1ccccc1"},                      // by hand
      {"4-nitrobenzylbenzoate", "O=C(OCc1ccc(cc1)N(=O)=O)c1ccccc1"},
      {"4-chlorobenzylbenzoate", "O=C(OCc1ccc(Cl)cc1)c1ccccc1"},
      {"4-nitrobenzylpropanoate", "CCC(=O)OCc1ccc(cc1)N(=O)=O"},
      // As before.
      {"benzylbenzoate", "O=C(OCc1ccccc1)c1ccccc1"},
      {"ethylacetate", "CCOC(C)=O"},
      {"phenylacetate", "[O-]C(=O)Cc1ccccc1"},
      {"benzylacetic acid", "OC(=O)CCc1ccccc1"},
      {"sodium benzylacetate", "[Na+].[O-]C(=O)CCc1ccccc1"},
      {"dibenzylmalonate", "[O-]C(=O)C(Cc1ccccc1)(Cc1ccccc1)C(=O)[O-]"},
      {"2-propylpentanoate", "CCCC(CCC)C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
