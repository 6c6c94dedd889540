// The single-piece driver: start atom and direction, drawn bond lengths.
#include <gtest/gtest.h>

#include "depict_test_util.h"
#include "xqdepict/xqdepict.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;

// Fixes the frame of the drawing: the first atom sits on the origin and the second one bond length
// along the positive x axis.
TEST(LayoutDriver, SecondAtomInStartDirection) {
  auto mol = FromSmiles("CCl");
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto atoms = AtomList(**mol);
  const Pt c = At(**mol, atoms[0]), cl = At(**mol, atoms[1]);
  EXPECT_NEAR(c.x, 0.0, 1e-6);
  EXPECT_NEAR(c.y, 0.0, 1e-6);
  EXPECT_NEAR(cl.x, 1.0, 1e-6);
  EXPECT_NEAR(cl.y, 0.0, 1e-6);
}

TEST(LayoutDriver, HydrogenLengthDependsOnStereo) {
  auto plain = FromSmiles("[H]C(C)C");
  ASSERT_TRUE(XqDepict::XqLayout2D(**plain));
  auto atoms = AtomList(**plain);
  // Makes sure the bracket hydrogen is still atom 0, otherwise the length below would be that of
  // another bond.
  ASSERT_EQ(atoms[0]->GetAtomicNum(), 1u);
  EXPECT_NEAR(Dist(At(**plain, atoms[0]), At(**plain, atoms[1])), 0.5, 1e-5);

  auto stereo = FromSmiles("C[C@H](N)O");  // the reader draws this hydrogen as an atom
  ASSERT_TRUE(XqDepict::XqLayout2D(**stereo));
  // Without this flag the test would pass with nothing measured if the molecule had no hydrogen
  // atom.
  bool seen = false;
  for (XqAtomBase* a : AtomList(**stereo)) {
    if (a->GetAtomicNum() != 1) continue;
    seen = true;
    for (XqAtomBase& nbr : XqNbrsOf(*a))
      EXPECT_NEAR(Dist(At(**stereo, a), At(**stereo, &nbr)), 1.0, 1e-5);
  }
  EXPECT_TRUE(seen);
}

TEST(LayoutDriver, CarbonBetweenQuaternaryCarbonsHasLongBonds) {
  auto mol = FromSmiles("CC(C)(C)CC(C)(C)C");  // 2,2,4,4-tetramethylpentane
  // Atom 4 is the middle carbon and atoms 1 and 5 are its quaternary neighbours. Only its own two
  // bonds are expected at 1.2; the methyl bond 0-1 checked last keeps the length 1.0.
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto atoms = AtomList(**mol);
  const Pt c3 = At(**mol, atoms[4]);
  EXPECT_NEAR(Dist(c3, At(**mol, atoms[1])), 1.2, 1e-5);
  EXPECT_NEAR(Dist(c3, At(**mol, atoms[5])), 1.2, 1e-5);
  EXPECT_NEAR(Dist(At(**mol, atoms[0]), At(**mol, atoms[1])), 1.0, 1e-5);
}

}  // namespace
