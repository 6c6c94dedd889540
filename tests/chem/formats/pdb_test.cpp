// PDB writer and reader: exact records, element rules, models, chains,
// CONECT bond orders and the round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqpdb.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"
#include "xqsystem/xqerror.h"

using namespace XqChem;
using XqTest::Lines;

namespace {

// Writes one molecule with exactly the given flags, without the defaults that the stream-level
// writer would apply.
std::string WritePDB(const XqMolBase& mol, unsigned flags) {
  xqmolostream os;
  os.SetFormat(XqFormat::PDB);
  os.openstring(false);
  XqWritePDBMolecule(os, mol, flags);
  return os.GetString();
}

// Adds an atom with coordinates but no residue data, which makes the writer fall back on its own
// residue fields.
XqAtomBase* Place(XqMolBase& mol, unsigned z, double x, double y = 0, double zc = 0) {
  XqAtomBase* a = mol.NewAtom(z);
  const double xyz[3] = {x, y, zc};
  mol.SetCoords(a, xyz);
  return a;
}

// Fragment and model numbers matter to the writer: a change of fragment brings a TER record, and
// model numbers bring MODEL and ENDMDL.
XqResidue Res(const char* name, char chain, int number, int serial, int fragment = 0,
              int model = 0) {
  XqResidue r;
  r.SetName(name);
  r.SetChainId(chain);
  r.SetResidueNumber(number);
  r.SetSerialNumber(serial);
  r.SetFragmentNumber(fragment);
  r.SetModelNumber(model);
  return r;
}

// The atom sits at the origin, as these tests look at records and not at geometry. The name is
// passed with its padding because its position within the four columns carries meaning.
XqAtomBase* ResAtom(XqMolBase& mol, unsigned z, const char* name, const XqResidue& r) {
  XqAtomBase* a = Place(mol, z, 0);
  a->SetName(name);
  XqStoreAtomResidue(*a, r);
  return a;
}

// Reads every molecule of a text with the given reader flags.
std::vector<XqGraphMol> ReadAllPDB(const std::string& text, unsigned flags) {
  xqmolistream is;
  is.SetFormat(XqFormat::PDB);
  is.openstring(text);
  std::vector<XqGraphMol> out;
  for (;;) {
    XqGraphMol mol;
    if (!XqReadPDBMolecule(is, *mol, flags)) break;
    out.push_back(mol);
    // Stops after 21 molecules, so a reader that never reports the end fails a count check instead
    // of looping forever.
    if (out.size() > 20) break;
  }
  return out;
}

// An ATOM record in the standard columns.
std::string AtomLine(int serial, const char* name, const char* res, char chain, int resnum,
                     double x = 0, const char* element = nullptr, char alt = ' ',
                     const char* record = "ATOM  ") {
  char buf[128];
  // The fields fill columns 1 to 66: name in 13-16, alternate location in 17, residue name in
  // 18-20, chain in 22, residue number in 23-26 and x from 31.
  std::snprintf(buf, sizeof buf, "%s%5d %-4s%c%-3s %c%4d    %8.3f%8.3f%8.3f%6.2f%6.2f", record,
                serial, name, alt, res, chain, resnum, x, 0.0, 0.0, 1.0, 0.0);
  std::string line = buf;
  if (element) {
    // Padding to 76 characters makes the element start in column 77. Without an element the line
    // stays short, which tests the reader's rules for deriving it from the names.
    line.resize(76, ' ');
    line += element;
  }
  return line + "\n";
}

}  // namespace

TEST(PDBWriter, AtomWithoutResidueData) {
  XqGraphMolImpl mol;
  Place(mol, 6, 0);
  const std::vector<std::string> lines = Lines(WritePDB(mol, 0x3));
  ASSERT_EQ(lines.size(), 2u);
  // Without residue data the writer supplies UNL, residue 1, a blank chain and occupancy 0.00.
  // These flags give no element columns and no TER.
  EXPECT_EQ(lines[0], "ATOM      1  C   UNL     1       0.000   0.000   0.000  0.00  0.00 ");
  EXPECT_EQ(lines[1], "END");
}

