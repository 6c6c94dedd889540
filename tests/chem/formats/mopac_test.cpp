// MOPAC decks and the internal-coordinate converter.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <random>

#include "../perceive3d/perceive3d_util.h"
#include "formats_test_util.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqmopac.h"
#include "xqchem/xqsddata.h"

using namespace XqChem;
using XqTest::AddAtom;
using XqTest::Lines;

namespace {

// Calls the MOPAC writer directly, so the flags given here are the flags used. Flag 0x1 selects
// Cartesian lines, its absence a Z-matrix, and 0x2 asks for partial charges.
std::string Deck(const XqMolBase& mol, unsigned flags) {
  xqmolostream os;
  os.SetFormat(XqFormat::MOPAC);
  os.openstring(false);
  XqWriteMOPACMolecule(os, mol, flags);
  return os.GetString();
}

}  // namespace

// The fixed layout is keywords, comment, title, one line per atom and a blank line at the end. An
// atom of atomic number 0 is written as Xx, so it still takes up a line and a place in the
// numbering.
TEST(MOPACWriter, KeywordsAndLayout) {
  XqGraphMolImpl mol;
  AddAtom(mol, 6, 1, 2, 3);
  AddAtom(mol, 0, 0, 0, 0);
  EXPECT_EQ(Lines(Deck(mol, 0x1)),
            (std::vector<std::string>{"XYZ AM1", "", "", "   C    1.00000 1    2.00000 1    3.00000 1",
                                      "  Xx    0.00000 1    0.00000 1    0.00000 1", ""}));
  const std::vector<std::string> z = Lines(Deck(mol, 0));
  ASSERT_EQ(z.size(), 6u);
  EXPECT_EQ(z[0], "AM1");
  EXPECT_EQ(z[4].substr(0, 4), "  Xx");
  // The default output flavour is the Z-matrix.
  EXPECT_EQ(Lines(XqTest::WriteToString(XqFormat::MOPAC, {&mol})), z);

  mol.SetTitle("anion");
  XqSetMolComment(mol, "a comment");
  (*XqAtomsOf(mol).begin()).SetFormalCharge(-1);
  const std::vector<std::string> charged = Lines(Deck(mol, 0x1));
  EXPECT_EQ(charged[0], "XYZ CHARGE=-1 AM1");
  EXPECT_EQ(charged[1], "a comment");
  EXPECT_EQ(charged[2], "anion");
  // Partial charges decide the net charge when present.
  (*XqAtomsOf(mol).begin()).SetPartialCharge(0.7);
  // The formal charge is still -1 here, but the partial charge of 0.7 takes over and is rounded to
  // the whole number 1.
  EXPECT_EQ(Lines(Deck(mol, 0))[0], "CHARGE=1 AM1");
}

TEST(MOPACWriter, WaterZMatrix) {
  XqGraphMolImpl water;
  AddAtom(water, 8, 0, 0, 0);
  AddAtom(water, 1, 0.96, 0, 0);
  AddAtom(water, 1, -0.24, 0.93, 0);
  const std::vector<std::string> lines = Lines(Deck(water, 0));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "   O    0.00000 1    0.00000 1    0.00000 1    0    0    0");
  // The second atom has just a distance to atom 1; angle, torsion and the two unused references
  // stay 0.
  EXPECT_EQ(lines[4], "   H    0.96000 1    0.00000 1    0.00000 1    1    0    0");
  // Atom 3 against atom 2: distance and the angle 3-2-1.
  const double d = std::hypot(0.96 + 0.24, 0.93);
  // Both vectors start at atom 2: (-0.96, 0) to atom 1 and (-1.2, 0.93) to atom 3. Their angle is
  // about 37.8 degrees, and d is 1.51819.
  const double angle = std::acos((0.96 * (0.96 + 0.24)) / (0.96 * d)) * 180.0 / M_PI;
  char symbol[4];
  double got[3];
  int refs[3];
  // The literal 1 after each value must match too, but does not count as a conversion, so a full
  // match gives 7.
  ASSERT_EQ(std::sscanf(lines[5].c_str(), "%3s %lf 1 %lf 1 %lf 1 %d %d %d", symbol, &got[0],
                        &got[1], &got[2], &refs[0], &refs[1], &refs[2]),
            7);
  EXPECT_STREQ(symbol, "H");
  EXPECT_NEAR(got[0], d, 2e-5);
  EXPECT_NEAR(got[1], angle, 2e-4);
  EXPECT_EQ(got[2], 0.0);
  EXPECT_EQ(refs[0] * 100 + refs[1] * 10 + refs[2], 210);
  EXPECT_EQ(lines[5].substr(0, 15), "   H    1.51819");
  EXPECT_EQ(lines[6], "");
  // Charges only with flag 0x2 and a non-zero partial charge.
  EXPECT_EQ(Lines(Deck(water, 0x2))[3], lines[3]);
  (*XqAtomsOf(water).begin()).SetPartialCharge(-0.8);
  EXPECT_EQ(Lines(Deck(water, 0x2))[3], lines[3] + " -0.80000");
  // Cartesian output carries no charge column, even with 0x2 set and a charge present.
  EXPECT_EQ(Lines(Deck(water, 0x3))[3], "   O    0.00000 1    0.00000 1    0.00000 1");
}

