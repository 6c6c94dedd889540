// Conjunctive names (a ring name joined to a chain acid, alcohol, amine or
// nitrile name: benzeneacetic acid, imidazole-1-ethanol): the numbers before
// the name are the ring's positions, the Greek letters the chain's, also
// where a number would fit the chain. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// A number the chain could hold still names the ring position.
TEST(ConjunctiveLocantReadings, NumbersNameRingPositions) {
  const NameCase cases[] = {
      {"2-chlorobenzeneacetic acid", "OC(=O)Cc1ccccc1Cl"},
      {"2,6-dichlorobenzeneacetic acid", "OC(=O)Cc1c(Cl)cccc1Cl"},
      {"2-methoxybenzenepropanoic acid", "COc1ccccc1CCC(=O)O"},
      {"2-chlorobenzenebutanoic acid", "OC(=O)CCCc1ccccc1Cl"},
      {"2-methylbenzeneacetonitrile", "Cc1ccccc1CC#N"},
      {"2-chlorobenzenepropanenitrile", "Clc1ccccc1CCC#N"},
      {"2-chlorobenzeneacetamide", "NC(=O)Cc1ccccc1Cl"},
      {"2-methylbenzeneethanamine", "Cc1ccccc1CCN"},
      {"3,4-dimethoxybenzeneethanamine", "COc1ccc(CCN)cc1OC"},
      // A ring joined by a located atom: metronidazole (its nitro group in the
      // uncharged form these tests write), piracetam.
      {"2-methyl-5-nitroimidazole-1-ethanol", "Cc1ncc(N(=O)=O)n1CCO"},
      {"2-oxo-1-pyrrolidineacetamide", "NC(=O)CN1CCCC1=O"},
      {"1-methyl-1H-indole-3-acetic acid", "Cn1cc(CC(=O)O)c2ccccc21"},
      {"2-methyl-1-naphthaleneacetic acid", "Cc1ccc2ccccc2c1CC(=O)O"},
      {"5-bromo-2-thiopheneacetic acid", "OC(=O)Cc1ccc(Br)s1"},
      // Hydro prefixes saturate the ring.
      {"2,3-dihydro-1H-indene-1-acetic acid", "OC(=O)CC1CCc2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS index headings with the prefixes after the comma read alike.
  const NameCase cas[] = {
      {"Benzeneacetic acid, 2-chloro-", "OC(=O)Cc1ccccc1Cl"},
      {"Benzeneethanol, 2-methyl-", "Cc1ccccc1CCO"},
      {"Benzenepropanoic acid, 3-methoxy-", "COc1cccc(CCC(=O)O)c1"},
      {"1H-Imidazole-1-ethanol, 2-methyl-5-nitro-", "Cc1ncc(N(=O)=O)n1CCO"},
      {"Benzeneacetic acid, 2-chloro-, ethyl ester", "CCOC(=O)Cc1ccccc1Cl"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Greek letters keep naming the chain carbons, beside numbers on the ring;
// numbers past the chain's length and one-carbon chains read as before.
TEST(ConjunctiveLocantReadings, GreekLettersNameChainCarbons) {
  const NameCase cases[] = {
      {"alpha-methylbenzeneacetic acid", "CC(C(=O)O)c1ccccc1"},
      {"alpha-chlorobenzeneacetic acid", "OC(=O)C(Cl)c1ccccc1"},
      {"2-chloro-alpha-methylbenzeneacetic acid", "CC(C(=O)O)c1ccccc1Cl"},
      {"alpha-methylbenzeneethanol", "CC(O)Cc1ccccc1"},
      {"N,alpha-dimethylbenzeneethanamine", "CNC(C)Cc1ccccc1"},
      {"4-chlorobenzeneacetic acid", "OC(=O)Cc1ccc(Cl)cc1"},
      {"naphthalene-1-acetic acid", "OC(=O)Cc1cccc2ccccc12"},
      {"1-naphthaleneacetic acid", "OC(=O)Cc1cccc2ccccc12"},
      {"3-pyridinepropanoic acid", "OC(=O)CCc1cccnc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS index headings with the prefixes after the comma read alike.
  const NameCase cas[] = {
      {"Benzeneacetic acid, alpha-methyl-", "CC(C(=O)O)c1ccccc1"},
      {"Benzeneacetic acid, 4-hydroxy-alpha-oxo-", "OC(=O)C(=O)c1ccc(O)cc1"},
      {"Benzeneacetic acid, 2-chloro-alpha-methyl-", "CC(C(=O)O)c1ccccc1Cl"},
      {"Benzenemethanol, 2-chloro-", "OCc1ccccc1Cl"},
      {"benzenemethanamine, N-methyl-", "CNCc1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
