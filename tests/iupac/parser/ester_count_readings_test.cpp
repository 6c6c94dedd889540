// An unlocated multiplied group before the anion word of an acid counts its
// ester groups: more groups than the acid has acid groups name no ester
// ("dimethyl benzoate" is no methyl 2-methylbenzoate), and the name fails.
// As many groups as acid groups, located groups and groups inside a
// substituent word keep their reading. Expected structures are OPSIN's
// unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kSurplusMessage = "An ester with more groups than the acid has acid groups";

// by hand: each acid below has fewer acid groups than the written count (OPSIN
// reads none of them).
TEST(EsterCountReadings, MoreGroupsThanAcidGroupsFail) {
  const FailCase failures[] = {
      // Trivial stems.
      {"dimethyl benzoate", kSurplusMessage},
      {"diethyl acetate", kSurplusMessage},
      {"dimethyl formate", kSurplusMessage},
      {"dimethyl p-toluate", kSurplusMessage},
      {"trimethyl succinate", kSurplusMessage},
      // With a located prefix on the acid.
      {"dimethyl 4-chlorobenzoate", kSurplusMessage},
      {"dimethyl 4-methylbenzoate", kSurplusMessage},
      // Systematic endings: -oate, -carboxylate, -sulfonate.
      {"dimethyl butanoate", kSurplusMessage},
      {"dimethyl ethanoate", kSurplusMessage},
      {"dimethyl cyclohexanecarboxylate", kSurplusMessage},
      {"dimethyl benzenesulfonate", kSurplusMessage},
      // In a salt.
      {"dimethyl benzoate hydrochloride", kSurplusMessage},
      // The acid named first with its ester word.
      {"benzoic acid dimethyl ester", kSurplusMessage},
      {"4-chlorobenzoic acid dimethyl ester", kSurplusMessage},
      {"benzoic acid trimethyl ester", kSurplusMessage},
      {"butanoic acid dimethyl ester", kSurplusMessage},
      {"1,2-benzenedicarboxylic acid trimethyl ester", kSurplusMessage},
      // Two group words on a monoacid: the first was read as a prefix of
      // the second (a propyl, isopropyl, pentan-3-yl, neopentyl ester).
      {"acetic acid ethyl methyl ester", kSurplusMessage},
      {"benzoic acid ethyl methyl ester", kSurplusMessage},
      {"acetic acid methyl ethyl ester", kSurplusMessage},
      {"acetic acid, ethyl propyl ester", kSurplusMessage},
      {"acetic acid tert-butyl methyl ester", kSurplusMessage},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// As many groups as acid groups, one group, and multiplied groups that belong
// to a substituent word or carry locants keep their reading.
TEST(EsterCountReadings, MatchingCountsKeepTheirReading) {
  const NameCase cases[] = {
      {"dimethyl phthalate", "COC(=O)c1ccccc1C(=O)OC"},
      {"diethyl malonate", "CCOC(=O)CC(=O)OCC"},
      {"trimethyl citrate", "COC(=O)CC(O)(CC(=O)OC)C(=O)OC"},
      {"dimethyl terephthalate", "COC(=O)c1ccc(C(=O)OC)cc1"},
      {"diethyl 2-methylmalonate", "CCOC(=O)C(C)C(=O)OCC"},
      {"diethyl diethylmalonate", "CCOC(=O)C(CC)(CC)C(=O)OCC"},
      // Groups of one word, and two group words on a diacid.
      {"acetic acid 2-oxopropyl ester", "CC(=O)COC(C)=O"},
      {"acetic acid 3-methylbutyl ester", "CC(C)CCOC(C)=O"},
      {"succinic acid ethyl methyl ester", "CCOC(=O)CCC(=O)OC"},
      {"dimethyl cyclohexane-1,4-dicarboxylate", "COC(=O)C1CCC(C(=O)OC)CC1"},
      {"triethyl benzene-1,3,5-tricarboxylate", "CCOC(=O)c1cc(C(=O)OCC)cc(C(=O)OCC)c1"},
      {"methyl benzoate", "COC(=O)c1ccccc1"},
      {"dimethyl sulfate", "COS(=O)(=O)OC"},
      {"trimethyl phosphate", "COP(=O)(OC)OC"},
      {"tetraethyl orthosilicate", "CCO[Si](OCC)(OCC)OCC"},
      {"dimethylaminoethyl acetate", "CC(=O)OCCN(C)C"},
      {"2,6-dimethylphenyl acetate", "CC(=O)Oc1c(C)cccc1C"},
      {"4-chlorobenzoic acid ethyl ester", "CCOC(=O)c1ccc(Cl)cc1"},
      {"phthalic acid dimethyl ester", "COC(=O)c1ccccc1C(=O)OC"},
      {"propanedioic acid diethyl ester", "CCOC(=O)CC(=O)OCC"},
      {"acetic acid 2,6-dimethylphenyl ester", "CC(=O)Oc1c(C)cccc1C"},
      {"N,N-dimethyl acetamide", "CN(C)C(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
