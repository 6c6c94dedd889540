// Tripos atom and bond types: the name table, perception and assignment.
#include <gtest/gtest.h>

#include <string>

#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqtripos.h"

using namespace XqChem;
using XqTest::AtomAt;
using XqTest::Read;

namespace {

// The index counts atoms from 0 in the order the SMILES names them: in "CC=O", 2 is the oxygen.
std::string TypeOf(const char* smiles, unsigned index) {
  XqGraphMol mol = Read(smiles);
  return XqGetTriposTypeName(XqPerceiveTriposType(*AtomAt(*mol, index)));
}

}  // namespace

TEST(TriposTypes, NameTable) {
  // Transcribed separately from the type table: code, name, atomic number.
  const struct {
    unsigned code;
    const char* name;
    unsigned z;
  } rows[] = {{0, "Du", 0},     {1, "Al", 13},    {2, "Br", 35},    {3, "C.1", 6},
              {6, "C.ar", 6},   {7, "C.cat", 6},  {8, "Ca", 20},    {11, "H", 1},
              {15, "Lp", 0},    {19, "N.4", 7},   {22, "N.pl3", 7}, {23, "Na", 11},
              {26, "O.co2", 8}, {27, "P.3", 15},  {31, "S.o2", 16}, {32, "Si", 14}};
  for (const auto& r : rows) {
    EXPECT_STREQ(XqGetTriposTypeName(r.code), r.name) << r.code;
    EXPECT_EQ(XqGetTriposTypeAtomicNum(r.code), r.z) << r.code;
    // Lookup by name answers 0 for unknown names too, so a round trip proves something only for
    // the other codes.
    if (r.code) {
      EXPECT_EQ(XqGetTriposTypeFromName(r.name), r.code) << r.name;
    }
  }
  // 33 and 40 lie above the highest code in the rows, 32, and are answered as the dummy type: name
  // "Du", atomic number 0.
  EXPECT_STREQ(XqGetTriposTypeName(33), "Du");
  EXPECT_EQ(XqGetTriposTypeAtomicNum(40), 0u);
  // Lookup ignores case but needs the whole name: neither the bare "C" nor "C.3x" is taken for
  // "C.3". A null name gives 0 like an unknown one.
  EXPECT_EQ(XqGetTriposTypeFromName("c.AR"), 6u);
  EXPECT_EQ(XqGetTriposTypeFromName("lp"), 15u);
  EXPECT_EQ(XqGetTriposTypeFromName("LP"), 15u);
  EXPECT_EQ(XqGetTriposTypeFromName("C"), 0u);
  EXPECT_EQ(XqGetTriposTypeFromName("Du"), 0u);
  EXPECT_EQ(XqGetTriposTypeFromName("C.3x"), 0u);
  EXPECT_EQ(XqGetTriposTypeFromName(nullptr), 0u);
}

TEST(TriposTypes, Perception) {
  // The type depends on the surroundings as well as on the atom's own bonds. Both carboxylate
  // oxygens are "O.co2", though the SMILES gives one a double bond and the other the charge, while
  // a lone alkoxide stays "O.3". Likewise the amine nitrogen is "N.3" in trimethylamine, "N.pl3"
  // next to a benzene ring and "N.am" next to a carbonyl.
  const struct {
    const char* smiles;
    unsigned atom;
    const char* type;
  } cases[] = {
      {"CO", 1, "O.3"},           // hydroxyl
      {"CC=O", 2, "O.2"},         // carbonyl
      {"C[O-]", 1, "O.3"},        // alkoxide
      {"CC(=O)[O-]", 2, "O.co2"}, {"CC(=O)[O-]", 3, "O.co2"},
      {"CC", 0, "C.3"},           // methyl with its hydrogens
      {"NC(N)=[NH2+]", 1, "C.cat"},  // guanidinium
      {"c1ccccc1", 0, "C.ar"},    {"C=C", 0, "C.2"},  {"C#C", 0, "C.1"},
      {"CC#N", 2, "N.1"},         {"c1ccncc1", 3, "N.ar"},
      {"CN=C", 1, "N.2"},         {"CC(=O)N(C)C", 3, "N.am"},
      {"CN(C)c1ccccc1", 1, "N.pl3"}, {"CN(C)C", 1, "N.3"}, {"C[N+](C)(C)C", 1, "N.4"},
      {"CS(=O)(=O)C", 1, "S.o2"}, {"CS(=O)C", 1, "S.o"},  {"CSC", 1, "S.3"},
      {"C=S", 1, "S.2"},          {"C[S-]", 1, "S.3"},    {"CP(C)C", 1, "P.3"},
      {"[Fe]", 0, "Du"},          {"[Se]", 0, "Du"},      {"B", 0, "Du"},
      {"[Na+]", 0, "Na"},         {"Cl", 0, "Cl"},        {"[Si]", 0, "Si"},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeOf(c.smiles, c.atom), c.type) << c.smiles;
}

