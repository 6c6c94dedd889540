// FASTA: peptides from sequences and sequences from residue data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqfasta.h"
#include "xqchem/xqformula.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"

using namespace XqChem;
using XqTest::Lines;

namespace {

// Checks FASTA in both directions: text becomes molecules whose atoms carry residue data, and
// residue data becomes one-letter sequences again. The reading tests parse a string until the
// reader returns false, then walk the atoms to recover the sequence or to find one atom by residue
// number and name. The writing tests take molecules built by hand, from FASTA or from SMILES, and
// compare the output line by line. Streams get their format before their string is opened.
std::vector<XqGraphMol> ReadFasta(const std::string& text) {
  xqmolistream is;
  is.SetFormat(XqFormat::FASTA);
  is.openstring(text);
  std::vector<XqGraphMol> out;
  for (;;) {
    XqGraphMol mol;
    if (!XqReadFASTAMolecule(is, *mol)) break;
    out.push_back(mol);
  }
  return out;
}

// Adds a letter when the residue number differs from that of the atom before, so the atoms of a
// residue must be adjacent. Only the number is compared, starting from 0, which suits one chain
// numbered from 1.
std::string Sequence(const XqMolBase& mol) {
  std::string seq;
  int last = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const XqResidue& r = XqAtomResidue(a);
    if (r.GetResidueNumber() == last) continue;
    last = r.GetResidueNumber();
    seq += XqGetResidueOneLetter(XqGetResidueCode(r));
  }
  return seq;
}

// Returns the first match in atom order, or null. Names are compared with their padding, so " N  "
// matches and "N" does not.
XqAtomBase* FindAtom(const XqMolBase& mol, int residue, const char* name) {
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (XqAtomResidue(a).GetResidueNumber() == residue && std::string(a.GetName()) == name) return &a;
  return nullptr;
}

}  // namespace

TEST(FASTAReader, InsulinFragment) {
  // The header splits at its first blank: "sp|P1" stays out of the title. The sequence runs over
  // two lines, 5 + 3 letters, so the last residue is number 8.
  const std::vector<XqGraphMol> mols = ReadFasta(">sp|P1 Insulin fragment\nGIVEQ\nCCT\n");
  ASSERT_EQ(mols.size(), 1u);
  const XqMolBase& mol = *mols[0];
  EXPECT_STREQ(mol.GetTitle(), "Insulin fragment");
  EXPECT_EQ(Sequence(mol), "GIVEQCCT");
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    EXPECT_EQ(XqAtomResidue(a).GetChainId(), ' ');
    EXPECT_EQ(XqAtomResidue(a).GetFragmentNumber(), 1);
  }
  XqAtomBase* n1 = FindAtom(mol, 1, " N  ");
  ASSERT_NE(n1, nullptr);
  // The first nitrogen has no residue before it and keeps two hydrogens; the nitrogen of residue 2
  // gives one up to the peptide bond.
  EXPECT_EQ(n1->GetImplicitHCount(), 2u);
  EXPECT_EQ(XqAtomResidue(*n1).GetName(), "GLY");
  EXPECT_EQ(FindAtom(mol, 2, " N  ")->GetImplicitHCount(), 1u);
  XqAtomBase* oxt = FindAtom(mol, 8, " OXT");
  ASSERT_NE(oxt, nullptr);
  EXPECT_EQ(oxt->GetFormalCharge(), -1);
  EXPECT_EQ(XqAtomResidue(*oxt).GetName(), "THR");
  EXPECT_NE(mol.GetBond(oxt, FindAtom(mol, 8, " C  ")), nullptr);
  // Peptide bonds join C of one residue to N of the next.
  EXPECT_NE(mol.GetBond(FindAtom(mol, 1, " C  "), FindAtom(mol, 2, " N  ")), nullptr);
  // Serial numbers count over the whole molecule.
  EXPECT_EQ(XqAtomResidue(*oxt).GetSerialNumber(), static_cast<int>(mol.CountAtoms()));
}

TEST(FASTAReader, LettersAndRecords) {
  // The first two records differ only in letter case and must give equal molecules. No character
  // of "1 2*UO" yields an atom, yet its header still makes a record with a title.
  std::vector<XqGraphMol> mols = ReadFasta(">a\nacdef\n>b\nACDEF\n>c x\n1 2*UO\n");
  ASSERT_EQ(mols.size(), 3u);
  EXPECT_EQ(Sequence(*mols[0]), "ACDEF");
  EXPECT_EQ(mols[0]->CountAtoms(), mols[1]->CountAtoms());
  EXPECT_EQ(XqMolecularFormula(*mols[0]), XqMolecularFormula(*mols[1]));
  EXPECT_EQ(mols[2]->CountAtoms(), 0u);
  EXPECT_STREQ(mols[2]->GetTitle(), "x");
  // The header makes the record: without a sequence it still counts as one, while a sequence
  // without a header gives none.
  EXPECT_EQ(ReadFasta(">only header\n").size(), 1u);
  EXPECT_TRUE(ReadFasta("GIVEQ\n").empty());
}