TEST(PDBWriter, ConectShowsBondOrders) {
  XqGraphMolImpl mol;
  XqAtomBase* a = Place(mol, 6, 0);
  XqAtomBase* b = Place(mol, 6, 1.3);
  mol.NewBond(a, b, 2);
  std::vector<std::string> lines = Lines(WritePDB(mol, 0x3));
  ASSERT_EQ(lines.size(), 4u);
  // A partner is repeated once per bond order, so the double bond lists atom 2 twice. Without 0x4
  // the bond appears from one end; with it, the other end gets its own record as well.
  EXPECT_EQ(lines[2], "CONECT    1    2    2");
  EXPECT_EQ(lines[3], "END");
  lines = Lines(WritePDB(mol, 0x7));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "CONECT    1    2    2");
  EXPECT_EQ(lines[3], "CONECT    2    1    1");
  // A single bond is listed only with 0x1 or for hetero atoms with 0x100.
  XqGraphMolImpl single;
  mol.Clear();
  XqAtomBase* c = Place(single, 6, 0);
  mol.NewAtom(6);
  single.NewBond(c, Place(single, 6, 1.5), 1);
  // Three lines are two atoms and END, so neither flag brings a CONECT record for a single bond
  // between carbons.
  EXPECT_EQ(Lines(WritePDB(single, 0x2)).size(), 3u);
  EXPECT_EQ(Lines(WritePDB(single, 0x100)).size(), 3u);
}

TEST(PDBWriter, ConectLinesHoldFourPartners) {
  XqGraphMolImpl mol;
  XqAtomBase* centre = Place(mol, 6, 0);
  for (int i = 0; i < 5; ++i) mol.NewBond(centre, Place(mol, 1, i + 1), 1);
  const std::vector<std::string> lines = Lines(WritePDB(mol, 0x1));
  // Six atoms, two CONECT lines and END make nine. The centre has five partners, so the fifth,
  // serial 6, moves to a second line that repeats the centre's serial.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], "CONECT    1    2    3    4    5");
  EXPECT_EQ(lines[7], "CONECT    1    6");
}

TEST(PDBWriter, ChainsGetTerRecords) {
  XqGraphMolImpl mol;
  ResAtom(mol, 6, " CA ", Res("ALA", 'A', 1, 1, 1));
  ResAtom(mol, 6, " CA ", Res("ALA", 'A', 2, 2, 1));
  // Serial 4 leaves 3 free for the TER record that closes chain A, since TER takes the serial
  // after the last atom written.
  ResAtom(mol, 6, " CA ", Res("GLY", 'B', 1, 4, 2));
  const std::vector<std::string> lines = Lines(WritePDB(mol, 0x144));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0],
            "ATOM      1  CA  ALA A   1       0.000   0.000   0.000  1.00  0.00           C");
  // TER names the last residue of the chain it closes, here ALA 2, not the residue that follows.
  EXPECT_EQ(lines[2], "TER       3      ALA A   2 ");
  EXPECT_EQ(lines[3].substr(0, 26), "ATOM      4  CA  GLY B   1");
  EXPECT_EQ(lines[4], "TER       5      GLY B   1 ");
  EXPECT_EQ(lines[5], "END");
}

TEST(PDBWriter, Models) {
  // The second atom starts either a new fragment or continues fragment 1 in a new model. This
  // separates the effect of the fragment number from that of the model number.
  for (int secondFragment : {2, 1}) {
    XqGraphMolImpl mol;
    ResAtom(mol, 6, " CA ", Res("ALA", 'A', 1, 1, 1, 1));
    ResAtom(mol, 6, " CA ", Res("ALA", 'A', 1, 1, secondFragment, 2));
    const std::vector<std::string> lines = Lines(WritePDB(mol, 0x40));
    std::vector<std::string> kinds;
    for (const std::string& l : lines) kinds.push_back(l.substr(0, 6));
    std::vector<std::string> expected = {"MODEL ", "ATOM  ", "TER   ", "ENDMDL", "MODEL ",
                                         "ATOM  ", "TER   ", "ENDMDL", "END"};
    // With the same fragment number on both sides, the model change alone writes no TER, so the
    // first one drops out. The TER before the last ENDMDL remains.
    if (secondFragment == 1) expected.erase(expected.begin() + 2);
    EXPECT_EQ(kinds, expected) << secondFragment;
    EXPECT_EQ(lines[0], "MODEL        1");
  }
}

