// Ester groups written as a located alkyl with prefixes before the locant
// ("1-methoxy-2-propyl acetate") or multiplied in a bracket
// ("tris(1,3-dichloro-2-propyl) phosphate"): the locant just before the
// alkyl names the carbon that takes the acid, never a carbon of the acid.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(SubstitutedAlkylEsterReadings, PrefixesBeforeLocatedAlkyl) {
  const NameCase cases[] = {
      {"1-methoxy-2-propyl acetate", "CC(=O)OC(C)COC"},
      {"1-chloro-2-propyl acetate", "CC(=O)OC(C)CCl"},
      {"1,3-dichloro-2-propyl acetate", "CC(=O)OC(CCl)CCl"},
      {"1-phenyl-2-propyl acetate", "CC(=O)OC(C)Cc1ccccc1"},
      {"1-phenyl-2-propyl benzoate", "O=C(OC(C)Cc1ccccc1)c1ccccc1"},
      {"1-cyclohexyl-2-propyl acetate", "CC(=O)OC(C)CC1CCCCC1"},
      {"1-methyl-2-propyl acetate", "CC(=O)OC(C)CC"},
      {"3-methyl-2-butyl acetate", "CC(=O)OC(C)C(C)C"},
      {"1-chloro-2-butyl acetate", "CC(=O)OC(CC)CCl"},
      {"1,1,1,3,3,3-hexafluoro-2-propyl acrylate", "C=CC(=O)OC(C(F)(F)F)C(F)(F)F"},
      {"1-methoxy-2-propyl 4-chlorobenzoate", "COCC(C)OC(=O)c1ccc(Cl)cc1"},
      // The class word ester.
      {"acetic acid 1-methoxy-2-propyl ester", "CC(=O)OC(C)COC"},
      // Located on C1 and the other spellings: as before.
      {"2-ethyl-1-hexyl acetate", "CCCCC(CC)COC(C)=O"},
      {"2-methoxy-1-methylethyl acetate", "CC(=O)OC(C)COC"},
      {"1-methoxypropan-2-yl acetate", "CC(=O)OC(C)COC"},
      {"2-butyl acetate", "CC(=O)OC(C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(SubstitutedAlkylEsterReadings, MultipliedLocatedAlkylInBrackets) {
  const NameCase cases[] = {
      {"tris(1,3-dichloro-2-propyl) phosphate", "O=P(OC(CCl)CCl)(OC(CCl)CCl)OC(CCl)CCl"},
      {"tris(1-chloro-2-propyl) phosphate", "O=P(OC(C)CCl)(OC(C)CCl)OC(C)CCl"},
      {"phosphoric acid tris(1,3-dichloro-2-propyl) ester",
       "O=P(OC(CCl)CCl)(OC(CCl)CCl)OC(CCl)CCl"},
      {"tris(2-propyl) phosphate", "CC(C)OP(=O)(OC(C)C)OC(C)C"},
      {"bis(2-butyl) phthalate", "CCC(C)OC(=O)c1ccccc1C(=O)OC(C)CC"},
      {"bis(1-methoxy-2-propyl) adipate", "COCC(C)OC(=O)CCCCC(=O)OC(C)COC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A locant at the chain's far end names no attachment carbon: the name is
// refused, not read as the acid's prefix with a bare anion (worked by hand).
TEST(SubstitutedAlkylEsterReadings, FarEndLocantFails) {
  const FailCase failures[] = {
      {"1-chloro-2-ethyl acetate",
       "The locant of the alkyl group before the ester's anion names no attachment carbon"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
