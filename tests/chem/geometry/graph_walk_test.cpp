// Bond sides, paths, components and shuffling on hand-built molecules.
#include <algorithm>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"

using namespace XqChem;
using XqTest::Collect;
using XqTest::Build;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AtomIs : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  explicit AtomIs(unsigned element) : m_element(element) {}
  bool operator()(const XqAtomBase& atom) const override {
    return atom.GetAtomicNum() == m_element;
  }
  XqSystem::XqUnaryPredicate<XqAtomBase>* CreateCopy() const override {
    return new AtomIs(m_element);
  }

 private:
  unsigned m_element;
};

// Propane C0-C1-C2 with optional hydrogens on C0 (H3, H4, H5) and C2 (H6).
struct Propane {
  XqGraphMol mol;
  std::vector<XqAtomBase*> a;
  explicit Propane(bool hydrogens) {
    if (hydrogens)
      a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}, {1, -1, 0, 0}, {1, 0, 1, 0},
                       {1, 0, -1, 0}, {1, 3, 0, 0}},
                {{0, 1, 1}, {1, 2, 1}, {0, 3, 1}, {0, 4, 1}, {0, 5, 1}, {2, 6, 1}});
    else
      a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}}, {{0, 1, 1}, {1, 2, 1}});
  }
};

// Methylcyclohexane: ring atoms 0-5 (ring bonds marked), methyl 6 on atom 0,
// and a second substituent 7 on atom 3.
struct Ring {
  XqGraphMol mol;
  std::vector<XqAtomBase*> a;
  Ring() {
    a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}, {6, 4, 0, 0},
                     {6, 5, 0, 0}, {6, 6, 0, 0}, {8, 7, 0, 0}},
              {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1}, {0, 6, 1},
               {3, 7, 1}});
    for (int i = 0; i < 6; ++i) {
      a[i]->SetInRing(true);
      a[i]->GetBond(a[(i + 1) % 6])->SetInRing(true);
    }
  }
};

TEST(BondSide, PropaneSidesFollowMoleculeOrder) {
  Propane p(false);
  EXPECT_THAT(Collect(XqAtomsOnBondSide(p.a[0], p.a[1])), ElementsAre(p.a[1], p.a[2]));
  EXPECT_THAT(Collect(XqAtomsOnBondSide(p.a[1], p.a[0])), ElementsAre(p.a[0]));
  Propane h(true);
  EXPECT_THAT(Collect(XqAtomsOnBondSide(h.a[0], h.a[1])), ElementsAre(h.a[1], h.a[2], h.a[6]));
  EXPECT_THAT(Collect(XqAtomsOnBondSide(h.a[1], h.a[0])),
              ElementsAre(h.a[0], h.a[3], h.a[4], h.a[5]));
}

TEST(BondSide, AcrossARingBondTheWholeRingSystemButA) {
  Ring r;
  const std::vector<XqAtomBase*> side = Collect(XqAtomsOnBondSide(r.a[0], r.a[1]));
  EXPECT_THAT(side, ElementsAre(r.a[1], r.a[2], r.a[3], r.a[4], r.a[5], r.a[7]));
}

TEST(BondSide, SmallerSideAndTies) {
  // Butane: equal halves, so the end atom's half.
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}},
                 {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
  EXPECT_THAT(Collect(XqSmallerBondSide(a[1]->GetBond(a[2]))), ElementsAre(a[2], a[3]));
  EXPECT_THAT(Collect(XqSmallerBondSide(a[0]->GetBond(a[1]))), ElementsAre(a[0]));
  EXPECT_THAT(Collect(XqSmallerBondSide(a[2]->GetBond(a[3]))), ElementsAre(a[3]));
}

