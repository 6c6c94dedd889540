// Unlocated prefixes on the aromatic ring of a cyclic anhydride or imide of
// a ring diacid: 3- and 4-nitrophthalic anhydride are both sold, and the
// first free place would give the 3-compound; the name fails as
// "nitrophthalic acid" does. Located groups, copies that fill the ring,
// groups on the imide nitrogen and rings without a benzene or pyridine
// ring keep their readings. Expected structures are OPSIN's unless a
// comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kCyclicDiacidRingUnlike =
    "Unlocated prefix on a ring whose free places are not alike: its position on the parent is "
    "not defined";
constexpr const char* kCyclicDiacidCopiesOpen =
    "Unlocated copies of one group on a ring: their positions on the parent are not defined";

TEST(CyclicDiacidRingPrefixReadings, UnlocatedRingGroupsFail) {
  const FailCase cases[] = {
      {"nitrophthalic anhydride", kCyclicDiacidRingUnlike},
      {"methylphthalic anhydride", kCyclicDiacidRingUnlike},
      {"bromonaphthalic anhydride", kCyclicDiacidRingUnlike},  // 2-, 3- or 4-bromo
      {"bromonaphthalimide", kCyclicDiacidRingUnlike},
      {"nitroisatoic anhydride", kCyclicDiacidRingUnlike},
      {"chloroquinolinic anhydride", kCyclicDiacidRingUnlike},
      {"chlorohomophthalic anhydride", kCyclicDiacidRingUnlike},  // the CH2 or the ring
      {"dichlorophthalic anhydride", kCyclicDiacidCopiesOpen},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(CyclicDiacidRingPrefixReadings, NamedPlacesStay) {
  const NameCase cases[] = {
      {"4-nitrophthalic anhydride", "O=C1OC(=O)c2cc(N(=O)=O)ccc21"},
      {"3-methylphthalic anhydride", "Cc1cccc2c1C(=O)OC2=O"},
      {"4-nitrophthalimide", "O=C1NC(=O)c2cc(N(=O)=O)ccc21"},
      {"5-nitroisatoic anhydride", "O=c1[nH]c2ccc(N(=O)=O)cc2c(=O)o1"},
      // by hand: 4-nitro-1,8-naphthalic anhydride (OPSIN reads a
      // naphthoic anhydride)
      {"4-nitronaphthalic anhydride", "O=C1OC(=O)c2ccc(N(=O)=O)c3cccc1c23"},
      // Copies that fill the ring, and the imide nitrogen.
      {"tetrachlorophthalic anhydride", "O=C1OC(=O)c2c(Cl)c(Cl)c(Cl)c(Cl)c21"},
      {"tetrafluorophthalimide", "O=C1NC(=O)c2c(F)c(F)c(F)c(F)c21"},
      {"N-methylphthalimide", "CN1C(=O)c2ccccc2C1=O"},
      {"bromomaleic anhydride", "O=C1C=C(Br)C(=O)O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
