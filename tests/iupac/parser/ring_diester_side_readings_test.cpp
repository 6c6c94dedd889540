// Ester groups before a multiplied anion suffix on a ring or chain parent
// ("pyridine-2,3-dicarboxylate"): unlike groups without locants of their own
// on acid groups that differ name two molecules and fail; where exchanging
// them gives the same molecule, or each group carries its acid group's
// locant, they read. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingDiesterSideReadings, UnlocatedUnlikeGroupsOnUnlikeAcidGroupsFail) {
  const char* two =
      "Two groups before the anion of a dicarboxylic acid whose acid groups differ: which acid "
      "group carries which group is not named";
  const char* one =
      "One group before the anion of a dicarboxylic acid whose acid groups differ: which of them "
      "carries the ester is not named";
  const FailCase failures[] = {
      {"ethyl methyl pyridine-2,3-dicarboxylate", two},
      {"ethyl methyl naphthalene-1,2-dicarboxylate", two},
      {"ethyl methyl 4-nitrobenzene-1,2-dicarboxylate", two},
      {"ethyl methyl thiophene-2,3-dicarboxylate", two},
      {"ethyl methyl cyclohex-3-ene-1,2-dicarboxylate", two},
      {"ethyl methyl naphthalene-1,6-disulfonate", two},
      {"ethyl dimethyl benzene-1,2,4-tricarboxylate", two},
      {"ethyl methyl propane-1,2-dicarboxylate", two},
      // A ring nitrogen's carbamate and a carbon's ester are unlike too.
      {"tert-butyl methyl pyrrolidine-1,2-dicarboxylate", two},
      {"sodium methyl pyridine-2,3-dicarboxylate", one},
      {"monomethyl pyridine-2,3-dicarboxylate", one},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingDiesterSideReadings, NamedOrExchangeableSidesRead) {
  const NameCase cases[] = {
      {"2-ethyl 3-methyl pyridine-2,3-dicarboxylate", "CCOC(=O)c1ncccc1C(=O)OC"},
      {"3-ethyl 2-methyl pyridine-2,3-dicarboxylate", "CCOC(=O)c1cccnc1C(=O)OC"},
      {"1-ethyl 2-methyl naphthalene-1,2-dicarboxylate", "CCOC(=O)c1c(C(=O)OC)ccc2ccccc12"},
      {"1-tert-butyl 2-methyl pyrrolidine-1,2-dicarboxylate", "COC(=O)C1CCCN1C(=O)OC(C)(C)C"},
      {"ethyl methyl naphthalene-1,8-dicarboxylate", "CCOC(=O)c1cccc2cccc(C(=O)OC)c12"},
      {"ethyl methyl benzene-1,2-disulfonate", "CCOS(=O)(=O)c1ccccc1S(=O)(=O)OC"},
      {"ethyl dimethyl benzene-1,3,5-tricarboxylate", "CCOC(=O)c1cc(C(=O)OC)cc(C(=O)OC)c1"},
      {"tert-butyl ethyl piperazine-1,4-dicarboxylate", "CCOC(=O)N1CCN(C(=O)OC(C)(C)C)CC1"},
      // Saturating the ring makes the two acid groups alike.
      {"ethyl methyl 2,3-dihydro-1H-indene-1,3-dicarboxylate", "CCOC(=O)C1CC(C(=O)OC)c2ccccc21"},
      {"ethyl methyl 1,2,3,4-tetrahydronaphthalene-1,4-dicarboxylate",
       "CCOC(=O)C1CCC(C(=O)OC)c2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
