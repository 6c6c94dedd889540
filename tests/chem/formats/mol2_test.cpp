// Tripos MOL2: the reader's sections and derivations, the writer's layout,
// substructures and hydrogens, and the dispatch branches of codes 4 and 8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqtripos.h"

using namespace XqChem;
using XqTest::AtomAt;
using XqTest::BondBetween;
using XqTest::Lines;

namespace {

// A MOL2 record from atom lines ("name x type [charge]") and bond lines
// ("from to type"); counts are taken from the lists.
std::string Record(const char* title, const std::vector<std::string>& atoms,
                   const std::vector<std::string>& bonds) {
  // Each record carries its own atom and bond counts, so appending two records gives a valid
  // two-molecule file. An empty bond list still gets a BOND header, which some tests use as an
  // insertion point.
  std::string text = "@<TRIPOS>MOLECULE\n" + std::string(title) + "\n" +
                     std::to_string(atoms.size()) + " " + std::to_string(bonds.size()) +
                     " 1 0 0\nSMALL\nUSER_CHARGES\n\n@<TRIPOS>ATOM\n";
  int n = 0;
  for (const std::string& a : atoms) {
    char name[16], type[16];
    float charge = 0;
    // A missing third field leaves charge at 0 because sscanf does not write it. Name and type
    // have no start value, so both must be in the atom line; the width 15 leaves room for the
    // terminating null.
    std::sscanf(a.c_str(), "%15s %15s %g", name, type, &charge);
    char buf[160];
    ++n;
    // Atoms are spread along x: the second entry "O1 O.3" becomes "2 O1 3 0 0 O.3 1 UNL1 0".
    std::snprintf(buf, sizeof buf, "%d %s %g 0 0 %s 1 UNL1 %g\n", n, name, 1.5 * n, type, charge);
    text += buf;
  }
  text += "@<TRIPOS>BOND\n";
  // Bond lines are numbered from 1 again, so "1 2 1" becomes "1 1 2 1", the text that
  // TruncatedRecordsFail looks for.
  n = 0;
  for (const std::string& b : bonds) text += std::to_string(++n) + " " + b + "\n";
  return text;
}

// Calls the MOL2 reader directly, without the format dispatch, and keeps the stream between calls,
// so repeated Read calls go through successive records.
struct Mol2Reader {
  explicit Mol2Reader(const std::string& text, bool explicitH = false) : m_explicit(explicitH) {
    m_in.SetFormat(XqFormat::MOL2);
    m_in.openstring(text);
  }
  bool Read(XqMolBase& mol) { return XqReadMOL2Molecule(m_in, mol, m_explicit); }
  xqmolistream m_in;
  bool m_explicit;
};

bool ReadOne(const std::string& text, XqGraphMol& mol, bool explicitH = false) {
  Mol2Reader r(text, explicitH);
  return r.Read(*mol);
}

// Canonical SMILES do not depend on atom order, so molecules from MOL2 text and from SMILES can be
// compared as strings.
std::string Canonical(const XqMolBase& mol) { return XqWriteCanonicalIsomericSmiles(mol); }

}  // namespace

TEST(MOL2Reader, TwoMoleculesInOneFile) {
  const std::string text = Record("first", {"C1 C.3", "O1 O.3"}, {"1 2 1"}) +
                           Record("second", {"N1 N.3"}, {});
  Mol2Reader r(text);
  XqGraphMolImpl a, b, c;
  ASSERT_TRUE(r.Read(a));
  EXPECT_STREQ(a.GetTitle(), "first");
  EXPECT_EQ(a.CountAtoms(), 2u);
  ASSERT_TRUE(r.Read(b));
  EXPECT_STREQ(b.GetTitle(), "second");
  EXPECT_EQ(b.CountAtoms(), 1u);
  EXPECT_FALSE(r.Read(c));
}