TEST(BondSide, SidesWithoutPredicatedAtoms) {
  // Propanol C0-C1-C2-O3: no oxygen on the moving side.
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}, {8, 3, 0, 0}},
                 {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
  const AtomIs oxygen(8);
  XqBondBase* b12 = a[1]->GetBond(a[2]);
  // End side {C2, O3} holds the oxygen, so the begin side {C0, C1}.
  EXPECT_THAT(Collect(XqBondSideWithout(b12, oxygen)), ElementsAre(a[0], a[1]));
  EXPECT_THAT(Collect(XqSmallerBondSideWithout(b12, oxygen)), ElementsAre(a[0], a[1]));
  // C0-C1: both sides free of oxygen only on the begin side {C0}.
  XqBondBase* b01 = a[0]->GetBond(a[1]);
  EXPECT_THAT(Collect(XqBondSideWithout(b01, oxygen)), ElementsAre(a[0]));
  EXPECT_THAT(Collect(XqSmallerBondSideWithout(b01, oxygen)), ElementsAre(a[0]));
  // Predicate matching carbon: only the oxygen end of C2-O3 can move.
  const AtomIs carbon(6);
  XqBondBase* b23 = a[2]->GetBond(a[3]);
  EXPECT_THAT(Collect(XqBondSideWithout(b23, carbon)), ElementsAre(a[3]));
  EXPECT_THAT(Collect(XqSmallerBondSideWithout(b23, carbon)), ElementsAre(a[3]));
  // The start atom itself is not tested: C2 may move with O3.
  EXPECT_THAT(Collect(XqBondSideWithout(b12, carbon)), ElementsAre(a[2], a[3]));
  EXPECT_THAT(Collect(XqSmallerBondSideWithout(b12, carbon)), ElementsAre(a[2], a[3]));
  // Butane: nothing can move across C1-C2 without moving another carbon.
  XqGraphMol butane;
  auto b = Build(*butane, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}},
                 {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
  EXPECT_THAT(Collect(XqBondSideWithout(b[1]->GetBond(b[2]), carbon)), IsEmpty());
  EXPECT_THAT(Collect(XqSmallerBondSideWithout(b[1]->GetBond(b[2]), carbon)), IsEmpty());
  // Neither side holds a nitrogen: the smaller one, the end side on a tie.
  const AtomIs nitrogen(7);
  EXPECT_THAT(Collect(XqBondSideWithout(b12, nitrogen)), ElementsAre(a[2], a[3]));
  EXPECT_THAT(Collect(XqSmallerBondSideWithout(b12, nitrogen)), ElementsAre(a[2], a[3]));
  EXPECT_THAT(Collect(XqSmallerBondSideWithout(b01, nitrogen)), ElementsAre(a[0]));
}

TEST(Paths, PathLengths) {
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}, {6, 9, 9, 9}},
                 {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
  Propane other(false);
  EXPECT_EQ(XqGetPathLength(a[0], a[0], 0), 0u);
  EXPECT_EQ(XqGetPathLength(a[0], other.a[0], 0), 0u);
  EXPECT_EQ(XqGetPathLength(a[0], a[1], 0), 1u);
  EXPECT_EQ(XqGetPathLength(a[0], a[3], 0), 3u);
  EXPECT_EQ(XqGetPathLength(a[0], a[3], 2), 0u);
  EXPECT_EQ(XqGetPathLength(a[0], a[3], 3), 3u);
  EXPECT_EQ(XqGetPathLength(a[0], a[4], 0), 0u);  // unreachable
}

TEST(Paths, ShortestPath) {
  Ring r;
  EXPECT_THAT(Collect(XqShortestPath(r.a[1], r.a[1])), ElementsAre(r.a[1]));
  // 6 -> 0 -> 5 -> 4 -> 3 and 6 -> 0 -> 1 -> 2 -> 3 are equally short; the
  // first neighbour in bond order of atom 0 (atom 1) comes first.
  EXPECT_THAT(Collect(XqShortestPath(r.a[6], r.a[7])),
              ElementsAre(r.a[6], r.a[0], r.a[1], r.a[2], r.a[3], r.a[7]));
  EXPECT_THAT(Collect(XqShortestPath(r.a[0], r.a[4])), ElementsAre(r.a[0], r.a[5], r.a[4]));
  EXPECT_THAT(Collect(XqShortestPath(nullptr, r.a[4])), IsEmpty());
  XqGraphMol two;
  auto t = Build(*two, {{6, 0, 0, 0}, {6, 1, 0, 0}, {8, 5, 0, 0}}, {{0, 1, 1}});
  EXPECT_THAT(Collect(XqShortestPath(t[0], t[2])), IsEmpty());
}

