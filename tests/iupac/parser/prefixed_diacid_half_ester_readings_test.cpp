// Half esters and half salts of a dicarboxylic acid whose anion word carries
// prefixes before its stem ("1-ethyl hydrogen 2-methylsuccinate", "sodium
// hydrogen 3-methylglutarate"): the ester's group and the hydrogen wait for
// the anion, not for a carbon group among its prefixes. Expected structures
// are written by hand from the names' meaning; OPSIN agrees.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(PrefixedDiacidHalfEsterReadings, LocatedGroupBesideNamedHydrogen) {
  const NameCase cases[] = {
      // The number names the acid group the ester takes, on either side of
      // the carbon group.
      {"1-ethyl hydrogen 2-methylsuccinate", "CCOC(=O)C(C)CC(=O)O"},
      {"4-ethyl hydrogen 2-methylsuccinate", "CCOC(=O)CC(C)C(=O)O"},
      {"4-tert-butyl hydrogen 2-methylsuccinate", "CC(CC(=O)OC(C)(C)C)C(=O)O"},
      {"1-methyl hydrogen 2-phenylsuccinate", "COC(=O)C(CC(=O)O)c1ccccc1"},
      {"1-methyl hydrogen 2-benzylsuccinate", "COC(=O)C(Cc1ccccc1)CC(=O)O"},
      {"5-ethyl hydrogen 2-methylglutarate", "CCOC(=O)CCC(C)C(=O)O"},
      {"1-methyl hydrogen 3-methyladipate", "COC(=O)CC(C)CCC(=O)O"},
      {"1-methyl hydrogen 3-methylphthalate", "COC(=O)c1cccc(C)c1C(=O)O"},
      {"1-methyl hydrogen 2-methylfumarate", "COC(=O)/C(C)=C/C(=O)O"},
      {"4-methyl hydrogen 2-methylfumarate", "COC(=O)/C=C(\\C)C(=O)O"},
      // Alike acid groups: no number is needed.
      {"methyl hydrogen 3-methylglutarate", "COC(=O)CC(C)CC(=O)O"},
      {"ethyl hydrogen 2-methylmalonate", "CCOC(=O)C(C)C(=O)O"},
      {"ethyl hydrogen methylmalonate", "CCOC(=O)C(C)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A metal, the hydrogen and the dianion: one acid group stays an acid, on the
// chain diacid's systematic anion word as on the trivial one.
TEST(PrefixedDiacidHalfEsterReadings, HalfSaltOfPrefixedAnion) {
  const NameCase cases[] = {
      {"sodium hydrogen butanedioate", "[Na+].OC(=O)CCC(=O)[O-]"},
      {"sodium hydrogen 3-methylglutarate", "[Na+].OC(=O)CC(C)CC(=O)[O-]"},
      {"potassium hydrogen 2,3-dimethylsuccinate", "[K+].OC(=O)C(C)C(C)C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One unlocated group on an anion whose acid groups the prefixes make
// differ: the name does not say which acid group carries it.
TEST(PrefixedDiacidHalfEsterReadings, UnlocatedGroupOnUnlikeSidesFails) {
  const char* one = "One group before the anion of a dicarboxylic acid whose acid groups differ";
  const FailCase failures[] = {
      {"ethyl hydrogen 2-methylsuccinate", one},
      {"ethyl hydrogen 2,2-dimethylsuccinate", one},
      {"methyl hydrogen 2-methylmaleate", one},
      {"ethyl hydrogen 2-chlorosuccinate", one},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A group without a locant at the start of a chain diacid's anion word after
// "hydrogen" may be the ester's group or the acid's prefix; read as the ester
// it would leave the named hydrogen no acid group. The located and bare
// anions, and the trivial stem, whose prefix cannot take the acid group,
// still read.
TEST(PrefixedDiacidHalfEsterReadings, UnlocatedGroupOpeningChainDioateFails) {
  const char* open = "A group without a locant opens the anion word of a chain diacid";
  const FailCase failures[] = {
      {"sodium hydrogen methylbutanedioate", open},
      {"hydrogen methylbutanedioate", open},
      {"sodium hydrogen ethylpropanedioate", open},
      {"potassium hydrogen dimethylbutanedioate", open},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"sodium hydrogen 2-methylbutanedioate", "[Na+].OC(=O)C(C)CC(=O)[O-]"},
      {"sodium hydrogen but-2-enedioate", "[Na+].OC(=O)C=CC(=O)[O-]"},
      {"sodium hydrogen methylsuccinate", "[Na+].OC(=O)C(C)CC(=O)[O-]"},
      {"methyl hydrogen butanedioate", "COC(=O)CCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
