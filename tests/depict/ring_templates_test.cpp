// Ring systems drawn from templates: regular rings, lookups through the
// normalised keys, substituent placement by weight, start atom choice,
// fusion substituents and fixed ring systems.
#include <gtest/gtest.h>

#include "depict_test_util.h"
#include "template_test_util.h"
#include "xqchem/xqrings.h"
#include "xqdepict/xqdepict.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;

// Every ring bond 1.00 +- 0.01 and every interior angle 120 +- 0.5 degrees
// for the six-membered ring made of the given atoms in ring order.
void ExpectRegularHexagon(const XqMolBase& mol, const std::vector<XqAtomBase*>& ring) {
  ASSERT_EQ(ring.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const Pt a = At(mol, ring[(i + 5) % 6]), b = At(mol, ring[i]), c = At(mol, ring[(i + 1) % 6]);
    EXPECT_NEAR(Dist(b, c), 1.0, 0.01);
    EXPECT_NEAR(AngleDeg(a, b, c), 120.0, 0.5);
  }
}

std::vector<XqAtomBase*> First(const std::vector<XqAtomBase*>& atoms, std::size_t n) {
  return {atoms.begin(), atoms.begin() + static_cast<long>(n)};
}

TEST(RingTemplates, CyclohexaneAndBenzeneAreRegular) {
  for (const char* smiles : {"C1CCCCC1", "c1ccccc1"}) {
    auto mol = FromSmiles(smiles);
    ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
    ExpectRegularHexagon(**mol, AtomList(**mol));
  }
}

TEST(RingTemplates, HeteroRingsTakeTheirNormalisedRows) {
  // Pyridine must come from the "C1CCNCC1" row (turned by 10 degrees) and
  // thiophene from "C1CCOC1" (turned by 17): the drawings show the turn. A
  // hexagon turned by r has its sides at r + 30 modulo 60 degrees, a
  // pentagon at r modulo 36; polygons without template start at 0.
  TestTable table({{"C1CCCCC1", 0.0}, {"C1CCNCC1", 10.0}, {"C1CCOC1", 17.0}, {"C1CCCC1", 0.0}});
  auto pyridine = FromSmiles("c1ccncc1");
  ASSERT_TRUE(XqDepict::XqLayout2D(**pyridine));
  const auto p = AtomList(**pyridine);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(DirectionMod(At(**pyridine, p[i]), At(**pyridine, p[(i + 1) % 6]), 60.0), 40.0, 0.05);
  auto thiophene = FromSmiles("c1ccsc1");
  ASSERT_TRUE(XqDepict::XqLayout2D(**thiophene));
  const auto t = AtomList(**thiophene);
  for (int i = 0; i < 5; ++i) {
    const double d = DirectionMod(At(**thiophene, t[i]), At(**thiophene, t[(i + 1) % 5]), 36.0);
    EXPECT_NEAR(d, 17.0, 0.05) << i;
  }
}

TEST(RingTemplates, PyrazineFallsBackToTheCarbonRow) {
  TestTable table({{"C1CCCCC1", 10.0}});
  auto pyrazine = FromSmiles("c1cnccn1");
  ASSERT_TRUE(XqDepict::XqLayout2D(**pyrazine));
  const auto p = AtomList(**pyrazine);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(DirectionMod(At(**pyrazine, p[i]), At(**pyrazine, p[(i + 1) % 6]), 60.0), 40.0, 0.05);
}

TEST(RingTemplates, MissingKeysLeaveTheSystemToPolygons) {
  TestTable table({{"C1CCCC1", 10.0}});  // nothing for six-membered rings
  auto mol = FromSmiles("c1ccncc1");
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto p = AtomList(**mol);
  ExpectRegularHexagon(**mol, p);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(DirectionMod(At(**mol, p[i]), At(**mol, p[(i + 1) % 6]), 60.0), 0.0, 0.05);
}

