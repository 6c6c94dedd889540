// Hydrogens: explicit and implicit forms, the default and molfile valence
// models, and placement in 3D.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "xqtestsupport.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"

using namespace XqChem;
using XqTest::AtomAt;
using XqTest::BondBetween;
using XqTest::Read;

namespace {

// Reads with bond orders kept, then clears every implicit count.
XqGraphMol Skeleton(const char* smiles) {
  XqGraphMol m;
  XqReadSmilesInto(*m, smiles);
  // This also wipes counts written in brackets, such as the four of [NH4+], so any hydrogens a
  // test sees later come from the valence model and not from the SMILES.
  for (XqAtomBase& a : XqAtomsOf(*m)) a.SetImplicitHCount(0);
  return m;
}

// Computes the counts without storing them. Every atom is therefore judged while all implicit
// counts are still zero, and the result does not depend on the atom order.
std::vector<unsigned> DefaultCounts(const char* smiles) {
  XqGraphMol m = Skeleton(smiles);
  std::vector<unsigned> out;
  for (XqAtomBase& a : XqAtomsOf(*m)) out.push_back(XqDefaultImplicitHCount(a));
  return out;
}

double Distance(const XqMolBase& m, const XqAtomBase* a, const XqAtomBase* b) {
  double p[3], q[3];
  m.GetCoords(a, p);
  m.GetCoords(b, q);
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                   (p[2] - q[2]) * (p[2] - q[2]));
}

// The angle at b, in degrees. Neither a nor c may coincide with b, because the division by a zero
// length would give no usable number.
double Angle(const XqMolBase& m, const XqAtomBase* a, const XqAtomBase* b, const XqAtomBase* c) {
  double p[3], q[3], r[3];
  m.GetCoords(a, p);
  m.GetCoords(b, q);
  m.GetCoords(c, r);
  double u[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
  double v[3] = {r[0] - q[0], r[1] - q[1], r[2] - q[2]};
  double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return std::acos(dot / (lu * lv)) * 180.0 / M_PI;
}

}  // namespace

TEST(DefaultValenceModel, Counts) {
  EXPECT_EQ(DefaultCounts("C"), (std::vector<unsigned>{4}));
  EXPECT_EQ(DefaultCounts("C=C"), (std::vector<unsigned>{2, 2}));
  EXPECT_EQ(DefaultCounts("C#C"), (std::vector<unsigned>{1, 1}));
  EXPECT_EQ(DefaultCounts("CN"), (std::vector<unsigned>{3, 3}));
  // Amine nitrogens are filled up to four bonds, as in the protonated form: 4 hydrogens when
  // alone, 3 on methylamine, and 1 on trimethylamine below. The ring-bound and amide nitrogens
  // further down get 2, which keeps them neutral.
  EXPECT_EQ(DefaultCounts("N"), (std::vector<unsigned>{4}));
  EXPECT_EQ(DefaultCounts("CN(C)C"), (std::vector<unsigned>{3, 1, 3, 3}));
  EXPECT_EQ(DefaultCounts("C1=CC=CC=C1N")[6], 2u);
  EXPECT_EQ(DefaultCounts("CC(=O)N")[3], 2u);
  EXPECT_EQ(DefaultCounts("CN=[N+]=[N-]")[2], 0u);
  EXPECT_EQ(DefaultCounts("CN=N=N"), (std::vector<unsigned>{3, 0, 0, 0}));
  // Both acid oxygens get no hydrogen, so the group is treated as ionized, while the oxygen of
  // methanol below gets one.
  EXPECT_EQ(DefaultCounts("CC(=O)O"), (std::vector<unsigned>{3, 0, 0, 0}));
  EXPECT_EQ(DefaultCounts("CO"), (std::vector<unsigned>{3, 1}));
  EXPECT_EQ(DefaultCounts("O"), (std::vector<unsigned>{2}));
  EXPECT_EQ(DefaultCounts("C[N+]#[C-]")[2], 0u);
  // One explicit hydrogen on the carbon is enough for the model to add none, although three bonds
  // are still open.
  EXPECT_EQ(DefaultCounts("[H]C"), (std::vector<unsigned>{0, 0}));
  EXPECT_EQ(DefaultCounts("F"), (std::vector<unsigned>{0}));
  EXPECT_EQ(DefaultCounts("B"), (std::vector<unsigned>{0}));
  // An imine nitrogen gets 2 hydrogens when its carbon carries two carbons, but 1 when it carries
  // only one, as the next line shows.
  EXPECT_EQ(DefaultCounts("CC(C)=N")[3], 2u);
  EXPECT_EQ(DefaultCounts("CC=N")[2], 1u);
  EXPECT_EQ(DefaultCounts("O=S(=O)(O)O")[1], 0u);
  EXPECT_EQ(DefaultCounts("CP")[1], 2u);

  XqGraphMol m = Skeleton("CCO");
  // Skeleton cleared the counts, so this is false until the model has been applied. The counts set
  // there add no atoms, which is why the explicit test still fails afterwards.
  EXPECT_FALSE(XqHasImplicitHydrogens(*m));
  XqSetImplicitHCounts(*m);
  EXPECT_TRUE(XqHasImplicitHydrogens(*m));
  EXPECT_EQ(AtomAt(*m, 2)->GetImplicitHCount(), 1u);
  EXPECT_FALSE(XqHasExplicitHydrogens(*m));
  EXPECT_TRUE(XqHasExplicitHydrogens(*Read("[H]C")));
}

