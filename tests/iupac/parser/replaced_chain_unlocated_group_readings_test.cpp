// Unlocated groups before a chain named with replacement prefixes, or its
// -yl group: the chain's carbons differ by their distance from the
// heteroatoms and no usage gives such a group a place, so the name fails
// unless the chain's symmetry or copies on every hydrogen settle the places.
// Expected structures worked by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOpen = "Unlocated groups on a chain named with replacement prefixes";

TEST(ReplacedChainUnlocatedGroupReadings, PlacesLeftOpenFail) {
  const FailCase cases[] = {
      {"chloro-3-oxapentane", kOpen},                                        // C1 or C2
      {"dichloro-3-oxapentane", kOpen},                                      // 1,1 1,2 1,5 2,4 ...
      {"dichloro-3-thiapentane", kOpen},  {"dichloro-2-oxapropane", kOpen},  // 1,1 or 1,3
      {"hydroxy-3,6-dioxaoctane", kOpen}, {"chloro-3-oxapent-1-ene", kOpen},
      {"chloro-3-silapentane", kOpen},    {"chloro-3-oxapentyl", kOpen},  // C1, C2, C4 or C5
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(ReplacedChainUnlocatedGroupReadings, AlikePlacesOrLocantsAreRead) {
  const NameCase cases[] = {
      {"chloro-2-oxapropane", "ClCOC"},
      {"chloro-2-thiapropane", "ClCSC"},
      {"chloro-2,3-dithiabutane", "ClCSSC"},
      {"decafluoro-3-oxapentane", "FC(F)(F)C(F)(F)OC(F)(F)C(F)(F)F"},
      {"hexachloro-2-oxapropane", "ClC(Cl)(Cl)OC(Cl)(Cl)Cl"},
      {"nonafluoro-3-oxapentyl acetate", "CC(=O)OC(F)(F)C(F)(F)OC(F)(F)C(F)(F)F"},
      {"1,5-dichloro-3-oxapentane", "ClCCOCCCl"},
      {"2-chloro-3-oxapentane", "CCOC(C)Cl"},
      {"5-chloro-3-oxapentyl acetate", "CC(=O)OCCOCCCl"},
      {"3-oxapentane-1,5-diol", "OCCOCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
