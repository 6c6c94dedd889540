// MacroModel: header and atom records, bond fields, unknown types and the
// atom typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmacromodel.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::Lines;

namespace {

// Feeds MacroModel text held in memory to the reader, and molecules to the writer, then checks
// records column by column and atom types by number. ReadMM and WriteMM call the format's own
// functions directly, while the metal ion test goes through the general dispatch. AtomLine builds
// input records up to the coordinates, so its atoms carry no residue or charge columns. The typing
// tests use molecules from SMILES, where implicit hydrogens take part in choosing the type.
bool ReadMM(const std::string& text, XqGraphMol& mol) {
  xqmolistream is;
  is.SetFormat(XqFormat::MacroModel);
  is.openstring(text);
  return XqReadMacroModelMolecule(is, *mol);
}

// Calls the record writer without assigning types, so a test that checks the type column has to
// run XqAssignMacroModelTypes first.
std::string WriteMM(const XqMolBase& mol) {
  xqmolostream os;
  os.SetFormat(XqFormat::MacroModel);
  os.openstring(false);
  XqWriteMacroModelMolecule(os, mol);
  return os.GetString();
}

// An atom line: type, bond fields given as (partner, order digit).
std::string AtomLine(int type, std::vector<std::pair<int, char>> bonds, double x = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, " %3d", type);
  std::string line = buf;
  for (auto [p, d] : bonds) {
    std::snprintf(buf, sizeof buf, " %5d %c", p, d);
    line += buf;
  }
  // The record has six bond slots of 8 characters. Unused ones are filled with partner 0 and order
  // 0 so that the coordinates start at offset 4 + 6 * 8 = 52 whatever the number of bonds.
  for (std::size_t k = bonds.size(); k < 6; ++k) line += "     0 0";
  std::snprintf(buf, sizeof buf, " %11.6f %11.6f %11.6f", x, 0.0, 0.0);
  return line + buf + "\n";
}

}  // namespace

TEST(MacroModel, HeaderRoundTrip) {
  XqGraphMolImpl water;
  water.SetTitle("water");
  XqAtomBase* o = water.NewAtom(8);
  water.NewBond(o, water.NewAtom(1), 1);
  water.NewBond(o, water.NewAtom(1), 1);
  // The hydrogens are real atoms here, which gives the oxygen type 16; the water with implicit
  // hydrogens in the Typing test gets 19.
  XqAssignMacroModelTypes(water);
  const std::string text = WriteMM(water);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "     3  water");
  // The width adds up as 4 for the type, 48 for the bonds, 36 for the coordinates, 6 for the
  // residue number, 2 for the residue and chain letters, 4 more, 18 for two charges and 10 for the
  // names: 128.
  EXPECT_EQ(lines[1].size(), 128u);
  EXPECT_EQ(lines[1].substr(0, 4), "  16");
  EXPECT_EQ(lines[1].substr(4, 16), "     2 1     3 1");
  // An atom without residue data is written as residue 1, letter X, chain A.
  EXPECT_EQ(lines[1].substr(88, 8), "     1XA");
  EXPECT_EQ(lines[1].substr(100, 18), "  0.00000  0.00000");
  EXPECT_EQ(lines[1].substr(118), " MOL   O  ");
  XqGraphMol back;
  ASSERT_TRUE(ReadMM(text, back));
  EXPECT_EQ(back->CountAtoms(), 3u);
  EXPECT_EQ(back->CountBonds(), 2u);
  EXPECT_STREQ(back->GetTitle(), "water");
  EXPECT_EQ(back->GetDimension(), 3u);
}

TEST(MacroModel, HeaderErrors) {
  XqGraphMol mol;
  // A false result does not mean an empty molecule: the atom line after the negative count is
  // still stored.
  EXPECT_FALSE(ReadMM("    -3  bad\n" + AtomLine(41, {}), mol));
  EXPECT_EQ(mol->CountAtoms(), 1u);
  XqGraphMol shortHeader;
  // This count is four characters wide instead of six, and the header is refused before an atom is
  // stored.
  EXPECT_FALSE(ReadMM("   3\n" + AtomLine(41, {}), shortHeader));
  EXPECT_EQ(shortHeader->CountAtoms(), 0u);
  XqGraphMol open;
  // A count of zero sets no limit, so both atom lines up to the end of the text are read.
  EXPECT_TRUE(ReadMM("     0  open\n" + AtomLine(41, {}) + AtomLine(41, {}), open));
  EXPECT_EQ(open->CountAtoms(), 2u);
}

