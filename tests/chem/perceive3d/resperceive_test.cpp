// Residue perception from the bond graph alone.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../formats/formats_test_util.h"
#include "xqhetdictionary.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"

using namespace XqChem;

namespace {

// Values copied out of one atom, so a test can look at them after the molecule built in Perceive
// has gone out of scope.
struct AtomView {
  unsigned element;
  std::string residue;
  char chain;
  int number;
  std::string name;
};

// Builds the molecule, runs perception once, and copies each atom's data in the order the molecule
// iterates it. Hydrogens are copied too if they exist as atoms, which is why the helpers below
// filter on element 1.
std::vector<AtomView> Perceive(const std::string& smiles, unsigned option = 0) {
  XqGraphMol mol = XqTest::FromSmiles(smiles);
  XqPerceiveResidues(*mol, option);
  std::vector<AtomView> out;
  for (XqAtomBase& a : XqAtomsOf(*mol)) {
    const XqResidue& r = XqAtomResidue(a);
    out.push_back({a.GetAtomicNum(), r.GetName(), r.GetChainId(), r.GetResidueNumber(), a.GetName()});
  }
  return out;
}

// Heavy-atom names of one residue number. The chain is not compared, so with several chains the
// atoms sharing a number are merged. Because the result is a set, a repeated name shows up as a
// missing entry, and an unused number gives an empty set.
std::set<std::string> NamesOf(const std::vector<AtomView>& atoms, int number) {
  std::set<std::string> names;
  for (const AtomView& a : atoms)
    if (a.number == number && a.element != 1) names.insert(a.name);
  return names;
}

// Takes the first heavy atom with that number and does not check that the others agree. A number
// nobody has yields an empty string, which fails the comparisons in the tests.
std::string ResidueOf(const std::vector<AtomView>& atoms, int number) {
  for (const AtomView& a : atoms)
    if (a.number == number && a.element != 1) return a.residue;
  return "";
}

}  // namespace

// The SMILES runs from the N terminus to the C terminus as Ala-Gly-Ser, so the numbers 1 to 3 must
// follow the backbone. Names keep their four-character padding, and a comparison without the
// spaces would fail.
TEST(ResiduePerception, Tripeptide) {
  const std::vector<AtomView> atoms = Perceive("N[C@@H](C)C(=O)NCC(=O)N[C@@H](CO)C(=O)O");
  for (const AtomView& a : atoms) EXPECT_EQ(a.chain, 'A');
  EXPECT_EQ(ResidueOf(atoms, 1), "ALA");
  EXPECT_EQ(ResidueOf(atoms, 2), "GLY");
  EXPECT_EQ(ResidueOf(atoms, 3), "SER");
  EXPECT_EQ(NamesOf(atoms, 1), (std::set<std::string>{" N  ", " CA ", " C  ", " O  ", " CB "}));
  EXPECT_EQ(NamesOf(atoms, 2), (std::set<std::string>{" N  ", " CA ", " C  ", " O  "}));
  // The last residue ends in a carboxyl with two oxygens: one is the usual carbonyl O, the second
  // gets OXT. Residues 1 and 2 pass their carbon on to the next nitrogen and so have no OXT.
  EXPECT_EQ(NamesOf(atoms, 3),
            (std::set<std::string>{" N  ", " CA ", " C  ", " O  ", " CB ", " OG ", " OXT"}));
  // Hydrogens are named after their heavy atoms and sort after them.
  bool sawHA = false;
  // The SMILES gives hydrogens as counts, not as atoms of their own, so this passes only if they
  // are real, named atoms by the time the views are copied.
  for (const AtomView& a : atoms) sawHA |= a.element == 1 && a.name == " HA ";
  EXPECT_TRUE(sawHA);
}

TEST(ResiduePerception, ChainLettersWrapAfterZ) {
  std::string smiles;
  // Joins 27 separate Gly-Gly dipeptides with dots, one more than there are letters, so the last
  // one has to reuse a letter.
  for (int i = 0; i < 27; ++i) smiles += (i ? "." : "") + std::string("NCC(=O)NCC(=O)O");
  const std::vector<AtomView> atoms = Perceive(smiles);
  std::vector<char> chains;
  // Each dipeptide has two backbone nitrogens, numbered 1 and 2. Asking for number 1 leaves one
  // entry per chain, provided numbering restarts in each.
  for (const AtomView& a : atoms)
    if (a.name == " N  " && a.number == 1) chains.push_back(a.chain);
  ASSERT_EQ(chains.size(), 27u);
  std::sort(chains.begin(), chains.end());
  EXPECT_EQ(chains.front(), 'A');
  // 26 chains use up A to Z and the 27th returns to A, hence two of A and a single Z.
  EXPECT_EQ(std::count(chains.begin(), chains.end(), 'A'), 2);
  EXPECT_EQ(std::count(chains.begin(), chains.end(), 'Z'), 1);
}

