// Bond orders from 3D coordinates: hybridisation, functional groups, rings,
// Kekule bonds and bond lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "perceive3d_util.h"
#include "xqbondorders3d.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqxyz.h"
#include "xqtestfiles.h"

using namespace XqChem;
using XqTest::AddAtom;

namespace {

std::string CasesText() {
  return XqTest::ReadSourceFile("tests/chem/formats/data/geom3d_cases.xyz");
}

// The test molecules by title, atoms and coordinates only.
const std::map<std::string, XqGraphMol>& Cases() {
  static const std::map<std::string, XqGraphMol> cases = [] {
    std::map<std::string, XqGraphMol> out;
    xqmolistream is;
    is.SetFormat(XqFormat::XYZ);
    is.openstring(CasesText());
    for (;;) {
      XqGraphMol mol;
      if (!XqReadXYZMolecule(is, *mol)) break;
      out.emplace(mol->GetTitle(), mol);
    }
    return out;
  }();
  return cases;
}

// Bonds from distances, rings, then bond orders.
XqGraphMol Perceived(const std::string& name) {
  auto it = Cases().find(name);
  EXPECT_NE(it, Cases().end()) << name;
  XqGraphMol mol = it->second;
  XqBondsFromDistances(*mol, true);
  XqPerceiveRings(*mol);
  XqBondOrdersFromGeometry(*mol);
  return mol;
}

std::vector<unsigned> Orders(const XqMolBase& mol, bool ringOnly) {
  std::vector<unsigned> out;
  for (XqBondBase& b : XqBondsOf(mol))
    if (!ringOnly || b.IsInRing()) out.push_back(b.GetOrder());
  return out;
}

// Every ring atom and bond aromatic and each ring atom with exactly one
// ring double bond (for six-rings: alternation).
void ExpectAromaticKekule(const XqMolBase& mol, unsigned doubles, const std::string& name) {
  unsigned ringDoubles = 0;
  for (XqBondBase& b : XqBondsOf(mol)) {
    if (!b.IsInRing()) continue;
    EXPECT_TRUE(b.IsAromatic()) << name;
    ringDoubles += b.GetOrder() == 2;
    EXPECT_TRUE(b.GetOrder() == 1 || b.GetOrder() == 2) << name;
  }
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!a.IsInRing()) continue;
    EXPECT_TRUE(a.IsAromatic()) << name;
    unsigned d = 0;
    for (XqBondBase& b : XqBondsOf(a)) d += b.GetOrder() == 2;
    EXPECT_LE(d, 1u) << name;
  }
  EXPECT_EQ(ringDoubles, doubles) << name;
}

XqBondBase* BondBetweenElements(const XqMolBase& mol, unsigned za, unsigned zb) {
  for (XqBondBase& b : XqBondsOf(mol)) {
    const unsigned x = b.GetBeginAtom()->GetAtomicNum(), y = b.GetEndAtom()->GetAtomicNum();
    if ((x == za && y == zb) || (x == zb && y == za)) return &b;
  }
  return nullptr;
}

}  // namespace

TEST(BondOrders3D, HybridisationFromAngles) {
  XqGraphMolImpl mol;
  // sp: 180 degrees.
  XqAtomBase* c1 = AddAtom(mol, 6, 0, 0, 0);
  mol.NewBond(c1, AddAtom(mol, 1, 1.06, 0, 0), 1);
  mol.NewBond(c1, AddAtom(mol, 6, -1.2, 0, 0), 1);
  // sp2: three bonds at 120 degrees.
  XqAtomBase* c2 = AddAtom(mol, 6, 10, 0, 0);
  for (int k = 0; k < 3; ++k) {
    const double t = k * 2.0943951023931953;
    mol.NewBond(c2, AddAtom(mol, 6, 10 + 1.4 * std::cos(t), 1.4 * std::sin(t), 0), 1);
  }
  // sp3: a tetrahedron (109.47 degrees).
  XqAtomBase* c3 = AddAtom(mol, 6, 20, 0, 0);
  const double s = 1.09 / std::sqrt(3.0);
  const int signs[4][3] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
  for (const auto& g : signs) mol.NewBond(c3, AddAtom(mol, 1, 20 + g[0] * s, g[1] * s, g[2] * s), 1);
  std::vector<unsigned char> hyb;
  XqHybridsFromAngles(mol, hyb);
  EXPECT_EQ(hyb[c1->GetIndex()], 1);
  EXPECT_EQ(hyb[c2->GetIndex()], 2);
  EXPECT_EQ(hyb[c3->GetIndex()], 3);
  EXPECT_EQ(hyb[1], 0);  // terminal
}

