// The residue vocabulary, the PDB atom order and the naming of hydrogens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"

using namespace XqChem;

TEST(ResidueVocabulary, ResidueCodes) {
  // Only the first three characters count, so "HOHX" gives the code of "HOH", and "WAT" shares
  // that code. Zero means that the name is not known.
  EXPECT_EQ(XqGetResidueCode("HOH"), 113u);
  EXPECT_EQ(XqGetResidueCode("HOHX"), 113u);
  EXPECT_EQ(XqGetResidueCode("WAT"), 113u);
  // Padding and case matter: "A" lacks the two leading blanks of "  A", and "ala" is not folded to
  // upper case. A null name also gives zero.
  EXPECT_EQ(XqGetResidueCode("A"), 0u);
  EXPECT_EQ(XqGetResidueCode("  A"), 35u);
  EXPECT_EQ(XqGetResidueCode("ala"), 0u);
  EXPECT_EQ(XqGetResidueCode(nullptr), 0u);
  // Some codes work in one direction: "GLH" gives 28 and "PEO" gives 118, but neither code gives
  // back a name. Callers must be ready for null.
  EXPECT_EQ(XqGetResidueCodeName(28), nullptr);
  EXPECT_EQ(XqGetResidueCodeName(118), nullptr);
  EXPECT_EQ(XqGetResidueCode("GLH"), 28u);
  EXPECT_EQ(XqGetResidueCode("PEO"), 118u);
  EXPECT_EQ(XqGetResidueCode("SUL"), 123u);
  // A letter of 0 means that the residue has no one-letter code.
  struct Case { unsigned code; const char* name; char letter; };
  const Case cases[] = {{1, "ALA", 'A'},  {20, "VAL", 'V'}, {21, "UNK", 'X'},  {24, "ASH", 'D'},
                        {27, "CYM", 'C'}, {29, "HID", 'H'}, {33, "TYM", 'Y'},  {35, "  A", 0},
                        {46, " DU", 0},   {60, "YG ", 0},   {90, "TPO", 0},    {97, "UNL", 0},
                        {113, "HOH", 0},  {124, " SX", 0}};
  // Each row is checked both ways, code to name and name to code. The streamed code tells which
  // row failed.
  for (const Case& c : cases) {
    ASSERT_NE(XqGetResidueCodeName(c.code), nullptr) << c.code;
    EXPECT_STREQ(XqGetResidueCodeName(c.code), c.name);
    EXPECT_EQ(XqGetResidueCode(c.name), c.code);
    EXPECT_EQ(XqGetResidueOneLetter(c.code), c.letter) << c.code;
  }
  // These gaps follow directly on codes from the table, such as 34 after 33 and 125 after 124, so
  // a table shifted by one place would show here.
  for (unsigned unused : {34u, 47u, 61u, 91u, 98u, 125u}) EXPECT_EQ(XqGetResidueCodeName(unused), nullptr);
}

TEST(ResidueVocabulary, AtomNameCodes) {
  // The star and the prime are two spellings of the same atom name and give the same code.
  EXPECT_EQ(XqGetAtomNameCode(" C1*"), 62u);
  EXPECT_EQ(XqGetAtomNameCode(" C1'"), 62u);
  EXPECT_EQ(XqGetAtomNameCode(" N  "), 1u);
  EXPECT_EQ(XqGetAtomNameCode(" OXT"), 44u);
  EXPECT_EQ(XqGetAtomNameCode(" P  "), 50u);
  EXPECT_EQ(XqGetAtomNameCode(" C24"), 99u);
  // Names must have their full four characters: " CA" without the trailing blank is not found and
  // gives zero, just like an unknown name.
  EXPECT_EQ(XqGetAtomNameCode(" CA"), 0u);
  EXPECT_EQ(XqGetAtomNameCode("XXXX"), 0u);
  EXPECT_STREQ(XqGetAtomNameOfCode(21), "SE  ");
  EXPECT_STREQ(XqGetAtomNameOfCode(81), " C5M");
  EXPECT_EQ(XqGetAtomNameOfCode(45), nullptr);
  EXPECT_EQ(XqGetAtomNameOfCode(100), nullptr);
}

