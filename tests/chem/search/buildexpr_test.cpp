// Expression building from a molecule and the option words.
#include <gtest/gtest.h>

#include <memory>

#include "search_test_util.h"
#include "xqchem/xqexprflags.h"

using namespace XqChem;
using namespace XqTest;

namespace {

// Reads the SMILES and builds the query expressions from two separate option words, one for atoms
// and one for bonds. The same bit can act differently in each: 0x2000000 gives Ring0 for a chain
// atom but Not(Ring1) for a chain bond.
std::unique_ptr<XqGraphQMol> Built(const char* smiles, unsigned atoms, unsigned bonds) {
  XqGraphMol mol = Read(smiles);
  auto q = std::make_unique<XqGraphQMol>(*mol);
  EXPECT_TRUE(q->BuildExpressions(atoms, bonds));
  return q;
}

TEST(BuildExpressions, NoOptionsGiveConstants) {
  auto q = Built("c1ccccc1O", 0, 0);
  for (XqSystem::XqIter<XqQAtomBase> a(q->GetQAtoms()); a; ++a)
    EXPECT_EQ(Show(a->GetExpr()), "Const");
  for (XqSystem::XqIter<XqQBondBase> b(q->GetQBonds()); b; ++b)
    EXPECT_EQ(Show(b->GetExpr()), "Const");
}

// The default atom word adds a charge term only where the charge is not zero: the toluene carbons
// show none, the ammonium nitrogen shows Chg1. An aromatic bond is described by Arom1 alone,
// without an order, while other bonds get Arom0 and their order.
TEST(BuildExpressions, DefaultAtomsAndBonds) {
  auto q = Built("c1ccccc1C", XqExprFlag::DefaultAtoms, XqExprFlag::DefaultBonds);
  EXPECT_EQ(ShowAtom(*q, 0), "And(Elem6,Arom1)");
  EXPECT_EQ(ShowAtom(*q, 6), "And(Elem6,Arom0)");
  EXPECT_EQ(ShowBond(*q, 0), "Arom1");
  EXPECT_EQ(ShowBond(*q, 6), "And(Arom0,Order1)");
  auto ion = Built("[NH4+]", XqExprFlag::DefaultAtoms, 0);
  EXPECT_EQ(ShowAtom(*ion, 0), "And(And(Elem7,Arom0),Chg1)");
}

// Widening options add alternatives after the atom's own element, nested to the left and without
// repeats. For the sulfur with 0x40000 and 0x4000, Elem16 comes first, then 0x40000 adds 6 and 15,
// and 0x4000 adds nothing new. Halogen and Metal replace the element instead of joining it. 0x8000
// drops the element of the aromatic nitrogen but keeps that of the amine.
TEST(BuildExpressions, AtomOptions) {
  struct Case {
    const char* smiles;
    unsigned atom;
    unsigned flags;
    const char* expr;
  } cases[] = {
      {"C1CC(C)CC1", 2, 0x40, "D3"},
      {"c1ccncc1", 3, 0x200 | 0x8000, "Const"},
      {"CCN", 2, 0x200 | 0x8000, "Elem7"},
      {"CC(=O)C", 1, 0x200 | 0x80000, "Or(Elem6,Elem16)"},
      {"CC(=O)O", 1, 0x200 | 0x40000, "Or(Or(Elem6,Elem15),Elem16)"},
      {"OS(=O)(=O)O", 1, 0x200 | 0x40000 | 0x4000, "Or(Or(Elem16,Elem6),Elem15)"},
      {"CS(=O)(=O)C", 1, 0x200 | 0x80000 | 0x2000, "Or(Or(Or(Elem16,Elem6),Elem7),Elem8)"},
      {"CCO", 2, 0x200 | 0x1000, "Or(Elem8,Elem7)"},
      {"CCN", 2, 0x200 | 0x2000, "Or(Or(Elem7,Elem8),Elem16)"},
      {"CCl", 1, 0x200 | 0x800, "Halogen"},
      {"[Na]C", 0, 0x200 | 0x400, "Metal"},
      {"CCl", 0, 0x200 | 0x10000, "Or(Elem6,Halogen)"},
      {"CC", 0, 0x200 | 0x20000, "Or(Or(Or(Elem6,Elem8),Elem7),Elem16)"},
      {"CP", 1, 0x200 | 0x4000, "Or(Elem15,Elem16)"},
      {"C[13CH2]C", 1, 0x1 | 0x2 | 0x10 | 0x20 | 0x2000000,
       "And(And(And(And(Mass13,H2),Chg0),X4),Ring0)"},
      {"CC", 0, 0x200 | 0x800000, "Const"},
      {"*C", 0, 0x200, "Const"},
  };
  for (const Case& c : cases) {
    auto q = Built(c.smiles, c.flags, 0);
    EXPECT_EQ(ShowAtom(*q, c.atom), c.expr) << c.smiles << " flags " << std::hex << c.flags;
  }
}

// 0x200000 widens a double bond to orders 1 and 2 but leaves a triple bond at Order3, whereas
// 0x400000 pairs the triple with the double. 0x800000 removes the order test altogether.
TEST(BuildExpressions, BondOptions) {
  struct Case {
    const char* smiles;
    unsigned bond;
    unsigned flags;
    const char* expr;
  } cases[] = {
      {"CC=CC", 1, 0x100000 | 0x200000, "Or(Order1,Order2)"},
      {"CC#C", 1, 0x100000 | 0x200000, "Order3"},
      {"CC#C", 1, 0x100000 | 0x400000, "Or(Order2,Order3)"},
      {"CC=C", 1, 0x100000 | 0x800000, "Const"},
      {"C1CC1C", 0, 0x2000000, "Ring1"},
      {"C1CC1C", 3, 0x2000000, "Not(Ring1)"},
  };
  for (const Case& c : cases) {
    auto q = Built(c.smiles, 0, c.flags);
    EXPECT_EQ(ShowBond(*q, c.bond), c.expr) << c.smiles;
  }
}

TEST(BuildExpressions, ChiralOptionsCopyStereo) {
  auto atoms = Built("F[C@H](Cl)Br", XqExprFlag::Chiral, 0);
  const std::string centre = ShowAtom(*atoms, 1);
  // Either code is accepted, so this shows that a stereo value was copied, not which one. The
  // double bonds below are pinned: 4 for trans, 3 for cis.
  EXPECT_TRUE(centre == "Stereo2" || centre == "Stereo3") << centre;
  auto bonds = Built("F/C=C/F", 0, XqExprFlag::Chiral);
  EXPECT_EQ(ShowBond(*bonds, 1), "Stereo4");
  auto cis = Built("F/C=C\\F", 0, XqExprFlag::Chiral);
  EXPECT_EQ(ShowBond(*cis, 1), "Stereo3");
}

// Names are joined by bars and their bits combined. An empty word between two bars adds nothing.
// AnyAtom is accepted as the whole text but rejected inside a list, and names are case-sensitive.
TEST(ExprFlagsFromText, NamesAndWarnings) {
  EXPECT_EQ(XqAtomExprFlagsFromText("DefaultAtoms|Mass"), 0x1000209u);
  EXPECT_EQ(XqAtomExprFlagsFromText("AnyAtom"), 0u);
  EXPECT_EQ(XqBondExprFlagsFromText("AnyBond"), 0u);
  EXPECT_EQ(XqBondExprFlagsFromText("DefaultBonds||RingMember"), 0x3100000u);
  struct Case {
    const char* text;
    unsigned value;
    const char* warning;
  } cases[] = {
      {"Mass|Foo", 0x1, "Foo is not a valid atom expression primitive!"},
      {"AnyAtom|Mass", 0x1, "AnyAtom is not a valid atom expression primitive!"},
      {"mass", 0x0, "mass is not a valid atom expression primitive!"},
  };
  for (const Case& c : cases) {
    // Created before the call so it catches the warning, and anew for each case so the count of
    // one holds.
    XqMessageCapture w;
    EXPECT_EQ(XqAtomExprFlagsFromText(c.text), c.value) << c.text;
    ASSERT_EQ(w.lines.size(), 1u) << c.text;
    EXPECT_EQ(w.lines[0], c.warning);
  }
  XqMessageCapture w;
  // Mass is valid for atoms but not for bonds; the recognised BondOrder still counts.
  EXPECT_EQ(XqBondExprFlagsFromText("BondOrder|Mass"), 0x100000u);
  ASSERT_EQ(w.lines.size(), 1u);
  EXPECT_EQ(w.lines[0], "Mass is not a valid bond expression primitive!");
}

}  // namespace