TEST(ResiduePerception, LigandsIonsAndWater) {
  const std::vector<AtomView> atoms = Perceive("OCC(O)CO.[O-]S(=O)(=O)[O-].OP(=O)(O)O.[Na+].[Cl-].O");
  // Collects the residue numbers used under each residue name. Every component occurs once in the
  // SMILES, so a set larger than one would mean a component was split. A name that was never
  // assigned gives an empty set and fails the size check.
  std::map<std::string, std::set<int>> numbers;
  for (const AtomView& a : atoms) numbers[a.residue].insert(a.number);
  for (const char* r : {"GOL", "SO4", "PO4", " NA", " CL", "HOH"}) EXPECT_EQ(numbers[r].size(), 1u) << r;
  // NamesOf selects by number alone, so an exact match also shows that no other component shares
  // the sulfate's number; its heavy atoms would otherwise appear in the set.
  EXPECT_EQ(NamesOf(atoms, *numbers["SO4"].begin()),
            (std::set<std::string>{" S  ", " O1 ", " O2 ", " O3 ", " O4 "}));
  // Glycerol: C2 is the middle carbon, O1-O3 sit on C1-C3.
  XqGraphMol mol = XqTest::FromSmiles("OCC(O)CO");
  XqPerceiveResidues(*mol, 0);
  std::map<std::string, XqAtomBase*> byName;
  for (XqAtomBase& a : XqAtomsOf(*mol)) byName[a.GetName()] = &a;
  ASSERT_EQ(XqAtomResidue(*byName[" C2 "]).GetName(), "GOL");
  // Glycerol is symmetric, so either end may be C1. The checks therefore follow bonds between
  // named atoms and do not rely on atom order.
  EXPECT_NE(mol->GetBond(byName[" C2 "], byName[" C1 "]), nullptr);
  EXPECT_NE(mol->GetBond(byName[" C2 "], byName[" C3 "]), nullptr);
  for (const char* pair : {"1", "2", "3"})
    EXPECT_NE(mol->GetBond(byName[std::string(" C") + pair + " "], byName[std::string(" O") + pair + " "]),
              nullptr) << pair;
}

TEST(ResiduePerception, Nucleotides) {
  // Ribose chain A-C-G-U and deoxyribose chain A-C-G-T (RDKit's sequences).
  const char* rna =
      "Nc1ccn([C@@H]2O[C@H](COP(=O)(O)O[C@H]3[C@@H](O)[C@H](n4cnc5c(=O)[nH]c(N)nc54)O[C@@H]3COP(=O)(O)"
      "O[C@H]3[C@@H](O)[C@H](n4ccc(=O)[nH]c4=O)O[C@@H]3CO)[C@@H](OP(=O)(O)OC[C@H]3O[C@@H](n4cnc5c(N)"
      "ncnc54)[C@H](O)[C@@H]3O)[C@H]2O)c(=O)n1";
  std::vector<AtomView> atoms = Perceive(rna);
  std::set<std::string> residues;
  for (const AtomView& a : atoms) residues.insert(a.residue);
  // Hydrogens are not filtered out here, so they too must carry the residue of their nucleotide.
  // The set shows which residues occur, not their order along the chain.
  EXPECT_EQ(residues, (std::set<std::string>{"  A", "  C", "  G", "  U"}));
  const char* dna =
      "Cc1cn([C@H]2C[C@H](O)[C@@H](COP(=O)(O)O[C@H]3C[C@H](n4cnc5c(=O)[nH]c(N)nc54)O[C@@H]3COP(=O)(O)"
      "O[C@H]3C[C@H](n4ccc(N)nc4=O)O[C@@H]3COP(=O)(O)O[C@H]3C[C@H](n4cnc5c(N)ncnc54)O[C@@H]3CO)O2)c(=O)"
      "[nH]c1=O";
  atoms = Perceive(dna);
  // Without this the RNA names would stay in the set and the DNA comparison would fail.
  residues.clear();
  for (const AtomView& a : atoms) residues.insert(a.residue);
  // Thymine on deoxyribose is the plain "  T", while the other three deoxy residues take a D. The
  // last case below covers thymine on ribose.
  EXPECT_EQ(residues, (std::set<std::string>{" DA", " DC", " DG", "  T"}));
  // Uracil without O2' is " DU"; thymine on ribose is "5MU".
  atoms = Perceive("OC[C@H]1O[C@@H](n2ccc(=O)[nH]c2=O)C[C@@H]1O");
  EXPECT_EQ(ResidueOf(atoms, 1), " DU");
  atoms = Perceive("Cc1cn([C@@H]2O[C@H](CO)[C@@H](O)[C@H]2O)c(=O)[nH]c1=O");
  EXPECT_EQ(ResidueOf(atoms, 1), "5MU");
}

