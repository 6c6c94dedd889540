// Unlocated groups run together before phosphono, arsono or stibono. Alkyl
// and arylmethyl groups are its esters ("diethylphosphonoacetate"). Aryl
// and haloalkyl groups may be its esters too (the p-nitrophenyl ester of a
// phosphonate hapten, the diphenyl and bis(trifluoroethyl) esters of the
// phosphonoacetate reagents) or groups of the parent beside it: the name
// does not say which, so it fails rather than put them on the parent.
// Expected structures are OPSIN's, with nitro written N(=O)=O as this
// reader keeps it.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kUnnamed =
    "Unlocated aryl or haloalkyl groups before phosphono, arsono or stibono";

TEST(AcidPrefixEsterReadings, ArylOrHaloalkylBeforeTheAcidGroupFails) {
  const FailCase cases[] = {
      {"PARA-NITROPHENYLPHOSPHONOBUTANOYL-GLYCINE", kUnnamed},
      {"para-nitrophenylphosphonobutanoylglycine", kUnnamed},
      {"p-nitrophenylphosphonobutanoyl-glycine", kUnnamed},
      {"4-nitrophenylphosphonobutanoylglycine", kUnnamed},
      {"phenylphosphonobutanoic acid", kUnnamed},
      {"phenylphosphonoacetic acid", kUnnamed},
      {"p-tolylphosphonoacetic acid", kUnnamed},
      {"1-naphthylphosphonoacetic acid", kUnnamed},
      {"phenylphosphonobutanoyl chloride", kUnnamed},
      {"ethyl diphenylphosphonoacetate", kUnnamed},
      {"ethyl (diphenylphosphono)acetate", kUnnamed},
      {"di-p-tolylphosphonoacetic acid", kUnnamed},
      {"ethyl bis(2,2,2-trifluoroethyl)phosphonoacetate", kUnnamed},
      {"trifluoroethylphosphonoacetic acid", kUnnamed},
      {"phenylarsonoacetic acid", kUnnamed},
      {"phenylstibonoacetic acid", kUnnamed},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Alkyl and arylmethyl groups stay the esters; located groups and groups
// set apart stay on the parent; as before.
TEST(AcidPrefixEsterReadings, EstersAndLocatedGroupsRead) {
  const NameCase cases[] = {
      {"ethyl diethylphosphonoacetate", "C(C)OP(=O)(OCC)CC(=O)OCC"},
      {"benzylphosphonoacetic acid", "C(C1=CC=CC=C1)OP(=O)(O)CC(=O)O"},
      {"ethylphosphonoacetic acid", "C(C)OP(=O)(O)CC(=O)O"},
      {"2-phenyl-2-phosphonoacetic acid", "OC(=O)C(c1ccccc1)P(=O)(O)O"},
      {"2-(4-nitrophenyl)-2-phosphonoacetic acid", "OC(=O)C(c1ccc(cc1)N(=O)=O)P(=O)(O)O"},
      {"phenyl(phosphono)acetic acid", "OC(=O)C(c1ccccc1)P(=O)(O)O"},
      {"4-nitrophenylphosphonic acid", "O=N(=O)c1ccc(cc1)P(=O)(O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
