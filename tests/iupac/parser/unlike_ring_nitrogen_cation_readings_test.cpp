// "-ium" without a locant on a ring whose first atom is one of several
// unlike nitrogens free to take the hydron ("quinazolinium": N1 or N3,
// "purinium"): the name does not say which, and fails. A group on one of
// them in a ring that needs no indicated hydrogen says it
// ("3-methylquinazolinium" is the 3-ium); alike nitrogens (pyrazinium) and
// lone azole rings keep their readings. Expected structures by hand unless
// a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnlikeRingNitrogenCationReadings, UnnamedNitrogenFails) {
  const char* const unlike =
      "The ring cation does not say which of its nitrogens without hydrogen takes the added "
      "hydron";
  const FailCase failures[] = {
      {"quinazolinium", unlike},
      {"quinazolinium chloride", unlike},
      {"cinnolinium bromide", unlike},
      {"1,7-phenanthrolinium", unlike},
      {"1,6-naphthyridinium iodide", unlike},
      {"pteridinium", unlike},
      {"1,2,4-triazinium", unlike},
      {"1,2,4-oxadiazolium", unlike},
      // A group on carbon, or one with no locant, names no nitrogen.
      {"2-methylquinazolinium", unlike},
      {"methylquinazolinium", unlike},
      // The ring's own hydrogen is still to place: the group may hold it.
      {"purinium", unlike},
      {"9-methylpurinium", unlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnlikeRingNitrogenCationReadings, NamedOrAlikeNitrogenReads) {
  const NameCase cases[] = {
      {"3-methylquinazolinium", "C[n+]1cnc2ccccc2c1"},
      {"3-ethylquinazolinium iodide", "CC[n+]1cnc2ccccc2c1.[I-]"},
      {"2-methylcinnolinium iodide", "C[n+]1ccc2ccccc2n1.[I-]"},
      {"4-methyl-1,2,4-triazinium", "C[n+]1ccnnc1"},
      // Group and hydrogens fill both nitrogens: one cation.
      {"indazolium", "c1ccc2c(c1)c[nH][nH+]2"},
      {"2-methylindazolium", "Cn1cc2ccccc2[nH+]1"},
      // OPSIN's.
      {"1-methylquinazolinium", "C[n+]1cncc2ccccc21"},
      {"1,4-dimethyl-1,2,4-triazolium iodide", "C[n+]1cn(C)cn1.[I-]"},
      {"1,10-phenanthrolinium chloride", "[Cl-].c1cnc2c(c1)ccc1ccc[nH+]c12"},
      {"pyrazinium chloride", "[Cl-].c1c[nH+]ccn1"},
      {"quinazolin-3-ium", "c1ccc2c(c1)c[nH+]cn2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