TEST(PDBWriter, CoordinateOverflowAndCharges) {
  XqGraphMolImpl mol;
  XqAtomBase* a = ResAtom(mol, 8, " O  ", Res("HOH", ' ', 1, 1));
  const double xyz[3] = {12345.678, -1234.567, 1.5};
  mol.SetCoords(a, xyz);
  a->SetFormalCharge(-2);
  std::string line = Lines(WritePDB(mol, 0x80))[0];
  // Coordinates are held to what eight columns can show: 12345.678 becomes 9999.999 and -1234.567
  // becomes -999.999. A wider number would push all later columns to the right. The charge of -2
  // is written digit first, as 2-, in columns 79-80.
  EXPECT_EQ(line, "ATOM      1  O   HOH     1    9999.999-999.999   1.500  1.00  0.00           O2-");
  a->SetFormalCharge(0);
  line = Lines(WritePDB(mol, 0x80))[0];
  // A neutral atom's line ends with the element in column 78 and has no blank charge columns.
  EXPECT_EQ(line.size(), 78u);
  // The same coordinates without residue data: every later column in place.
  XqGraphMolImpl plain;
  XqAtomBase* b = Place(plain, 6, 12345.678, -1234.567, 1.5);
  (void)b;
  line = Lines(WritePDB(plain, 0x40))[0];
  EXPECT_EQ(line, "ATOM      1  C   UNL     1    9999.999-999.999   1.500  0.00  0.00           C");
}

TEST(PDBWriter, HeaderAndTitle) {
  XqGraphMolImpl mol;
  Place(mol, 6, 0);
  mol.SetTitle("aspirin");
  // The value follows the six-character record name directly, so its leading blanks are part of
  // the column layout.
  XqAppendPDBTag(mol, "REMARK", "   1 made here");
  std::vector<std::string> lines = Lines(WritePDB(mol, 0x20));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "COMPND    aspirin");
  EXPECT_EQ(lines[1], "REMARK   1 made here");
  // With 0x20 the text closes on TER and has no END record.
  EXPECT_EQ(lines.back(), "TER");
  XqGraphMolImpl headed;
  Place(headed, 6, 0);
  headed.SetTitle("aspirin");
  XqAppendPDBTag(headed, "HEADER", "    LIGAND");
  lines = Lines(WritePDB(headed, 0));
  EXPECT_EQ(lines[0], "HEADER    LIGAND");
  // A stored HEADER keeps the title from being written as COMPND, so the atoms follow at once. The
  // REMARK above did not have that effect.
  EXPECT_EQ(lines[1].substr(0, 4), "ATOM");
  XqGraphMolImpl titled;
  Place(titled, 6, 0);
  titled.SetTitle("benzene");
  EXPECT_EQ(Lines(WritePDB(titled, 0))[0], "COMPND    benzene");
}

TEST(PDBWriter, MixedResidueDataKeepsSerialsApart) {
  XqGraphMolImpl mol;
  XqAtomBase* a = ResAtom(mol, 6, " C1 ", Res("LIG", ' ', 1, 1));
  XqAtomBase* b = ResAtom(mol, 6, " C2 ", Res("LIG", ' ', 1, 2));
  // These two atoms have no serials of their own. If the writer gave them 1 or 2, already used by
  // C1 and C2, the CONECT records would join the wrong atoms.
  XqAtomBase* c = Place(mol, 8, 1.0);
  XqAtomBase* d = Place(mol, 7, 2.0);
  mol.NewBond(a, b, 1);
  mol.NewBond(b, c, 2);
  mol.NewBond(c, d, 1);
  mol.NewBond(a, d, 1);
  const std::string text = WritePDB(mol, 0x3);
  // Reading the text back shows whether each serial still points to one atom, without fixing which
  // numbers the writer picks.
  const std::vector<XqGraphMol> back = ReadAllPDB(text, 0x6);
  ASSERT_EQ(back.size(), 1u);
  const XqMolBase& m = *back[0];
  ASSERT_EQ(m.CountAtoms(), 4u);
  EXPECT_EQ(m.CountBonds(), 4u);
  std::vector<std::string> bonds;
  for (XqBondBase& bd : XqBondsOf(m)) {
    std::string x = std::to_string(bd.GetBeginAtom()->GetAtomicNum()) + "-" +
                    std::to_string(bd.GetEndAtom()->GetAtomicNum()) + ":" +
                    std::to_string(bd.GetOrder());
    bonds.push_back(x);
  }
  // Sorting removes the order of the bonds but not their direction: 8-7:1 still says that the
  // oxygen is the begin atom.
  std::sort(bonds.begin(), bonds.end());
  EXPECT_EQ(bonds, (std::vector<std::string>{"6-6:1", "6-7:1", "6-8:2", "8-7:1"}));
}

