// Cages drawn as their Schlegel diagram: polyhedral ring systems without a
// crossing, one face as the outline; systems that are no polyhedron refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "xqlayoutwork.h"

namespace {

using XqDepict::XqRelaxPoint;
using CageBonds = std::vector<std::pair<unsigned, unsigned>>;

// Two rings of k atoms, atom i of the one bonded to atom i of the other: the
// k-prism (the cube for k = 4).
CageBonds CagePrism(unsigned k) {
  CageBonds b;
  for (unsigned i = 0; i < k; ++i) {
    b.emplace_back(i, (i + 1) % k);
    b.emplace_back(k + i, k + (i + 1) % k);
    b.emplace_back(i, k + i);
  }
  return b;
}

// The dodecahedron in four layers of five (worked by hand: every atom three
// bonds, thirty bonds, twelve five-membered faces): the top pentagon 0-4,
// each atom bonded down to one of 5-9; the zigzag ring of ten through 5-9
// and 10-14; and the bottom pentagon 15-19, each atom bonded up to one of
// 10-14.
CageBonds CageDodecahedron() {
  CageBonds b;
  for (unsigned i = 0; i < 5; ++i) {
    b.emplace_back(i, (i + 1) % 5);
    b.emplace_back(i, 5 + i);
    b.emplace_back(5 + i, 10 + i);
    b.emplace_back(10 + i, 5 + (i + 1) % 5);
    b.emplace_back(10 + i, 15 + i);
    b.emplace_back(15 + i, 15 + (i + 1) % 5);
  }
  return b;
}

struct CageFigures {
  int crossings = 0;
  double closest = 1e9;  // non-bonded pairs, in median bonds
};

CageFigures MeasureCage(const std::vector<XqRelaxPoint>& p, const CageBonds& bonds) {
  CageFigures f;
  std::vector<double> l;
  for (auto [a, b] : bonds) l.push_back(std::hypot(p[a].x - p[b].x, p[a].y - p[b].y));
  std::sort(l.begin(), l.end());
  const double unit = l[l.size() / 2];
  for (std::size_t x = 0; x < bonds.size(); ++x)
    for (std::size_t y = x + 1; y < bonds.size(); ++y) {
      const auto [a, b] = bonds[x];
      const auto [c, d] = bonds[y];
      if (a == c || a == d || b == c || b == d) continue;
      if (XqDepict::XqSegmentsCross(p[a], p[b], p[c], p[d])) ++f.crossings;
    }
  for (unsigned i = 0; i < p.size(); ++i)
    for (unsigned j = i + 1; j < p.size(); ++j)
      f.closest = std::min(f.closest, std::hypot(p[i].x - p[j].x, p[i].y - p[j].y) / unit);
  return f;
}

TEST(CageLayout, PolyhedraDrawnWithoutCrossings) {
  struct Case {
    const char* name;
    unsigned atoms;
    CageBonds bonds;
  };
  // Complete graph on four atoms: the tetrahedron.
  const CageBonds tetrahedron{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  const Case cases[] = {
      {"tetrahedron", 4, tetrahedron},
      {"triangular prism", 6, CagePrism(3)},
      {"cube", 8, CagePrism(4)},
      {"pentagonal prism", 10, CagePrism(5)},
      {"hexagonal prism", 12, CagePrism(6)},
      {"dodecahedron", 20, CageDodecahedron()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<XqRelaxPoint> p;
    ASSERT_TRUE(XqDepict::XqLayoutCage(c.atoms, c.bonds, std::vector<bool>(c.atoms, false), p));
    ASSERT_EQ(p.size(), c.atoms);
    const CageFigures f = MeasureCage(p, c.bonds);
    EXPECT_EQ(f.crossings, 0);
    EXPECT_GE(f.closest, 0.5);
  }
}

// A chain of two-bonded atoms on a cage bond (diamantane's CH2 groups) is
// drawn bent, each of its atoms clear of the others.
TEST(CageLayout, ChainsOfTheCageDrawnBent) {
  // The cube with atom 8 put into bond 0-1 and atom 9 into bond 6-7.
  CageBonds bonds;
  for (auto [a, b] : CagePrism(4)) {
    if ((a == 0 && b == 1) || (a == 6 && b == 7)) continue;
    bonds.emplace_back(a, b);
  }
  bonds.insert(bonds.end(), {{0, 8}, {8, 1}, {6, 9}, {9, 7}});
  std::vector<XqRelaxPoint> p;
  ASSERT_TRUE(XqDepict::XqLayoutCage(10, bonds, std::vector<bool>(10, false), p));
  const CageFigures f = MeasureCage(p, bonds);
  EXPECT_EQ(f.crossings, 0);
  EXPECT_GE(f.closest, 0.5);
  for (auto [atom, a, b] : {std::tuple{8u, 0u, 1u}, std::tuple{9u, 6u, 7u}}) {
    const double ux = p[a].x - p[atom].x, uy = p[a].y - p[atom].y;
    const double vx = p[b].x - p[atom].x, vy = p[b].y - p[atom].y;
    const double cosine = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
    EXPECT_GT(cosine, -0.94) << "atom " << atom << " drawn straight";
  }
}

// The substituted atoms go on the outline when one face holds them all.
TEST(CageLayout, SubstitutedFaceOutside) {
  const CageBonds cube = CagePrism(4);
  std::vector<bool> substituted(8, false);
  substituted[4] = substituted[6] = true;  // both on the face 4-5-6-7
  std::vector<XqRelaxPoint> p;
  ASSERT_TRUE(XqDepict::XqLayoutCage(8, cube, substituted, p));
  double largest = 0.0;
  for (const XqRelaxPoint& q : p) largest = std::max(largest, std::hypot(q.x, q.y));
  // The outline is centred on the origin and holds the atoms farthest out.
  for (unsigned a : {4u, 6u}) EXPECT_NEAR(std::hypot(p[a].x, p[a].y), largest, 1e-6);
}

// No cage: a fused flat system has too few atoms of three bonds, a
// macrocycle none; and the cube with a benzo ring fused onto one bond is no
// polyhedron, nor is a clean drawing around its longest ring (which takes
// in all its atoms) found, so the ordinary drawing stands.
TEST(CageLayout, OtherSystemsRefused) {
  // Naphthalene.
  const CageBonds naphthalene{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 9}, {9, 0},
                              {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}};
  std::vector<XqRelaxPoint> p;
  EXPECT_FALSE(XqDepict::XqLayoutCage(10, naphthalene, std::vector<bool>(10, false), p));
  // A ring of eight.
  CageBonds ring;
  for (unsigned i = 0; i < 8; ++i) ring.emplace_back(i, (i + 1) % 8);
  EXPECT_FALSE(XqDepict::XqLayoutCage(8, ring, std::vector<bool>(8, false), p));
  // The cube with a benzo ring (atoms 8-11) fused onto bond 0-1.
  CageBonds benzo = CagePrism(4);
  benzo.insert(benzo.end(), {{0, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 1}});
  EXPECT_FALSE(XqDepict::XqLayoutCage(12, benzo, std::vector<bool>(12, false), p));
}

// Two chains between the same pair of atoms (a ring fused onto a cage bond,
// as triptycene's benzo rings) make no polyhedron; triptycene is drawn
// around its longest ring, still without crossings or atoms on bonds.
TEST(CageLayout, RingsFusedOntoCageBonds) {
  // Triptycene worked by hand: bridgeheads 0 and 1, the bridges 2-3, 4-5 and
  // 6-7, a benzo ring on each (atoms 8-11, 12-15, 16-19).
  CageBonds bonds;
  for (unsigned b = 0; b < 3; ++b) {
    const unsigned f = 2 + 2 * b, r = 8 + 4 * b;
    bonds.insert(bonds.end(), {{0, f},
                               {f, f + 1},
                               {f + 1, 1},
                               {f, r},
                               {r, r + 1},
                               {r + 1, r + 2},
                               {r + 2, r + 3},
                               {r + 3, f + 1}});
  }
  std::vector<XqRelaxPoint> p;
  ASSERT_TRUE(XqDepict::XqLayoutCage(20, bonds, std::vector<bool>(20, false), p));
  const CageFigures f = MeasureCage(p, bonds);
  EXPECT_EQ(f.crossings, 0);
  EXPECT_GE(f.closest, 0.5);
  for (auto [a, b] : bonds)
    for (unsigned i = 0; i < 20; ++i) {
      if (i == a || i == b) continue;
      EXPECT_GE(XqDepict::XqSegmentDistance(p[i], p[a], p[b]), 0.3);
    }
}

}  // namespace