TEST(MOL2Reader, TitleAndComment) {
  // Five asterisks are the format's mark for no name; blanks around them, or a line of blanks
  // alone, must also give an empty title.
  for (const char* blankTitle : {"*****", "   ", "  *****  "}) {
    XqGraphMol mol;
    ASSERT_TRUE(ReadOne(Record(blankTitle, {"C1 C.3"}, {}), mol));
    EXPECT_STREQ(mol->GetTitle(), "") << blankTitle;
  }
  XqGraphMol named;
  ASSERT_TRUE(ReadOne(Record("  a  b  ", {"C1 C.3"}, {}), named));
  EXPECT_STREQ(named->GetTitle(), "a  b");
  EXPECT_STREQ(XqGetMolComment(*named), "");  // the record's fourth line is empty

  // After the counts come the type, the charge kind and an empty status line, so text appended to
  // head stands on the comment line.
  const std::string head = "@<TRIPOS>MOLECULE\nt\n1 0\nSMALL\nNO_CHARGES\n\n";
  const std::string atoms = "@<TRIPOS>ATOM\n1 C1 0 0 0 C.3\n";
  XqGraphMol withComment;
  ASSERT_TRUE(ReadOne(head + "a comment here\n" + atoms, withComment));
  EXPECT_STREQ(XqGetMolComment(*withComment), "a comment here");
  XqGraphMol threeLines;
  // Here the ATOM header stands where the status line would be. The reader must not take it as a
  // comment or lose the atoms that follow.
  ASSERT_TRUE(ReadOne("@<TRIPOS>MOLECULE\nt\n1 0\nSMALL\nNO_CHARGES\n" + atoms + "x\n", threeLines));
  EXPECT_STREQ(XqGetMolComment(*threeLines), "");
}

// The header is matched with or without <TRIPOS> and with trailing characters. Junk and an ATOM
// section ahead of the first MOLECULE header are passed over, but a text with no MOLECULE header
// fails.
TEST(MOL2Reader, HeaderForms) {
  for (const char* header : {"@MOLECULE", "@<TRIPOS>MOLECULES", "@MOLECULE_X"}) {
    XqGraphMol mol;
    ASSERT_TRUE(ReadOne(std::string("junk\n@<TRIPOS>ATOM\n") + header +
                            "\nm\n1 0\n@ATOM\n1 C1 0 0 0 C.3\n",
                        mol))
        << header;
    EXPECT_EQ(mol->CountAtoms(), 1u) << header;
    EXPECT_STREQ(mol->GetTitle(), "m");
  }
  XqGraphMol none;
  EXPECT_FALSE(ReadOne("@<TRIPOS>ATOM\n1 C1 0 0 0 C.3\n", none));
}

// Seven bond lines give one bond. After "1 2 1" come the same pair reversed, an atom bonded to
// itself, atom numbers 0 and 4 outside 1 to 3, the not-connected type nc, and a line without
// numbers. None of them may fail the read.
TEST(MOL2Reader, BondsThatAreNotMade) {
  XqGraphMol mol;
  ASSERT_TRUE(ReadOne(Record("b", {"C1 C.3", "C2 C.3", "C3 C.3"},
                             {"1 2 1", "2 1 1", "2 2 1", "0 3 1", "3 4 1", "2 3 nc", "x y"}),
                      mol));
  EXPECT_EQ(mol->CountBonds(), 1u);
  EXPECT_NE(BondBetween(*mol, 0, 1), nullptr);
}

TEST(MOL2Reader, BenzeneAndCarboxylate) {
  XqGraphMol benzene;
  ASSERT_TRUE(ReadOne(Record("bz", {"C1 C.ar", "C2 C.ar", "C3 C.ar", "C4 C.ar", "C5 C.ar", "C6 C.ar"},
                             {"1 2 ar", "2 3 ar", "3 4 ar", "4 5 ar", "5 6 ar", "6 1 ar"}),
                      benzene));
  // The comparison adds 1 for each double bond; of the six ar bonds three must become double.
  unsigned doubles = 0;
  for (XqBondBase& b : XqBondsOf(*benzene)) doubles += b.GetOrder() == 2;
  EXPECT_EQ(doubles, 3u);
  for (XqAtomBase& a : XqAtomsOf(*benzene)) EXPECT_EQ(a.GetImplicitHCount(), 1u);
  EXPECT_EQ(benzene->GetDimension(), 3u);
  EXPECT_STREQ(XqTest::BondAt(*benzene, 0)->GetType(), "ar");

  // The ar bonds of a carboxylate are resolved too: the first oxygen gets the double bond, the
  // second the single bond and the charge of -1 in place of a hydrogen.
  XqGraphMol acetate;
  ASSERT_TRUE(ReadOne(Record("ac", {"C1 C.3", "C2 C.2", "O1 O.co2", "O2 O.co2"},
                             {"1 2 1", "2 3 ar", "2 4 ar"}),
                      acetate));
  EXPECT_EQ(BondBetween(*acetate, 1, 2)->GetOrder(), 2u);
  EXPECT_EQ(BondBetween(*acetate, 1, 3)->GetOrder(), 1u);
  EXPECT_EQ(AtomAt(*acetate, 2)->GetImplicitHCount(), 0u);
  EXPECT_EQ(AtomAt(*acetate, 3)->GetImplicitHCount(), 0u);
  EXPECT_EQ(AtomAt(*acetate, 0)->GetImplicitHCount(), 3u);
  EXPECT_EQ(AtomAt(*acetate, 2)->GetFormalCharge(), 0);
  EXPECT_EQ(AtomAt(*acetate, 3)->GetFormalCharge(), -1);  // from its valence
}