TEST(ResidueOrder, NamesWithinResidue) {
  // A negative result puts the first name ahead and a positive one the second, as in strcmp.
  // Swapping the names must swap the sign.
  EXPECT_LT(XqCompareResidueAtomNames("ALA", " N  ", " CA "), 0);
  EXPECT_GT(XqCompareResidueAtomNames("ALA", " CA ", " N  "), 0);
  EXPECT_LT(XqCompareResidueAtomNames("ARG", " CB ", " CG "), 0);
  EXPECT_LT(XqCompareResidueAtomNames("XYZ", " CB ", " CG "), 0);
  EXPECT_LT(XqCompareResidueAtomNames("XYZ", " N  ", " CA "), 0);  // blank third character
  EXPECT_LT(XqCompareResidueAtomNames("XYZ", " CG ", " CG1"), 0);  // blank fourth character
  // These residue names impose no order: the same pair that is ordered under "XYZ" compares equal
  // here. A sort has to cope with such ties.
  for (const char* none : {"UNK", "LIG", "MOL", "UNL"})
    EXPECT_EQ(XqCompareResidueAtomNames(none, " CB ", " CG "), 0) << none;
  EXPECT_EQ(XqCompareResidueAtomNames("ALA", " CB", " CB "), 0);  // padding
  // Order lists: the nucleotide backbone before the base, the list order
  // over the default rule.
  EXPECT_LT(XqCompareResidueAtomNames("  A", " P  ", " N9 "), 0);
  EXPECT_LT(XqCompareResidueAtomNames("  A", " C1*", " N9 "), 0);
  EXPECT_LT(XqCompareResidueAtomNames("DMS", " S  ", " C1 "), 0);
  // The order depends on the residue: here N1 comes before P, whereas in "  A" above P comes
  // before N9.
  EXPECT_LT(XqCompareResidueAtomNames("5MU", " N1 ", " P  "), 0);
  // Neither in the list: the default rule.
  EXPECT_LT(XqCompareResidueAtomNames("DMS", " X1 ", " X2 "), 0);
}

namespace {

XqAtomBase* AddAtom(XqMolBase& mol, unsigned z, const char* name, const XqResidue* r) {
  XqAtomBase* a = mol.NewAtom(z);
  a->SetName(name);
  // With a null record the atom is left without one, so it reads as the default residue.
  if (r) XqStoreAtomResidue(*a, *r);
  return a;
}

// The alternate location defaults to a blank, which is also the value in a default record.
XqResidue Res(const char* name, char chain, int number, char alt = ' ') {
  XqResidue r;
  r.SetName(name);
  r.SetChainId(chain);
  r.SetResidueNumber(number);
  r.SetAlternateLocation(alt);
  return r;
}

std::vector<std::string> Names(const XqMolBase& mol) {
  std::vector<std::string> out;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const XqResidue& r = XqAtomResidue(a);
    // Joins chain, residue name, atom name and alternate location. Chain 'A', "ALA", " N  " and a
    // blank give "AALA N   ".
    out.push_back(std::string(1, r.GetChainId()) + r.GetName() + a.GetName() +
                  r.GetAlternateLocation());
  }
  return out;
}

}  // namespace

TEST(ResidueOrder, OrderAtomsPDB) {
  XqGraphMolImpl mol;
  const XqResidue blank = Res("ALA", ' ', 1);
  const XqResidue b1 = Res("ALA", 'B', 1);
  const XqResidue a2 = Res("ALA", 'A', 2);
  const XqResidue a1 = Res("ALA", 'A', 1);
  const XqResidue a1b = Res("ALA", 'A', 1, 'B');
  const XqResidue a1a = Res("ALA", 'A', 1, 'A');
  // Atoms are added out of order, some without a record, so that each sort rule has something to
  // move. The alternate location 'B' goes in before 'A', for example.
  AddAtom(mol, 6, " C  ", nullptr);
  AddAtom(mol, 1, " H  ", nullptr);
  AddAtom(mol, 6, " CA ", &blank);
  AddAtom(mol, 6, " CA ", &b1);
  AddAtom(mol, 6, " CA ", &a2);
  AddAtom(mol, 1, " HA ", &a1);
  AddAtom(mol, 6, " CB ", &a1b);
  AddAtom(mol, 6, " CB ", &a1a);
  AddAtom(mol, 6, " CA ", &a1);
  AddAtom(mol, 7, " N  ", &a1);
  AddAtom(mol, 6, " N2 ", nullptr);
  ASSERT_TRUE(XqOrderAtomsPDB(mol));
  // Chain A comes before B, and the blank chain last. Residue 1 precedes residue 2, and hydrogens
  // follow the heavy atoms of their residue. Atoms without a record sort as "UNL"; there C and N2
  // keep their input order and H moves behind them.
  const std::vector<std::string> expected = {
      "AALA N   ", "AALA CA  ", "AALA CB A", "AALA CB B", "AALA HA  ", "AALA CA  ",
      "BALA CA  ", " ALA CA  ", " UNL C   ", " UNL N2  ", " UNL H   "};
  EXPECT_EQ(Names(mol), expected);
}