TEST(PDBWriter, TooManyAtomsWritesNothing) {
  XqGraphMolImpl mol;
  // The serial field has five digits, so 99999 is its largest value and this molecule is one atom
  // too big.
  for (int i = 0; i < 100000; ++i) mol.NewAtom(6);
  mol.SetTitle("big");
  xqmolostream os;
  os.SetFormat(XqFormat::PDB);
  os.openstring(false);
  EXPECT_EQ(XqWriteMolToStream(os, mol), XqWriteStatus::TooManyAtoms);
  // The size is refused before anything is written; not even the title has reached the stream.
  EXPECT_EQ(os.GetString(), "");
}

TEST(PDBWriter, DefaultFlavourOrdersByResidue) {
  XqGraphMolImpl mol;
  // The atoms go in as residue 2 first, then N and CA of residue 1. The output must put residue 1
  // first, with serials running from 1 to 3.
  ResAtom(mol, 6, " CA ", Res("ALA", 'A', 2, 3, 1));
  ResAtom(mol, 7, " N  ", Res("ALA", 'A', 1, 1, 1));
  ResAtom(mol, 6, " CA ", Res("ALA", 'A', 1, 2, 1));
  mol.SetDimension(3);
  const std::vector<std::string> lines = Lines(XqTest::WriteToString(XqFormat::PDB, {&mol}));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 26), "ATOM      1  N   ALA A   1");
  EXPECT_EQ(lines[1].substr(0, 26), "ATOM      2  CA  ALA A   1");
  EXPECT_EQ(lines[2].substr(0, 26), "ATOM      3  CA  ALA A   2");
}

// One ATOM line and the element expected from it. The name is given with its column padding, and
// an isotope of 0 means that none is set.
struct ElementCase {
  const char* name;
  const char* residue;
  const char* element;  // columns 77-78 (and beyond), null for a short line
  unsigned atomicNum;
  unsigned isotope;
};

TEST(PDBReader, ElementRules) {
  // The element column normally wins: C1 with CL is chlorine, and with an unknown X it gives 0. In
  // ALA, however, CA stays carbon despite the column. Without the column the name decides: CA from
  // the first column in residue CA is calcium, but HG1 in SER and HO5' are hydrogen, a leading
  // digit is skipped, and D is hydrogen with isotope 2. The entry with a blank before CL puts C in
  // column 78 and L beyond it, so it reads as carbon.
  const ElementCase cases[] = {
      {" CA ", "ALA", "CA", 6, 0},   {" CA ", "LIG", "CA", 20, 0},  {"CA  ", " CA", nullptr, 20, 0},
      {"HG  ", " HG", nullptr, 80, 0}, {"HG1 ", "SER", nullptr, 1, 0}, {"HO5'", "XYZ", nullptr, 1, 0},
      {"1HB ", "XYZ", nullptr, 1, 0}, {" D1 ", "XYZ", nullptr, 1, 2},  {" C1 ", "LIG", "CL", 17, 0},
      {" C1 ", "LIG", " CL", 6, 0},   {" ND1", "HIS", nullptr, 7, 0},  {" FE ", "HEM", nullptr, 26, 0},
      {" UNK", "XYZ", nullptr, 0, 0}, {" O  ", "HOH", " O", 8, 0},     {" C1 ", "LIG", " X", 0, 0},
      {"FE  ", "CNF", nullptr, 26, 0}, {" N1 ", "LIG", " N", 7, 0},
  };
  for (const ElementCase& c : cases) {
    std::string line = AtomLine(1, c.name, c.residue, 'A', 1, 0, c.element);
    // Drops the line break, as the function is given the bare record.
    line.pop_back();
    XqGraphMolImpl mol;
    XqAtomBase* a = mol.NewAtom(0u);
    XqPDBAtomElement(line.c_str(), *a);
    EXPECT_EQ(a->GetAtomicNum(), c.atomicNum) << "[" << c.name << "] in [" << c.residue << "]";
    EXPECT_EQ(a->GetIsotope(), c.isotope) << c.name;
  }
}

