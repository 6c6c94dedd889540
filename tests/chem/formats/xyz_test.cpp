// XYZ reader and writer, and the perception the read dispatch runs after
// XYZ, PDB and MacroModel records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../perceive3d/perceive3d_util.h"
#include "formats_test_util.h"
#include "xqchem/xqcharges.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqxyz.h"

using namespace XqChem;
using XqTest::AddAtom;
using XqTest::BondPairs;
using XqTest::Lines;

namespace {

using Pairs = std::set<std::pair<unsigned, unsigned>>;

// One record read through the dispatch with the given input flavour.
bool ReadRecord(unsigned format, const std::string& text, XqGraphMol& mol,
                unsigned flavor = ~0u) {
  xqmolistream is;
  is.SetFormat(format);
  // All ones means that no flavour was given, and the stream then keeps its default for the
  // format. That value itself can therefore not be tested through this helper.
  if (flavor != ~0u) is.SetFlavor(format, flavor);
  is.openstring(text);
  return XqReadMolFromStream(is, mol);
}

// Calls the XYZ reader directly instead of the dispatch, so the checks see the parsed atoms
// without the perception that follows.
bool ReadPlain(const std::string& text, XqGraphMol& mol) {
  xqmolistream is;
  is.SetFormat(XqFormat::XYZ);
  is.openstring(text);
  return XqReadXYZMolecule(is, *mol);
}

std::vector<unsigned> Elements(const XqMolBase& mol) {
  std::vector<unsigned> out;
  for (XqAtomBase& a : XqAtomsOf(mol)) out.push_back(a.GetAtomicNum());
  return out;
}

// Both O-H distances are about 0.96 and the H-H distance is about 1.52, so perception from
// distances must bond the oxygen to each hydrogen but not the hydrogens to each other.
const char* const kWater = "3\nwater\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n";

}  // namespace

TEST(XYZReader, WaterThroughTheDispatch) {
  XqGraphMol mol;
  ASSERT_TRUE(ReadRecord(XqFormat::XYZ, kWater, mol));
  EXPECT_STREQ(mol->GetTitle(), "water");
  EXPECT_EQ(Elements(*mol), (std::vector<unsigned>{8, 1, 1}));
  EXPECT_EQ(mol->GetDimension(), 3u);
  EXPECT_EQ(BondPairs(*mol), (Pairs{{0, 1}, {0, 2}}));
  // Without the connectivity bit no bonds are made.
  XqGraphMol bare;
  ASSERT_TRUE(ReadRecord(XqFormat::XYZ, kWater, bare, 0x4000));
  EXPECT_EQ(bare->CountBonds(), 0u);
}

TEST(XYZReader, AtomLines) {
  // An element may be given by number or by symbol in either case; "Du" and "0" give atomic number
  // 0 and keep their text as the name. The count of fields after the coordinates decides on the
  // charge: with one or four the first is the partial charge, with two it is ignored.
  const struct {
    const char* line;
    unsigned z;
    const char* name;
    double charge;
  } cases[] = {
      {"6 1.0 2.0 3.0", 6, "", 0.0},        {"Du 0 0 0", 0, "Du", 0.0},
      {"C 1 2 3 -0.25", 6, "", -0.25},      {"C 1 2 3 -0.25 0", 6, "", 0.0},
      {"C 1 2 3 -0.5 0 0 0", 6, "", -0.5},  {"cl 1 2 3", 17, "", 0.0},
      {"0 1 2 3", 0, "0", 0.0},
  };
  for (const auto& c : cases) {
    XqGraphMol mol;
    // The title line has blanks on both sides, and the check for "t" below holds only if the
    // reader trims them.
    ASSERT_TRUE(ReadPlain(std::string("1\n  t  \n") + c.line + "\n", mol)) << c.line;
    EXPECT_STREQ(mol->GetTitle(), "t");
    XqAtomBase& a = *XqAtomsOf(*mol).begin();
    EXPECT_EQ(a.GetAtomicNum(), c.z) << c.line;
    EXPECT_STREQ(a.GetName(), c.name) << c.line;
    EXPECT_FLOAT_EQ(a.GetPartialCharge(), c.charge) << c.line;
    float xyz[3];
    mol->GetCoords(&a, xyz);
    // The factor is 0 only for the "Du" row, whose atom sits at the origin. The other rows all
    // have x = 1, including the "0" row, which the test of the name's first character lets
    // through.
    EXPECT_FLOAT_EQ(xyz[0], 1.0f * (c.z != 0 || c.name[0] == '0'));
  }
}