TEST(MOL2Reader, ChargesFromTypes) {
  // An N.ar with three bonds is a pyridinium; a C.cat whose "ar" bonds all
  // go to terminal nitrogens keeps single bonds and the charge.
  XqGraphMol pyridinium;
  ASSERT_TRUE(ReadOne(Record("py", {"C1 C.ar", "C2 C.ar", "C3 C.ar", "C4 C.ar", "C5 C.ar",
                                    "N1 N.ar", "C6 C.3"},
                             {"1 2 ar", "2 3 ar", "3 4 ar", "4 5 ar", "5 6 ar", "6 1 ar", "6 7 1"}),
                      pyridinium));
  // Atom index 5 is N1, bonded to both ring neighbours and to C6; with one ring bond double its
  // valence is 1 + 2 + 1 = 4, which needs charge +1.
  EXPECT_EQ(AtomAt(*pyridinium, 5)->GetFormalCharge(), 1);
  XqGraphMol cation;
  ASSERT_TRUE(ReadOne(Record("cat", {"C1 C.cat", "N1 N.pl3", "N2 N.pl3", "N3 N.pl3"},
                             {"1 2 ar", "1 3 ar", "1 4 ar"}),
                      cation));
  EXPECT_EQ(AtomAt(*cation, 0)->GetFormalCharge(), 1);
  for (unsigned i = 1; i <= 3; ++i) EXPECT_EQ(BondBetween(*cation, 0, i)->GetOrder(), 1u);
}

TEST(MOL2Reader, AromaticNitrogensChargedOnlyWhenCationic) {
  // Records as Open Babel types them: every ring nitrogen "N.ar", bonds
  // "ar". A three-connected one is a cation only where the ring needs it
  // (SMILES worked by hand): pyrrole-type nitrogens stay neutral, with or
  // without hydrogen atoms in the file.
  const struct {
    const char* smiles;
    std::vector<std::string> atoms;
    std::vector<std::string> bonds;
  } cases[] = {
      {"c1cc[nH]c1",
       {"C1 C.ar", "C2 C.ar", "C3 C.ar", "N1 N.ar", "C4 C.ar", "H1 H", "H2 H", "H3 H", "H4 H",
        "H5 H"},
       {"1 2 ar", "2 3 ar", "3 4 ar", "4 5 ar", "5 1 ar", "1 6 1", "2 7 1", "3 8 1", "4 9 1",
        "5 10 1"}},
      {"c1c[nH]cn1", {"C1 C.ar", "C2 C.ar", "N1 N.ar", "C3 C.ar", "N2 N.ar"},
       {"1 2 ar", "2 3 ar", "3 4 ar", "4 5 ar", "5 1 ar"}},
      {"Cn1cccc1", {"C1 C.3", "N1 N.ar", "C2 C.ar", "C3 C.ar", "C4 C.ar", "C5 C.ar"},
       {"1 2 1", "2 3 ar", "3 4 ar", "4 5 ar", "5 6 ar", "6 2 ar"}},
      {"C[n+]1ccccc1",
       {"C1 C.3", "N1 N.ar", "C2 C.ar", "C3 C.ar", "C4 C.ar", "C5 C.ar", "C6 C.ar"},
       {"1 2 1", "2 3 ar", "3 4 ar", "4 5 ar", "5 6 ar", "6 7 ar", "7 2 ar"}},
      {"Cn1cc[n+](C)c1",
       {"C1 C.3", "N1 N.ar", "C2 C.ar", "C3 C.ar", "N2 N.ar", "C4 C.3", "C5 C.ar"},
       {"1 2 1", "2 3 ar", "3 4 ar", "4 5 ar", "5 6 1", "5 7 ar", "7 2 ar"}},
  };
  // The last case has two three-connected nitrogens, of which one must be charged. The ring is
  // symmetric, so the canonical SMILES matches whichever one the reader picks.
  for (const auto& c : cases) {
    // Through the dispatch, which perceives the aromatic rings.
    xqmolistream is;
    is.SetFormat(XqFormat::MOL2);
    is.openstring(Record("n", c.atoms, c.bonds));
    XqGraphMolImpl mol;
    ASSERT_TRUE(XqReadMolFromStream(is, mol)) << c.smiles;
    XqGraphMol want = XqTest::FromSmiles(c.smiles, "want");
    EXPECT_EQ(Canonical(mol), Canonical(*want)) << c.smiles;
  }
}

