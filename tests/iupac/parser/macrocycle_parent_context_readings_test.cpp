// Tetrapyrrole parents in contexts: porphyrazine, the 5,10,15,20-tetraaza
// analogue of porphyrin, named without indicated hydrogen is the
// 21H,23H form as porphyrin is; a name that places the inner hydrogens or
// groups on the inner nitrogens keeps them. Expected structures were worked
// by hand from OPSIN's porphyrins with the four meso CH turned into N.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(MacrocycleParentContextReadings, PorphyrazineTakesTheInnerHydrogensOfPorphyrin) {
  const NameCase cases[] = {
      {"porphyrazine", "C1=Cc2nc1nc1ccc(nc3nc(nc4ccc(n2)[nH]4)C=C3)[nH]1"},
      {"21H,23H-porphyrazine", "C1=Cc2nc1nc1ccc(nc3nc(nc4ccc(n2)[nH]4)C=C3)[nH]1"},
      {"2,3,7,8,12,13,17,18-octamethylporphyrazine",
       "CC1=C(C)c2nc1nc1[nH]c(nc3nc(nc4[nH]c(n2)c(C)c4C)C(C)=C3C)c(C)c1C"},
      {"octamethylporphyrazine",
       "CC1=C(C)c2nc1nc1[nH]c(nc3nc(nc4[nH]c(n2)c(C)c4C)C(C)=C3C)c(C)c1C"},
      {"21,23-dimethylporphyrazine", "Cn1c2ccc1nc1nc(nc3ccc(nc4nc(n2)C=C4)n3C)C=C1"},
      // porphyrin itself is unchanged
      {"porphyrin", "C12=CC=C(N1)C=C1C=CC(=N1)C=C1C=CC(N1)=CC=1C=CC(N1)=C2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
