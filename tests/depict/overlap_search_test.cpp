// The overlap score and the search over flips, cross rearrangements and
// stretched bonds.
#include <gtest/gtest.h>

#include "depict_test_util.h"
#include "xqchem/xqrings.h"
#include "xqdepict/xqdepict.h"
#include "xqlayoutwork.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;
using XqDepict::XqAtomRecord;
using XqDepict::XqLayoutWork;

TEST(OverlapScore, PairPenaltyBySquaredDistance) {
  const struct {
    double d2;
    int penalty;
  } cases[] = {{0.0, 100}, {0.4, 100}, {0.6, 10}, {0.9, 1}, {1.0, 0}, {4.0, 0}};
  for (const auto& c : cases) {
    XqAtomRecord i, j;
    i.segment = 1;
    j.segment = 2;
    j.x = static_cast<float>(std::sqrt(c.d2));
    EXPECT_EQ(XqDepict::XqPairPenalty(i, j), c.penalty) << c.d2;
    EXPECT_EQ(XqDepict::XqPairPenalty(j, i), c.penalty) << c.d2;
    j.segment = 1;
    EXPECT_EQ(XqDepict::XqPairPenalty(i, j), 0) << c.d2;
  }
}

// A workspace made ready for placement the way the single-piece driver does.
struct Prepared {
  std::unique_ptr<XqGraphMol> mol;
  std::unique_ptr<XqLayoutWork> w;
  unsigned start = 0;
  float a = 1.0f, b = 0.0f;
};

Prepared Prepare(const char* smiles) {
  Prepared p;
  p.mol = FromSmiles(smiles);
  XqPerceiveRings(**p.mol);
  p.w = std::make_unique<XqLayoutWork>(**p.mol);
  XqDepict::XqSetupBondRecords(*p.w);
  p.start = p.w->order.front()->GetIndex();
  XqDepict::XqNumberSegments(*p.w, p.start);
  XqDepict::XqRingTemplateStage(*p.w, p.start, p.a, p.b, nullptr);
  XqDepict::XqRingSystemStage(*p.w);
  XqDepict::XqChainAngleStage(*p.w, nullptr);
  XqDepict::XqDoubleBondStereoStage(*p.w);
  return p;
}

TEST(OverlapSearch, CleanFirstPlacementRunsNoTrial) {
  Prepared p = Prepare("CCCCCC");
  const std::vector<float> slots = p.w->slots;
  EXPECT_TRUE(XqDepict::XqPlaceAndSearch(*p.w, p.start, p.a, p.b));
  EXPECT_EQ(p.w->slots, slots);
  for (const auto& br : p.w->bonds) EXPECT_EQ(br.flip, 0);
}

TEST(OverlapSearch, NothingToTryKeepsTheClash) {
  Prepared p = Prepare("CC");
  for (auto& br : p.w->bonds) br.length = 0.0f;  // both atoms on one spot
  EXPECT_EQ(p.w->bonds[0].flippable, 0);          // a bond to a terminal atom
  EXPECT_FALSE(XqDepict::XqPlaceAndSearch(*p.w, p.start, p.a, p.b));
  EXPECT_EQ(XqDepict::XqOverlapScore(*p.w), 100);
}

TEST(OverlapSearch, TerminalBondsAreNeverFlippable) {
  Prepared p = Prepare("CC(C)CC(C)(C)CO");
  for (XqBondBase& bond : XqBondsOf(**p.mol)) {
    const bool terminal =
        bond.GetBeginAtom()->GetExplicitDegree() < 2 || bond.GetEndAtom()->GetExplicitDegree() < 2;
    if (terminal) {
      EXPECT_EQ(p.w->bonds[bond.GetIndex()].flippable, 0);
    }
  }
}

// A chain bent the same way at every atom curls onto itself; mirroring the
// far side of a chain bond undoes the clash.
TEST(OverlapSearch, CurledChainIsMirroredAtAJoiningBond) {
  Prepared p = Prepare("CCCCCCC");
  for (XqAtomBase* atom : p.w->order) {
    const unsigned i = atom->GetIndex();
    if (p.w->atoms[i].degree != 2) continue;
    float* s = p.w->Slots(i);
    const bool firstIsLower = p.w->slotNbr[p.w->atoms[i].first] < i;
    s[firstIsLower ? 0 : 1] = 0.0f;
    s[firstIsLower ? 1 : 0] = 1.75f;  // about 100 degrees, always the same sense
  }
  XqDepict::XqFullPlacement(*p.w, p.start, p.a, p.b);
  const int first = XqDepict::XqOverlapScore(*p.w);
  ASSERT_GT(first, 0);
  XqDepict::XqPlaceAndSearch(*p.w, p.start, p.a, p.b);
  const int final = XqDepict::XqOverlapScore(*p.w);
  EXPECT_LT(final, first);
  int flips = 0;
  for (const auto& br : p.w->bonds) flips += br.flip;
  EXPECT_GT(flips, 0);
}

TEST(OverlapSearch, FinalScoreNeverAboveTheFirst) {
  for (const char* smiles :
       {"CC(C)(C)C(C)(C)C(C)(C)C(C)(C)C", "CC1(C)CCC(C)(C)C(C(C)(C)C)C1C(C)(C)C",
        "c1ccccc1C(c1ccccc1)(c1ccccc1)c1ccccc1", "CC(C)C(C(C)C)(C(C)C)C(C(C)C)C(C)C"}) {
    Prepared p = Prepare(smiles);
    XqDepict::XqFullPlacement(*p.w, p.start, p.a, p.b);
    const int first = XqDepict::XqOverlapScore(*p.w);
    const bool clean = XqDepict::XqPlaceAndSearch(*p.w, p.start, p.a, p.b);
    const int final = XqDepict::XqOverlapScore(*p.w);
    EXPECT_LE(final, first) << smiles;
    EXPECT_EQ(clean, final == 0) << smiles;
  }
}

// Equal scores keep the earlier alternative: in a symmetric clash the first
// flippable bond that removes it is the one flipped.
TEST(OverlapSearch, TiesKeepTheEarlierTrial) {
  Prepared p = Prepare("CCCCC");
  for (XqAtomBase* atom : p.w->order) {
    const unsigned i = atom->GetIndex();
    if (p.w->atoms[i].degree != 2) continue;
    float* s = p.w->Slots(i);
    const bool firstIsLower = p.w->slotNbr[p.w->atoms[i].first] < i;
    s[firstIsLower ? 0 : 1] = 0.0f;
    s[firstIsLower ? 1 : 0] = 1.2f;
  }
  XqDepict::XqFullPlacement(*p.w, p.start, p.a, p.b);
  ASSERT_GT(XqDepict::XqOverlapScore(*p.w), 0);
  XqDepict::XqPlaceAndSearch(*p.w, p.start, p.a, p.b);
  std::vector<int> flipped;
  for (std::size_t i = 0; i < p.w->bonds.size(); ++i)
    if (p.w->bonds[i].flip) flipped.push_back(static_cast<int>(i));
  ASSERT_FALSE(flipped.empty());
  // Bonds 1 and 2 are the flippable ones; both remove the clash of the
  // symmetric curl, and the earlier one stays.
  EXPECT_EQ(flipped.front(), 1);
}

}  // namespace