TEST(MDLValenceModel, Ladders) {
  EXPECT_EQ(XqMDLValence(0, 0, 6), 4u);
  // The arguments are the bond order sum, the charge and the atomic number. The result is the
  // lowest allowed valence that is not below the sum: nitrogen allows 3 and 5, so a sum of 4 gives
  // 5 and a sum of 3 stays 3.
  EXPECT_EQ(XqMDLValence(4, 0, 7), 5u);
  EXPECT_EQ(XqMDLValence(3, 0, 7), 3u);
  EXPECT_EQ(XqMDLValence(3, 0, 16), 4u);
  EXPECT_EQ(XqMDLValence(5, 0, 16), 6u);
  // A charge shifts the allowed valences: N+ gives 4 and O- gives 1.
  EXPECT_EQ(XqMDLValence(2, 1, 7), 4u);
  EXPECT_EQ(XqMDLValence(1, -1, 8), 1u);
  EXPECT_EQ(XqMDLValence(6, 0, 17), 7u);
  // Where no valence applies, as for iron or for nitrogen with charge 6 below, the sum itself
  // comes back, and no hydrogens are added.
  EXPECT_EQ(XqMDLValence(2, 0, 26), 2u);
  EXPECT_EQ(XqMDLValence(2, 6, 7), 2u);
  EXPECT_EQ(XqMDLValence(0, 0, 81), 1u);
  XqGraphMol m = Skeleton("CC(=O)[O-].[NH4+]");
  XqSetMDLImplicitHCounts(*m);
  std::vector<unsigned> counts;
  for (XqAtomBase& a : XqAtomsOf(*m)) counts.push_back(a.GetImplicitHCount());
  // The count is the valence minus the bond sum: 4 - 1 = 3 for the methyl carbon, 4 - 4 = 0 for
  // the carboxylate carbon, 1 - 1 = 0 for O- and 4 - 0 = 4 for N+.
  EXPECT_EQ(counts, (std::vector<unsigned>{3, 0, 0, 0, 4}));
}

