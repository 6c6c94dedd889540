// Groups run together before the oxy group of another group and a hydride
// ("trimethylallyloxysilane"): a run that fills the central atom with the
// oxy group is the central atom's, as the methyls of trimethylsilyloxy are;
// on the allyl, cyclohexyl or benzyl group its places would be a guess. On
// vinyl, where an alkyl would make another chain, any run that fits is the
// central atom's. Expected structures are worked by hand where OPSIN puts the
// run on the group (the allyloxy and vinyloxy names), else OPSIN's.

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(OxyGroupCentralAtomReadings, RunFillingTheCentralAtomIsItsOwn) {
  const NameCase cases[] = {
      {"trimethylallyloxysilane", "C[Si](C)(C)OCC=C"},
      {"triethylallyloxysilane", "CC[Si](CC)(CC)OCC=C"},
      {"trimethylvinyloxysilane", "C[Si](C)(C)OC=C"},
      {"triphenylvinyloxysilane", "C=CO[Si](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triethylallyloxygermane", "CC[Ge](CC)(CC)OCC=C"},
      {"trimethylallyloxystannane", "C[Sn](C)(C)OCC=C"},
      {"tributylallyloxystannane", "CCCC[Sn](CCCC)(CCCC)OCC=C"},
      {"trimethylcyclohexyloxysilane", "C[Si](C)(C)OC1CCCCC1"},
      {"trimethylbenzyloxysilane", "C[Si](C)(C)OCc1ccccc1"},
      // A halogen among the run that fills the central atom is its too.
      {"chlorodimethylallyloxysilane", "C[Si](C)(Cl)OCC=C"},
      // Copies of the oxy group count towards the central atom.
      {"dimethyldiallyloxysilane", "C[Si](C)(OCC=C)OCC=C"},
      // Readings that were right before.
      {"allyloxytrimethylsilane", "C[Si](C)(C)OCC=C"},
      {"trimethylmethoxysilane", "CO[Si](C)(C)C"},
      {"trimethylphenoxysilane", "C[Si](C)(C)Oc1ccccc1"},
      {"1,4-diallyloxybenzene", "C=CCOc1ccc(OCC=C)cc1"},
      {"2,5-dimethyl-1,4-dibenzyloxybenzene", "Cc1cc(OCc2ccccc2)c(C)cc1OCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // The methyls would become methoxy groups with the oxy word; their
      // ring places are not named either.
      {"dimethyldibenzyloxybenzene", "Groups run together before a multiplied oxy group"},
      // Three methyls that stay on the allyl group.
      {"trimethylallyloxy silane", "Three or more unlocated methyls on an allyl group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