TEST(MOL2Reader, ChargesOfAUnityAtomAttrSection) {
  // The section states the formal charges (here before the bonds, as Open
  // Babel writes it): they are taken as they stand, whatever the types and
  // valences would give, and without hydrogen atoms the charged atoms take
  // the hydrogens of their charged valence.
  const std::string nacl = Record("nacl", {"NA Na", "CL Cl"}, {});
  // An entry is a line with the atom number and its attribute count, followed by the attribute
  // lines; "2 1" and "charge -1" give atom 2 one attribute, a charge of -1.
  const std::string attributes = "@<TRIPOS>UNITY_ATOM_ATTR\n1 1\ncharge 1\n2 1\ncharge -1\n";
  std::string text = nacl;
  text.insert(text.find("@<TRIPOS>BOND"), attributes);
  XqGraphMol salt;
  ASSERT_TRUE(ReadOne(text, salt));
  EXPECT_EQ(Canonical(*salt), Canonical(*XqTest::FromSmiles("[Na+].[Cl-]", "want")));
  std::string co = Record("co", {"C C.1", "O O.2"}, {"1 2 3"});
  // Appended at the end, the section now follows the bonds, so the reader must accept it on either
  // side of them.
  co += "@<TRIPOS>UNITY_ATOM_ATTR\n1 1\ncharge -1\n2 1\ncharge 1\n";
  XqGraphMol monoxide;
  ASSERT_TRUE(ReadOne(co, monoxide));
  EXPECT_EQ(Canonical(*monoxide), Canonical(*XqTest::FromSmiles("[C-]#[O+]", "want")));
  // Only atom 1 is listed. With charge -1 nitrogen needs a valence of 2, which its double bond
  // fills, so no hydrogen is added.
  std::string scn = Record("scn", {"N N.2", "C C.1", "S S.2"}, {"1 2 2", "2 3 2"});
  scn.insert(scn.find("@<TRIPOS>BOND"), "@<TRIPOS>UNITY_ATOM_ATTR\n1 1\ncharge -1\n");
  XqGraphMol thiocyanate;
  ASSERT_TRUE(ReadOne(scn, thiocyanate));
  EXPECT_EQ(Canonical(*thiocyanate), Canonical(*XqTest::FromSmiles("[N-]=C=S", "want")));
}

