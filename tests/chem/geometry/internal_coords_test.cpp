// Rotor test, bond angles, torsions and out-of-plane terms of small molecules.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqinternalcoords.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolpred.h"

using namespace XqChem;
using XqTest::Build;

namespace {

// Checks, on small hand-built molecules, which bonds count as rotors, which angles, torsions and
// out-of-plane terms are listed and in what order, and what a random change of torsions leaves
// alone. Build returns the atoms in the order they are written, so expectations compare records
// with atoms by index. AcceptAll lets torsion listing be checked apart from the rotor rule, and
// Records drains an iterator so that counts and order can be tested together.
class AcceptAll : public XqSystem::XqUnaryPredicate<XqBondBase> {
 public:
  bool operator()(const XqBondBase&) const override { return true; }
  XqSystem::XqUnaryPredicate<XqBondBase>* CreateCopy() const override {
    return new AcceptAll();
  }
};

// The iterator is taken by value and walked to its end; the records are copied out, so they stay
// usable after it is gone.
template <class T>
std::vector<T> Records(XqSystem::XqIter<T> it) {
  std::vector<T> out;
  for (; it; ++it) out.push_back(*it);
  return out;
}

// Ethane C0-C1 with three hydrogens on each carbon, staggered.
struct Ethane {
  XqGraphMol mol;
  std::vector<XqAtomBase*> a;
  Ethane() {
    // Atoms 2-4 sit on C0 and 5-7 on C1. The second set has the x and y positions of the first
    // negated, so H2 at x = 1 is opposite H5 at x = -1.
    std::initializer_list<XqTest::AtomDef> atoms = {
        {6, 0, 0, 0},          {6, 0, 0, 1.5f},
        {1, 1, 0, -0.4f},      {1, -0.5f, 0.866f, -0.4f}, {1, -0.5f, -0.866f, -0.4f},
        {1, -1, 0, 1.9f},      {1, 0.5f, 0.866f, 1.9f},   {1, 0.5f, -0.866f, 1.9f}};
    a = Build(*mol, atoms, {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}, {1, 5, 1}, {1, 6, 1},
                            {1, 7, 1}});
  }
};

TEST(Rotors, ButaneCentralBondOnly) {
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 0, 0}, {6, 3, 0, 0}},
                 {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
  const XqIsRotor heavy(false), withH(true);
  EXPECT_TRUE(heavy(*a[1]->GetBond(a[2])));
  EXPECT_FALSE(heavy(*a[0]->GetBond(a[1])));
  // With implicit hydrogens counted, the methyl bond turns too.
  a[0]->SetImplicitHCount(3);
  EXPECT_TRUE(withH(*a[0]->GetBond(a[1])));
}

TEST(InternalCoords, BondAnglesOfWaterAndMethane) {
  XqGraphMol water;
  auto w = Build(*water, {{1, 1, 0, 0}, {8, 0, 0, 0}, {1, 0, 1, 0}}, {{1, 0, 1}, {1, 2, 1}});
  const std::vector<XqBondAngle> angles = Records(XqGetBondAngles(*water));
  ASSERT_EQ(angles.size(), 1u);
  // The ends follow the order of the oxygen's bonds: the bond to atom 0 is written first.
  EXPECT_EQ(angles[0].a, w[0]);
  EXPECT_EQ(angles[0].b, w[1]);
  EXPECT_EQ(angles[0].c, w[2]);

  XqGraphMol methane;
  Build(*methane, {{6, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, -1, -1}, {1, -1, 1, -1}, {1, -1, -1, 1}},
        {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}});
  // Four neighbours give 4 * 3 / 2 = 6 unordered pairs around the carbon.
  EXPECT_EQ(Records(XqGetBondAngles(*methane)).size(), 6u);
}

