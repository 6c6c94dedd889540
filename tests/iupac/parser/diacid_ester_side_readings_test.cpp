// Ester groups before the anion word of a dicarboxylic acid stem: which acid
// group takes which group. Unlike groups without locants on an acid whose
// two acid groups differ (malate, itaconate, bromofumarate) name two
// molecules and fail; where the exchange gives the same molecule they read;
// locant 1 names the ester of the first acid group as locant 4 names that
// of the second. Expected structures are OPSIN's unless a comment says they
// were worked by hand from the stem's numbering.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(DiacidEsterSideReadings, UnlocatedUnlikeGroupsOnUnlikeAcidGroupsFail) {
  const char* message =
      "Two groups before the anion of a dicarboxylic acid whose acid groups differ: which acid "
      "group carries which group is not named";
  const FailCase failures[] = {
      {"ethyl methyl malate", message},
      {"ethyl methyl (S)-malate", message},
      {"benzyl methyl malate", message},
      {"methyl trimethylsilyl malate", message},
      {"ethyl methyl itaconate", message},
      {"ethyl methyl citraconate", message},
      {"ethyl methyl mesaconate", message},
      {"ethyl methyl bromofumarate", message},
      {"ethyl methyl 2-oxoglutarate", message},
      {"ethyl methyl 2-chlorosuccinate", message},
      {"ethyl methyl 4-nitroisophthalate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Citric acid's middle acid group differs from its two end ones: unlike
// groups without locants name two molecules ("ethyl dimethyl citrate": the
// ethyl on the middle or on an end acid group); copies of one group name
// one (by hand: 2-hydroxypropane-1,2,3-tricarboxylic acid).
TEST(DiacidEsterSideReadings, UnlikeGroupsBeforeTriacidAnionWordFail) {
  const char* message =
      "Two groups before the anion of a dicarboxylic acid whose acid groups differ: which acid "
      "group carries which group is not named";
  const FailCase failures[] = {
      {"ethyl dimethyl citrate", message},
      {"dimethyl ethyl citrate", message},
      {"diethyl methyl citrate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"triethyl citrate", "CCOC(=O)CC(O)(CC(=O)OCC)C(=O)OCC"},
      {"trimethyl citrate", "COC(=O)CC(O)(CC(=O)OC)C(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(DiacidEsterSideReadings, GroupsThatGiveOneMoleculeEitherWayRead) {
  const NameCase cases[] = {
      {"ethyl methyl fumarate", "CCOC(=O)/C=C/C(=O)OC"},
      {"ethyl methyl maleate", "CCOC(=O)/C=C\\C(=O)OC"},
      {"ethyl methyl succinate", "CCOC(=O)CCC(=O)OC"},
      {"ethyl methyl terephthalate", "CCOC(=O)c1ccc(C(=O)OC)cc1"},
      {"ethyl methyl tartrate", "CCOC(=O)C(O)C(O)C(=O)OC"},
      // One group twice: the acid groups may differ.
      {"dimethyl malate", "COC(=O)CC(O)C(=O)OC"},
      {"dimethyl bromofumarate", "Br/C(/C(=O)OC)=C\\C(=O)OC"},
      {"diethyl citraconate", "CCOC(=O)/C(C)=C\\C(=O)OCC"},
      // Groups with locants of their own (by hand: O1 is the oxygen of the
      // acid group at C1, next to the CH(OH) of malic acid).
      {"4-methyl hydrogen itaconate", "COC(=O)CC(=C)C(=O)O"},
      {"O1-ethyl O4-methyl malate", "CCOC(=O)C(O)CC(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(DiacidEsterSideReadings, LocantOneNamesTheFirstAcidGroup) {
  const NameCase cases[] = {
      {"1-ethyl 4-methyl succinate", "CCOC(=O)CCC(=O)OC"},
      {"1-ethyl 4-methyl fumarate", "CCOC(=O)/C=C/C(=O)OC"},
      {"1-methyl hydrogen malate", "COC(=O)C(O)CC(=O)O"},
      {"1-ethyl hydrogen malate", "CCOC(=O)C(O)CC(=O)O"},
      {"1-ethyl 4-methyl malate", "CCOC(=O)C(O)CC(=O)OC"},
      {"4-ethyl 1-methyl malate", "CCOC(=O)CC(O)C(=O)OC"},
      {"1-ethyl 4-methyl (S)-malate", "CCOC(=O)[C@@H](O)CC(=O)OC"},
      {"1-tert-butyl 4-methyl (S)-malate", "CC(C)(C)OC(=O)[C@@H](O)CC(=O)OC"},
      {"1-methyl 4-ethyl 2-bromofumarate", "Br/C(/C(=O)OC)=C\\C(=O)OCC"},
      {"1-ethyl 2-methyl 4-chlorophthalate", "CCOC(=O)c1ccc(Cl)cc1C(=O)OC"},
      {"1-ethyl 5-methyl 2-oxoglutarate", "CCOC(=O)C(=O)CCC(=O)OC"},
      {"1-methyl hydrogen 2-oxoglutarate", "COC(=O)C(=O)CCC(=O)O"},
      // By hand: itaconic acid is 2-methylidenebutanedioic acid.
      {"1-methyl hydrogen itaconate", "COC(=O)C(=C)CC(=O)O"},
      {"1-ethyl 4-methyl itaconate", "CCOC(=O)C(=C)CC(=O)OC"},
      {"4-ethyl 1-methyl itaconate", "CCOC(=O)CC(=C)C(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Locant 1 of a halogen still names the acid's carbon; one group without
  // "hydrogen" or a cation still names no compound.
  const FailCase failures[] = {
      {"1-chloro hydrogen succinate", "A prefix on the carbon of the acid group"},
      {"1-methyl malate", "An ester of a dicarboxylic acid with fewer groups than acid groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
