// "-ium" on a ring carbon that already holds the ring's hydrogen
// ("indenium", "fluorenium") gave a CH2+ of four bonds, which is neither a
// carbenium ion (three) nor a carbonium ion (five, methanium): such a name
// fails. Carbon ions of three or five bonds keep their readings (OPSIN's).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(CarbonIonBondCountReadings, FourBondCarbonIonFails) {
  const char* const four = "four bonds: a carbon ion has three, or five";
  const FailCase failures[] = {
      {"indenium", four},
      {"indenium chloride", four},
      {"fluorenium tetrafluoroborate", four},
      {"phenalenium", four},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(CarbonIonBondCountReadings, ThreeAndFiveBondCarbonIonsRead) {
  const NameCase cases[] = {
      {"1H-inden-1-ylium", "[CH+]1C=Cc2ccccc21"},
      {"1H-indenium", "[CH3+]1C=Cc2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