TEST(XYZReader, Failures) {
  XqGraphMol mol;
  // More atoms announced than present: the read fails at the end of input.
  EXPECT_FALSE(ReadPlain("3\nshort\nC 0 0 0\nC 1.5 0 0\n", mol));
  // Atoms read before the failure stay in the molecule, so a caller must go by the return value
  // and not by the atom count.
  EXPECT_EQ(mol->CountAtoms(), 2u);
  // A first line that is no number fails, and so does an input that ends before the title line.
  XqGraphMol none;
  EXPECT_FALSE(ReadPlain("water\n", none));
  XqGraphMol noTitle;
  EXPECT_FALSE(ReadPlain("1\n", noTitle));
  // Long lines are cut, not overrun.
  XqGraphMol longLine;
  EXPECT_TRUE(ReadPlain("1\n" + std::string(300, 'x') + "\n" + std::string(300, 'C') + " 1 2 3\n",
                        longLine));
  EXPECT_EQ(longLine->CountAtoms(), 1u);
}

TEST(XYZWriter, Lines) {
  XqGraphMolImpl mol;
  mol.SetTitle("one");
  AddAtom(mol, 6, 1.5, -2.25, 0);
  // Before a partial charge is set, flavour 3 writes no charge column; the same flavour appends
  // -0.250 further down.
  const std::vector<std::string> plain = Lines(XqTest::WriteToString(XqFormat::XYZ, {&mol}, 3));
  EXPECT_EQ(plain, (std::vector<std::string>{"1", "one", "C      1.50000   -2.25000    0.00000"}));
  // The default output flavour is 3.
  EXPECT_EQ(Lines(XqTest::WriteToString(XqFormat::XYZ, {&mol})), plain);

  (*XqAtomsOf(mol).begin()).SetPartialCharge(-0.25);
  xqmolostream os;
  os.SetFormat(XqFormat::XYZ);
  os.openstring(false);
  // The first flag adds the partial charge and the second writes symbols instead of atomic
  // numbers. This call gives "6" with -0.250, and the one with the flags swapped gives "C" without
  // a charge.
  XqWriteXYZMolecule(os, mol, true, false);
  EXPECT_EQ(Lines(os.GetString())[2], "6      1.50000   -2.25000    0.00000 -0.250");
  EXPECT_EQ(Lines(XqTest::WriteToString(XqFormat::XYZ, {&mol}, 3))[2],
            "C      1.50000   -2.25000    0.00000 -0.250");
  // Only flavour 3 can be set on a stream; the other forms are direct calls.
  os.openstring(false);
  XqWriteXYZMolecule(os, mol, false, true);
  EXPECT_EQ(Lines(os.GetString())[2], "C      1.50000   -2.25000    0.00000");

  XqGraphMolImpl dummy;
  AddAtom(dummy, 0, 0, 0, 0);
  AddAtom(dummy, 0, 0, 0, 1);
  // The missing title still takes up its line, because the second line of a record is read as the
  // title. Atomic number 0 is written as "X" where symbols are asked for and as "0" otherwise.
  EXPECT_EQ(Lines(XqTest::WriteToString(XqFormat::XYZ, {&dummy}, 3)),
            (std::vector<std::string>{"2", "", "X      0.00000    0.00000    0.00000",
                                      "X      0.00000    0.00000    1.00000"}));
  os.openstring(false);
  XqWriteXYZMolecule(os, dummy, false, false);
  EXPECT_EQ(Lines(os.GetString())[2], "0      0.00000    0.00000    0.00000");
}