namespace {

// A regular pentagon of carbons (1.4 apart) with atom 0 lifted by h; the
// sum of the five unsigned ring torsions in degrees.
XqGraphMolImpl* Pentagon(double h, double* torsionSum) {
  auto* mol = new XqGraphMolImpl;
  const double r = 1.4 / (2 * std::sin(M_PI / 5));
  std::vector<XqAtomBase*> atoms;
  for (int k = 0; k < 5; ++k)
    atoms.push_back(AddAtom(*mol, 6, r * std::cos(2 * M_PI * k / 5), r * std::sin(2 * M_PI * k / 5),
                            k == 0 ? h : 0.0));
  for (int k = 0; k < 5; ++k) mol->NewBond(atoms[k], atoms[(k + 1) % 5], 1);
  double sum = 0;
  for (int k = 0; k < 5; ++k)
    sum += XqAtomUnsignedTorsion(*mol, atoms[k], atoms[(k + 1) % 5], atoms[(k + 2) % 5],
                                 atoms[(k + 3) % 5]);
  *torsionSum = sum * 180.0 / M_PI;
  return mol;
}

// The lift that makes the torsions add up to the given sum (degrees).
double LiftFor(double degrees) {
  double lo = 0, hi = 1.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    double sum;
    delete Pentagon(mid, &sum);
    (sum < degrees ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace

TEST(BondOrders3D, PlanarFiveRing) {
  for (const auto& [degrees, sp2] : {std::pair{30.0, true}, std::pair{40.0, false}}) {
    double sum;
    std::unique_ptr<XqGraphMolImpl> mol(Pentagon(LiftFor(degrees), &sum));
    EXPECT_NEAR(sum, degrees, 0.01);
    XqPerceiveRings(*mol);
    std::vector<unsigned char> hyb;
    XqHybridsFromAngles(*mol, hyb);
    for (XqAtomBase& a : XqAtomsOf(*mol)) EXPECT_EQ(hyb[a.GetIndex()], sp2 ? 2 : 3) << degrees;
  }
}

TEST(BondOrders3D, AminoBackboneStaysSp3) {
  // A planar alanine backbone: N and CA look sp2 by their angles.
  XqGraphMolImpl mol;
  const struct {
    unsigned z;
    const char* name;
    double x, y;
  } atoms[] = {{6, " C  ", -1.2, 0.7}, {7, " N  ", 0, 0},   {6, " CA ", 1.2, 0.7},
               {6, " CB ", 1.2, 2.1},  {6, " C  ", 2.4, 0},  {1, " H  ", 0, -1.0}};
  std::vector<XqAtomBase*> made;
  for (const auto& a : atoms) {
    XqAtomBase* atom = AddAtom(mol, a.z, a.x, a.y, 0);
    atom->SetName(a.name);
    XqResidue r;
    r.SetName("ALA");
    XqStoreAtomResidue(*atom, r);
    made.push_back(atom);
  }
  mol.NewBond(made[0], made[1], 1);
  mol.NewBond(made[1], made[2], 1);
  mol.NewBond(made[1], made[5], 1);
  mol.NewBond(made[2], made[3], 1);
  mol.NewBond(made[2], made[4], 1);
  XqGeomOrderWork w;
  XqHybridsFromAngles(mol, w.hyb);
  EXPECT_EQ(w.Hyb(*made[1]), 2);
  EXPECT_EQ(w.Hyb(*made[2]), 2);
  XqAminoBackboneSp3(mol, w);
  EXPECT_EQ(w.Hyb(*made[1]), 3);
  EXPECT_EQ(w.Hyb(*made[2]), 3);
  // Without residue data the same atoms stay sp2.
  for (XqAtomBase* a : made) XqRemoveAtomResidue(*a);
  XqHybridsFromAngles(mol, w.hyb);
  XqAminoBackboneSp3(mol, w);
  EXPECT_EQ(w.Hyb(*made[1]), 2);
}

TEST(BondOrders3D, FunctionalGroups) {
  // Carboxylate: one double bond, to the closer oxygen.
  XqGraphMol acetate = Perceived("acetate");
  XqBondBase* shortest = nullptr;
  unsigned doubles = 0;
  for (XqBondBase& b : XqBondsOf(*acetate)) {
    if (b.GetEndAtom()->GetAtomicNum() != 8 && b.GetBeginAtom()->GetAtomicNum() != 8) continue;
    doubles += b.GetOrder() == 2;
    if (!shortest || XqAtomDistance2(*acetate, b.GetBeginAtom(), b.GetEndAtom()) <
                         XqAtomDistance2(*acetate, shortest->GetBeginAtom(), shortest->GetEndAtom()))
      shortest = &b;
  }
  EXPECT_EQ(doubles, 1u);
  EXPECT_EQ(shortest->GetOrder(), 2u);

  XqGraphMol nitro = Perceived("nitromethane");
  for (XqBondBase& b : XqBondsOf(*nitro))
    if (b.GetBeginAtom()->GetAtomicNum() + b.GetEndAtom()->GetAtomicNum() == 15) {
      EXPECT_EQ(b.GetOrder(), 2u);
    }
  XqGraphMol sulfone = Perceived("dimethylsulfone");
  for (XqBondBase& b : XqBondsOf(*sulfone))
    if (b.GetBeginAtom()->GetAtomicNum() + b.GetEndAtom()->GetAtomicNum() == 24) {
      EXPECT_EQ(b.GetOrder(), 2u);
    }

  // Methyl azide C-N=N(+)=N(-).
  XqGraphMol azide = Perceived("methylazide");
  std::vector<int> charges;
  for (XqAtomBase& a : XqAtomsOf(*azide))
    if (a.GetAtomicNum() == 7) charges.push_back(a.GetFormalCharge());
  EXPECT_EQ(charges, (std::vector<int>{0, 1, -1}));
  unsigned nnDoubles = 0;
  for (XqBondBase& b : XqBondsOf(*azide))
    nnDoubles += b.GetBeginAtom()->GetAtomicNum() == 7 && b.GetEndAtom()->GetAtomicNum() == 7 &&
                 b.GetOrder() == 2;
  EXPECT_EQ(nnDoubles, 2u);

  // A carbon with the two terminal neighbours C and N: triple to the N.
  XqGraphMol nitrile = Perceived("acetonitrile");
  EXPECT_EQ(BondBetweenElements(*nitrile, 6, 7)->GetOrder(), 3u);
  EXPECT_EQ(BondBetweenElements(*nitrile, 6, 6)->GetOrder(), 1u);
}

TEST(BondOrders3D, AromaticRings) {
  for (const char* name : {"benzene", "benzene-noH", "pyridine"}) {
    XqGraphMol mol = Perceived(name);
    ExpectAromaticKekule(*mol, 3, name);
  }
  for (const char* name : {"pyrrole", "furan"}) {
    XqGraphMol mol = Perceived(name);
    ExpectAromaticKekule(*mol, 2, name);
    for (XqAtomBase& a : XqAtomsOf(*mol))
      if (a.GetAtomicNum() != 6 && a.GetAtomicNum() != 1) {
        for (XqBondBase& b : XqBondsOf(a)) EXPECT_EQ(b.GetOrder(), 1u) << name;
      }
  }
  // Pyrrole without hydrogen atoms: its N takes one implicit hydrogen.
  XqGraphMol bare = Perceived("pyrrole-noH");
  ExpectAromaticKekule(*bare, 2, "pyrrole-noH");
  for (XqAtomBase& a : XqAtomsOf(*bare))
    if (a.GetAtomicNum() == 7) {
      EXPECT_EQ(a.GetImplicitHCount(), 1u);
    }
}

TEST(BondOrders3D, QuinoneAndSaturatedRings) {
  XqGraphMol quinone = Perceived("benzoquinone");
  unsigned co = 0, cc = 0;
  for (XqBondBase& b : XqBondsOf(*quinone)) {
    EXPECT_FALSE(b.IsAromatic());
    const unsigned sum = b.GetBeginAtom()->GetAtomicNum() + b.GetEndAtom()->GetAtomicNum();
    if (sum == 14) co += b.GetOrder() == 2;
    if (sum == 12) cc += b.GetOrder() == 2;
  }
  EXPECT_EQ(co, 2u);
  EXPECT_EQ(cc, 2u);
  for (XqAtomBase& a : XqAtomsOf(*quinone)) EXPECT_FALSE(a.IsAromatic());

  // A quinone fused to a benzene ring, with a methyl on the quinone ring:
  // two C=O, one C=C in the quinone ring, the benzene ring aromatic.
  XqGraphMol menadione = Perceived("menadione");
  co = cc = 0;
  unsigned aromatic = 0;
  for (XqBondBase& b : XqBondsOf(*menadione)) {
    const unsigned sum = b.GetBeginAtom()->GetAtomicNum() + b.GetEndAtom()->GetAtomicNum();
    if (sum == 14) co += b.GetOrder() == 2;
    if (sum == 12 && !b.IsAromatic()) cc += b.GetOrder() == 2;
    aromatic += b.IsAromatic();
  }
  EXPECT_EQ(co, 2u);
  EXPECT_EQ(cc, 1u);
  EXPECT_EQ(aromatic, 6u);

  XqGraphMol cyclohexane = Perceived("cyclohexane");
  for (unsigned order : Orders(*cyclohexane, false)) EXPECT_EQ(order, 1u);
}

TEST(BondOrders3D, Imines) {
  // The C=N double bond of an imine, in a chain, in a ring (where the angle
  // at the nitrogen is below 115 degrees) and in a hydrazone.
  for (const char* name : {"N-methylmethanimine", "3H-indole", "benzaldehyde-hydrazone"}) {
    XqGraphMol mol = Perceived(name);
    unsigned doubleCN = 0;
    for (XqBondBase& b : XqBondsOf(*mol)) {
      const unsigned x = b.GetBeginAtom()->GetAtomicNum(), y = b.GetEndAtom()->GetAtomicNum();
      if (x + y == 13 && x * y == 42) doubleCN += b.GetOrder() == 2;
    }
    EXPECT_EQ(doubleCN, 1u) << name;
  }
}

TEST(BondOrders3D, DoubleBondBetweenRings) {
  // The C=C that joins the piperidine to the tricycle is double, and both
  // benzene rings stay aromatic with three double bonds each.
  XqGraphMol mol = Perceived("thioxanthenylidene-piperidine");
  unsigned between = 0, aromatic = 0, ringDoubles = 0;
  for (XqBondBase& b : XqBondsOf(*mol)) {
    if (!b.IsInRing() && b.GetBeginAtom()->IsInRing() && b.GetEndAtom()->IsInRing() &&
        b.GetBeginAtom()->GetAtomicNum() == 6 && b.GetEndAtom()->GetAtomicNum() == 6)
      between += b.GetOrder() == 2;
    aromatic += b.IsAromatic();
    ringDoubles += b.IsInRing() && b.GetOrder() == 2;
  }
  EXPECT_EQ(between, 1u);
  EXPECT_EQ(aromatic, 12u);
  EXPECT_EQ(ringDoubles, 6u);
}

TEST(BondOrders3D, TerminalAndRemainingBonds) {
  XqGraphMol aldehyde = Perceived("acetaldehyde");
  EXPECT_EQ(BondBetweenElements(*aldehyde, 6, 8)->GetOrder(), 2u);
  XqGraphMol propyne = Perceived("propyne");
  unsigned triples = 0;
  for (unsigned order : Orders(*propyne, false)) triples += order == 3;
  EXPECT_EQ(triples, 1u);

  // An sp2 carbon (two hydrogens at 120 degrees) and a terminal oxygen.
  for (const auto& [length, order] : {std::pair{1.36, 1u}, std::pair{1.21, 2u}}) {
    XqGraphMolImpl mol;
    XqAtomBase* c = AddAtom(mol, 6, 0, 0, 0);
    mol.NewBond(c, AddAtom(mol, 8, length, 0, 0), 1);
    mol.NewBond(c, AddAtom(mol, 1, -0.55, 0.95, 0), 1);
    mol.NewBond(c, AddAtom(mol, 1, -0.55, -0.95, 0), 1);
    XqBondOrdersFromGeometry(mol);
    EXPECT_EQ(BondBetweenElements(mol, 6, 8)->GetOrder(), order) << length;
  }
  // Two sp carbons 1.20 apart.
  XqGraphMolImpl ethyne;
  XqAtomBase* a = AddAtom(ethyne, 6, 0, 0, 0);
  XqAtomBase* b = AddAtom(ethyne, 6, 1.2, 0, 0);
  ethyne.NewBond(a, b, 1);
  ethyne.NewBond(a, AddAtom(ethyne, 1, -1.06, 0, 0), 1);
  ethyne.NewBond(b, AddAtom(ethyne, 1, 2.26, 0, 0), 1);
  XqBondOrdersFromGeometry(ethyne);
  EXPECT_EQ(BondBetweenElements(ethyne, 6, 6)->GetOrder(), 3u);
}
