// A ketoxime or diketone word after one group names no compound, as a
// ketone word does not. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A ketoxime, thioketoxime or diketone word needs two groups, one on each
// side; with one the built compound would be an aldoxime ("methyl
// ketoxime" as acetaldoxime) or an aldehyde ("phenyl diketone" as
// phenylglyoxal).
TEST(GroupWordClassReadings, OneGroupBeforeKetoneTypeWordFails) {
  const char* message = "A ketone named with one group: the second group is not named";
  const FailCase failures[] = {
      {"methyl ketoxime", message},       {"phenyl ketoxime", message},
      {"ethyl ketoxime", message},        {"methyl thioketoxime", message},
      {"methyl selenoketoxime", message}, {"phenyl diketone", message},
      {"methyl triketone", message},      {"methyl ketone", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"diethyl ketoxime", "CCC(=NO)CC"},
      {"methyl ethyl ketoxime", "CCC(C)=NO"},
      {"methyl isobutyl ketoxime", "CC(C)CC(C)=NO"},
      {"dimethyl ketoxime", "CC(C)=NO"},
      {"methyl phenyl diketone", "CC(=O)C(=O)c1ccccc1"},
      {"dimethyl diketone", "CC(=O)C(C)=O"},
      {"diphenyl triketone", "O=C(C(=O)c1ccccc1)C(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
