// Two single-bonded groups on C5 or C6 of a trivially named uracil, thymine
// or thiouracil leave that carbon no bond for the ring's C5=C6 double bond:
// the name fails rather than give a 5,6-dihydrouracil it does not name. The
// locants 4 and 6 both name C6 ("4,6-dimethyluracil" puts two groups there).
// A hydro prefix that saturates the ring, and one group on each carbon,
// keep their readings. Expected structures are written from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kFilledUracilCarbon = "that has no hydrogen left for it";

TEST(UracilRingCarbonReadings, TwoGroupsOnOneRingCarbonFail) {
  const FailCase failures[] = {
      {"5,5-dimethyluracil", kFilledUracilCarbon},
      {"6,6-dimethyluracil", kFilledUracilCarbon},
      {"4,6-dimethyluracil", kFilledUracilCarbon},
      {"4-chloro-6-methyluracil", kFilledUracilCarbon},
      {"1,3,5,5-tetramethyluracil", kFilledUracilCarbon},
      {"4,6-diamino-2-thiouracil", kFilledUracilCarbon},
      {"5,5-dibromo-4-thiouracil", kFilledUracilCarbon},
      // Thymine's methyl already stands on C5.
      {"5-ethylthymine", kFilledUracilCarbon},
      {"6,6-dimethylthymine", kFilledUracilCarbon},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UracilRingCarbonReadings, SaturatedOrSingleGroupsRead) {
  const NameCase cases[] = {
      {"5,6-dihydro-5,5-dimethyluracil", "CC1(C)CNC(=O)NC1=O"},
      {"5,6-dihydro-6,6-dimethyluracil", "CC1(C)CC(=O)NC(=O)N1"},
      {"5-bromo-5,6-dihydrothymine", "CC1(Br)CNC(=O)NC1=O"},
      {"4,5-dimethyluracil", "Cc1[nH]c(=O)[nH]c(=O)c1C"},
      {"5-fluoro-6-methyluracil", "Cc1[nH]c(=O)[nH]c(=O)c1F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
