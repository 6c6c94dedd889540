// Unlocated hydro prefixes that leave double bonds on a benzene ring with a
// group ("tetrahydrophenol": cyclohex-1-en-1-ol, cyclohex-2-en-1-ol or
// cyclohex-3-en-1-ol) do not say where those bonds go and fail; six
// hydrogens, a ring without a group and located prefixes read.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HydroBenzeneGroupReadings, DoubleBondsLeftUnplacedFail) {
  constexpr const char* message = "Unlocated hydro prefixes on a benzene ring with a group";
  const FailCase failures[] = {
      {"tetrahydrophenol", message},
      {"Phenol, tetrahydro-", message},
      {"dihydrophenol", message},
      {"tetrahydrothiophenol", message},
      {"dihydrothiophenol", message},
      {"tetrahydroaniline", message},
      {"N-methyltetrahydroaniline", message},
      {"tetrahydroanilinium chloride", message},
      {"tetrahydroanisole", message},
      {"tetrahydrotoluene", message},
      {"4-methyltetrahydrophenol", message},
      {"tetrahydrobenzyl alcohol", message},
      {"tetrahydrophenyl acetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(HydroBenzeneGroupReadings, WholeOrLocatedHydrogenationReads) {
  // by hand
  const NameCase cases[] = {
      {"hexahydrophenol", "OC1CCCCC1"},
      {"hexahydrothiophenol", "SC1CCCCC1"},
      {"tetrahydrobenzene", "C1=CCCCC1"},
      {"2,3,4,5-tetrahydrophenol", "OC1=CCCCC1"},
      {"1,2,3,4-tetrahydronaphthalene", "c1ccc2CCCCc2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
