// Ring systems without template: polygons, fused rings on opposite sides of
// their shared bond, spiro rings in the widest free angle, substituents at
// ring fusions.
#include <gtest/gtest.h>

#include "depict_test_util.h"
#include "template_test_util.h"
#include "xqchem/xqrings.h"
#include "xqdepict/xqdepict.h"
#include "xqlayoutwork.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;

class RingSystems : public ::testing::Test {
 protected:
  void SetUp() override { XqDepict::XqSetActiveRingTemplates(&m_empty); }
  void TearDown() override { XqDepict::XqSetActiveRingTemplates(nullptr); }

 private:
  XqDepict::XqRingTemplateTable m_empty{nullptr, 0, nullptr, nullptr, 0, 0};
};

void ExpectRegularRing(const XqMolBase& mol, const std::vector<XqAtomBase*>& ring) {
  const std::size_t n = ring.size();
  const double interior = 180.0 - 360.0 / static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Pt a = At(mol, ring[(i + n - 1) % n]), b = At(mol, ring[i]), c = At(mol, ring[(i + 1) % n]);
    EXPECT_NEAR(Dist(b, c), 1.0, 1e-3);
    EXPECT_NEAR(AngleDeg(a, b, c), interior, 0.1);
  }
}

TEST_F(RingSystems, CyclohexaneIsARegularHexagon) {
  auto mol = FromSmiles("C1CCCCC1");
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  ExpectRegularRing(**mol, AtomList(**mol));
}

TEST_F(RingSystems, IndaneRingsLieOnOppositeSides) {
  auto mol = FromSmiles("C1Cc2ccccc2C1");  // atoms 2 and 7 are the fusion atoms
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto a = AtomList(**mol);
  ExpectRegularRing(**mol, {a[0], a[1], a[2], a[7], a[8]});
  ExpectRegularRing(**mol, {a[2], a[3], a[4], a[5], a[6], a[7]});
  const Pt f1 = At(**mol, a[2]), f2 = At(**mol, a[7]);
  const int five = Side(f1, f2, At(**mol, a[0]));
  const int six = Side(f1, f2, At(**mol, a[4]));
  EXPECT_NE(five, 0);
  EXPECT_EQ(five, -six);
}

TEST_F(RingSystems, SpiroRingSitsInTheWidestFreeAngle) {
  auto mol = FromSmiles("C1CCC2(C1)CCCCC2");  // spiro[4.5]decane, spiro atom 3
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto a = AtomList(**mol);
  ExpectRegularRing(**mol, {a[0], a[1], a[2], a[3], a[4]});
  ExpectRegularRing(**mol, {a[3], a[5], a[6], a[7], a[8], a[9]});
  const Pt s = At(**mol, a[3]);
  auto unit = [&](int i) {
    const Pt p = At(**mol, a[i]);
    const double d = Dist(p, s);
    return Pt{(p.x - s.x) / d, (p.y - s.y) / d, 0};
  };
  const Pt f1 = unit(2), f2 = unit(4), s1 = unit(5), s2 = unit(9);
  // The six-ring's bisector points straight away from the five-ring's.
  const Pt bf{f1.x + f2.x, f1.y + f2.y, 0}, bs{s1.x + s2.x, s1.y + s2.y, 0};
  EXPECT_NEAR(AngleDeg(bf, Pt{0, 0, 0}, bs), 180.0, 0.1);
  // The five-ring is placed first: the start atom (at the origin) is in it.
  bool fiveAtOrigin = false;
  for (int i : {0, 1, 2, 3, 4}) {
    const Pt p = At(**mol, a[i]);
    if (std::fabs(p.x) < 1e-6 && std::fabs(p.y) < 1e-6) fiveAtOrigin = true;
  }
  EXPECT_TRUE(fiveAtOrigin);
}

TEST_F(RingSystems, FusionMethylPointsAwayFromTheFusionBond) {
  auto mol = FromSmiles("CC12CCCCC1CCCC2");  // 4a-methyldecalin: C4a = 1, C8a = 6
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto a = AtomList(**mol);
  EXPECT_NEAR(AngleDeg(At(**mol, a[0]), At(**mol, a[1]), At(**mol, a[6])), 180.0, 0.1);

  XqPerceiveRings(**mol);
  XqDepict::XqLayoutWork w(**mol);
  XqDepict::XqSetupBondRecords(w);
  XqDepict::XqRingSystemStage(w);
  EXPECT_EQ(w.atoms[a[1]->GetIndex()].crossKind, 1);
}

}  // namespace
