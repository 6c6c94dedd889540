// A ring group run together with the phenyl group before a parent that
// takes both ("(4-chlorophenyl)phenylmethanone", "benzylphenyl ether"): the
// two are the parent's groups, not one group joined at the ring's first
// free position. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(TwoGroupRunReadings, RingGroupAndPhenylOnTheParent) {
  const NameCase cases[] = {
      // Methanone, methanol, methane: the one carbon takes both.
      {"(4-chlorophenyl)phenylmethanone", "Clc1ccc(cc1)C(=O)c1ccccc1"},
      {"cyclopropylphenylmethanone", "O=C(C1CC1)c1ccccc1"},
      {"(2-methylphenyl)phenylmethanone", "Cc1ccccc1C(=O)c1ccccc1"},
      {"(4-chlorophenyl)phenylmethanol", "OC(c1ccc(Cl)cc1)c1ccccc1"},
      {"cyclohexylphenylmethanol", "OC(C1CCCCC1)c1ccccc1"},
      {"(4-chlorophenyl)phenylmethane", "Clc1ccc(Cc2ccccc2)cc1"},
      // Class words of two groups.
      {"(4-chlorophenyl)phenyl ether", "Clc1ccc(Oc2ccccc2)cc1"},
      {"(4-chlorophenyl)phenyl sulfone", "Clc1ccc(cc1)S(=O)(=O)c1ccccc1"},
      {"(4-chlorophenyl)phenyl sulfide", "Clc1ccc(Sc2ccccc2)cc1"},
      {"benzylphenyl ether", "C(Oc1ccccc1)c1ccccc1"},
      {"cyclohexylphenyl ketone", "O=C(C1CCCCC1)c1ccccc1"},
      // The alpha carbon of acetic acid.
      {"(4-chlorophenyl)phenylacetic acid", "OC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      {"cyclohexylphenylacetic acid", "OC(=O)C(C1CCCCC1)c1ccccc1"},
      // Central atoms, with a hydride's halogens beside the groups.
      {"dichloro(4-chlorophenyl)phenylsilane", "Cl[Si](Cl)(c1ccccc1)c1ccc(Cl)cc1"},
      {"cyclopropylphenylsilane", "C1CC1[SiH2]c1ccccc1"},
      {"(4-chlorophenyl)phenylphosphine", "Clc1ccc(Pc2ccccc2)cc1"},
      {"dicyclohexylphenylphosphine", "C1CCC(CC1)P(C1CCCCC1)c1ccccc1"},
      // Readings that were right stay so.
      {"bis(4-chlorophenyl) ether", "Clc1ccc(Oc2ccc(Cl)cc2)cc1"},
      {"diphenylmethanone", "O=C(c1ccccc1)c1ccccc1"},
      {"methylphenyl ketone", "CC(=O)c1ccccc1"},
      {"methylphenyl ether", "COc1ccccc1"},
      {"benzylphenylsilane", "C(c1ccccc1)[SiH2]c1ccccc1"},
      {"(4-chlorophenyl)diphenylmethanol", "OC(c1ccccc1)(c1ccccc1)c1ccc(Cl)cc1"},
      {"2-(4-chlorophenyl)phenylacetic acid", "OC(=O)Cc1ccccc1-c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Methanone, (4-chlorophenyl)phenyl-", "Clc1ccc(cc1)C(=O)c1ccccc1"},
      {"Methanone, (2-hydroxy-4-methoxyphenyl)phenyl-", "COc1ccc(C(=O)c2ccccc2)c(O)c1"},
      {"Methanone, cyclopropylphenyl-", "O=C(C1CC1)c1ccccc1"},
      {"Methanol, (4-chlorophenyl)phenyl-", "OC(c1ccc(Cl)cc1)c1ccccc1"},
      {"Methanol, cyclopropylphenyl-", "OC(C1CC1)c1ccccc1"},
      {"Acetic acid, (4-chlorophenyl)phenyl-", "OC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      {"Silane, dichloro(4-chlorophenyl)phenyl-", "Cl[Si](Cl)(c1ccccc1)c1ccc(Cl)cc1"},
      {"Methanone, bis(4-chlorophenyl)-", "Clc1ccc(cc1)C(=O)c1ccc(Cl)cc1"},
      {"Methanone, (4-chlorophenyl)(4-methylphenyl)-", "Cc1ccc(cc1)C(=O)c1ccc(Cl)cc1"},
      {"Benzenemethanol, 4-chloro-alpha-phenyl-", "OC(c1ccccc1)c1ccc(Cl)cc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// The esters, salts, nitrile and acyl halides of the acetic acid take the
// two groups on the alpha carbon as the acid does (OPSIN).
TEST(TwoGroupRunReadings, RingGroupAndPhenylOnAceticAcidDerivatives) {
  const NameCase cases[] = {
      {"ethyl (4-chlorophenyl)phenylacetate", "CCOC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      {"methyl cyclohexylphenylacetate", "COC(=O)C(C1CCCCC1)c1ccccc1"},
      {"sodium (4-chlorophenyl)phenylacetate", "[Na+].[O-]C(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      {"potassium benzylphenylacetate", "[K+].[O-]C(=O)C(Cc1ccccc1)c1ccccc1"},
      {"(4-chlorophenyl)phenylacetyl chloride", "ClC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      {"cyclohexylphenylacetyl bromide", "BrC(=O)C(C1CCCCC1)c1ccccc1"},
      {"(4-chlorophenyl)phenylacetonitrile", "N#CC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylacetic acid ethyl ester", "CCOC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      // Readings that were right stay so.
      {"ethyl diphenylacetate", "CCOC(=O)C(c1ccccc1)c1ccccc1"},
      {"ethyl (4-chlorophenyl)acetate", "CCOC(=O)Cc1ccc(Cl)cc1"},
      {"methyl phenylacetate", "COC(=O)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Acetic acid, (4-chlorophenyl)phenyl-, ethyl ester", "CCOC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Acetamide takes the two groups on its alpha carbon too; its nitrogen takes
// the groups written with an N locant (OPSIN).
TEST(TwoGroupRunReadings, RingGroupAndPhenylOnAcetamide) {
  const NameCase cases[] = {
      {"(4-chlorophenyl)phenylacetamide", "NC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      {"cyclohexylphenylacetamide", "NC(=O)C(C1CCCCC1)c1ccccc1"},
      {"cyclopropylphenylacetamide", "NC(=O)C(C1CC1)c1ccccc1"},
      {"benzylphenylacetamide", "NC(=O)C(Cc1ccccc1)c1ccccc1"},
      {"dicyclohexylphenylacetamide", "NC(=O)C(C1CCCCC1)(C1CCCCC1)c1ccccc1"},
      {"(2,6-dichlorophenyl)phenylacetamide", "NC(=O)C(c1ccccc1)c1c(Cl)cccc1Cl"},
      {"N-methyl-(4-chlorophenyl)phenylacetamide", "CNC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      {"N,N-dimethyl-(4-chlorophenyl)phenylacetamide", "CN(C)C(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
      // Readings that were right stay so.
      {"diphenylacetamide", "NC(=O)C(c1ccccc1)c1ccccc1"},
      {"phenylacetamide", "NC(=O)Cc1ccccc1"},
      {"N-phenylacetamide", "CC(=O)Nc1ccccc1"},
      {"2-(4-chlorophenyl)-2-phenylacetamide", "NC(=O)C(c1ccccc1)c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// More ring groups than the parent takes beside the phenyl: which carries
// which, and where on the ring, is not named (by hand: methanone's carbon
// takes two groups).
TEST(TwoGroupRunReadings, MoreRingGroupsThanTheParentTakes) {
  const FailCase cases[] = {
      {"dicyclopropylphenylmethanone", "more than the parent takes beside it"},
      {"dicyclohexylphenyl ether", "more than the parent takes beside it"},
      // Before an amine the existing rule answers.
      {"(4-chlorophenyl)phenylamine", "Unlocated prefixes on the phenyl group of an amine"},
      // No parent takes the group: it stays on the phenyl, at a place the
      // name does not give.
      {"cyclopropylphenyl isocyanate",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
      {"chlorophenyl ether",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