TEST(InternalCoords, TorsionsOfStaggeredEthane) {
  Ethane e;
  const std::vector<XqTorsion> torsions = Records(XqGetTorsions(*e.mol, AcceptAll()));
  // Three hydrogens on each end of C0-C1 give 3 * 3 = 9. The C-H bonds are accepted too but add
  // none, since a hydrogen has no second neighbour.
  ASSERT_EQ(torsions.size(), 9u);
  // First record: H2-C0-C1-H5, the two hydrogens anti (x and -x).
  EXPECT_EQ(torsions[0].a, e.a[2]);
  EXPECT_EQ(torsions[0].b, e.a[0]);
  EXPECT_EQ(torsions[0].c, e.a[1]);
  EXPECT_EQ(torsions[0].d, e.a[5]);
  EXPECT_NEAR(std::fabs(torsions[0].angle), std::numbers::pi, 1e-6);
  // Second: H2-C0-C1-H6 at +60 degrees from anti, i.e. -60 degrees.
  EXPECT_EQ(torsions[1].d, e.a[6]);
  // Zero tolerance: the listed angle must equal the directly measured torsion exactly, sign
  // included.
  EXPECT_NEAR(torsions[1].angle, XqAtomTorsion(*e.mol, e.a[2], e.a[0], e.a[1], e.a[6]), 0.0);
  EXPECT_NEAR(std::fabs(torsions[1].angle), std::numbers::pi / 3, 1e-3);
  // Only the C-C bond qualifies under the rotor test with hydrogens counted.
  EXPECT_EQ(Records(XqGetTorsions(*e.mol, XqIsRotor(true))).size(), 9u);
  EXPECT_EQ(Records(XqGetTorsions(*e.mol, XqIsRotor(false))).size(), 0u);
}

TEST(InternalCoords, OutOfPlanesOfSp2Atoms) {
  // Formaldehyde-like carbon with three neighbours, marked sp2; oxygen has one.
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 0, 0, 0}, {8, 1.2f, 0, 0}, {1, -0.5f, 0.9f, 0}, {1, -0.5f, -0.9f, 0}},
                 {{0, 1, 2}, {0, 2, 1}, {0, 3, 1}});
  a[0]->SetHyb(2);
  a[1]->SetHyb(2);
  std::vector<XqOutOfPlane> terms = Records(XqGetOutOfPlanes(*mol));
  ASSERT_EQ(terms.size(), 1u);
  EXPECT_EQ(terms[0].centre, a[0]);
  EXPECT_EQ(terms[0].a, a[1]);
  EXPECT_EQ(terms[0].b, a[2]);
  EXPECT_EQ(terms[0].c, a[3]);
  // The three neighbours remain, so the term disappears because of the hybridisation alone.
  a[0]->SetHyb(3);
  EXPECT_TRUE(Records(XqGetOutOfPlanes(*mol)).empty());
}

TEST(RandomizeTorsions, ZeroRangeChangesNothingButReportsRotors) {
  XqGraphMol mol;
  auto a = Build(*mol, {{6, 1.4f, 0, -0.5f}, {6, 0, 0, 0}, {6, 0, 0, 1.5f}, {6, 0.7f, 1.2f, 2.0f}},
                 {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
  double before[12], after[12];
  XqGatherCoords(*mol, before);
  // True means a rotor was found, here C1-C2, even though a range of zero leaves it unturned.
  EXPECT_TRUE(XqRandomizeTorsions(*mol, 0.0));
  XqGatherCoords(*mol, after);
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(after[k], before[k], 1e-6);

  // A real range changes only the torsion: bond lengths and angles stay.
  const double d23 = XqAtomDistance(*mol, a[2], a[3]);
  const double ang = XqAtomAngle(*mol, a[1], a[2], a[3]);
  EXPECT_TRUE(XqRandomizeTorsions(*mol, std::numbers::pi));
  EXPECT_NEAR(XqAtomDistance(*mol, a[2], a[3]), d23, 1e-5);
  EXPECT_NEAR(XqAtomAngle(*mol, a[1], a[2], a[3]), ang, 1e-5);

  XqGraphMol propane;
  Build(*propane, {{6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 1, 0}}, {{0, 1, 1}, {1, 2, 1}});
  // Both bonds of propane end in an atom with no further neighbour, so there is no rotor to turn.
  EXPECT_FALSE(XqRandomizeTorsions(*propane, 1.0));
  XqGraphMol empty;
  EXPECT_FALSE(XqRandomizeTorsions(*empty, 1.0));
}

}  // namespace
