// Copies of a branched alkyl that a hyphen ends before an alkyl-yl and
// "amine" ("di-tert-butyl-ethylamine") are the nitrogen's, as they are
// without the hyphen: they went to the alkyl's carbon, giving a primary
// amine the name does not mean. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(HyphenedAmineCopiesReadings, CopiesGoToTheNitrogen) {
  const NameCase cases[] = {
      {"di-tert-butyl-ethylamine", "CCN(C(C)(C)C)C(C)(C)C"},
      {"di-sec-butyl-propylamine", "CCCN(C(C)CC)C(C)CC"},
      {"di-tert-amyl-methylamine", "CCC(C)(C)N(C)C(C)(C)CC"},
      {"di-tert-butyl-methylamine hydrochloride", "CN(C(C)(C)C)C(C)(C)C.Cl"},
      // Readings that stay: plain copies, a located group, no alkyl-yl.
      {"diisopropyl-methylamine", "CN(C(C)C)C(C)C"},
      {"2,2-dimethyl-propylamine", "CC(C)(C)CN"},
      {"di-sec-butyl-amine", "CCC(C)NC(C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