TEST(MOL2Reader, HydrogenModes) {
  const std::vector<std::string> water = {"O1 O.3", "H1 H", "H2 H"};
  XqGraphMol explicitWater;
  ASSERT_TRUE(ReadOne(Record("w", water, {"1 2 1", "1 3 1"}), explicitWater));
  EXPECT_EQ(AtomAt(*explicitWater, 0)->GetImplicitHCount(), 0u);
  // One hydrogen anywhere switches the whole record to explicit mode.
  XqGraphMol partly;
  ASSERT_TRUE(ReadOne(Record("p", {"C1 C.3", "H1 H"}, {"1 2 1"}), partly));
  // The carbon keeps a count of 0 and not 3, because the H atom in the file means that the
  // hydrogens are all written out.
  EXPECT_EQ(AtomAt(*partly, 0)->GetImplicitHCount(), 0u);
  XqGraphMol flagged;
  // The explicit flag does the same for a record with no hydrogen atoms; the same record without
  // the flag gets four below.
  ASSERT_TRUE(ReadOne(Record("f", {"C1 C.3"}, {}), flagged, true));
  EXPECT_EQ(AtomAt(*flagged, 0)->GetImplicitHCount(), 0u);
  XqGraphMol implicitMethane;
  ASSERT_TRUE(ReadOne(Record("m", {"C1 C.3"}, {}), implicitMethane));
  EXPECT_EQ(AtomAt(*implicitMethane, 0)->GetImplicitHCount(), 4u);

  XqGraphMol isotopes;
  ASSERT_TRUE(ReadOne(Record("dt", {"O1 O.3", "H1 D", "H2 T"}, {"1 2 1", "1 3 1"}), isotopes));
  EXPECT_EQ(AtomAt(*isotopes, 1)->GetAtomicNum(), 1u);
  EXPECT_EQ(AtomAt(*isotopes, 1)->GetIsotope(), 2u);
  EXPECT_EQ(AtomAt(*isotopes, 2)->GetIsotope(), 3u);
}

// A halogen without bonds may be an ion or an acid, and its partial charge decides: from 0.5 up it
// gets one hydrogen, below that none. The pair 0.49 and 0.5 fixes the boundary.
TEST(MOL2Reader, LoneHalogens) {
  const struct {
    float charge;
    unsigned hydrogens;
  } cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.49f, 0}, {0.5f, 1}, {1.0f, 1}};
  for (const auto& c : cases) {
    XqGraphMol mol;
    ASSERT_TRUE(ReadOne(Record("cl", {"CL1 Cl " + std::to_string(c.charge)}, {}), mol));
    EXPECT_EQ(AtomAt(*mol, 0)->GetAtomicNum(), 17u);
    EXPECT_EQ(AtomAt(*mol, 0)->GetImplicitHCount(), c.hydrogens) << c.charge;
  }
}

// The element comes from the type up to the dot, so N.pl3 is 7. Where the type names no element
// the atom name decides: H12 with Zz gives 1, and CA with Qq gives calcium, 20. A known type wins,
// as Br does over the name A1.
TEST(MOL2Reader, ElementsFromTypesAndNames) {
  XqGraphMol mol;
  ASSERT_TRUE(ReadOne(Record("e", {"X N.pl3", "Y Cl", "H12 Zz", "CA Qq", "A1 Br"}, {}), mol));
  const unsigned expected[] = {7, 17, 1, 20, 35};
  for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(AtomAt(*mol, i)->GetAtomicNum(), expected[i]) << i;
  EXPECT_STREQ(AtomAt(*mol, 0)->GetName(), "X");
  EXPECT_STREQ(AtomAt(*mol, 0)->GetType(), "N.pl3");
}

TEST(MOL2Reader, TruncatedRecordsFail) {
  // The counts line promises two atoms and one bond. Cutting the text before the second atom line,
  // or before the one bond line, leaves fewer than promised, and the read must fail.
  const std::string full = Record("t", {"C1 C.3", "O1 O.3"}, {"1 2 1"});
  XqGraphMol mol;
  EXPECT_FALSE(ReadOne("@<TRIPOS>MOLECULE\n", mol));
  XqGraphMol noCounts;
  EXPECT_FALSE(ReadOne("@<TRIPOS>MOLECULE\nname\n", noCounts));
  XqGraphMol shortAtoms;
  EXPECT_FALSE(ReadOne(full.substr(0, full.find("2 O1")), shortAtoms));
  XqGraphMol shortBonds;
  EXPECT_FALSE(ReadOne(full.substr(0, full.find("1 1 2 1")), shortBonds));
  // An overlong line is cut at the line buffer and its tokens still fit.
  XqGraphMol longLine;
  ASSERT_TRUE(ReadOne("@<TRIPOS>MOLECULE\n" + std::string(300, 'x') + "\n1 0\n@<TRIPOS>ATOM\n1 " +
                          std::string(200, 'C') + "\n",
                      longLine));
  EXPECT_EQ(longLine->CountAtoms(), 1u);
}

