// The oxide or sulfide of an alkene named with the two locants of its
// double bond before the stem ("1,2-butene oxide"): the locants name the
// bond the chalcogen bridges, so the ene takes the first of them. Expected
// structures are worked by hand (OPSIN reads none of these names): the
// epoxide of but-1-ene is ethyloxirane.

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AlkeneOxideLocantReadings, LocantsNameTheBridgedBond) {
  const NameCase cases[] = {
      {"1,2-butene oxide", "CCC1CO1"},
      {"2,3-butene oxide", "CC1OC1C"},
      {"1,2-pentene oxide", "CCCC1CO1"},
      {"1,2-hexene oxide", "CCCCC1CO1"},
      {"1,2-octene oxide", "CCCCCCC1CO1"},
      {"1,2-propene oxide", "CC1CO1"},
      {"1,2-butene sulfide", "CCC1CS1"},
      {"2,3-dimethyl-2,3-butene oxide", "CC1(C)OC1(C)C"},
      // Readings that were right before.
      {"butene oxide", "CCC1CO1"},
      {"1-butene oxide", "CCC1CO1"},
      {"2-butene oxide", "CC1OC1C"},
      {"1,2-cyclohexene oxide", "C1CCC2OC2C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"1,3-butene oxide", "two neighbouring carbons"},
      {"1,4-pentene sulfide", "two neighbouring carbons"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
