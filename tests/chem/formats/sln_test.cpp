// SLN: atom texts, closures, components, the name part and the dispatch.
#include <gtest/gtest.h>

#include <string>

#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqsln.h"

using namespace XqChem;

namespace {

// The output string starts as "stale", so every comparison made through this helper also proves
// that XqSLNOf replaces the old content and does not append to it.
std::string SLN(const char* smiles, unsigned flags = 0, const char* title = "") {
  XqGraphMol mol = XqTest::FromSmiles(smiles, title);
  std::string out = "stale";
  XqSLNOf(out, *mol, flags);
  return out;
}

}  // namespace

TEST(SLN, Texts) {
  // The title shows up only under flag 0x10, and the isotope only under 0x1. A name holding a
  // space or a semicolon is quoted, since a bare ; separates attributes.
  const struct {
    const char* smiles;
    unsigned flags;
    const char* title;
    const char* sln;
  } cases[] = {
      {"C1CCCCC1", 0, "", "C[1]H2CH2CH2CH2CH2CH2@1"},
      {"C1CCCCC1", 0x10, "cyclohexane", "C[1]H2CH2CH2CH2CH2CH2@1<name=cyclohexane>"},
      {"[NH4+]", 0, "", "N[+]H4"},
      {"[Ca+2]", 0, "", "Ca[+2]"},
      {"[Cl-].[Na+]", 0, "", "Cl[-].Na[+]"},
      {"*C", 0, "", "AnyCH3"},
      {"C", 0x10, "a b", "CH4<name=\"a b\">"},
      {"C", 0x10, "a;b", "CH4<name=\"a;b\">"},
      {"C", 0, "title", "CH4"},
      {"c1ccccc1", 0, "", "C[1]H:CH:CH:CH:CH:CH:@1"},
      {"CC(=O)O", 0, "", "CH3C(=O)OH"},
      {"CC#N", 0, "", "CH3C#N"},
      {"CC(C)(C)C", 0, "", "CH3C(CH3)(CH3)CH3"},
      {"[13CH4]", 0x1, "", "C[I=13]H4"},
      {"[13CH4]", 0, "", "CH4"},
      {"[2H]C", 0x1, "", "H[I=2]-CH3"},
  };
  for (const auto& c : cases) EXPECT_EQ(SLN(c.smiles, c.flags, c.title), c.sln) << c.smiles;
}

// Closure number and attributes share one bracket: a colon follows the number, semicolons part the
// attributes. In the second molecule the numbering runs on, so the second ring opens and closes
// with 2.
TEST(SLN, ClosureChargeAndMassTogether) {
  // A ring carbon that opens the closure, with charge -2 and mass 13.
  XqGraphMol mol = XqTest::FromSmiles("[13C-2]1CC1");
  std::string out;
  XqSLNOf(out, *mol, 0x1);
  EXPECT_EQ(out, "C[1:-2;I=13]CH2CH2@1");
  XqGraphMol two = XqTest::FromSmiles("C1CC1.[13C-2]1CC1");
  XqSLNOf(out, *two, 0x1);
  EXPECT_EQ(out, "C[1]H2CH2CH2@1.C[2:-2;I=13]CH2CH2@2");
}

TEST(SLN, KekuleBondsAndPartialCharges) {
  XqGraphMol benzene = XqTest::FromSmiles("c1ccccc1");
  std::string out;
  XqSLNOf(out, *benzene, 0x8);
  EXPECT_EQ(out.find(':'), std::string::npos) << out;
  // Having no colon is not enough: a ring of six must show exactly three double bonds.
  EXPECT_EQ(std::count(out.begin(), out.end(), '='), 3) << out;
  XqGraphMol mol = XqTest::FromSmiles("C");
  XqTest::AtomAt(*mol, 0)->SetPartialCharge(-0.25);
  XqSLNOf(out, *mol, 0x20);
  EXPECT_EQ(out, "C[fcharge=-0.2500]H4");
}

TEST(SLN, EmptyMoleculeAndAllHydrogens) {
  XqGraphMolImpl empty;
  empty.SetTitle("nothing");
  std::string out = "stale";
  XqSLNOf(out, empty, 0x10);
  EXPECT_EQ(out, "<name=nothing>");
  XqSLNOf(out, empty, 0);
  EXPECT_EQ(out, "");
  // Hydrogens that are real atoms are folded into the count, OH2, unless flag 0x2 asks for them as
  // atoms with written bonds.
  XqGraphMolImpl water;
  XqAtomBase* o = water.NewAtom(8);
  water.NewBond(o, water.NewAtom(1), 1);
  water.NewBond(o, water.NewAtom(1), 1);
  XqSLNOf(out, water, 0);
  EXPECT_EQ(out, "OH2");
  XqSLNOf(out, water, 0x2);
  EXPECT_EQ(out, "O(-H)-H");
}

// Two outputs are compared with each other, not with a fixed text, so the canonical order itself
// may change.
TEST(SLN, CanonicalOrderIgnoresInputOrder) {
  EXPECT_EQ(SLN("OCC", 0x4), SLN("CCO", 0x4));
  EXPECT_EQ(SLN("C1CC1.O", 0x4), SLN("O.C1CC1", 0x4));
}

// No flags are passed here, yet the name is expected: the dispatch adds it, and the line end, by
// itself.
TEST(SLN, DispatchWritesNameAndLineEnd) {
  XqGraphMol mol = XqTest::FromSmiles("C1CCCCC1", "cyclohexane");
  EXPECT_EQ(XqTest::WriteToString(XqFormat::SLN, {&*mol}),
            "C[1]H2CH2CH2CH2CH2CH2@1<name=cyclohexane>\n");
}