TEST(PDBReader, ModelsEndMolecules) {
  const std::string text = "MODEL        1\n" + AtomLine(1, " CA ", "ALA", 'A', 1) +
                           "ENDMDL\nMODEL        2\n" + AtomLine(1, " CA ", "ALA", 'A', 1, 2.0) +
                           AtomLine(2, " CB ", "ALA", 'A', 1) + "ENDMDL\nCONECT    1    2\nEND\n";
  const std::vector<XqGraphMol> mols = ReadAllPDB(text, 0x6);
  // ENDMDL closes a molecule, and the CONECT and END after the last model do not produce a third
  // one. Serial 1 occurs in both models without the atoms being merged.
  ASSERT_EQ(mols.size(), 2u);
  EXPECT_EQ(mols[0]->CountAtoms(), 1u);
  EXPECT_EQ(mols[1]->CountAtoms(), 2u);
  // The dimension is 3 even though the single atom lies at 0, 0, 0, so it does not depend on the
  // coordinates having depth.
  EXPECT_EQ(mols[0]->GetDimension(), 3u);
  for (XqAtomBase& a : XqAtomsOf(*mols[1])) EXPECT_EQ(XqAtomResidue(a).GetModelNumber(), 2);
}

TEST(PDBReader, TerCountsFragmentsAndAltLocFilter) {
  const std::string text = AtomLine(1, " CA ", "ALA", 'A', 1) + "TER       2      ALA A   1\n" +
                           AtomLine(3, " CA ", "GLY", 'B', 1) +
                           AtomLine(4, " CB ", "GLY", 'B', 1, 0, nullptr, 'B') +
                           AtomLine(5, " CG ", "GLY", 'B', 1, 0, nullptr, 'A') + "END\n";
  std::vector<XqGraphMol> mols = ReadAllPDB(text, 0x6);
  ASSERT_EQ(mols.size(), 1u);
  std::vector<int> fragments;
  for (XqAtomBase& a : XqAtomsOf(*mols[0])) fragments.push_back(XqAtomResidue(a).GetFragmentNumber());
  // Numbering starts at 1 and goes up after TER. Three atoms are left of four, because without 0x8
  // one of the two alternate locations, B and A, is passed over.
  EXPECT_EQ(fragments, (std::vector<int>{1, 2, 2}));
  // 0xE is 0x6 plus 0x8, which keeps the atoms of both alternate locations.
  mols = ReadAllPDB(text, 0xE);
  ASSERT_EQ(mols.size(), 1u);
  EXPECT_EQ(mols[0]->CountAtoms(), 4u);
  // With 0x1 the TER record ends the first molecule.
  mols = ReadAllPDB(text, 0x7);
  ASSERT_EQ(mols.size(), 2u);
  EXPECT_EQ(mols[0]->CountAtoms(), 1u);
}

TEST(PDBReader, ConectOrdersAndMetals) {
  std::string text = AtomLine(1, " C1 ", "LIG", ' ', 1) + AtomLine(2, " C2 ", "LIG", ' ', 1, 1.3) +
                     "CONECT    1    2    2\n";
  std::vector<XqGraphMol> mols = ReadAllPDB(text + "END\n", 0x6);
  ASSERT_EQ(mols.size(), 1u);
  ASSERT_EQ(mols[0]->CountBonds(), 1u);
  // The bond is stated from atom 1 alone, and the repeated partner is enough to make it double.
  EXPECT_EQ(XqBondsOf(*mols[0]).begin().operator*().GetOrder(), 2u);
  // Atom 2 now lists atom 1 once while atom 1 lists it twice; with the two ends in disagreement
  // the bond comes out single.
  mols = ReadAllPDB(text + "CONECT    2    1\nEND\n", 0x6);
  EXPECT_EQ((*XqBondsOf(*mols[0]).begin()).GetOrder(), 1u);
  // A metal bonded to an atom of another residue gets no bond.
  text = AtomLine(1, "ZN  ", " ZN", ' ', 1, 0, "ZN", ' ', "HETATM") +
         AtomLine(2, " SG ", "CYS", 'A', 5, 2.3) + AtomLine(3, " CB ", "CYS", 'A', 5, 3.3) +
         "CONECT    1    2\nCONECT    3    2\nEND\n";
  mols = ReadAllPDB(text, 0x6);
  ASSERT_EQ(mols.size(), 1u);
  // The remaining bond is CB to SG, both in CYS 5. The zinc is residue 1, so its CONECT to the
  // sulfur is passed over.
  EXPECT_EQ(mols[0]->CountBonds(), 1u);
}