TEST(ExplicitHydrogens, AddAndFold) {
  XqGraphMol m = Read("CCO");
  XqAtomBase* c = AtomAt(*m, 0);
  EXPECT_TRUE(XqMakeHydrogensExplicit(*m, c));
  EXPECT_EQ(c->GetImplicitHCount(), 0u);
  EXPECT_EQ(c->GetExplicitHydrogenCount(), 3u);
  EXPECT_EQ(m->CountAtoms(), 6u);
  // With no implicit hydrogens left the call still reports success and adds no atoms, so it can be
  // repeated.
  EXPECT_TRUE(XqMakeHydrogensExplicit(*m, c));
  EXPECT_EQ(m->CountAtoms(), 6u);

  XqGraphMol polar = Read("CCO");
  // With the second argument true only the hydrogen on oxygen becomes an atom: 3 + 1 = 4. With
  // false all six do: 3 + 3 + 2 + 1 = 9.
  EXPECT_TRUE(XqAddExplicitHydrogens(*polar, true, false));
  EXPECT_EQ(polar->CountAtoms(), 4u);
  EXPECT_EQ(AtomAt(*polar, 2)->GetExplicitHydrogenCount(), 1u);

  XqGraphMol all = Read("CCO");
  XqAddExplicitHydrogens(*all, false, false);
  EXPECT_EQ(all->CountAtoms(), 9u);
  EXPECT_TRUE(XqFoldExplicitHydrogens(*all, false, false, false));
  // Folded atoms are purged before atoms are counted or looked up by index.
  all->PurgeDeleted();
  EXPECT_EQ(all->CountAtoms(), 3u);
  EXPECT_EQ(AtomAt(*all, 0)->GetImplicitHCount(), 3u);
  EXPECT_FALSE(XqFoldExplicitHydrogens(*all, false, false, false));

  // Of five atoms just one goes. The bare proton and the deuterium stay, and H2 folds one hydrogen
  // into the other, so the survivor at index 3 carries an implicit count of 1.
  XqGraphMol kept = Read("[H+].[2H]C.[H][H]");
  EXPECT_TRUE(XqFoldExplicitHydrogens(*kept, false, false, true));
  kept->PurgeDeleted();
  EXPECT_EQ(kept->CountAtoms(), 4u);
  EXPECT_EQ(AtomAt(*kept, 3)->GetImplicitHCount(), 1u);

  XqGraphMol stereo = Read("[C@@H](F)(Cl)Br");
  EXPECT_FALSE(XqAtomStereoNeedsHydrogen(*AtomAt(*stereo, 0)));
  // With only two heavy neighbours the stereo mark depends on a hydrogen; the centre above has
  // three and can do without.
  XqGraphMol needs = Read("[C@@H2](F)Cl");
  EXPECT_TRUE(XqAtomStereoNeedsHydrogen(*AtomAt(*needs, 0)));
  XqGraphMol alkene = Read("[H]/C(F)=C/F");
  EXPECT_FALSE(XqBondStereoNeedsHydrogen(*AtomAt(*alkene, 1)));
  // The hydrogen is the only substituent on this end of the double bond, so the cis or trans mark
  // hangs on it. In the molecule above, fluorine can carry the mark.
  XqGraphMol bare = Read("[H]/C=C/F");
  EXPECT_TRUE(XqBondStereoNeedsHydrogen(*AtomAt(*bare, 1)));
  EXPECT_TRUE(XqStereoNeedsHydrogen(*AtomAt(*bare, 1)));
  EXPECT_FALSE(XqStereoNeedsHydrogen(*AtomAt(*bare, 0)));
  EXPECT_TRUE(XqFoldExplicitHydrogens(*bare, false, false, false));
  XqGraphMol bare2 = Read("[H]/C=C/F");
  // The third argument protects hydrogens that stereo depends on. The only candidate here is such
  // a hydrogen, so nothing is folded and the result is false.
  EXPECT_FALSE(XqFoldExplicitHydrogens(*bare2, false, true, false));
}