TEST(MacroModel, BondFields) {
  XqGraphMol mol;
  // Atoms 1 and 2 name each other, which must give one bond and not two. Atom 3 names partner 9,
  // beyond the five atoms, and that field is dropped. With the double bond 3-4 this leaves two
  // bonds.
  const std::string text = "     5  t\n" + AtomLine(41, {{2, '1'}}) + AtomLine(41, {{1, '1'}}) +
                           AtomLine(3, {{9, '1'}, {4, '2'}}) + AtomLine(3, {{3, '2'}}) +
                           AtomLine(26, {});
  ASSERT_TRUE(ReadMM(text, mol));
  EXPECT_EQ(mol->CountAtoms(), 5u);
  EXPECT_EQ(mol->CountBonds(), 2u);
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(*mol)) atoms.push_back(&a);
  ASSERT_NE(mol->GetBond(atoms[0], atoms[1]), nullptr);
  EXPECT_EQ(mol->GetBond(atoms[0], atoms[1])->GetOrder(), 1u);
  ASSERT_NE(mol->GetBond(atoms[2], atoms[3]), nullptr);
  EXPECT_EQ(mol->GetBond(atoms[2], atoms[3])->GetOrder(), 2u);
  EXPECT_EQ(atoms[0]->GetAtomicNum(), 1u);
  EXPECT_EQ(atoms[0]->GetIntType(), 41);
  EXPECT_EQ(atoms[4]->GetAtomicNum(), 7u);
}

TEST(MacroModel, UnknownType) {
  XqTest::XqMessageCapture capture(XqSystem::XqErrorLevel::Warning);
  XqGraphMol mol;
  // An unknown type is a warning and not a failure: the read succeeds and the atom is kept with
  // atomic number 0.
  ASSERT_TRUE(ReadMM("     1  u\n" + AtomLine(13, {}), mol));
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "unknown macromodel atomtype #13\n");
  EXPECT_EQ((*XqAtomsOf(*mol).begin()).GetAtomicNum(), 0u);
}

TEST(MacroModel, ReaderTypeTable) {
  struct Case { int type; unsigned z; unsigned h; int charge; };
  // The atoms have no bonds, so hydrogens and charge can come from the type alone: type 35 gives
  // nitrogen with three hydrogens and charge +1.
  const Case cases[] = {{6, 6, 3, 0},   {10, 6, 0, -1}, {17, 8, 1, 0},  {19, 8, 2, 0},
                        {35, 7, 3, 1},  {39, 7, 0, -1}, {57, 17, 0, 0}, {66, 11, 0, 1},
                        {78, 25, 0, 7}, {80, 26, 0, 3}, {102, 17, 0, -1}};
  for (const Case& c : cases) {
    XqGraphMol mol;
    ASSERT_TRUE(ReadMM("     1  t\n" + AtomLine(c.type, {}), mol));
    const XqAtomBase& a = *XqAtomsOf(*mol).begin();
    EXPECT_EQ(a.GetAtomicNum(), c.z) << c.type;
    EXPECT_EQ(a.GetImplicitHCount(), c.h) << c.type;
    EXPECT_EQ(a.GetFormalCharge(), c.charge) << c.type;
  }
  EXPECT_STREQ(XqGetMacroModelTypeName(57), "Cl");
  EXPECT_STREQ(XqGetMacroModelTypeName(13), "00");
  EXPECT_EQ(XqGetMacroModelTypeElement(52), 16u);
  EXPECT_EQ(XqGetMacroModelTypeElement(62), 0u);
}