namespace {

// Acetic acid without hydrogens (coordinates from a relaxed structure).
const char* const kAceticAcid =
    "4\nacetic acid\n"
    "C   -1.35 0.08 0.00\n"
    "C    0.13 -0.02 0.00\n"
    "O    0.74 -1.07 0.00\n"
    "O    0.78 1.16 0.00\n";

// Canonical output does not depend on the order of the atoms, so molecules can be compared as
// strings.
std::string Smiles(const XqMolBase& mol) { return XqSmilesOf(mol, XqSmilesWriteFlag::Canonical); }

}  // namespace

TEST(ReadPerception, XYZStepsInOrder) {
  XqGraphMol all;
  ASSERT_TRUE(ReadRecord(XqFormat::XYZ, kAceticAcid, all));
  XqGraphMol manual;
  ASSERT_TRUE(ReadRecord(XqFormat::XYZ, kAceticAcid, manual, 0x4000));
  // The steps build on each other: rings can only be found once there are bonds, and orders are
  // then set on those bonds. The C-O distances of about 1.21 and 1.35 tell the double bond from
  // the single one.
  XqBondsFromDistances(*manual, true);
  XqPerceiveRings(*manual);
  XqBondOrdersFromGeometry(*manual);
  // A file of heavy atoms describes the neutral molecule: the carboxyl O
  // gets its hydrogen (the protonation model would make it a carboxylate).
  EXPECT_EQ(Smiles(*all), "CC(=O)O");
  // No hydrogen is added for the single-bonded oxygen on this path, so the charge step makes it
  // -1. The result therefore differs from that of the dispatch above.
  XqSetImplicitHCounts(*manual);
  XqFormalChargesFromValence(*manual);
  EXPECT_EQ(Smiles(*manual), "CC(=O)[O-]");
  // Each bit alone: connectivity only gives single bonds, no hydrogens.
  XqGraphMol bondsOnly;
  ASSERT_TRUE(ReadRecord(XqFormat::XYZ, kAceticAcid, bondsOnly, 0x4010));
  EXPECT_EQ(bondsOnly->CountBonds(), 3u);
  // Even the short C-O bond has order 1, since the step that sets orders was not asked for.
  for (XqBondBase& b : XqBondsOf(*bondsOnly)) EXPECT_EQ(b.GetOrder(), 1u);
  for (XqAtomBase& a : XqAtomsOf(*bondsOnly)) EXPECT_EQ(a.GetImplicitHCount(), 0u);
  // Bonds, orders and charges without hydrogens: the methyl carbon keeps
  // valence 1 (no rule charges it).
  XqGraphMol noH;
  // 0x4015 is 0x4010 with the bits 0x5 added. The brackets in "[C]" show that the methyl carbon
  // was given no hydrogens.
  ASSERT_TRUE(ReadRecord(XqFormat::XYZ, kAceticAcid, noH, 0x4015));
  EXPECT_EQ(Smiles(*noH), "[C]C(=O)[O-]");
}

TEST(ReadPerception, HydrogensOfTheFileOrOfTheNeutralMolecule) {
  // SMILES of RDKit (the expected values' source) for XYZ files written by
  // RDKit from embedded molecules: with all hydrogen atoms none is added;
  // from heavy atoms alone amines and acids are neutral.
  const struct {
    const char* xyz;
    const char* smiles;
  } cases[] = {
      {"13\ntrimethylamine, all atoms\n"
       "N 0.0147 -0.0208 -0.3679\nC -1.1859 -0.7535 0.0118\nC 1.2088 -0.6884 0.1022\n"
       "C -0.0405 1.3419 0.1452\nH -2.0655 -0.2497 -0.4342\nH -1.3022 -0.7919 1.1132\n"
       "H -1.1258 -1.7851 -0.3828\nH 1.2466 -0.7062 1.2056\nH 2.0977 -0.1694 -0.3088\n"
       "H 1.2418 -1.7319 -0.2701\nH 0.8389 1.9043 -0.2282\nH -0.9526 1.8401 -0.2353\n"
       "H -0.0471 1.3784 1.2513\n",
       "CN(C)C"},
      {"2\nmethylamine\nC -0.5732 0.0088 0.0120\nN 0.8770 -0.0213 -0.0337\n", "CN"},
      {"1\nammonia\nN 0.0 0.0 0.0\n", "N"},
      {"5\nglycine\nN -1.8450 0.4520 0.2860\nC -0.6030 -0.3140 0.2830\n"
       "C 0.5820 0.4700 -0.2060\nO 0.5550 1.6640 -0.4350\nO 1.7160 -0.2580 -0.3690\n",
       "C(C(=O)O)N"},
  };
  for (const auto& c : cases) {
    XqGraphMol mol;
    ASSERT_TRUE(ReadRecord(XqFormat::XYZ, c.xyz, mol)) << c.smiles;
    // Trimethylamine brings its nine hydrogens as atoms. Folding turns them into counts, so that
    // its SMILES names heavy atoms only, like those of the other records.
    XqFoldExplicitHydrogens(*mol, false, false, false);
    EXPECT_EQ(Smiles(*mol), c.smiles);
  }
}