TEST(HydrogenPlacement, PropaneMethyl) {
  XqGraphMol m = Read("CCC");
  double xyz[9] = {0, 0, 0, 1.54, 0, 0, 2.05, 1.45, 0};
  m->SetDimension(3);
  m->SetCoords(xyz);
  XqAtomBase* c0 = AtomAt(*m, 0);
  // Only the first carbon's hydrogens become atoms; the other carbons keep theirs implicit, so
  // three atoms are placed.
  XqMakeHydrogensExplicit(*m, c0);
  EXPECT_TRUE(XqPlaceHydrogens(*m));
  std::vector<XqAtomBase*> hs;
  for (XqAtomBase& n : XqNbrsOf(*c0))
    if (n.IsHydrogen()) hs.push_back(&n);
  ASSERT_EQ(hs.size(), 3u);
  for (XqAtomBase* h : hs) {
    EXPECT_NEAR(Distance(*m, c0, h), 1.1, 1e-6);
    EXPECT_NEAR(Angle(*m, h, c0, AtomAt(*m, 1)), 109.5, 0.6);
  }
  float p[12];
  // The carbons are stored in reverse: atom 2 at p, atom 1 at p + 3, atom 0 at p + 6. Together
  // with the hydrogen at p + 9, the call below reads the torsion H-C0-C1-C2 from back to front.
  for (int i = 0; i < 3; ++i) m->GetCoords(AtomAt(*m, 2 - i), p + 3 * i);
  m->GetCoords(hs[0], p + 9);
  // Anti to the far carbon.
  double torsion = XqPointUnsignedTorsion(p + 9, p + 6, p + 3, p);
  EXPECT_NEAR(torsion, M_PI, 0.02);
}

TEST(HydrogenPlacement, LinearWaterAndFailures) {
  XqGraphMol acetylene = Read("C#C");
  double xyz[6] = {0, 0, 0, 1.2, 0, 0};
  acetylene->SetDimension(3);
  acetylene->SetCoords(xyz);
  XqAddExplicitHydrogens(*acetylene, false, true);
  for (XqAtomBase& a : XqAtomsOf(*acetylene)) {
    if (!a.IsHydrogen()) continue;
    double p[3];
    acetylene->GetCoords(&a, p);
    // Both carbons lie on the x axis, so y and z must stay zero if the hydrogens continue the line
    // of the triple bond.
    EXPECT_NEAR(std::fabs(p[1]) + std::fabs(p[2]), 0.0, 1e-9);
    // Hydrogens are appended in the order of their carbons: index 2 belongs to atom 0 and index 3
    // to atom 1.
    EXPECT_NEAR(Distance(*acetylene, &a, XqTest::AtomAt(*acetylene, a.GetIndex() == 2 ? 0 : 1)), 1.06, 1e-6);
  }

  // A lone atom has no bond to take a direction from, so this covers placing the first hydrogen
  // freely and the second relative to it.
  XqGraphMol water = Read("O");
  water->SetDimension(3);
  double o[3] = {0, 0, 0};
  water->SetCoords(o);
  EXPECT_TRUE(XqAddExplicitHydrogens(*water, false, true));
  XqAtomBase* ox = AtomAt(*water, 0);
  std::vector<XqAtomBase*> hs;
  for (XqAtomBase& n : XqNbrsOf(*ox)) hs.push_back(&n);
  ASSERT_EQ(hs.size(), 2u);
  EXPECT_NEAR(Distance(*water, ox, hs[0]), 0.95, 1e-6);
  EXPECT_NEAR(Angle(*water, hs[0], ox, hs[1]), 104.5, 0.1);

  XqGraphMol twoBonds = Read("[H]([H])");
  EXPECT_FALSE(XqPlaceHydrogen(*twoBonds, AtomAt(*twoBonds, 0)) &&
               AtomAt(*twoBonds, 0)->GetExplicitDegree() != 1);
  EXPECT_FALSE(XqPlaceHydrogen(*twoBonds, nullptr));
}

