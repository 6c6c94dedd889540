// The SMILES atom counter, the ring-system key order and the version getters.
#include <gtest/gtest.h>

#include <cstring>

#include "xqdepict/xqdepict.h"
#include "xqsystem/xqversion.h"

namespace {

using XqDepict::XqRingSystemKey;
using XqDepict::XqRingSystemKeyBeats;

// A stereo bracket counts its hydrogen as an atom of its own: C, the bracket's C and H, O and N
// make 5, whereas the four hydrogens of [NH4+] add nothing to its 1.
TEST(DepictSmilesCounter, CountsAtoms) {
  EXPECT_EQ(XqDepict::XqCountDepictSmilesAtoms("ClCCBr"), 4u);
  EXPECT_EQ(XqDepict::XqCountDepictSmilesAtoms("C[C@@H](O)N"), 5u);
  // Counting ends at the first space or tab, so text after the SMILES is ignored: "CCO CC" gives
  // 3, not 5.
  EXPECT_EQ(XqDepict::XqCountDepictSmilesAtoms("CCO CC"), 3u);
  EXPECT_EQ(XqDepict::XqCountDepictSmilesAtoms("CCO\tCC"), 3u);
  EXPECT_EQ(XqDepict::XqCountDepictSmilesAtoms("[Fe]1CC1"), 3u);
  EXPECT_EQ(XqDepict::XqCountDepictSmilesAtoms("[NH4+]"), 1u);
  EXPECT_EQ(XqDepict::XqCountDepictSmilesAtoms(""), 0u);
}

// The two flags sit side by side and are easily swapped; a nitrogen key sets both, as nitrogen is
// itself a non-carbon atom.
XqRingSystemKey Key(unsigned rings, unsigned atoms, bool hetero, bool nitrogen) {
  XqRingSystemKey k;
  k.rings = rings;
  k.atoms = atoms;
  k.hasNonCarbon = hetero;
  k.hasNitrogen = nitrogen;
  return k;
}

// Element content outranks size: one five-atom ring with oxygen beats three carbon rings with 14
// atoms, and nitrogen beats oxygen at equal size.
TEST(RingSystemKey, Order) {
  const XqRingSystemKey carbon = Key(3, 14, false, false);
  const XqRingSystemKey oxygen = Key(1, 5, true, false);
  const XqRingSystemKey nitrogen = Key(1, 5, true, true);
  EXPECT_TRUE(XqRingSystemKeyBeats(oxygen, carbon));
  EXPECT_FALSE(XqRingSystemKeyBeats(carbon, oxygen));
  EXPECT_TRUE(XqRingSystemKeyBeats(nitrogen, oxygen));
  EXPECT_FALSE(XqRingSystemKeyBeats(oxygen, nitrogen));
  // Ring count is compared before atom count, so 2 rings with 9 atoms beat 1 ring with 12.
  EXPECT_TRUE(XqRingSystemKeyBeats(Key(2, 9, false, false), Key(1, 12, false, false)));
  EXPECT_TRUE(XqRingSystemKeyBeats(Key(2, 10, false, false), Key(2, 9, false, false)));
  EXPECT_FALSE(XqRingSystemKeyBeats(Key(2, 9, false, false), Key(2, 10, false, false)));
  // The order is strict: a key never beats its equal.
  EXPECT_FALSE(XqRingSystemKeyBeats(nitrogen, nitrogen));
  EXPECT_FALSE(XqRingSystemKeyBeats(carbon, carbon));
}

TEST(DepictVersion, Getters) {
  EXPECT_EQ(XqDepict::XqGetDepictBuildDate(), 20100330);
  EXPECT_STREQ(XqDepict::XqGetDepictRelease(), "1.7.1");
  EXPECT_STREQ(XqDepict::XqGetDepictDebugRelease(), "1.7.1 debug");
  EXPECT_STREQ(XqDepict::XqGetDepictVersion(), "1.7.1");
  EXPECT_EQ(XqDepict::XqGetDepictBuildFlags(), 0);
  EXPECT_STREQ(XqDepict::XqGetDepictPlatform(), XqSystem::XqChemGetArch());
  EXPECT_STREQ(XqDepict::XqGetDepictBuildPlatform(), XqSystem::XqChemGetPlatform());
  EXPECT_STREQ(XqDepict::XqGetDepictBuildKind(), XqSystem::XqChemGetBuildKind());
  // This prefix ties the test to Linux builds.
  EXPECT_EQ(std::strncmp(XqDepict::XqGetDepictPlatform(), "linux-", 6), 0);
}

}  // namespace
