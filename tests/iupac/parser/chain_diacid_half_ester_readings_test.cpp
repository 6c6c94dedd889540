// Esters and ester salts of a chain diacid's anion word ("-dioate") whose
// two acid groups differ by a substituent: the number before a group word
// names the acid group it esterifies (1 or the chain's last carbon), a
// named hydrogen keeps the other acid group an acid, and a group named
// without a number leaves its side open. Expected structures are written by
// hand from the names' meaning (OPSIN agrees on the located ones).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ChainDiacidHalfEsterReadings, LocatedGroupTakesItsAcidGroup) {
  const NameCase cases[] = {
      // Beside a named hydrogen, on either side.
      {"4-methyl hydrogen 2-aminobutanedioate", "COC(=O)CC(N)C(=O)O"},
      {"1-methyl hydrogen 2-aminobutanedioate", "COC(=O)C(N)CC(=O)O"},
      {"1-methyl hydrogen 2-hydroxybutanedioate", "COC(=O)C(O)CC(=O)O"},
      {"4-methyl hydrogen 2-hydroxybutanedioate", "COC(=O)CC(O)C(=O)O"},
      {"1-ethyl hydrogen 2-oxopentanedioate", "CCOC(=O)C(=O)CCC(=O)O"},
      {"5-methyl hydrogen 2-aminopentanedioate", "COC(=O)CCC(N)C(=O)O"},
      {"5-tert-butyl hydrogen 2-aminopentanedioate", "CC(C)(C)OC(=O)CCC(N)C(=O)O"},
      {"4-methyl hydrogen 2-methylbutanedioate", "COC(=O)CC(C)C(=O)O"},
      {"6-ethyl hydrogen 2-methylhexanedioate", "CCOC(=O)CCCC(C)C(=O)O"},
      {"5-methyl hydrogen (2S)-2-aminopentanedioate", "COC(=O)CC[C@H](N)C(=O)O"},
      // Alike acid groups: the located hydrogen ester is the half ester.
      {"1-methyl hydrogen butanedioate", "COC(=O)CCC(=O)O"},
      {"1-ethyl hydrogen 3-hydroxypentanedioate", "CCOC(=O)CC(O)CC(=O)O"},
      // Beside the anion, alone or after a cation.
      {"1-methyl 2-hydroxybutanedioate", "COC(=O)C(O)CC(=O)[O-]"},
      {"4-methyl 2-hydroxybutanedioate", "COC(=O)CC(O)C(=O)[O-]"},
      {"4-ethyl 2-aminobutanedioate", "CCOC(=O)CC(N)C(=O)[O-]"},
      {"sodium 4-methyl 2-hydroxybutanedioate", "[Na+].COC(=O)CC(O)C(=O)[O-]"},
      {"potassium 1-ethyl 2-methylpentanedioate", "[K+].CCOC(=O)C(C)CCC(=O)[O-]"},
      // Two located groups, in either order; unlike groups.
      {"1-ethyl 4-methyl 2-hydroxybutanedioate", "CCOC(=O)C(O)CC(=O)OC"},
      {"4-ethyl 1-methyl 2-hydroxybutanedioate", "CCOC(=O)CC(O)C(=O)OC"},
      {"1-ethyl 5-methyl 2-aminopentanedioate", "CCOC(=O)C(N)CCC(=O)OC"},
      // The acid group's oxygen locant names it as well.
      {"O1-ethyl O4-methyl butanedioate", "CCOC(=O)CCC(=O)OC"},
      {"O4-ethyl O1-methyl 2-hydroxybutanedioate", "CCOC(=O)CC(O)C(=O)OC"},
      {"O4-methyl hydrogen 2-aminobutanedioate", "COC(=O)CC(N)C(=O)O"},
      {"O1-ethyl methyl 2-hydroxybutanedioate", "CCOC(=O)C(O)CC(=O)OC"},
      // A located group and an unlocated one: the other acid group.
      {"methyl 4-ethyl 2-hydroxybutanedioate", "COC(=O)C(O)CC(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A number before a group word that names no acid group of the chain: read
// as a prefix of the acid it put the group on a carbon and left the anion
// without its ester.
TEST(ChainDiacidHalfEsterReadings, LocantNamingNoAcidGroupFails) {
  const char* message =
      "The locant of a group before the anion of a chain dicarboxylic acid names none of its "
      "acid groups";
  const FailCase failures[] = {
      {"1-ethyl 4-methyl pentanedioate", message},
      {"1-ethyl 3-methyl pentanedioate", message},
      {"1-ethyl 2-methyl 2-hydroxybutanedioate", message},
      {"3-methyl hydrogen 2-aminobutanedioate", message},
      {"2-ethyl hydrogen hexanedioate", message},
      {"1-ethyl 4-methyl 2-oxopentanedioate", message},
      {"O2-ethyl O4-methyl 2-hydroxybutanedioate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// One unlocated group on an anion whose acid groups differ, beside the
// anion (also after a cation) or a named hydrogen: the name does not say
// which acid group carries it. Alike acid groups keep the reading.
TEST(ChainDiacidHalfEsterReadings, UnlocatedGroupOnUnlikeAcidGroupsFails) {
  const char* one = "One group before the anion of a dicarboxylic acid whose acid groups differ";
  const FailCase failures[] = {
      {"methyl 2-hydroxybutanedioate", one},        {"ethyl 2-aminopentanedioate", one},
      {"sodium methyl 2-hydroxybutanedioate", one}, {"potassium ethyl 2-oxopentanedioate", one},
      {"ethyl hydrogen 2-methylhexanedioate", one},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methyl butanedioate", "COC(=O)CCC(=O)[O-]"},
      {"sodium methyl butanedioate", "[Na+].COC(=O)CCC(=O)[O-]"},
      {"ethyl hydrogen hexanedioate", "CCOC(=O)CCCCC(=O)O"},
      {"methyl hydrogen 3-hydroxypentanedioate", "COC(=O)CC(O)CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