// The default flavour leaves implicit hydrogens out, so water is one atom and no bonds. The BOND
// header is written even so, and <0> stands in for the substructure name of an atom without
// residue data.
TEST(MOL2Writer, WaterDefaultFlavour) {
  XqGraphMolImpl water;
  water.SetTitle("water");
  water.NewAtom(8)->SetImplicitHCount(2);
  water.SetDimension(3);
  const std::vector<std::string> lines = Lines(XqTest::WriteToString(XqFormat::MOL2, {&water}));
  const std::vector<std::string> expected = {
      "@<TRIPOS>MOLECULE", "water", "    1     0     0     0     0", "SMALL", "NO_CHARGES", "",
      "@<TRIPOS>ATOM",
      "      1 O1          0.0000    0.0000    0.0000 O.3       1 <0>         0.0000",
      "@<TRIPOS>BOND"};
  EXPECT_EQ(lines, expected);
}

TEST(MOL2Writer, SubstructureAndHydrogens) {
  XqGraphMolImpl water;
  water.SetTitle("water");
  water.NewAtom(8)->SetImplicitHCount(2);
  // Flavour 0x402F adds the SUBSTRUCTURE section: one header and one entry after the nine default
  // lines, and the third count becomes 1.
  const std::vector<std::string> sub =
      Lines(XqTest::WriteToString(XqFormat::MOL2, {&water}, 0x402F));
  ASSERT_EQ(sub.size(), 11u);
  EXPECT_EQ(sub[2], "    1     0     1     0     0");
  EXPECT_EQ(sub[9], "@<TRIPOS>SUBSTRUCTURE");
  EXPECT_EQ(sub[10], "     1 <0>         1 GROUP 0 A     ****");

  const std::vector<std::string> withH = Lines(XqTest::WriteToString(XqFormat::MOL2H, {&water}));
  const std::vector<std::string> expected = {
      "@<TRIPOS>MOLECULE", "water", "    3     2     0     0     0", "SMALL", "NO_CHARGES", "",
      "@<TRIPOS>ATOM",
      "      1 O1          0.0000    0.0000    0.0000 O.3       1 <0>         0.0000",
      "      2 H           0.0000    0.0000    0.0000 H         1 <0>         0.0000",
      "      3 H           0.0000    0.0000    0.0000 H         1 <0>         0.0000",
      "@<TRIPOS>BOND", "     1    1    2 1", "     2    1    3 1"};
  EXPECT_EQ(withH, expected);
}

TEST(MOL2Writer, ExplicitHydrogenForcesAllHydrogens) {
  XqGraphMol mol = XqTest::FromSmiles("[2H]CO", "m");
  XqGraphMol noH = XqTest::FromSmiles("CO", "m");
  const std::vector<std::string> lines = Lines(XqTest::WriteToString(XqFormat::MOL2, {&*mol}));
  // Deuterium is an explicit hydrogen, so the other three are written too: D, C, O, two on carbon
  // and one on oxygen make 6 atoms and 5 bonds. Without it the same skeleton has 2 atoms and 1
  // bond.
  EXPECT_EQ(lines[2], "    6     5     0     0     0");
  const std::vector<std::string> plain = Lines(XqTest::WriteToString(XqFormat::MOL2, {&*noH}));
  EXPECT_EQ(plain[2], "    2     1     0     0     0");
}

// The bond is made from atom 7 to atom 3 but written with the smaller number first. Its type am
// comes from SetType, where the order alone would give 1.
TEST(MOL2Writer, BondAtomsSmallerFirstAndTypesAsRead) {
  XqGraphMolImpl mol;
  std::vector<XqAtomBase*> atoms;
  for (int i = 0; i < 7; ++i) atoms.push_back(mol.NewAtom(6));
  XqBondBase* b = mol.NewBond(atoms[6], atoms[2], 1);
  b->SetType("am");
  xqmolostream os;
  os.SetFormat(XqFormat::MOL2);
  os.openstring(false);
  XqWriteMOL2Molecule(os, mol, false, false);
  const std::vector<std::string> lines = Lines(os.GetString());
  EXPECT_EQ(lines.back(), "     1    3    7 am");
}