TEST(PDBReader, ChargeColumns) {
  // Heavy atoms with the charges of columns 79-80 (as RDKit and Open Babel
  // write them), through the dispatch's perception: ammonium, chloride and
  // a carboxylate keep their charges and get the hydrogens of them.
  const char* const text =
      "HETATM    1  N1  UNL     1       0.000   0.000   0.000  1.00  0.00           N1+\n"
      "HETATM    2 CL1  UNL     1       6.000   0.000   0.000  1.00  0.00          CL1-\n"
      "HETATM    3  C1  UNL     1      12.000   0.000   0.000  1.00  0.00           C  \n"
      "HETATM    4  C2  UNL     1      13.520   0.000   0.000  1.00  0.00           C  \n"
      "HETATM    5  O1  UNL     1      14.140   1.070   0.000  1.00  0.00           O  \n"
      "HETATM    6  O2  UNL     1      14.140  -1.070   0.000  1.00  0.00           O1-\n"
      "CONECT    3    4\nCONECT    4    5    5    6\nEND\n";
  xqmolistream is;
  is.SetFormat(XqFormat::PDB);
  is.openstring(text);
  XqGraphMolImpl mol;
  ASSERT_TRUE(XqReadMolFromStream(is, mol));
  // Both sides go through the same canonical writer, so atom order does not matter. The file has
  // no hydrogens, so [NH4+] can match only if the charge is read before hydrogens are filled in.
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(mol),
            XqWriteCanonicalIsomericSmiles(*XqTest::FromSmiles("[NH4+].[Cl-].CC(=O)[O-]", "w")));
}

TEST(PDBReader, BondOrdersStatedByConectStand) {
  // CONECT records that list every bond, a partner repeated once per order
  // (as the writer writes them), and the charge columns: the file's orders
  // and charges stand through the dispatch's perception, whatever the
  // distances suggest. Expected structures worked by hand from the records;
  // Open Babel reads the first file as [C-]#[O+].
  const struct {
    const char* text;
    // The expected structure, made canonical before it is compared, so it can be written in any
    // valid form.
    const char* smiles;
  } cases[] = {
      // Carbon monoxide as nomcraft -depict writes it (1.13 A apart).
      {"COMPND    carbon monoxide\n"
       "HETATM    1  C1  UNL     1       0.405   0.000   0.007  1.00  0.00           C1-\n"
       "HETATM    2  O2  UNL     1       1.535   0.000  -0.007  1.00  0.00           O1+\n"
       "TER       3      UNL     1 \n"
       "CONECT    1    2    2    2\nCONECT    2    1    1    1\nEND\n",
       "[C-]#[O+]"},
      // Acetonitrile drawn flat with every bond 1.5 long.
      {"HETATM    1  C1  UNL     1       0.000   0.000   0.000  1.00  0.00           C  \n"
       "HETATM    2  C2  UNL     1       1.500   0.000   0.000  1.00  0.00           C  \n"
       "HETATM    3  N3  UNL     1       3.000   0.000   0.000  1.00  0.00           N  \n"
       "CONECT    1    2\nCONECT    2    1    3    3    3\nCONECT    3    2    2    2\nEND\n",
       "CC#N"},
      // Methanesulfonamide with the sulfur's partners running on into a
      // second line, a double bond's repeat among them (as RDKit writes it).
      {"HETATM    1  C1  UNL     1       0.000   0.000   0.000  1.00  0.00           C  \n"
       "HETATM    2  S1  UNL     1       1.800   0.000   0.000  1.00  0.00           S  \n"
       "HETATM    3  N1  UNL     1       2.400   1.500   0.000  1.00  0.00           N  \n"
       "HETATM    4  O1  UNL     1       2.300  -0.700   1.200  1.00  0.00           O  \n"
       "HETATM    5  O2  UNL     1       2.300  -0.700  -1.200  1.00  0.00           O  \n"
       "CONECT    1    2\nCONECT    2    3    4    4    5\nCONECT    2    5\nEND\n",
       "CS(N)(=O)=O"},
  };
  for (const auto& c : cases) {
    xqmolistream is;
    is.SetFormat(XqFormat::PDB);
    is.openstring(c.text);
    XqGraphMolImpl mol;
    ASSERT_TRUE(XqReadMolFromStream(is, mol)) << c.smiles;
    // In the last case sulfur lists 3 once, 4 twice, and 5 once on each of its two lines. The
    // repeats must be added up across lines: counted per line, the second oxygen would get a
    // single bond.
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(mol),
              XqWriteCanonicalIsomericSmiles(*XqTest::FromSmiles(c.smiles, "w")));
  }
}

