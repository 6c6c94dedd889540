// A locant 1 written before "ethenyl" or "ethynyl" names the group's place on
// its parent: the two-carbon group has its double or triple bond in one place
// only, so the 1 cannot name that bond ("1-ethynylnaphthalene" is
// 1-ethynylnaphthalene, as "2-ethynylpyridine" is 2-ethynylpyridine). A longer
// group keeps the locant for its bond ("1-propynylbenzene"). Expected
// structures worked by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(EthenylGroupLocantReadings, LocantOneNamesTheParentPlace) {
  const NameCase cases[] = {
      // Unlike places on the parent: the 1 is the group's place.
      {"1-ethynylnaphthalene", "C#Cc1cccc2ccccc12"},
      {"1-ethenylnaphthalene", "C=Cc1cccc2ccccc12"},
      // On the carbon of a ring suffix.
      {"1-ethynylcyclohexanol", "C#CC1(O)CCCCC1"},
      {"1-ethenylcyclohexanol", "C=CC1(O)CCCCC1"},
      {"1-ethynylcyclopentanol", "C#CC1(O)CCCC1"},
      // The written suffix locant agrees.
      {"1-ethynylcyclohexan-1-ol", "C#CC1(O)CCCCC1"},
      // Beside other prefixes, and on a ring nitrogen.
      {"1-chloro-1-ethenylcyclohexane", "C=CC1(Cl)CCCCC1"},
      {"1-ethenyl-4-methoxybenzene", "C=Cc1ccc(OC)cc1"},
      {"1-ethenylpyrrolidin-2-one", "C=CN1CCCC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(EthenylGroupLocantReadings, OtherLocantsKeepTheirReading) {
  const NameCase cases[] = {
      // A longer group: the 1 is its bond.
      {"1-propynylbenzene", "CC#Cc1ccccc1"},
      {"1-propenylbenzene", "CC=Cc1ccccc1"},
      // Other places, and a locant per copy.
      {"2-ethynylpyridine", "C#Cc1ccccn1"},
      {"1,4-diethynylbenzene", "C#Cc1ccc(C#C)cc1"},
      {"1,1-diethenylcyclohexane", "C=CC1(C=C)CCCCC1"},
      // The group's own chain named whole.
      {"4-(2-cyclopropyl-1-ethynyl)benzoic acid", "OC(=O)c1ccc(C#CC2CC2)cc1"},
      // The parent chain itself.
      {"but-1-ene", "C=CCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