// Atoms are written grouped by chain and residue, not in creation order, so GLY5, created fourth,
// comes first. HID is written under the name HIS.
TEST(MOL2Writer, ProteinResidues) {
  XqGraphMolImpl mol;
  const struct {
    const char* residue;
    int number;
    char chain;
  } atoms[] = {{"ALA", 1, 'B'}, {"ALA", 1, 'B'}, {"HID", 2, 'B'}, {"GLY", 5, 'A'}, {"LIG", 7, ' '}};
  for (const auto& a : atoms) {
    XqAtomBase* atom = mol.NewAtom(6);
    XqResidue r;
    r.SetName(a.residue);
    r.SetResidueNumber(a.number);
    r.SetChainId(a.chain);
    XqStoreAtomResidue(*atom, r);
  }
  mol.NewAtom(8);  // no residue data
  const std::vector<std::string> lines = Lines(XqTest::WriteToString(XqFormat::MOL2, {&mol}, 0x400B));
  EXPECT_EQ(lines[2], "    6     0     5     0     0");
  EXPECT_EQ(lines[3], "PROTEIN");
  // Chain A first, chain B next, the blank chain after them and the atom
  // without residue data last.
  EXPECT_NE(lines[7].find(" GLY5 "), std::string::npos) << lines[7];
  EXPECT_NE(lines[8].find(" ALA1 "), std::string::npos) << lines[8];
  EXPECT_NE(lines[10].find(" HIS2 "), std::string::npos) << lines[10];
  EXPECT_NE(lines[11].find(" LIG7 "), std::string::npos) << lines[11];
  EXPECT_NE(lines[12].find(" <0>    "), std::string::npos) << lines[12];
  // The third field is the first atom of the residue in output order: ALA1 covers atoms 2 and 3,
  // so HIS2 starts at 4. LIG and the atom without residue data become GROUP entries.
  const std::vector<std::string> subs(lines.end() - 5, lines.end());
  const std::vector<std::string> expected = {
      "     1 GLY5        1 RESIDUE 1 A     GLY", "     2 ALA1        2 RESIDUE 1 B     ALA",
      "     3 HIS2        4 RESIDUE 1 B     HIS", "     4 LIG7        5 GROUP   0 A     ****",
      "     5 <0>         6 GROUP 0 A     ****"};
  EXPECT_EQ(subs, expected);
}

TEST(MOL2Writer, RoundTripThroughTheDispatch) {
  const char* smiles[] = {"CC(=O)O", "c1ccncc1", "CC(=O)NC", "c1ccc2[nH]ccc2c1", "OCC#N",
                          "Clc1ccccc1Br", "CSC(=S)N", "CC(=O)Oc1ccccc1C(=O)O", "C=CC#CP(C)C",
                          "CC(=O)[O-]", "NC(N)=[NH2+]", "O=[N+]([O-])c1ccccc1", "CS(=O)(=O)[O-]",
                          "C[NH3+]", "C[N+](C)(C)C", "C[n+]1ccccc1", "[Na+].[Cl-]",
                          "CC(=O)[O-].[Na+]", "[NH4+].[Cl-]", "C[N+](C)(C)C.[Br-]", "[C-]#[O+]",
                          "c1cc[nH]c1", "c1c[nH]cn1", "Cn1cnc2c1c(=O)n(C)c(=O)n2C"};
  for (const char* s : smiles) {
    XqGraphMol mol = XqTest::FromSmiles(s, "t");
    const std::string want = Canonical(*mol);
    // MOL2 leaves implicit hydrogens out and MOL2H writes them as atoms, so the two formats
    // exercise both hydrogen modes of the reader. Charges, aromatic rings and hydrogen counts must
    // come back the same either way.
    for (unsigned format : {XqFormat::MOL2, XqFormat::MOL2H}) {
      const std::string text = XqTest::WriteToString(format, {&*mol});
      xqmolistream is;
      is.SetFormat(format);
      is.openstring(text);
      XqGraphMolImpl back;
      ASSERT_TRUE(XqReadMolFromStream(is, back)) << s;
      EXPECT_EQ(Canonical(back), want) << s << "\n" << text;
    }
  }
}