TEST(HydrogenPlacement, AcidHydrogenSynToCarbonyl) {
  XqGraphMol m = Read("CC(=O)O[H]");
  // The hydrogen starts out of the plane and on the side away from the carbonyl oxygen, so the
  // torsion checked below can only be reached by moving it.
  double xyz[15] = {0, 0, 0, 1.5, 0, 0, 2.1, 1.05, 0, 2.2, -1.15, 0, 3.1, -1.2, 0.5};
  m->SetDimension(3);
  m->SetCoords(xyz);
  XqAtomBase* h = AtomAt(*m, 4);
  double before = Distance(*m, h, AtomAt(*m, 3));
  EXPECT_TRUE(XqOrientAcidHydrogens(*m));
  float p[12];
  m->GetCoords(h, p);
  m->GetCoords(AtomAt(*m, 3), p + 3);
  m->GetCoords(AtomAt(*m, 1), p + 6);
  m->GetCoords(AtomAt(*m, 2), p + 9);
  EXPECT_NEAR(XqPointUnsignedTorsion(p, p + 3, p + 6, p + 9), 0.0, 1e-3);
  // The move is a turn about the C-O bond and keeps the O-H length. Here that is sqrt(0.9² + 0.05²
  // + 0.5²), about 1.03, and not the 0.95 that placement gives in water.
  EXPECT_NEAR(Distance(*m, h, AtomAt(*m, 3)), before, 1e-5);
}

TEST(HydrogenPlacement, LengthsAndAngles) {
  XqGraphMol m = Read("C.N.[Fe].[U].CC=N");
  EXPECT_DOUBLE_EQ(XqBondLengthToHydrogen(*AtomAt(*m, 0), 3), 1.1);
  EXPECT_DOUBLE_EQ(XqBondLengthToHydrogen(*AtomAt(*m, 0), 2), 1.08);
  EXPECT_DOUBLE_EQ(XqBondLengthToHydrogen(*AtomAt(*m, 1), 3), 1.0);
  EXPECT_DOUBLE_EQ(XqBondLengthToHydrogen(*AtomAt(*m, 2), 3), 1.61);
  EXPECT_DOUBLE_EQ(XqBondLengthToHydrogen(*AtomAt(*m, 3), 3), 1.5);
  XqAtomBase* n = AtomAt(*m, 6);
  // In degrees this is 112 for the imine nitrogen, seen from its carbon neighbour. The two general
  // values below, asked for without a neighbour, are 109.5 and 120.
  EXPECT_DOUBLE_EQ(XqBondAngleToHydrogen(*n, AtomAt(*m, 5), 2), 1.9547687622336496);
  EXPECT_DOUBLE_EQ(XqBondAngleToHydrogen(*AtomAt(*m, 0), nullptr, 3), 1.9111355309337912);
  EXPECT_DOUBLE_EQ(XqBondAngleToHydrogen(*AtomAt(*m, 0), nullptr, 2), 2.0943951023931957);
}

TEST(ExplicitHydrogens, MultiConformer) {
  XqMol mol(XqGraphMol(Read("CO")), 1);
  // Three values per atom: carbon at x = 5 and oxygen at x = 6, so in this conformer the two heavy
  // atoms can be told apart by x alone.
  std::vector<float> second = {5, 0, 0, 6, 0, 0};
  mol->NewConf(second.data());
  ASSERT_EQ(mol->CountConfs(), 2u);
  // The last argument is false, so the hydrogens are added without being placed.
  EXPECT_TRUE(XqAddExplicitHydrogens(mol, false, false));
  EXPECT_EQ(mol->CountAtoms(), 6u);
  for (XqConfBase& conf : XqConfsOf(*mol)) {
    for (XqAtomBase& a : XqAtomsOf(*mol)) {
      if (!a.IsHydrogen()) continue;
      float h[3], heavy[3];
      conf.GetCoords(&a, h);
      XqAtomBase* n = nullptr;
      // A hydrogen has one neighbour here, so the loop ends with n at its heavy atom.
      for (XqAtomBase& nb : XqNbrsOf(a)) n = &nb;
      conf.GetCoords(n, heavy);
      // An unplaced hydrogen takes the position of its heavy atom in each conformer separately: in
      // the second one, x = 5 on carbon and x = 6 on oxygen. Coordinates written to just one
      // conformer would fail here.
      EXPECT_EQ(h[0], heavy[0]);
    }
  }
}
