// RMSD between molecules: matches, parallel atom order and automorphisms.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolrmsd.h"

using namespace XqChem;
using XqTest::Build;

namespace {

// Exercises XqRMSD in three forms: molecule against molecule, molecule against the conformers of
// another, and over atom pairs named by an XqMatch. Reference and fit are built with a known
// displacement, so the plain value can be worked out by hand and the overlaid value should fall to
// about zero. The three flags after the molecules are automorph, heavyOnly and overlay, in that
// order. Rotation and translation describe the motion of the fit onto the reference. Where
// messages are captured they are compared as exact text, so adding, removing or reordering calls
// changes what a test must expect.
constexpr float kCC = 1.39f, kCH = 2.48f;  // ring radius of C and of H

// Benzene with explicit hydrogens; hydrogen k sits on carbon (k + shift) % 6.
std::vector<XqAtomBase*> Benzene(XqMolBase& mol, int shift) {
  std::vector<XqAtomBase*> atoms;
  for (int k = 0; k < 6; ++k) {
    XqAtomBase* c = mol.NewAtom(6);
    const float xyz[3] = {kCC * static_cast<float>(std::cos(k * std::numbers::pi / 3)),
                          kCC * static_cast<float>(std::sin(k * std::numbers::pi / 3)), 0.0f};
    mol.SetCoords(c, xyz);
    c->SetAromatic(true);
    c->SetInRing(true);
    // The hydrogens are added as real atoms further down, so none may be counted as implicit as
    // well.
    c->SetImplicitHCount(0);
    atoms.push_back(c);
  }
  for (int k = 0; k < 6; ++k) {
    // Bonds 0-1, 2-3 and 4-5 get order 2 and the others order 1; for k = 5 the modulo closes the
    // ring back to atom 0.
    XqBondBase* b = mol.NewBond(atoms[k], atoms[(k + 1) % 6], k % 2 ? 1 : 2);
    b->SetAromatic(true);
    b->SetInRing(true);
  }
  for (int k = 0; k < 6; ++k) {
    // Place and bond partner both come from this index, so a shift changes the numbering of the
    // hydrogens and not the shape. With shift 1, hydrogen 0 sits at 60 degrees on carbon 1 and
    // hydrogen 5 wraps round to carbon 0.
    const int on = (k + shift) % 6;
    XqAtomBase* h = mol.NewAtom(1);
    const float xyz[3] = {kCH * static_cast<float>(std::cos(on * std::numbers::pi / 3)),
                          kCH * static_cast<float>(std::sin(on * std::numbers::pi / 3)), 0.0f};
    mol.SetCoords(h, xyz);
    mol.NewBond(atoms[on], h, 1);
    atoms.push_back(h);
  }
  mol.SetDimension(3);
  return atoms;
}

TEST(MolRMSD, DifferentSizesWithoutAutomorphFail) {
  XqTest::XqMessageCapture capture;
  XqGraphMol a, b;
  Build(*a, {{6, 0, 0, 0}, {6, 1.5f, 0, 0}}, {{0, 1, 1}});
  Build(*b, {{6, 0, 0, 0}, {6, 1.5f, 0, 0}, {6, 3, 0, 0}}, {{0, 1, 1}, {1, 2, 1}});
  // Two atoms against three cannot be paired by order, so the failure value -1 comes back together
  // with the warning checked next.
  EXPECT_EQ(XqRMSD(*a, *b, false, false, true, nullptr, nullptr), -1.0);
  EXPECT_EQ(capture.TakeText(),
            "Warning: Attempting to calculate RMS between molecules of different size\n");
}

TEST(MolRMSD, ParallelOrderWithAndWithoutOverlay) {
  XqGraphMol a, b;
  Build(*a, {{6, 0, 0, 0}, {6, 1.5f, 0, 0}, {8, 2, 1, 0}}, {{0, 1, 1}, {1, 2, 1}});
  Build(*b, {{6, 1, 1, 1}, {6, 2.5f, 1, 1}, {8, 3, 2, 1}}, {{0, 1, 1}, {1, 2, 1}});
  // Shifted by (1,1,1): sqrt(3) apart, 0 after the fit.
  EXPECT_NEAR(XqRMSD(*a, *b, false, false, false, nullptr, nullptr), std::sqrt(3.0), 1e-6);
  double rot[9], trans[3];
  // The fit is the reference plus (1,1,1), so the motion that takes it back is -1 along each axis.
  EXPECT_NEAR(XqRMSD(*a, *b, false, false, true, rot, trans), 0.0, 1e-6);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(trans[k], -1.0, 1e-5);
}

TEST(MolRMSD, BenzeneWithRenumberedHydrogens) {
  XqTest::XqMessageCapture capture;
  XqGraphMol ref, fit;
  Benzene(*ref, 0);
  Benzene(*fit, 1);
  // Parallel order pairs each hydrogen with its neighbour's place: six
  // deviations of one chord (2 kCH sin 30 = kCH) over twelve atoms.
  EXPECT_NEAR(XqRMSD(*ref, *fit, false, false, false, nullptr, nullptr), kCH / std::sqrt(2.0),
              1e-5);
  // With automorphisms allowed, hydrogen k of the fit may pair with hydrogen k + 1 of the
  // reference, which lies on the same carbon and at the same place.
  EXPECT_NEAR(XqRMSD(*ref, *fit, true, false, true, nullptr, nullptr), 0.0, 1e-5);
  // Taking the text here leaves the output of the two later automorph calls unchecked.
  EXPECT_EQ(capture.TakeText(),
            "Warning: Using automorph=true and heavyOnly=false in XqRMSD.\n"
            "Warning: In some cases, this can lead to long runtimes due to a large number of "
            "automorph matches.\n");
  // With heavy atoms alone the renumbered hydrogens drop out, and the six carbons already agree in
  // order and place.
  EXPECT_NEAR(XqRMSD(*ref, *fit, true, true, true, nullptr, nullptr), 0.0, 1e-5);
  // Without overlay the identity automorphism of the untouched carbons wins.
  EXPECT_NEAR(XqRMSD(*ref, *fit, true, false, false, nullptr, nullptr), 0.0, 1e-5);
}

TEST(MolRMSD, AgainstEveryConformer) {
  XqGraphMol ref;
  Build(*ref, {{6, 0, 0, 0}, {6, 1.5f, 0, 0}, {8, 2, 1, 0}}, {{0, 1, 1}, {1, 2, 1}});
  XqMol multi(*ref, XqMCMolImplType::MultiConf);
  // The copy brings the reference's atoms and bonds; its own coordinates are dropped so that the
  // two sets added below become conformers 0 and 1.
  multi->DeleteConfs();
  const float same[9] = {0, 0, 0, 1.5f, 0, 0, 2, 1, 0};
  const float shifted[9] = {0, 0, 2, 1.5f, 0, 2, 2, 1, 2};
  multi->NewConf(same);
  multi->NewConf(shifted);
  // Results are laid out one conformer after another: one RMSD, nine rotation entries and three
  // translation entries each. For two conformers that makes 2, 18 and 6 values, and transs[5] is
  // the z shift of the second.
  double rmsds[2] = {-5, -5}, rots[18], transs[6];
  ASSERT_TRUE(XqRMSD(*ref, *multi, rmsds, false, false, false, nullptr, nullptr));
  EXPECT_NEAR(rmsds[0], 0.0, 1e-6);
  EXPECT_NEAR(rmsds[1], 2.0, 1e-6);
  ASSERT_TRUE(XqRMSD(*ref, *multi, rmsds, false, false, true, rots, transs));
  EXPECT_NEAR(rmsds[1], 0.0, 1e-6);
  EXPECT_NEAR(transs[5], -2.0, 1e-5);
  ASSERT_TRUE(XqRMSD(*ref, *multi, rmsds, true, true, true, rots, transs));
  EXPECT_NEAR(rmsds[0], 0.0, 1e-5);
  EXPECT_NEAR(rmsds[1], 0.0, 1e-5);
  EXPECT_NEAR(transs[5], -2.0, 1e-5);
  XqMol none;
  none->DeleteConfs();
  // A fit without conformers is reported through the return value false, unlike the
  // single-molecule form, which returns -1.
  EXPECT_FALSE(XqRMSD(*ref, *none, rmsds, false, false, true, nullptr, nullptr));
}

TEST(MatchRMSD, PairsChosenByTheMatch) {
  XqTest::XqMessageCapture capture;
  // ref: C0 (0,0,0), O1 (1,0,0); fit lists them the other way round, moved by
  // (0, 3, 4): paired by the match the deviation is 5 for both atoms.
  XqGraphMol ref, fit;
  auto r = Build(*ref, {{6, 0, 0, 0}, {8, 1, 0, 0}}, {{0, 1, 1}});
  auto f = Build(*fit, {{8, 1, 3, 4}, {6, 0, 3, 4}}, {{0, 1, 1}});
  XqMatch match;
  // The reference atom comes first in a pair and the fit atom second. Carbon goes with f[1]
  // because the fit lists its oxygen first.
  match.AddPair(r[0], f[1]);
  match.AddPair(r[1], f[0]);
  EXPECT_NEAR(XqRMSD(*ref, *fit, match, false, nullptr, nullptr), 5.0, 1e-6);
  double rot[9], trans[3];
  EXPECT_NEAR(XqRMSD(*ref, *fit, match, true, rot, trans), 0.0, 1e-6);
  // Two points fix a rotation only up to a turn about the line through them. Such a turn would
  // keep the RMSD at 0 but change this translation, so the values -3 and -4 also require that no
  // such turn is added.
  EXPECT_NEAR(trans[1], -3.0, 1e-5);
  EXPECT_NEAR(trans[2], -4.0, 1e-5);
  // Outputs without overlay: a warning, and the plain RMSD.
  EXPECT_NEAR(XqRMSD(*ref, *fit, match, false, rot, nullptr), 5.0, 1e-6);
  // The capture spans the whole test, so this text also shows that the earlier calls gave no
  // warning.
  EXPECT_EQ(capture.TakeText(),
            "Warning: Passing rotation matrix to non-overlay RMSD\n");
  // An empty match has no RMSD.
  XqMatch empty;
  EXPECT_EQ(XqRMSD(*ref, *fit, empty, true, nullptr, nullptr), -1.0);
}

TEST(MatchRMSD, EveryConformerOfTheFit) {
  XqGraphMol ref;
  auto r = Build(*ref, {{6, 0, 0, 0}, {8, 1, 0, 0}}, {{0, 1, 1}});
  XqMol multi(*ref, XqMCMolImplType::MultiConf);
  multi->DeleteConfs();
  // The second set is the first raised by 1 along z, which gives a plain RMSD of 1 and an overlay
  // shift of -1.
  const float c0[6] = {0, 0, 0, 1, 0, 0}, c1[6] = {0, 0, 1, 1, 0, 1};
  multi->NewConf(c0);
  multi->NewConf(c1);
  // The fit's atoms are those of the copy, in the same order.
  std::vector<XqAtomBase*> fitAtoms;
  for (XqAtomBase& atom : XqAtomsOf(*multi)) fitAtoms.push_back(&atom);
  XqMatch match;
  match.AddPair(r[0], fitAtoms[0]);
  match.AddPair(r[1], fitAtoms[1]);
  double rmsds[2], rots[18], transs[6];
  ASSERT_TRUE(XqRMSD(*ref, *multi, rmsds, match, false, nullptr, nullptr));
  EXPECT_NEAR(rmsds[0], 0.0, 1e-6);
  EXPECT_NEAR(rmsds[1], 1.0, 1e-6);
  ASSERT_TRUE(XqRMSD(*ref, *multi, rmsds, match, true, rots, transs));
  EXPECT_NEAR(rmsds[1], 0.0, 1e-6);
  EXPECT_NEAR(transs[2], 0.0, 1e-6);
  EXPECT_NEAR(transs[5], -1.0, 1e-6);
  XqMatch empty;
  EXPECT_FALSE(XqRMSD(*ref, *multi, rmsds, empty, true, nullptr, nullptr));
}

}  // namespace