TEST(MOL2Writer, FormalChargesInAUnityAtomAttrSection) {
  // Charges that the types do not carry are listed after the atoms, one
  // entry per charged atom; charges of "N.4" atoms alone need none.
  XqGraphMol salt = XqTest::FromSmiles("[Na+].[Cl-]", "salt");
  std::vector<std::string> lines = Lines(XqTest::WriteToString(XqFormat::MOL2, {&*salt}));
  const std::vector<std::string> tail(lines.end() - 6, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"@<TRIPOS>UNITY_ATOM_ATTR", "1 1", "charge 1", "2 1",
                                            "charge -1", "@<TRIPOS>BOND"}));
  XqGraphMol quat = XqTest::FromSmiles("C[N+](C)(C)C", "quat");
  const std::string text = XqTest::WriteToString(XqFormat::MOL2, {&*quat});
  EXPECT_EQ(text.find("UNITY_ATOM_ATTR"), std::string::npos) << text;
}

TEST(MOL2Writer, CarboxylatesByTheirTypesAlone) {
  // A carboxylate is written "C.2" with two "O.co2" oxygens joined by "ar"
  // bonds, the form from which Open Babel and RDKit both take its charge;
  // charges that all follow from the types need no UNITY_ATOM_ATTR section,
  // and one charge that does not brings every charged atom into it.
  struct Case {
    const char* smiles;
    unsigned arBonds;     // bond lines of type "ar"
    const char* section;  // null: no section
  };
  // Benzoic acid counts just its six ring bonds, since an uncharged acid group is not written with
  // ar. In sodium acetate the sodium charge does not follow from its type, so atom 4 of the
  // carboxylate is listed along with atom 5.
  const Case cases[] = {
      {"CC(=O)[O-]", 2, nullptr},
      {"C[N+](C)(C)CC(=O)[O-]", 2, nullptr},
      {"OC(=O)c1ccccc1", 6, nullptr},
      {"CC(=O)[O-].[Na+]", 2, "@<TRIPOS>UNITY_ATOM_ATTR\n4 1\ncharge -1\n5 1\ncharge 1\n"},
      {"O=[N+]([O-])CC(=O)[O-]", 2,
       "@<TRIPOS>UNITY_ATOM_ATTR\n2 1\ncharge 1\n3 1\ncharge -1\n7 1\ncharge -1\n"},
  };
  for (const Case& c : cases) {
    XqGraphMol mol = XqTest::FromSmiles(c.smiles, "t");
    const std::string text = XqTest::WriteToString(XqFormat::MOL2, {&*mol});
    const size_t at = text.find("@<TRIPOS>UNITY_ATOM_ATTR");
    if (!c.section) {
      EXPECT_EQ(at, std::string::npos) << c.smiles << "\n" << text;
    } else {
      ASSERT_NE(at, std::string::npos) << c.smiles << "\n" << text;
      EXPECT_EQ(text.substr(at, text.find("@<TRIPOS>BOND") - at), c.section) << c.smiles;
    }
    unsigned ar = 0;
    // The size test comes first because size() - 3 would wrap around on a shorter line.
    for (const std::string& line : Lines(text))
      if (line.size() > 3 && line.compare(line.size() - 3, 3, " ar") == 0) ++ar;
    EXPECT_EQ(ar, c.arBonds) << c.smiles << "\n" << text;
  }
}

TEST(MOL2Writer, ChargesCommentAndUntitled) {
  XqGraphMolImpl mol;
  XqAtomBase* c = mol.NewAtom(6);
  c->SetPartialCharge(-0.125);
  c->SetImplicitHCount(4);
  XqSetMolComment(mol, "made by hand");
  const std::vector<std::string> lines = Lines(XqTest::WriteToString(XqFormat::MOL2, {&mol}));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[1], "*****");
  EXPECT_EQ(lines[4], "USER_CHARGES");
  // The status line at index 5 stays empty to keep the comment on its own line, which moves the
  // first atom to index 8.
  EXPECT_EQ(lines[6], "made by hand");
  EXPECT_EQ(lines[8], "      1 C1          0.0000    0.0000    0.0000 C.3       1 <0>        -0.1250");
  // Read back: the comment is the fourth line after the counts line.
  xqmolistream is;
  is.SetFormat(XqFormat::MOL2);
  is.openstring(XqTest::WriteToString(XqFormat::MOL2, {&mol}));
  XqGraphMolImpl back;
  ASSERT_TRUE(XqReadMolFromStream(is, back));
  EXPECT_STREQ(XqGetMolComment(back), "made by hand");
  EXPECT_FLOAT_EQ(static_cast<float>(AtomAt(back, 0)->GetPartialCharge()), -0.125f);
}
