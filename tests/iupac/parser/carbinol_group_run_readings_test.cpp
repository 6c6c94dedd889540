// The groups run together before "carbinol" are each a group of the
// carbinol carbon, acyl, cycloalkyl and arylmethyl groups as well as alkyl
// and aryl ones ("benzoylphenylcarbinol" is benzoin); and two groups written
// with a hyphen before a class word of two groups are those two groups.
// Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(CarbinolGroupRunReadings, AcylGroupsSitOnTheCarbinolCarbon) {
  const NameCase cases[] = {
      {"benzoylphenylcarbinol", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"phenylbenzoylcarbinol", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"Phenylbenzoyl carbinol", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"BENZOYLPHENYLCARBINOL", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"acetylphenylcarbinol", "CC(=O)C(O)c1ccccc1"},
      {"propionylphenylcarbinol", "CCC(=O)C(O)c1ccccc1"},
      {"methylbenzoylcarbinol", "CC(O)C(=O)c1ccccc1"},
      {"ethylbenzoylcarbinol", "CCC(O)C(=O)c1ccccc1"},
      {"diphenylbenzoylcarbinol", "O=C(c1ccccc1)C(O)(c1ccccc1)c1ccccc1"},
      // by hand: phenylacetylcarbinol is the 1-hydroxy-1-phenylpropan-2-one
      // of the ephedrine syntheses (OPSIN reads a phenylacetyl group).
      {"phenylacetylcarbinol", "CC(=O)C(O)c1ccccc1"},
      // Written apart or bracketed: as before.
      {"phenyl benzoyl carbinol", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"benzoyl(phenyl)carbinol", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"dibenzoylcarbinol", "O=C(c1ccccc1)C(O)C(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(CarbinolGroupRunReadings, RingAndArylmethylGroupsSitOnTheCarbinolCarbon) {
  const NameCase cases[] = {
      {"cyclohexylphenylcarbinol", "OC(C1CCCCC1)c1ccccc1"},
      {"cyclopropylphenylcarbinol", "OC(C1CC1)c1ccccc1"},
      {"benzylphenylcarbinol", "OC(Cc1ccccc1)c1ccccc1"},
      // As before.
      {"phenylcyclohexylcarbinol", "OC(C1CCCCC1)c1ccccc1"},
      {"phenylbenzylcarbinol", "OC(Cc1ccccc1)c1ccccc1"},
      {"dicyclohexylcarbinol", "OC(C1CCCCC1)C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The CAS inverted form writes the groups with a hyphen before the word.
TEST(CarbinolGroupRunReadings, CasInvertedCarbinol) {
  const NameCase cases[] = {
      {"Carbinol, benzoylphenyl-", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"Carbinol, methylphenyl-", "CC(O)c1ccccc1"},
      {"Carbinol, diphenyl-", "OC(c1ccccc1)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// Simple prefixes are no groups of the carbinol carbon: they stay on the
// group after them (by hand; OPSIN puts them on the carbinol carbon, a
// hemiacetal or a chlorohydrin). On a phenyl or benzoyl they name none of its places
// and the name fails; located they read.
TEST(CarbinolGroupRunReadings, SimplePrefixesStayOnTheirGroup) {
  const NameCase cases[] = {
      {"2-chlorobenzoylcarbinol", "OCC(=O)c1ccccc1Cl"},
      {"4-chlorophenyl carbinol", "OCc1ccc(Cl)cc1"},
      {"4-methoxyphenylcarbinol", "COc1ccc(CO)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"chlorophenylcarbinol",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
      {"methoxyphenylcarbinol",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
      {"chlorobenzoylcarbinol",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A hyphen between two groups before a ketone, thioketone, ether or sulfide
// word parts the two groups; the class word does not double the second.
// By hand: OPSIN reads one substituted group named twice for some.
TEST(CarbinolGroupRunReadings, HyphenedGroupsBeforeClassWord) {
  const NameCase cases[] = {
      {"Phenyl-alpha-hydroxybenzyl ketone", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"PHENYL-ALPHA-HYDROXYBENZYL KETONE", "O=C(c1ccccc1)C(O)c1ccccc1"},
      {"Phenyl-alpha-hydroxybenzyl thioketone", "S=C(c1ccccc1)C(O)c1ccccc1"},
      {"phenyl-2-hydroxybenzyl ketone", "O=C(Cc1ccccc1O)c1ccccc1"},
      {"4-chlorophenyl-phenyl ketone", "O=C(c1ccccc1)c1ccc(Cl)cc1"},
      {"phenyl-alpha-chlorobenzyl sulfide", "ClC(Sc1ccccc1)c1ccccc1"},
      // OPSIN agrees on these.
      {"phenyl-benzyl ketone", "O=C(Cc1ccccc1)c1ccccc1"},
      {"methyl-phenyl ketone", "CC(=O)c1ccccc1"},
      {"ethyl-phenyl ether", "CCOc1ccccc1"},
      {"phenyl-vinyl ether", "C=COc1ccccc1"},
      {"methyl-ethyl sulfide", "CCSC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
