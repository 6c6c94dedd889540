// Unlocated methyls that stay on an allyl group: "methylallyl" is the
// methallyl group (2-methylprop-2-en-1-yl, as methallyl chloride is sold
// under "methylallyl chloride"), where a methyl on C1 or C3 would make a
// longer chain named by its own stem; "dimethylallyl" is the prenyl group
// (3-methylbut-2-en-1-yl, OPSIN). Expected structures are worked by hand for
// the methallyl names (OPSIN reads crotyl) and OPSIN's for the prenyl ones.
// Three methyls name no one group and fail.

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AllylMethylReadings, MethylsTakeTheMethallylAndPrenylCarbons) {
  const NameCase cases[] = {
      {"methylallyl alcohol", "CC(=C)CO"},
      {"methylallyl chloride", "CC(=C)CCl"},
      {"methylallyl bromide", "CC(=C)CBr"},
      {"methylallyl acetate", "CC(=C)COC(C)=O"},
      {"methylallyl methacrylate", "CC(=C)COC(=O)C(C)=C"},
      {"methylallylbenzene", "CC(=C)Cc1ccccc1"},
      {"methylallyl isothiocyanate", "CC(=C)CN=C=S"},
      {"methylallylmalonic acid", "CC(=C)CC(C(=O)O)C(=O)O"},
      {"diethyl methylallylmalonate", "CCOC(=O)C(CC(C)=C)C(=O)OCC"},
      {"dimethylallyl alcohol", "CC(C)=CCO"},
      {"dimethylallyl chloride", "CC(C)=CCCl"},
      // Readings that were right before: the amine's nitrogen, the
      // carbinol carbon and a central atom filled by the run take the
      // methyls; a located methyl stays where it is written.
      {"methylallylamine", "CNCC=C"},
      {"dimethylallylamine", "CN(C)CC=C"},
      {"methylallylcarbinol", "C=CCC(C)O"},
      {"trimethylallylsilane", "C[Si](C)(C)CC=C"},
      {"2-methylallyl alcohol", "CC(=C)CO"},
      {"3,3-dimethylallyl alcohol", "CC(C)=CCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"trimethylallylamine", "Three or more unlocated methyls on an allyl group"},
      {"trimethylallyl alcohol", "Three or more unlocated methyls on an allyl group"},
      {"tetramethylallylamine", "Three or more unlocated methyls on an allyl group"},
      // Two groups or one substituted group named twice, as before.
      {"methylallyl ether", "An alkyl run together with the group before the class word"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
