// A Greek-letter locant before a ring group run together with a trivial
// acid stem: "alpha-bromophenylacetic acid" is bromo on the acid's alpha
// carbon beside the phenyl (2-bromo-2-phenylacetic acid); the ring has no
// alpha position. Expected structures are written by hand from the names'
// meaning; OPSIN agrees.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(GreekRingGroupAcidReadings, LetterNamesTheAcidChain) {
  const NameCase cases[] = {
      {"alpha-bromophenylacetic acid", "OC(=O)C(Br)c1ccccc1"},
      {"alpha-chlorophenylacetic acid", "OC(=O)C(Cl)c1ccccc1"},
      {"alpha-methylphenylacetic acid", "CC(C(=O)O)c1ccccc1"},
      {"alpha-hydroxyphenylacetic acid", "OC(C(=O)O)c1ccccc1"},
      {"alpha-phenylphenylacetic acid", "OC(=O)C(c1ccccc1)c1ccccc1"},
      // The ester, the acyl halide.
      {"ethyl alpha-bromophenylacetate", "CCOC(=O)C(Br)c1ccccc1"},
      {"methyl alpha-bromophenylacetate", "COC(=O)C(Br)c1ccccc1"},
      {"alpha-bromophenylacetyl chloride", "ClC(=O)C(Br)c1ccccc1"},
      // Other ring groups: phenoxy, cyclohexyl, a located naphthyl.
      {"alpha-chlorophenoxyacetic acid", "OC(=O)C(Cl)Oc1ccccc1"},
      {"alpha-methylphenoxyacetic acid", "CC(C(=O)O)Oc1ccccc1"},
      {"alpha-bromocyclohexylacetic acid", "OC(=O)C(Br)C1CCCCC1"},
      {"alpha-methylcyclohexylacetic acid", "CC(C(=O)O)C1CCCCC1"},
      {"alpha-bromo-1-naphthylacetic acid", "OC(=O)C(Br)c1cccc2ccccc12"},
      // A numeral before the ring group stays the ring's.
      {"4-bromophenylacetic acid", "OC(=O)Cc1ccc(Br)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Before a blank the ring group is the ester's: its acid is another word,
// and the letter names no carbon of phenyl.
TEST(GreekRingGroupAcidReadings, LetterBeforeEsterGroupFails) {
  const char* message = "names no position of its parent that can take the group";
  const FailCase failures[] = {
      {"alpha-chlorophenyl acetate", message},
      {"alpha-methylphenyl propionate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