TEST(Paths, ShortestAcyclicPath) {
  Ring r;
  EXPECT_THAT(Collect(XqShortestAcyclicPath(r.a[1], r.a[4])), IsEmpty());
  EXPECT_THAT(Collect(XqShortestAcyclicPath(r.a[6], r.a[7])), IsEmpty());
  EXPECT_THAT(Collect(XqShortestAcyclicPath(r.a[6], r.a[0])), ElementsAre(r.a[6], r.a[0]));
  EXPECT_THAT(Collect(XqShortestAcyclicPath(nullptr, r.a[0])), IsEmpty());
  Propane p(true);
  EXPECT_THAT(Collect(XqShortestAcyclicPath(p.a[3], p.a[6])),
              ElementsAre(p.a[3], p.a[0], p.a[1], p.a[2], p.a[6]));
}

TEST(Paths, AcyclicPathWalkKeepsBondOrderAndRestoresItsState) {
  // A four-membered cycle whose bonds carry no ring flag: 0-1, 1-2, 2-3, 3-0.
  // From 0 to 2 the routes over 1 and over 3 are equally short; the walk
  // tries 0's bonds in order and keeps the first, so the route over 1.
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 1, 1, 0}, {6, 0, 1, 0}},
                 {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}});
  EXPECT_THAT(Collect(XqShortestAcyclicPath(a[0], a[2])), ElementsAre(a[0], a[1], a[2]));
  EXPECT_THAT(Collect(XqShortestAcyclicPath(a[0], a[3])), ElementsAre(a[0], a[3]));
  // Called directly, the walk leaves current and the marks as it found them.
  std::vector<XqAtomBase*> best, current{a[0]};
  unsigned char marks[4] = {1, 0, 0, 0};
  XqGraphPathWalk(best, current, marks, a[0], a[2]);
  EXPECT_THAT(best, ElementsAre(a[0], a[1], a[2]));
  EXPECT_THAT(current, ElementsAre(a[0]));
  EXPECT_THAT(marks, ElementsAre(1, 0, 0, 0));
}

TEST(Paths, AcyclicPathAlongAVeryLongChain) {
  // The depth-first walk goes as deep as the chain is long: far deeper than a
  // call stack holds one frame per atom.
  XqGraphMol mol;
  const unsigned n = 300000;
  std::vector<XqAtomBase*> a;
  a.reserve(n);
  for (unsigned i = 0; i < n; ++i) {
    a.push_back(mol->NewAtom(6));
    if (i > 0) mol->NewBond(a[i - 1], a[i], 1);
  }
  const std::vector<XqAtomBase*> path = Collect(XqShortestAcyclicPath(a[0], a[n - 1]));
  ASSERT_EQ(path.size(), n);
  EXPECT_EQ(path.front(), a[0]);
  EXPECT_EQ(path[n / 2], a[n / 2]);
  EXPECT_EQ(path.back(), a[n - 1]);
}

TEST(Components, KeepLargestComponentRemovesCounterIon) {
  // Sodium acetate: C C(=O)[O-] . [Na+], the sodium first.
  XqGraphMol mol;
  auto a = Build(*mol, {{11, 5, 5, 5}, {6, 0, 0, 0}, {6, 1, 0, 0}, {8, 2, 1, 0}, {8, 2, -1, 0}},
                 {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}});
  EXPECT_TRUE(XqKeepLargestComponent(*mol));
  EXPECT_EQ(mol->CountAtoms(), 4u);
  EXPECT_TRUE(mol->IsDeleted(a[0]) || a[0]->IsDeleted());
  // Nothing left to remove: false.
  EXPECT_FALSE(XqKeepLargestComponent(*mol));
}

