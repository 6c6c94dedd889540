// Stereo from coordinates, MDL parities, and wedge and hash marks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqstereo3d.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::FromSmiles;
using XqTest::WriteToString;

namespace {

std::vector<XqAtomBase*> AtomList(const XqMolBase& mol) {
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(mol)) atoms.push_back(&a);
  return atoms;
}

void Place(XqMolBase& mol, const std::vector<std::vector<float>>& xyz, unsigned dim) {
  std::vector<XqAtomBase*> atoms = AtomList(mol);
  for (std::size_t i = 0; i < atoms.size(); ++i) mol.SetCoords(atoms[i], xyz[i].data());
  mol.SetDimension(dim);
}

// 2-butene with the given torsion (degrees) between the two methyls.
XqGraphMol Butene(double degrees) {
  XqGraphMol mol = FromSmiles("CC=CC");
  const double t = degrees * 3.14159265358979 / 180;
  Place(*mol,
        {{-0.7f, 1.2f, 0.f},
         {0.f, 0.f, 0.f},
         {1.34f, 0.f, 0.f},
         {2.04f, static_cast<float>(1.2 * std::cos(t)), static_cast<float>(1.2 * std::sin(t))}},
        3);
  return mol;
}

XqGraphMol ReadMolfile(const std::string& text) {
  XqPlatform::xqisstream in(text);
  XqGraphMol mol;
  XqReadMDLMolecule(in, *mol, "");
  return mol;
}

}  // namespace

TEST(Stereo3D, DoubleBondFromTorsion) {
  struct Case {
    double degrees;
    unsigned value;
  };
  for (const Case& c : {Case{10, XqStereo::Cis}, Case{170, XqStereo::Trans}, Case{90, 0u},
                        Case{-10, XqStereo::Cis}, Case{35, 0u}}) {
    XqGraphMol mol = Butene(c.degrees);
    EXPECT_TRUE(XqBondStereoFrom3D(*mol));
    std::vector<XqAtomBase*> atoms = AtomList(*mol);
    XqBondBase* db = mol->GetBond(atoms[1], atoms[2]);
    EXPECT_TRUE(db->IsChiral());
    EXPECT_EQ(db->GetStereo({atoms[0], atoms[3]}, XqMolTag::BondStereo), c.value) << c.degrees;
  }
  // A bond mask leaves unmasked bonds alone.
  XqGraphMol masked = Butene(10);
  const unsigned char none[3] = {0, 0, 0};
  XqBondStereoFrom3D(*masked, none);
  std::vector<XqAtomBase*> atoms = AtomList(*masked);
  EXPECT_FALSE(masked->GetBond(atoms[1], atoms[2])->HasStereoSpecified(XqMolTag::BondStereo));
}

TEST(Stereo3D, Candidates) {
  struct Case {
    const char* smiles;
    unsigned atom;  // index of the atom looked at
    bool chiral;
  };
  const Case cases[] = {
      {"FC(Cl)(Br)I", 1, true},   {"CC(C)(Cl)Br", 1, false}, {"C=C(Cl)Br", 1, false},
      {"CS(=O)CC", 1, true},      {"CC(=O)C", 1, false},     {"CCC", 1, false},
  };
  for (const Case& c : cases) {
    XqGraphMol mol = FromSmiles(c.smiles);
    XqMarkStereoCandidates(*mol);
    EXPECT_EQ(AtomList(*mol)[c.atom]->IsChiral(), c.chiral) << c.smiles;
  }
  struct BondCase {
    const char* smiles;
    bool chiral;
  };
  const BondCase bonds[] = {{"CC=CC", true},          {"CC(C)=CC", false},  {"C1CCC=CCC1", false},
                            {"C1CCCC=CCCC1", true},   {"C=CC", false},      {"CC=NO", true}};
  for (const BondCase& c : bonds) {
    XqGraphMol mol = FromSmiles(c.smiles);
    XqMarkStereoCandidates(*mol);
    bool any = false;
    for (XqBondBase& b : XqBondsOf(*mol))
      if (b.GetOrder() == 2 && b.IsChiral()) any = true;
    EXPECT_EQ(any, c.chiral) << c.smiles;
  }
  // Perceived once until the molecule is edited.
  XqGraphMol mol = FromSmiles("FC(Cl)(Br)I");
  XqMarkStereoCandidates(*mol);
  AtomList(*mol)[1]->SetChiral(false);
  XqMarkStereoCandidates(*mol);
  EXPECT_FALSE(AtomList(*mol)[1]->IsChiral());
}

