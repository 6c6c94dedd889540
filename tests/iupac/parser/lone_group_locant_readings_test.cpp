// A locant before a group named alone whose word takes no locant itself
// ("4-cumyl", "2-styryl", "4-mesityl", "N-methyl"): the locant names a
// place on a parent the name does not give, and was dropped in silence.
// The name fails; a locant the group's own word takes ("2-naphthyl",
// "3-tolyl"), 1 for the attachment atom, and the same groups on a parent
// keep their readings. Expected structures are OPSIN's unless a comment says
// otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(LoneGroupLocantReadings, LocantOnNoParentFails) {
  const char* const noParent = "The locant before a group named alone names a place on no parent";
  const FailCase failures[] = {
      {"4-cumyl", noParent},
      {"2-styryl", noParent},
      {"4-mesityl", noParent},
      {"4-phenyl", noParent},
      {"2-acetyl", noParent},
      {"4-chloro", noParent},
      {"3-cyclohexyl", noParent},
      {"4-[(1E)-prop-1-en-1-yl]", noParent},
      {"N-benzyl", noParent},
      {"3-O-methyl", noParent},
      // A trailing hyphen changes nothing.
      {"4-cumyl-", noParent},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(LoneGroupLocantReadings, LocantTheGroupTakesKeepsItsReading) {
  const NameCase cases[] = {
      {"4-cumylphenol", "CC(C)(c1ccccc1)c1ccc(O)cc1"},
      {"4-mesitylpyridine", "Cc1cc(C)c(-c2ccncc2)c(C)c1"},
      {"2-styrylbenzoxazole", "C(=Cc1ccccc1)c1nc2ccccc2o1"},
      {"4-cumylbenzoic acid", "CC(C)(c1ccccc1)c1ccc(C(=O)O)cc1"},
      // By hand: the locant is the group word's own.
      {"3-tolyl", "*c1cccc(C)c1"},
      {"2-naphthyl", "*c1ccc2ccccc2c1"},
      {"1-cyclohexyl", "*C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