TEST(MacroModel, Typing) {
  // Acetamide-like: CH3-C(=O)-NH-CH2-OH, hydrogens implicit.
  XqGraphMol mol = XqTest::FromSmiles("CC(=O)NCO");
  std::vector<unsigned> types;
  for (XqAtomBase& a : XqAtomsOf(*mol)) types.push_back(XqMacroModelType(a));
  // Implicit hydrogens separate the CH3 carbon (6) from the CH2 carbon (5), and the carbonyl
  // oxygen (15) from the hydroxyl (17).
  EXPECT_EQ(types, (std::vector<unsigned>{6, 2, 15, 29, 5, 17}));
  XqGraphMol ions = XqTest::FromSmiles("[Cl-].[NH4+].O.C#N.[O-]C");
  types.clear();
  for (XqAtomBase& a : XqAtomsOf(*ions)) types.push_back(XqMacroModelType(a));
  EXPECT_EQ(types, (std::vector<unsigned>{102, 40, 19, 9, 24, 18, 6}));
  EXPECT_TRUE(XqSetMacroModelTypeNames(*mol));
  EXPECT_STREQ((*XqAtomsOf(*mol).begin()).GetType(), "CC");
}

TEST(MacroModel, MetalIonsTypedAndReadBack) {
  // Every ion of the type table gets its type and reads back as the same
  // ion (types and names from the table itself: Na+ is 66 "Na").
  const struct {
    const char* smiles;
    unsigned type;
  } cases[] = {{"[Li+]", 65},  {"[Na+]", 66},  {"[K+]", 67},   {"[Rb+]", 68},  {"[Cs+]", 69},
               {"[Ca+2]", 70}, {"[Ba+2]", 71}, {"[Mg+2]", 72}, {"[Mn+2]", 73}, {"[Mn+7]", 78},
               {"[Fe+2]", 79}, {"[Fe+3]", 80}, {"[Co+2]", 81}, {"[Co+3]", 82}, {"[Ni+2]", 83},
               {"[Ni+3]", 84}, {"[Cu+]", 85},  {"[Cu+2]", 86}, {"[Zn+2]", 87}, {"[Mo+3]", 88},
               {"[Mo+6]", 91}};
  for (const auto& c : cases) {
    XqGraphMol mol = XqTest::FromSmiles(c.smiles, "ion");
    const XqAtomBase& ion = *XqAtomsOf(*mol).begin();
    EXPECT_EQ(XqMacroModelType(ion), c.type) << c.smiles;
    // Through the dispatch, whose default flavour assigns the types.
    XqGraphMol back;
    ASSERT_TRUE(ReadMM(XqTest::WriteToString(XqFormat::MacroModel, {&*mol}), back)) << c.smiles;
    const XqAtomBase& read = *XqAtomsOf(*back).begin();
    EXPECT_EQ(read.GetAtomicNum(), ion.GetAtomicNum()) << c.smiles;
    EXPECT_EQ(read.GetFormalCharge(), ion.GetFormalCharge()) << c.smiles;
  }
  // A neutral metal atom and a charge the table has no type for stay
  // untyped.
  EXPECT_EQ(XqMacroModelType(*XqAtomsOf(*XqTest::FromSmiles("[Na]", "na")).begin()), 0u);
  // The temporary molecule lives until the end of the full expression, so the atom is still valid
  // while it is typed.
  EXPECT_EQ(XqMacroModelType(*XqAtomsOf(*XqTest::FromSmiles("[Zn+]", "zn")).begin()), 0u);
}

TEST(MacroModel, ResidueLetters) {
  XqGraphMolImpl mol;
  const char* names[] = {"TRP", "HOH", "XYZ"};
  for (const char* n : names) {
    XqAtomBase* a = mol.NewAtom(6);
    XqResidue r;
    r.SetName(n);
    r.SetChainId('B');
    XqStoreAtomResidue(*a, r);
  }
  const std::vector<std::string> lines = Lines(WriteMM(mol));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(94, 2), "WB");
  EXPECT_EQ(lines[2].substr(94, 2), "0B");
  EXPECT_EQ(lines[3].substr(94, 2), "XB");
}