TEST(Stereo3D, TetrahedralFromCoordinates) {
  // The configuration RDKit assigns to these coordinates is F[C@](Cl)(Br)I.
  const std::vector<std::vector<float>> xyz = {
      {0.f, 0.f, 1.f}, {0.f, 0.f, 0.f}, {0.94f, 0.f, -0.33f}, {-0.47f, 0.82f, -0.33f},
      {-0.47f, -0.82f, -0.33f}};
  XqGraphMol mol = FromSmiles("FC(Cl)(Br)I");
  Place(*mol, xyz, 3);
  EXPECT_TRUE(XqStereoFrom3D(*mol));
  XqGraphMol expected = FromSmiles("F[C@](Cl)(Br)I");
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*mol), XqWriteCanonicalIsomericSmiles(*expected));

  std::vector<std::vector<float>> mirrored = xyz;
  for (auto& p : mirrored) p[2] = -p[2];
  XqGraphMol mirror = FromSmiles("FC(Cl)(Br)I");
  Place(*mirror, mirrored, 3);
  XqAtomStereoFrom3D(*mirror);
  XqGraphMol other = FromSmiles("F[C@@](Cl)(Br)I");
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*mirror), XqWriteCanonicalIsomericSmiles(*other));

  // Flat, or only 2D: no stereo.
  std::vector<std::vector<float>> flat = xyz;
  for (auto& p : flat) p[2] = 0;
  // F and Br on opposite sides of the C-Cl line: the torsion is 180 degrees.
  flat[0] = {-0.2f, 0.5f, 0.f};
  flat[3] = {-0.47f, -0.82f, 0.f};
  flat[4] = {-0.47f, 0.82f, 0.f};
  XqGraphMol planar = FromSmiles("FC(Cl)(Br)I");
  Place(*planar, flat, 3);
  XqAtomStereoFrom3D(*planar);
  EXPECT_FALSE(AtomList(*planar)[1]->HasStereoSpecified(XqMolTag::AtomStereo));
  XqGraphMol twoD = FromSmiles("FC(Cl)(Br)I");
  Place(*twoD, xyz, 2);
  EXPECT_FALSE(XqAtomStereoFrom3D(*twoD));
  EXPECT_FALSE(XqStereoFrom3D(*twoD));
}

// Isomeric SMILES output of a 3D molecule takes its stereo from the
// coordinates; plain SMILES carries none.
TEST(Stereo3D, SmilesOutputOf3DMolecules) {
  XqGraphMol mol = Butene(175);
  mol->SetTitle("");
  EXPECT_EQ(WriteToString(7, {mol.Get()}), "C/C=C/C\n");
  XqGraphMol plain = Butene(175);
  EXPECT_EQ(WriteToString(1, {plain.Get()}), "CC=CC\n");
}

TEST(WedgeHash, MarksOnlyTheHydrogenOfAStereoCarbon) {
  XqGraphMol mol = FromSmiles("[H][C@@](F)(Cl)Br");
  ASSERT_EQ(mol->CountAtoms(), 5u);
  Place(*mol, {{0.5f, 0.5f, 0}, {0, 0, 0}, {0, 1, 0}, {0.87f, -0.5f, 0}, {-0.87f, -0.5f, 0}}, 2);
  EXPECT_TRUE(XqAssignWedgeHashBonds(*mol));
  std::vector<XqAtomBase*> atoms = AtomList(*mol);
  unsigned marked = 0;
  for (XqBondBase& b : XqBondsOf(*mol)) {
    EXPECT_TRUE(b.HasData(XqSystem::XqBondStereoTagId));
    if (XqGetBondMark(b) == 0) continue;
    ++marked;
    EXPECT_EQ(b.GetBeginAtom(), atoms[1]);
    EXPECT_EQ(b.GetEndAtom(), atoms[0]);
  }
  EXPECT_EQ(marked, 1u);

  // The molfile carries the configuration in its wedge, and reading it back
  // gives the same molecule without a correction warning.
  XqTest::XqMessageCapture capture;
  const std::string text = WriteToString(2, {mol.Get()});
  XqGraphMol back = ReadMolfile(text);
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back), XqWriteCanonicalIsomericSmiles(*mol));
  EXPECT_TRUE(capture.lines.empty());
}