TEST(ResidueHydrogens, NamedAfterTheirHeavyAtom) {
  XqGraphMolImpl mol;
  XqResidue ala = Res("ALA", 'A', 1);
  // A value unlike the default, to show below that the hydrogens take the B factor of their heavy
  // atom.
  ala.SetBFactor(12.5f);
  XqAtomBase* cb = AddAtom(mol, 6, " CB ", &ala);
  XqAtomBase* ca = AddAtom(mol, 6, " CA ", &ala);
  XqAtomBase* c = AddAtom(mol, 6, " C  ", &ala);
  mol.NewBond(ca, cb, 1);
  mol.NewBond(ca, c, 1);
  XqAtomBase* h1 = AddAtom(mol, 1, "", nullptr);
  XqAtomBase* h2 = AddAtom(mol, 1, "", nullptr);
  XqAtomBase* ha = AddAtom(mol, 1, "", nullptr);
  XqAtomBase* hc = AddAtom(mol, 1, "", nullptr);
  h2->SetIsotope(2);
  // One hydrogen already has a record, with its own occupancy. The other three have none.
  XqResidue half;
  half.SetOccupancy(0.5f);
  XqStoreAtomResidue(*h1, half);
  mol.NewBond(cb, h1, 1);
  mol.NewBond(cb, h2, 1);
  mol.NewBond(ca, ha, 1);
  mol.NewBond(c, hc, 1);
  XqNameAllResidueHydrogens(mol);
  EXPECT_STREQ(h1->GetName(), "1HB ");
  EXPECT_STREQ(h2->GetName(), "2DB ");
  EXPECT_STREQ(ha->GetName(), " HA ");
  EXPECT_STREQ(hc->GetName(), " H' ");
  // The existing occupancy of 0.5 is kept while the B factor of 12.5 is taken from the carbon. The
  // hydrogen without a record gets occupancy 1.
  EXPECT_FLOAT_EQ(XqAtomResidue(*h1).GetOccupancy(), 0.5f);
  EXPECT_FLOAT_EQ(XqAtomResidue(*h2).GetOccupancy(), 1.0f);
  EXPECT_FLOAT_EQ(XqAtomResidue(*h1).GetBFactor(), 12.5f);
  EXPECT_EQ(XqAtomResidue(*ha).GetName(), "ALA");
  EXPECT_EQ(XqAtomResidue(*ha).GetChainId(), 'A');
}

TEST(ResidueData, RemoveAndQuery) {
  XqGraphMolImpl mol;
  XqAtomBase* a = mol.NewAtom(6);
  mol.NewAtom(8);
  EXPECT_FALSE(XqMolHasResidues(mol));
  // Removing reports whether there was a record to remove: false here, and true once one has been
  // stored.
  EXPECT_FALSE(XqRemoveAtomResidue(*a));
  XqStoreAtomResidue(*a, Res("SER", 'A', 3));
  // One atom with a record is enough; the second atom has none.
  EXPECT_TRUE(XqMolHasResidues(mol));
  EXPECT_EQ(XqAtomResidueCode(*a), 16u);
  EXPECT_TRUE(XqRemoveAtomResidue(*a));
  EXPECT_FALSE(XqAtomHasResidue(*a));
  XqStoreAtomResidue(*a, Res("SER", 'A', 3));
  XqRemoveMolResidues(mol);
  EXPECT_FALSE(XqMolHasResidues(mol));
  // With the record gone the atom still has a residue code, that of the default name, so code 97
  // alone does not show that a record exists.
  EXPECT_EQ(XqAtomResidueCode(*a), 97u);  // "UNL" of the default record
}