TEST(TriposTypes, EveryElementOfTheTable) {
  // Each element that the type table names by its symbol alone is typed so,
  // as an ion, a neutral atom or bonded; elements the table lacks (magnesium,
  // zinc, selenium, boron) are "Du".
  const struct {
    const char* smiles;
    const char* type;
  } cases[] = {
      {"[H][H]", "H"},       {"[Li+]", "Li"},  {"[Li]C", "Li"},  {"F", "F"},
      {"[F-]", "F"},         {"[Na+]", "Na"},  {"[Na]", "Na"},   {"[Al+3]", "Al"},
      {"[Al](C)(C)C", "Al"}, {"[SiH4]", "Si"}, {"P", "P.3"},     {"[Cl-]", "Cl"},
      {"[K+]", "K"},         {"[K]", "K"},     {"[Ca+2]", "Ca"}, {"[Ca]", "Ca"},
      {"[Br-]", "Br"},       {"BrC", "Br"},    {"[I-]", "I"},    {"IC", "I"},
      {"[Mg+2]", "Du"},      {"[Mg]", "Du"},   {"[Zn+2]", "Du"}, {"[Se]", "Du"},
      {"B", "Du"},
  };
  // Only atom 0 is looked at, so each SMILES must start with the element under test.
  for (const auto& c : cases) EXPECT_EQ(TypeOf(c.smiles, 0), c.type) << c.smiles;
}

TEST(TriposTypes, MethylWithoutHydrogensAndLonePairs) {
  // Built by hand rather than with Read, so nothing gives the carbons their hydrogens. With one
  // neighbour and no hydrogens the carbon is "C.1", whereas "CC" read from SMILES gives "C.3".
  XqGraphMolImpl mol;
  XqAtomBase* a = mol.NewAtom(6);
  mol.NewBond(a, mol.NewAtom(6), 1);
  EXPECT_STREQ(XqGetTriposTypeName(XqPerceiveTriposType(*a)), "C.1");
  XqAtomBase* lp = mol.NewAtom(0u);
  // For an atom of atomic number 0 the stored type name decides, and here case matters: "LP" stays
  // a dummy, although XqGetTriposTypeFromName takes it as 15.
  lp->SetType("LP");
  EXPECT_EQ(XqPerceiveTriposType(*lp), 0u);
  lp->SetType("Lp");
  EXPECT_EQ(XqPerceiveTriposType(*lp), 15u);
}

TEST(TriposTypes, AssignReportsDummies) {
  XqGraphMol ok = Read("CCO");
  EXPECT_TRUE(XqAssignTriposTypes(*ok));
  EXPECT_STREQ(AtomAt(*ok, 2)->GetType(), "O.3");
  // A single atom without a Tripos type is enough to make both assignments return false.
  for (const char* smiles : {"C[Fe]", "C[Se]C", "CB(C)C"}) {
    XqGraphMol mol = Read(smiles);
    EXPECT_FALSE(XqAssignTriposTypes(*mol)) << smiles;
    EXPECT_FALSE(XqAssignTriposIntTypes(*mol)) << smiles;
  }
  EXPECT_TRUE(XqAssignTriposIntTypes(*ok));
  EXPECT_EQ(AtomAt(*ok, 0)->GetIntType(), 5);
  // 40 is no valid code. The call returns false for it, yet still names both atoms checked: code 5
  // becomes "C.3" and 40 becomes "Du".
  AtomAt(*ok, 1)->SetIntType(40);
  EXPECT_FALSE(XqSetTriposTypeNamesFromIntTypes(*ok));
  EXPECT_STREQ(AtomAt(*ok, 0)->GetType(), "C.3");
  EXPECT_STREQ(AtomAt(*ok, 1)->GetType(), "Du");
}

TEST(TriposTypes, BondTypes) {
  XqGraphMol mol = Read("c1ccccc1C(=O)NCC#N");
  XqAssignTriposBondTypes(*mol);
  std::string types;
  for (XqBondBase& b : XqBondsOf(*mol)) types += std::string(b.GetType()) + " ";
  // Six ring bonds, then ring to carbonyl carbon, C=O, the amide C-N, N-CH2, CH2 to the nitrile
  // carbon and C#N. The amide bond has order 1 but gets its own type.
  EXPECT_EQ(types, "ar ar ar ar ar ar 1 2 am 1 1 3 ");
  XqGraphMol zero = Read("CC");
  XqTest::BondAt(*zero, 0)->SetOrder(0);
  XqAssignTriposBondTypes(*zero);
  EXPECT_STREQ(XqTest::BondAt(*zero, 0)->GetType(), "du");
}

TEST(TriposTypes, RetypeByAtomType) {
  XqGraphMol mol = Read("CC(=O)[O-]");
  XqAssignTriposBondTypes(*mol);
  // Works on the types that XqAssignTriposBondTypes has just set. Bonds 1 and 2 lead to the
  // "O.co2" oxygens and both become "ar", whatever their orders of 2 and 1; the C-C bond keeps
  // "1".
  XqRetypeTriposBondsByAtomType(*mol);
  EXPECT_STREQ(XqTest::BondAt(*mol, 0)->GetType(), "1");
  EXPECT_STREQ(XqTest::BondAt(*mol, 1)->GetType(), "ar");
  EXPECT_STREQ(XqTest::BondAt(*mol, 2)->GetType(), "ar");
}