TEST(Components, EqualPartsKeepTheFirstAtomsPart) {
  // Two methanol molecules; the first atom belongs to the second written part.
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {6, 5, 0, 0}, {8, 6, 0, 0}, {8, 1, 0, 0}},
                 {{0, 3, 1}, {1, 2, 1}});
  EXPECT_TRUE(XqKeepLargestComponent(*mol));
  EXPECT_EQ(mol->CountAtoms(), 2u);
  EXPECT_FALSE(a[0]->IsDeleted());
  EXPECT_FALSE(a[3]->IsDeleted());
}

TEST(Components, OneComponentWithHydrogensDeletesNothing) {
  Propane p(true);
  EXPECT_FALSE(XqKeepLargestComponent(*p.mol));
  EXPECT_EQ(p.mol->CountAtoms(), 7u);
}

TEST(Components, HydrogensDoNotCountTowardsSize) {
  // H2 + CH... : methane (1 heavy) wins over three separate H2 molecules.
  XqGraphMol mol;
  auto a = Build(*mol, {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {6, 9, 0, 0}},
                 {{0, 1, 1}, {2, 3, 1}});
  EXPECT_TRUE(XqKeepLargestComponent(*mol));
  EXPECT_EQ(mol->CountAtoms(), 1u);
  EXPECT_FALSE(a[4]->IsDeleted());
}

TEST(Shuffle, KeepsAtomsBondsAndConnectivity) {
  Ring r;
  std::srand(12345);
  std::set<std::pair<unsigned, unsigned>> before;
  for (XqBondBase& bond : XqBondsOf(*r.mol))
    before.insert(std::minmax(bond.GetBeginIndex(), bond.GetEndIndex()));
  EXPECT_TRUE(XqShuffleMolecule(*r.mol));
  EXPECT_EQ(r.mol->CountAtoms(), 8u);
  std::set<std::pair<unsigned, unsigned>> after;
  for (XqBondBase& bond : XqBondsOf(*r.mol))
    after.insert(std::minmax(bond.GetBeginIndex(), bond.GetEndIndex()));
  EXPECT_EQ(before, after);
  std::set<XqAtomBase*> atoms;
  for (XqAtomBase* atom : Collect(XqSystem::XqIter<XqAtomBase>(r.mol->GetAtoms())))
    atoms.insert(atom);
  EXPECT_EQ(atoms, std::set<XqAtomBase*>(r.a.begin(), r.a.end()));

  XqGraphMol empty;
  EXPECT_TRUE(XqShuffleMolecule(*empty));
}

TEST(Shuffle, KeepsAtomAndBondStereo) {
  // F-C(Cl)(Br)-C=C-I with tetrahedral stereo on C1 and bond stereo on C4=C5.
  XqGraphMol mol;
  auto a = Build(*mol, {{9, 0, 0, 0}, {6, 1, 0, 0}, {17, 1, 1, 0}, {35, 1, -1, 0}, {6, 2, 0, 0},
                        {6, 3, 0, 0}, {53, 4, 0, 0}},
                 {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {4, 5, 2}, {5, 6, 1}});
  const std::vector<XqAtomBase*> nbrs{a[0], a[2], a[3], a[4]};
  const std::vector<XqAtomBase*> swapped{a[2], a[0], a[3], a[4]};
  ASSERT_TRUE(a[1]->SetStereo(nbrs, 57, 2));
  XqBondBase* db = a[4]->GetBond(a[5]);
  const std::vector<XqAtomBase*> refs{a[1], a[6]};
  ASSERT_TRUE(db->SetStereo(refs, 64, 3));
  ASSERT_EQ(a[1]->GetStereo(swapped, 57), 3u);
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    std::srand(seed);
    EXPECT_TRUE(XqShuffleMolecule(*mol));
    EXPECT_EQ(a[1]->GetStereo(nbrs, 57), 2u);
    EXPECT_EQ(a[1]->GetStereo(swapped, 57), 3u);
    EXPECT_EQ(db->GetStereo(refs, 64), 3u);
  }
}

}  // namespace
