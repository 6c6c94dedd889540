// A stretch a hyphen ends before a ring group bonded through a short chain
// (the C=O of benzoyl, the SO2 of phenylsulfonyl, the NH-C(=O) of
// phenylcarbamoyl) beside a located group on its ring: the free places 2
// and 3 of "chloro-4-methylbenzoyl" are not alike, so the name gives no
// place for the chlorine. These gave the 2-chloro isomer, or the chlorine
// on a nitrogen of the parent, reported as success.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kChainStretchRingGroup =
    "Unlocated prefix on a ring group: its place on the ring is not named";

TEST(RingGroupChainStretchReadings, StretchBesideLocatedGroupFails) {
  const FailCase failures[] = {
      // The acyl carbon bonded to the parent's nitrogen.
      {"N-(bromo-4-methylbenzoyl)glycine", kChainStretchRingGroup},
      {"N-(chloro-4-nitrobenzoyl)alanine", kChainStretchRingGroup},
      {"1-(fluoro-4-methoxybenzoyl)piperidine", kChainStretchRingGroup},
      // The sulfur of a sulfonyl or sulfinyl group.
      {"bromo-4-methylphenylsulfonyl chloride", kChainStretchRingGroup},
      {"N-(bromo-4-methylphenylsulfonyl)glycine", kChainStretchRingGroup},
      {"fluoro-4-methylphenylsulfinyl chloride", kChainStretchRingGroup},
      // The chlorine went to the carbamoyl nitrogen.
      {"bromo-4-methylphenylcarbamoyl chloride", kChainStretchRingGroup},
      {"N-(bromo-4-methylphenylcarbamoyl)glycine", kChainStretchRingGroup},
      // The chlorine went to a nitrogen of the parent beside the ring group.
      {"bromo-4-methylbenzoylurea", kChainStretchRingGroup},
      {"chloro-4-methoxybenzoylhydrazine", kChainStretchRingGroup},
      {"chloro-4-methylphenylsulfonylurea", kChainStretchRingGroup},
      {"chloro-4-methylphenacylurea", kChainStretchRingGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingGroupChainStretchReadings, LocatedGroupsRead) {
  const NameCase cases[] = {
      {"N-(2-bromo-4-methylbenzoyl)glycine", "Cc1ccc(C(=O)NCC(=O)O)c(Br)c1"},
      {"1-(3-fluoro-4-methoxybenzoyl)piperidine", "COc1ccc(C(=O)N2CCCCC2)cc1F"},
      {"2-bromo-4-methylphenylsulfonyl chloride", "Cc1ccc(S(=O)(=O)Cl)c(Br)c1"},
      {"3-chloro-4-methoxyphenylsulfonyl fluoride", "COc1ccc(S(=O)(=O)F)cc1Cl"},
      {"2-bromo-4-methylphenylcarbamoyl chloride", "Cc1ccc(NC(=O)Cl)c(Br)c1"},
      {"N-(2,4-dichlorobenzoyl)glycine", "O=C(O)CNC(=O)c1ccc(Cl)cc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