TEST(InternalCoords, CollinearAndOneShot) {
  XqInternalCoordConverter conv;
  float pts[4][3] = {{0, 0, 0}, {1, 0, 0}, {2.5, 0, 0}, {4, 0, 0}};
  // Each call overwrites the point with distance, angle and torsion, measured against points
  // passed in earlier, so the order of calls matters.
  for (auto& p : pts) conv.ToInternal(p);
  EXPECT_FLOAT_EQ(pts[1][0], 1.0f);
  EXPECT_FLOAT_EQ(pts[3][0], 1.5f);
  EXPECT_NEAR(pts[3][1] * 57.29577951308232, 180.0, 1e-3);
  // On a straight line the torsion is undefined; the converter gives 0 instead of NaN.
  EXPECT_FLOAT_EQ(pts[3][2], 0.0f);

  const float a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {1, 1, 0}, p[3] = {-1, 0, 1};
  float out[3];
  // Null references leave their values at 0: none given yields all zeros, and a alone yields just
  // the distance.
  XqInternalFromCartesian(nullptr, nullptr, nullptr, p, out);
  EXPECT_EQ(out[0] + out[1] + out[2], 0.0f);
  XqInternalFromCartesian(a, nullptr, nullptr, p, out);
  EXPECT_FLOAT_EQ(out[0], std::sqrt(2.0f));
  EXPECT_EQ(out[1], 0.0f);
  XqInternalFromCartesian(a, b, c, p, out);
  // Seen from a, p lies along (-1, 0, 1) and b along (1, 0, 0), so the cosine is -1/sqrt(2) and
  // the angle 135 degrees.
  EXPECT_NEAR(out[1], 3 * M_PI / 4, 1e-6);
  EXPECT_NEAR(std::fabs(out[2]), M_PI / 2, 1e-6);
  float back[3];
  XqCartesianFromInternal(a, b, c, out, back);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], p[k], 1e-5);
  // The mirror image has the opposite torsion.
  const float q[3] = {-1, 0, -1};
  float outQ[3];
  XqInternalFromCartesian(a, b, c, q, outQ);
  EXPECT_NEAR(outQ[2], -out[2], 1e-6);
  XqCartesianFromInternal(a, b, c, outQ, back);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], q[k], 1e-5);
}

TEST(InternalCoords, RoundTripUpToRigidMotion) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(0.0f, 10.0f);
  const int n = 200;
  std::vector<std::array<float, 3>> pts(n), internal(n), rebuilt(n), again(n);
  for (auto& p : pts) p = {u(rng), u(rng), u(rng)};
  // Each converter keeps its own history, so the three sequences need separate objects.
  XqInternalCoordConverter toInt, toCart, toInt2;
  for (int i = 0; i < n; ++i) {
    internal[i] = pts[i];
    toInt.ToInternal(internal[i].data());
    rebuilt[i] = internal[i];
    toCart.ToCartesian(rebuilt[i].data());
    again[i] = rebuilt[i];
    toInt2.ToInternal(again[i].data());
  }
  // The rebuilt frame is fixed by the first three points: origin, positive x axis, then the xy
  // plane with y not negative.
  EXPECT_EQ(rebuilt[0][0] + rebuilt[0][1] + rebuilt[0][2], 0.0f);
  EXPECT_GT(rebuilt[1][0], 0.0f);
  EXPECT_EQ(rebuilt[1][1], 0.0f);
  EXPECT_EQ(rebuilt[1][2], 0.0f);
  EXPECT_GE(rebuilt[2][1], 0.0f);
  EXPECT_EQ(rebuilt[2][2], 0.0f);
  for (int i = 0; i < n; ++i) {
    // Distances alone cannot tell a structure from its mirror image; comparing the torsions, signs
    // included, can.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(again[i][k], internal[i][k], 1e-4) << i << " " << k;
    for (int j = i + 1; j < n; ++j) {
      const double d0 = XqPointDistance(pts[i].data(), pts[j].data());
      const double d1 = XqPointDistance(rebuilt[i].data(), rebuilt[j].data());
      ASSERT_NEAR(d0, d1, 1e-4) << i << " " << j;
    }
  }
}