TEST(WedgeHash, ThreeNeighbourCentreRoundTrip) {
  for (const char* smiles : {"C[S@@](=O)CC", "C[S@](=O)CC"}) {
    XqGraphMol mol = FromSmiles(smiles);
    ASSERT_EQ(mol->CountAtoms(), 5u);
    Place(*mol, {{-0.87f, 0.5f, 0}, {0, 0, 0}, {0, -1, 0}, {0.87f, 0.5f, 0}, {1.74f, 0, 0}}, 2);
    EXPECT_TRUE(XqAssignWedgeHashBonds(*mol));
    std::vector<XqAtomBase*> atoms = AtomList(*mol);
    // The terminal methyl has the highest priority; the S=O bond has none.
    EXPECT_NE(XqGetBondMark(*mol->GetBond(atoms[0], atoms[1])), 0u);
    EXPECT_EQ(XqGetBondMark(*mol->GetBond(atoms[1], atoms[2])), 0u);
    EXPECT_EQ(XqGetBondMark(*mol->GetBond(atoms[1], atoms[3])), 0u);
    XqGraphMol back = ReadMolfile(WriteToString(2, {mol.Get()}));
    XqGraphMol expected = FromSmiles(smiles);
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back), XqWriteCanonicalIsomericSmiles(*expected))
        << smiles;
  }
}

TEST(WedgeHash, Priorities) {
  XqGraphMol mol = FromSmiles("C1CC1C(C)[N+](=O)[O-]");
  std::vector<XqAtomBase*> a = AtomList(*mol);
  XqPerceiveRings(*mol);
  // A ring carbon through a non-ring bond, a terminal carbon, a nitro nitrogen.
  EXPECT_EQ(XqWedgePriority(*a[2], *mol->GetBond(a[2], a[3])), 160u + 64u + 5u);
  EXPECT_EQ(XqWedgePriority(*a[4], *mol->GetBond(a[3], a[4])), 224u + 16u + 9u);
  EXPECT_EQ(XqWedgePriority(*a[5], *mol->GetBond(a[3], a[5])), 224u + 16u);
  EXPECT_EQ(XqWedgePriority(*a[6], *mol->GetBond(a[5], a[6])), 0u);
  EXPECT_EQ(XqWedgePriority(*a[1], *mol->GetBond(a[0], a[1])), 192u + 16u + 5u);
}

// One wedge at a centre of four neighbours: when its two neighbours in the
// clockwise order span less than a straight angle, the wedge is trusted (1 or
// 2), else it needs the correction (3 or 4). A cross drawn at right angles
// sums acos(0) twice, each rounded below pi/2, so the sum is less than pi.
TEST(MDLWedges, SingleWedgeAtFourNeighbours) {
  struct Case {
    std::vector<std::vector<float>> xyz;  // C, then F (wedged), Cl, Br, I
    bool trusted;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}, true},
      {{{0, 0, 0}, {0, 1, 0}, {0.9f, 0.4f, 0}, {0, -1, 0}, {-0.9f, 0.4f, 0}}, true},
      {{{0, 0, 0}, {0, 1, 0}, {0.9f, -0.4f, 0}, {0, -1, 0}, {-0.9f, -0.4f, 0}}, false},
  };
  for (const Case& c : cases) {
    XqGraphMol mol = FromSmiles("C(F)(Cl)(Br)I");
    Place(*mol, c.xyz, 2);
    std::vector<XqAtomBase*> atoms = AtomList(*mol);
    XqSetBondMark(*mol->GetBond(atoms[0], atoms[1]), XqBondMark::Wedge);
    XqAtomBase* nbrs[4];
    ASSERT_TRUE(XqOrderStereoNeighbours(*mol, nbrs, *atoms[0]));
    const unsigned outcome = XqMDLWedgeOutcome4(*mol, *atoms[0], nbrs);
    if (c.trusted) EXPECT_TRUE(outcome == 1 || outcome == 2) << outcome << " at " << c.xyz[2][1];
    else EXPECT_TRUE(outcome == 3 || outcome == 4) << outcome << " at " << c.xyz[2][1];
  }
}

