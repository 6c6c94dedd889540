// "mono" inside a run of prefixes counts the prefix after it as di- and
// tri- do there ("trichloromonofluoromethane" is CFCl3). Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MonoInPrefixRunReadings, MonoAfterAPrefix) {
  const NameCase cases[] = {
      {"Trichloromonofluoromethane", "ClC(F)(Cl)Cl"},
      {"dichloromonofluoromethane", "ClC(F)Cl"},
      {"chlorodifluoromonobromomethane", "ClC(Br)(F)F"},
      {"monochloromonofluoromethane", "ClCF"},
      {"pentachloromonofluoroethane", "ClC(Cl)(Cl)C(F)(Cl)Cl"},
      {"dimethylmonochlorosilane", "C[SiH](Cl)C"},
      // As before: mono first, and after locants.
      {"monofluorotrichloromethane", "FC(Cl)(Cl)Cl"},
      {"1,1-dichloro-1-monofluoroethane", "ClC(C)(F)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // by hand: mono stands for one group and takes no second multiplier.
  const FailCase failures[] = {
      {"chloromonodifluoromethane", "CHLOROMONODIFLUOROMETHANE"},
      // by hand: one fluorine beside three chlorines on ethane is more than
      // one CFC-131 isomer.
      {"trichloromonofluoroethane",
       "Unlocated halogens on the chain: their positions on the parent are not defined"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