namespace {

// Stores the same residue on two unbonded atoms, so a writer that emitted a letter per atom
// instead of per residue would show doubled letters.
void AddResidue(XqMolBase& mol, const char* name, char chain, int number) {
  XqAtomBase* a = mol.NewAtom(6);
  a->SetName(" CA ");
  XqResidue r;
  r.SetName(name);
  r.SetChainId(chain);
  r.SetResidueNumber(number);
  XqStoreAtomResidue(*a, r);
  XqAtomBase* b = mol.NewAtom(7);
  b->SetName(" N  ");
  XqStoreAtomResidue(*b, r);
}

// Calls the FASTA writer directly instead of through the format dispatch, so the identifier in the
// header is chosen here.
std::string WriteFasta(const XqMolBase& mol) {
  xqmolostream os;
  os.SetFormat(XqFormat::FASTA);
  os.openstring(false);
  XqWriteFASTAMolecule(os, mol, "Id");
  return os.GetString();
}

}  // namespace

TEST(FASTAWriter, ChainsAndLetters) {
  XqGraphMolImpl mol;
  mol.SetTitle("two chains");
  AddResidue(mol, "ALA", 'A', 1);
  AddResidue(mol, "HID", 'A', 2);
  AddResidue(mol, "CYX", 'A', 3);
  AddResidue(mol, " DA", 'A', 4);
  AddResidue(mol, "HOH", 'A', 5);
  AddResidue(mol, "  U", 'B', 1);
  AddResidue(mol, "  T", 'B', 2);
  AddResidue(mol, "HIE", 'B', 3);
  AddResidue(mol, "CYH", 'B', 4);
  AddResidue(mol, "HIP", 'B', 5);
  AddResidue(mol, "  A", 'B', 6);
  AddResidue(mol, "  C", 'B', 7);
  AddResidue(mol, "  G", 'B', 8);
  // A change of chain starts a new record, its chain letter joined to the identifier. In chain A,
  // HID gives H and CYX gives C, while " DA" and HOH give no letter, so five residues write "AHC".
  // In chain B all eight give one.
  EXPECT_EQ(Lines(WriteFasta(mol)),
            (std::vector<std::string>{">IdA two chains", "AHC", ">IdB two chains", "UTHCHACG"}));
}

TEST(FASTAWriter, LongSequencesWrap) {
  XqGraphMolImpl mol;
  for (int i = 1; i <= 150; ++i) AddResidue(mol, "GLY", ' ', i);
  const std::vector<std::string> lines = Lines(WriteFasta(mol));
  // One header and 150 = 72 + 72 + 6 letters make four lines. The blank chain and the empty title
  // leave nothing after "Id", not even a space.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], ">Id");
  EXPECT_EQ(lines[1], std::string(72, 'G'));
  EXPECT_EQ(lines[2], std::string(72, 'G'));
  EXPECT_EQ(lines[3], std::string(6, 'G'));
}

TEST(FASTAWriter, RoundTripThroughStreams) {
  const std::vector<XqGraphMol> mols = ReadFasta(">x Some protein\nMKWVTFISLLFLFSSAYS\n");
  ASSERT_EQ(mols.size(), 1u);
  XqGraphMol mol = mols[0];
  // The title survives the round trip but the identifier does not: "x" comes back as "Id".
  const std::vector<std::string> lines = Lines(XqTest::WriteToString(XqFormat::FASTA, {&*mol}));
  EXPECT_EQ(lines, (std::vector<std::string>{">Id Some protein", "MKWVTFISLLFLFSSAYS"}));
}

TEST(FASTAWriter, OnlyResiduesThatMakeUpTheMolecule) {
  // Residues found in a molecule without residue data are written only when
  // they are the molecule's own: backbone-like pieces of a beta-lactam, an
  // aryl glycine or an amino alcohol are no residues, and such a molecule
  // writes nothing, with the warning.
  struct Case {
    const char* smiles;
    std::vector<std::string> lines;  // empty: no record
  };
  // The first three cases show what may accompany residues: nothing else, a separate Cl component,
  // or an acetyl cap, which adds no letter. Their headers carry chain A although the SMILES names
  // no chain.
  const Case cases[] = {
      {"NCC(=O)NC(C)C(=O)O", {">IdA t", "GA"}},
      {"NCC(=O)NCC(=O)O.Cl", {">IdA t", "GG"}},
      {"CC(=O)NC(CCC(N)=O)C(=O)O", {">IdA t", "Q"}},
      {"CC1(C)SC2C(NC(=O)C(N)c3ccc(O)cc3)C(=O)N2C1C(=O)O", {}},
      {"NC(c1ccccc1)C(=O)O", {}},
      {"CCC(CO)NCCNC(CC)CO", {}},
      {"CCOC(=O)C(CCc1ccccc1)NC(C)C(=O)N1CCCC1C(=O)O", {}},
  };
  for (const Case& c : cases) {
    XqGraphMol mol = XqTest::FromSmiles(c.smiles, "t");
    // Created after the SMILES is parsed and anew for each case, so it holds only the messages of
    // this one write.
    XqTest::XqMessageCapture capture;
    EXPECT_EQ(Lines(XqTest::WriteToString(XqFormat::FASTA, {&*mol})), c.lines) << c.smiles;
    const std::vector<std::string> warnings =
        c.lines.empty()
            ? std::vector<std::string>{"No residues to write in FASTA format for \"t\"."}
            : std::vector<std::string>{};
    // Compares the whole list, so a molecule that does write a record must do so without any
    // message.
    EXPECT_EQ(capture.lines, warnings) << c.smiles;
  }
}