TEST(ReadPerception, PDBStepsInOrder) {
  std::string pdb;
  const char* atoms[][5] = {{"C1", "-1.350", "0.080", "C"}, {"C2", "0.130", "-0.020", "C"},
                            {"O1", "0.740", "-1.070", "O"}, {"O2", "0.780", "1.160", "O"}};
  int serial = 1;
  for (const auto& a : atoms) {
    char line[100];
    // PDB fields are found by column, so the widths and blanks must stay as they are: the serial
    // ends in column 11, the name starts in 14, the coordinates fill 31 to 54 and the element 77
    // to 78.
    std::snprintf(line, sizeof line, "HETATM%5d  %-3s ACE A   1    %8s%8s%8s  1.00  0.00          %2s\n",
                  serial++, a[0], a[1], a[2], "0.000", a[3]);
    pdb += line;
  }
  pdb += "END\n";
  XqGraphMol all;
  ASSERT_TRUE(ReadRecord(XqFormat::PDB, pdb, all, 0x4F86));
  EXPECT_EQ(Smiles(*all), "CC(=O)O");
  XqGraphMol none;
  ASSERT_TRUE(ReadRecord(XqFormat::PDB, pdb, none, 0x4006));
  EXPECT_EQ(none->CountBonds(), 0u);
  XqGraphMol chargesNoH;
  // 0x4E86 is 0x4F86 without the bit 0x100. Without it no hydrogens are added, so the methyl
  // carbon stays bare and the single-bonded oxygen is charged instead.
  ASSERT_TRUE(ReadRecord(XqFormat::PDB, pdb, chargesNoH, 0x4E86));
  EXPECT_EQ(Smiles(*chargesNoH), "[C]C(=O)[O-]");
}

TEST(ReadPerception, MacroModelCharges) {
  // The single bond is listed from both ends: the first atom line names partner 2 with order 1,
  // the second names partner 1 with order 1.
  const std::string text =
      "     2  ox\n"
      "   3     2 1     0 0     0 0     0 0     0 0     0 0    0.000000    0.000000    "
      "0.000000     1XA   0  0.00000  0.00000 MOL   C1 \n"
      "  15     1 1     0 0     0 0     0 0     0 0     0 0    1.400000    0.000000    "
      "0.000000     1XA   0  0.00000  0.00000 MOL   O1 \n";
  XqGraphMol charged;
  ASSERT_TRUE(ReadRecord(XqFormat::MacroModel, text, charged, 0x4080));
  XqGraphMol neutral;
  ASSERT_TRUE(ReadRecord(XqFormat::MacroModel, text, neutral));
  for (XqGraphMol* m : {&charged, &neutral}) {
    for (XqAtomBase& a : XqAtomsOf(**m)) {
      if (a.GetAtomicNum() != 8) continue;
      EXPECT_EQ(a.GetExplicitDegree(), 1u);
      // The same singly bonded oxygen is charged -1 under flavour 0x4080 and stays neutral under
      // the default flavour.
      EXPECT_EQ(a.GetFormalCharge(), m == &charged ? -1 : 0);
    }
  }
}