TEST(RingTemplates, TolueneIsTheSameWhateverTheAtomOrder) {
  std::vector<Pt> pictures[2];
  int k = 0;
  for (const char* smiles : {"Cc1ccccc1", "c1ccc(C)cc1"}) {
    auto mol = FromSmiles(smiles);
    ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
    const auto atoms = AtomList(**mol);
    double cx = 0, cy = 0;
    XqAtomBase* methyl = nullptr;
    std::vector<XqAtomBase*> ring;
    for (XqAtomBase* a : atoms) {
      if (a->IsInRing()) {
        const Pt p = At(**mol, a);
        cx += p.x / 6, cy += p.y / 6;
        ring.push_back(a);
      } else {
        methyl = a;
      }
    }
    ASSERT_NE(methyl, nullptr);
    const Pt m = At(**mol, methyl);
    EXPECT_GT(m.x - cx, 0.1) << smiles;
    EXPECT_GT(m.y - cy, 0.1) << smiles;
    std::vector<Pt>& out = pictures[k++];
    for (XqAtomBase* a : atoms) {
      const Pt p = At(**mol, a);
      out.push_back({p.x - cx, p.y - cy, 0});
    }
    std::sort(out.begin(), out.end(), [](Pt a, Pt b) {
      return std::round(a.x * 1e3) != std::round(b.x * 1e3) ? a.x < b.x : a.y < b.y;
    });
  }
  ASSERT_EQ(pictures[0].size(), pictures[1].size());
  for (std::size_t i = 0; i < pictures[0].size(); ++i) {
    EXPECT_NEAR(pictures[0][i].x, pictures[1][i].x, 1e-4);
    EXPECT_NEAR(pictures[0][i].y, pictures[1][i].y, 1e-4);
  }
}

TEST(RingTemplates, PyridineRingStartsThePlacement) {
  auto mol = FromSmiles("c1ccccc1-c1ccccn1");  // 2-phenylpyridine
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto atoms = AtomList(**mol);
  int atOrigin = -1;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const Pt p = At(**mol, atoms[i]);
    if (std::fabs(p.x) < 1e-6 && std::fabs(p.y) < 1e-6) atOrigin = static_cast<int>(i);
  }
  EXPECT_GE(atOrigin, 6);
}

// 5alpha-androstane's skeleton with atoms in steroid numbering (C1 = atom 0).
std::unique_ptr<XqGraphMol> Androstane() {
  auto mol = std::make_unique<XqGraphMol>(1);
  std::vector<XqAtomBase*> c;
  for (int i = 0; i < 19; ++i) c.push_back((*mol)->NewAtom(6));
  const int bonds[][2] = {{1, 2},   {2, 3},   {3, 4},   {4, 5},   {5, 10},  {10, 1},  {5, 6},
                          {6, 7},   {7, 8},   {8, 9},   {9, 10},  {8, 14},  {14, 13}, {13, 12},
                          {12, 11}, {11, 9},  {13, 17}, {17, 16}, {16, 15}, {15, 14}, {10, 19},
                          {13, 18}};
  for (const auto& b : bonds) (*mol)->NewBond(c[b[0] - 1], c[b[1] - 1], 1);
  for (XqAtomBase* a : c) a->SetImplicitHCount(4 - a->GetExplicitDegree());
  return mol;
}

TEST(RingTemplates, SteroidMethylsPointAwayFromTheirFusionBonds) {
  auto mol = Androstane();
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto c = AtomList(**mol);
  auto P = [&](int locant) { return At(**mol, c[locant - 1]); };
  EXPECT_GE(AngleDeg(P(19), P(10), P(5)), 170.0);
  EXPECT_GE(AngleDeg(P(18), P(13), P(14)), 170.0);
}

TEST(RingTemplates, FixedRingSystemKeepsItsAngles) {
  auto mol = FromSmiles("c1ccccc1CCO");
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  const auto atoms = AtomList(**mol);
  // Turn the whole drawing by 37 degrees, then keep only the ring.
  const double t = 37.0 * M_PI / 180.0;
  for (XqAtomBase* a : atoms) {
    const Pt p = At(**mol, a);
    const float c[3] = {static_cast<float>(p.x * std::cos(t) - p.y * std::sin(t)),
                        static_cast<float>(p.x * std::sin(t) + p.y * std::cos(t)), 0.0f};
    (*mol)->SetCoords(a, c);
  }
  std::vector<Pt> before;
  for (XqAtomBase* a : atoms) before.push_back(At(**mol, a));
  std::vector<unsigned char> marks((*mol)->GetAtomIndexLimit(), 0);
  for (int i = 0; i < 6; ++i) marks[atoms[i]->GetIndex()] = 1;
  ASSERT_TRUE(XqDepict::XqLayout2DFixed(**mol, marks.data()));
  for (int i = 0; i < 6; ++i) {
    const Pt p = At(**mol, atoms[i]);
    EXPECT_NEAR(p.x, before[i].x, 1e-4);
    EXPECT_NEAR(p.y, before[i].y, 1e-4);
  }
  ExpectRegularHexagon(**mol, First(atoms, 6));
  EXPECT_NEAR(Dist(At(**mol, atoms[5]), At(**mol, atoms[6])), 1.0, 1e-4);
}

}  // namespace

