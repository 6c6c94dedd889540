// Groups before glycerol, whose every carbon bears a hydroxy. A halogen
// without a locant does not say in place of which hydroxy it stands (the
// chlorohydrins); a carbon group
// without a locant the glyceryl ether or a C-alkyl glycerol. Such names fail;
// the names with locants read as written.
#include <string>

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(PolyolReadings, UnlocatedHalogenOnGlycerolFails) {
  const FailCase fails[] = {
      {"chloroglycerol", "A halogen without a locant on glycerin or glycerol"},
      {"bromoglycerol", "A halogen without a locant on glycerin or glycerol"},
      {"dichloroglycerol", "A halogen without a locant on glycerin or glycerol"},
      {"fluoroglycerin", "A halogen without a locant on glycerin or glycerol"},
      {"iodoglycerine", "A halogen without a locant on glycerin or glycerol"},
      {"trichloroglycerol", "A halogen without a locant on glycerin or glycerol"},
      {"dichloro glycerine", "A halogen without a locant on glycerin or glycerol"},
      {"chloroglycerol triacetate", "A halogen without a locant on glycerin or glycerol"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// A blank between the group and glycerin leaves the same choice as the
// run-together form.
TEST(PolyolReadings, UnlocatedCarbonGroupBeforeGlycerolFails) {
  const FailCase fails[] = {
      {"ethylhexyl glycerin", "run together with glycerin or glycerol"},
      {"ethylhexylglycerin", "run together with glycerin or glycerol"},
      {"2-ethylhexyl glycerin", "run together with glycerin or glycerol"},
      {"methyl glycerol", "run together with glycerin or glycerol"},
      {"(chloromethyl)glycerol", "run together with glycerin or glycerol"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// Located groups and the esters of glycerol read as before. Structures
// worked by hand from the locants (a located halogen in place of that
// carbon's hydroxy: 3-chloropropane-1,2-diol, 2-chloropropane-1,3-diol;
// 2-methylpropane-1,2,3-triol); the esters and the chlorohydrins are OPSIN's.
TEST(PolyolReadings, LocatedGroupsAndEstersRead) {
  const NameCase cases[] = {
      {"1-chloroglycerol", "ClCC(O)CO"},
      {"2-chloroglycerol", "OCC(Cl)CO"},
      {"2-methylglycerol", "CC(O)(CO)CO"},
      {"glycerol", "OCC(O)CO"},
      {"glycerol triacetate", "CC(=O)OCC(COC(C)=O)OC(C)=O"},
      {"nitroglycerin", "[O-][N+](=O)OCC(CO[N+]([O-])=O)O[N+]([O-])=O"},
      {"3-chloropropane-1,2-diol", "ClCC(O)CO"},
      {"1,3-dichloropropan-2-ol", "ClCC(O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