TEST(MDLParity, WrittenFromStereoAndReadBack) {
  for (const char* smiles : {"C[C@@H](O)CC", "C[C@H](O)CC", "[2H][C@](F)(Cl)Br"}) {
    XqGraphMol mol = FromSmiles(smiles);
    const std::string text = WriteToString(2, {mol.Get()});
    EXPECT_EQ(XqTest::Lines(text)[3].substr(12, 3), "  1") << text;  // chiral flag
    XqGraphMol back = ReadMolfile(text);
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back), XqWriteCanonicalIsomericSmiles(*mol))
        << smiles;
  }
  // Bit 0x20 without 0x10 removes parity data.
  XqGraphMol mol = FromSmiles("C[C@@H](O)CC");
  XqMDLStereoToParity(*mol);
  EXPECT_TRUE(XqHasMDLChiralFlag(*mol));
  const std::string stripped = WriteToString(2, {mol.Get()}, 0x20);
  EXPECT_FALSE(XqHasMDLChiralFlag(*mol));
  EXPECT_EQ(XqTest::Lines(stripped)[3].substr(12, 3), "  0");
  EXPECT_EQ(XqTest::Lines(stripped)[5].substr(39, 3), "  0");
}

TEST(MDLParity, HydrogenCountsLast) {
  // An explicit hydrogen numbered first still counts as the last neighbour.
  XqGraphMol a = FromSmiles("[H][C@@](C)(O)F");
  XqGraphMol b = FromSmiles("C[C@H](O)F");
  XqMDLStereoToParity(*a);
  XqMDLStereoToParity(*b);
  EXPECT_EQ(XqGetMDLAtomParity(AtomList(*a)[1]), XqGetMDLAtomParity(AtomList(*b)[1]));
  EXPECT_NE(XqGetMDLAtomParity(AtomList(*b)[1]), 0u);
}

TEST(WedgeHash, BadWedgesFoundAndRepaired) {
  XqGraphMol mol = FromSmiles("[H][C@@](F)(Cl)Br");
  Place(*mol, {{0.5f, 0.5f, 0}, {0, 0, 0}, {0, 1, 0}, {0.87f, -0.5f, 0}, {-0.87f, -0.5f, 0}}, 2);
  XqAssignWedgeHashBonds(*mol);
  std::vector<XqAtomBase*> atoms = AtomList(*mol);
  XqBondBase* ch = mol->GetBond(atoms[0], atoms[1]);
  const unsigned mark = XqGetBondMark(*ch);
  ASSERT_NE(mark, 0u);
  EXPECT_FALSE(XqHasBadMDLWedges(*mol));

  // Drawn from the hydrogen: bad, and repaired by moving it to the carbon
  // with the other kind.
  ch->ReverseEnds();
  EXPECT_TRUE(XqHasBadMDLWedges(*mol));
  EXPECT_TRUE(XqFixMDLWedges(*mol));
  EXPECT_EQ(ch->GetBeginAtom(), atoms[1]);
  EXPECT_EQ(XqGetBondMark(*ch), mark == XqBondMark::Hash ? XqBondMark::Wedge : XqBondMark::Hash);
  EXPECT_FALSE(XqHasBadMDLWedges(*mol));

  // Three marks of one kind around four neighbours: one is dropped.
  XqGraphMol crowded = FromSmiles("[H][C@@](F)(Cl)Br");
  Place(*crowded, {{0.5f, 0.5f, 0}, {0, 0, 0}, {0, 1, 0}, {0.87f, -0.5f, 0}, {-0.87f, -0.5f, 0}},
        2);
  XqAtomBase* centre = AtomList(*crowded)[1];
  XqAtomBase* nbrs[4];
  ASSERT_TRUE(XqOrderStereoNeighbours(*crowded, nbrs, *centre));
  for (XqBondBase& b : XqBondsOf(*crowded)) {
    if (b.GetBeginAtom() != centre) b.ReverseEnds();
    XqSetBondMark(b, XqBondMark::None);
  }
  for (int i : {0, 1, 2}) XqSetBondMark(*crowded->GetBond(centre, nbrs[i]), XqBondMark::Hash);
  EXPECT_TRUE(XqHasBadMDLWedges(*crowded));
  EXPECT_TRUE(XqFixMDLWedges(*crowded));
  EXPECT_EQ(XqGetBondMark(*crowded->GetBond(centre, nbrs[1])), 0u);
  EXPECT_EQ(XqGetBondMark(*crowded->GetBond(centre, nbrs[0])), XqBondMark::Hash);
  EXPECT_EQ(XqGetBondMark(*crowded->GetBond(centre, nbrs[2])), XqBondMark::Hash);
}