// The second special skeleton: its row exists and its rule runs. A
// substituent on canonical atom 16 points straight away from atom 17. (The
// one on atom 15 is meant to point away from atom 6, but in the projection
// that direction runs into the drawing and the overlap search turns it.)
TEST(RingTemplates, SecondSpecialSkeletonSubstituentsPointAway) {
  auto mol = FromSmiles("C1CC2CC3CCCC45C3CCCC4CC(C52)C1");
  XqOrderAtomsCanonically(**mol);
  const auto c = AtomList(**mol);
  ASSERT_EQ(c.size(), 18u);
  ASSERT_EQ(c[15]->GetExplicitDegree(), 3u);
  ASSERT_EQ(c[16]->GetExplicitDegree(), 3u);
  XqAtomBase* m15 = (*mol)->NewAtom(6);
  XqAtomBase* m16 = (*mol)->NewAtom(6);
  (*mol)->NewBond(c[15], m15, 1);
  (*mol)->NewBond(c[16], m16, 1);
  for (XqAtomBase* a : AtomList(**mol)) a->SetImplicitHCount(4 - a->GetExplicitDegree());
  ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
  EXPECT_GE(AngleDeg(At(**mol, m16), At(**mol, c[16]), At(**mol, c[17])), 170.0);
}

// Whether p lies inside the convex hull of the points (gift wrapping).
bool InsideHull(const std::vector<Pt>& pts, Pt p) {
  std::vector<Pt> hull;
  std::size_t start = 0;
  for (std::size_t i = 1; i < pts.size(); ++i)
    if (pts[i].x < pts[start].x || (pts[i].x == pts[start].x && pts[i].y < pts[start].y)) start = i;
  std::size_t cur = start;
  do {
    hull.push_back(pts[cur]);
    std::size_t next = (cur + 1) % pts.size();
    for (std::size_t i = 0; i < pts.size(); ++i)
      if (Side(pts[cur], pts[next], pts[i]) < 0) next = i;
    cur = next;
  } while (cur != start && hull.size() <= pts.size());
  for (std::size_t i = 0; i < hull.size(); ++i)
    if (Side(hull[i], hull[(i + 1) % hull.size()], p) <= 0) return false;
  return true;
}

// A substituent on a bridged skeleton drawn as a projection (one arm drawn
// across the middle) takes a position on the outside of the drawing, not one
// on the inner arm, whatever order the atoms come in.
TEST(RingTemplates, CageSubstituentsTakeOutwardPositions) {
  // The first atom is the substituent.
  const char* cases[] = {
      "CC1CC2CCC1CC2",   // 2-methylbicyclo[2.2.2]octane
      "OC1CN2CCC1CC2",   // quinuclidin-3-ol
      "CC1CC2CCN1CC2",   // 2-methylquinuclidine
      "CCC1CC2CCC1CC2",  // 2-ethylbicyclo[2.2.2]octane
  };
  for (const char* smiles : cases) {
    const std::size_t n = AtomList(**FromSmiles(smiles)).size();
    for (std::size_t turn = 0; turn < n; ++turn) {
      SCOPED_TRACE(std::string(smiles) + " turned by " + std::to_string(turn));
      auto mol = FromSmiles(smiles);
      auto atoms = AtomList(**mol);
      XqAtomBase* sub = atoms[0];
      std::rotate(atoms.begin(), atoms.begin() + static_cast<long>(turn), atoms.end());
      (*mol)->OrderAtoms(atoms);
      ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
      std::vector<Pt> ring;
      for (XqAtomBase* a : atoms)
        if (a->IsInRing()) ring.push_back(At(**mol, a));
      EXPECT_FALSE(InsideHull(ring, At(**mol, sub)));
    }
  }
}