TEST(PDBReader, TitleAndHeaderData) {
  const std::string text = "HEADER    HYDROLASE\nCOMPND    MOL_ID: 1;\nCOMPND   2 MOLECULE: LYSOZYME;\n"
                           "HELIX    1   1 GLY A    4  HIS A   15  1                                  12    \n"
                           "CRYST1   79.100   79.100   37.900  90.00  90.00  90.00 P 43 21 2     8\n" +
                           AtomLine(1, " CA ", "ALA", 'A', 1) + "END\n";
  std::vector<XqGraphMol> mols = ReadAllPDB(text, 0x6);
  ASSERT_EQ(mols.size(), 1u);
  // The title is the MOLECULE value of the COMPND continuation line, without its key and closing
  // semicolon. HEADER does not serve as the title.
  EXPECT_STREQ(mols[0]->GetTitle(), "LYSOZYME");
  // Without 0x10 the HELIX record is dropped while CRYST1 is kept; 0x16 adds that flag and HELIX
  // is stored too.
  EXPECT_FALSE(XqHasPDBTag(*mols[0], "HELIX "));
  EXPECT_TRUE(XqHasPDBTag(*mols[0], "CRYST1"));
  mols = ReadAllPDB(text, 0x16);
  ASSERT_EQ(mols.size(), 1u);
  EXPECT_EQ(XqPDBTagValue(*mols[0], "HELIX "),
            "   1   1 GLY A    4  HIS A   15  1");  // columns 7-72, trailing blanks removed
  EXPECT_TRUE(XqHasPDBTag(*mols[0], "HEADER"));
  // "MOL_ID:" alone leaves the title alone.
  mols = ReadAllPDB("COMPND    MOL_ID: 1;\n" + AtomLine(1, " CA ", "ALA", 'A', 1), 0x6);
  EXPECT_STREQ(mols[0]->GetTitle(), "");
}

TEST(PDBReader, ExpandTabs) {
  char line[96] = "AB\tC\tD";
  // Tabs run to the next multiple of eight: AB is filled up to 8 characters, then C up to 16. The
  // text grows in place, so the buffer has to be larger than the string.
  XqPDBExpandTabs(line);
  EXPECT_STREQ(line, "AB      C       D");
  char longLine[96];
  std::memset(longLine, 'x', 79);
  longLine[79] = '\t';
  longLine[80] = '\0';
  XqPDBExpandTabs(longLine);
  // From 79 characters the next tab stop is 80, so the tab turns into a single blank.
  EXPECT_EQ(std::strlen(longLine), 80u);
}

TEST(PDBReader, RecordsAfterLastModelGiveNothing) {
  const std::string text = "MODEL        1\n" + AtomLine(1, " CA ", "ALA", 'A', 1) +
                           "ENDMDL\nCONECT    1    2\nMASTER\nEND\n";
  xqmolistream is;
  is.SetFormat(XqFormat::PDB);
  is.openstring(text);
  XqGraphMol mol;
  EXPECT_TRUE(XqReadMolFromStream(is, *mol));
  // After ENDMDL there are records left but no atoms. The second read must report the end, or a
  // caller's loop would receive an empty extra molecule.
  EXPECT_FALSE(XqReadMolFromStream(is, *mol));
}