TEST(ResiduePerception, OptionKeepsExistingRecords) {
  XqGraphMol mol = XqTest::FromSmiles("NCC(=O)O");
  XqAtomBase* first = &*XqAtomsOf(*mol).begin();
  first->SetName("XN1 ");
  XqResidue mine;
  mine.SetName("LIG");
  mine.SetChainId('Q');
  mine.SetResidueNumber(42);
  mine.SetOccupancy(0.5f);
  XqStoreAtomResidue(*first, mine);
  // With 255 the atom name, residue name, chain, number and occupancy set above must all survive.
  // They are chosen to differ from the GLY record that perception gives this atom under option 0.
  XqPerceiveResidues(*mol, 255);
  EXPECT_STREQ(first->GetName(), "XN1 ");
  const XqResidue& kept = XqAtomResidue(*first);
  EXPECT_EQ(kept.GetName(), "LIG");
  EXPECT_EQ(kept.GetChainId(), 'Q');
  EXPECT_EQ(kept.GetResidueNumber(), 42);
  EXPECT_FLOAT_EQ(kept.GetOccupancy(), 0.5f);
  // Option 0 replaces it.
  XqPerceiveResidues(*mol, 0);
  // The record is fetched again after the second run instead of being read through the earlier
  // reference.
  EXPECT_EQ(XqAtomResidue(*first).GetName(), "GLY");
}

TEST(ResiduePerception, LargeFragmentsAreUnknownGroups) {
  std::string chain60(60, 'C');
  const std::vector<AtomView> atoms = Perceive(chain60);
  std::set<int> numbers;
  for (const AtomView& a : atoms) {
    EXPECT_EQ(a.residue, "UNL");
    numbers.insert(a.number);
  }
  EXPECT_EQ(numbers.size(), 1u);
  // Names count within the residue: element, then the running number.
  std::set<std::string> names;
  for (const AtomView& a : atoms)
    if (a.element == 6) names.insert(a.name);
  // Sixty distinct names for sixty carbons, since a repeated one would collapse in the set. The
  // two names below fix the padding: one digit leaves a trailing space, two digits fill the field.
  EXPECT_EQ(names.size(), 60u);
  EXPECT_TRUE(names.count(" C1 "));
  EXPECT_TRUE(names.count(" C60"));
}

// Every dictionary SMILES must equal, character for character, what the canonical writer produces
// for it. A change to the writer's atom order or an entry typed in another form fails here.
TEST(HetDictionary, KeysComeBackFromTheCanonicalWriter) {
  unsigned count = 0;
  const XqHetEntry* entries = XqHetEntries(count);
  // Stops the test before the loop if the table size changes; adding an entry means updating this
  // number.
  ASSERT_EQ(count, 21u);
  for (unsigned i = 0; i < count; ++i) {
    XqGraphMol mol;
    ASSERT_TRUE(XqReadSmilesInto(*mol, entries[i].smiles)) << entries[i].residue;
    // Clears the hydrogen counts left by the reader, so the string written back describes the bare
    // heavy-atom skeleton, as the entries do.
    for (XqAtomBase& a : XqAtomsOf(*mol)) a.SetImplicitHCount(0);
    XqPerceiveRings(*mol);
    EXPECT_EQ(XqSmilesOf(*mol, XqSmilesWriteFlag::Canonical), entries[i].smiles)
        << entries[i].residue;
  }
}

TEST(ResiduePerception, WritesPerceiveWhenNoResidueData) {
  XqGraphMol peptide = XqTest::FromSmiles("NCC(=O)N[C@@H](CO)C(=O)N[C@@H](C)C(=O)O", "tri");
  peptide->SetDimension(3);
  const std::vector<std::string> pdb =
      XqTest::Lines(XqTest::WriteToString(XqFormat::PDB, {&*peptide}));
  ASSERT_GE(pdb.size(), 2u);
  EXPECT_EQ(pdb[0], "COMPND    tri");
  EXPECT_EQ(pdb[1].substr(0, 26), "ATOM      1  N   GLY A   1");
  // Each format gets a newly read molecule, so any residue data left by one write cannot stand in
  // for perception in the next.
  XqGraphMol again = XqTest::FromSmiles("NCC(=O)N[C@@H](CO)C(=O)N[C@@H](C)C(=O)O", "tri");
  EXPECT_EQ(XqTest::Lines(XqTest::WriteToString(XqFormat::FASTA, {&*again})),
            (std::vector<std::string>{">IdA tri", "GSA"}));
  XqGraphMol third = XqTest::FromSmiles("NCC(=O)N[C@@H](CO)C(=O)N[C@@H](C)C(=O)O", "tri");
  const std::vector<std::string> mm =
      XqTest::Lines(XqTest::WriteToString(XqFormat::MacroModel, {&*third}));
  ASSERT_GE(mm.size(), 2u);
  EXPECT_EQ(mm[1].substr(88, 8), "     1GA");
}
