// Query expressions: three-valued logic and the primitives.
#include <gtest/gtest.h>

#include <memory>

#include "search_test_util.h"
#include "xqchem/xqexpr.h"
#include "xqchem/xqmolrange.h"

using namespace XqChem;
using namespace XqTest;

namespace {

// Short names bound to the shared values themselves, so the tables below compare against those
// without copying them.
const XqTriState& F = XqTriState::False;
const XqTriState& T = XqTriState::True;
const XqTriState& U = XqTriState::Unknown;

// All nine operand pairs. False decides an And and True decides an Or whatever the other side is;
// otherwise an Unknown operand makes the result Unknown.
TEST(TriState, KleeneTables) {
  struct Row {
    const XqTriState& a;
    const XqTriState& b;
    const XqTriState& andR;
    const XqTriState& orR;
  } rows[] = {{F, F, F, F}, {F, T, F, T}, {F, U, F, U}, {T, F, F, T}, {T, T, T, T},
              {T, U, U, T}, {U, F, F, U}, {U, T, U, T}, {U, U, U, U}};
  for (const Row& r : rows) {
    EXPECT_EQ(*r.a.And(r.b), r.andR) << r.a.value << "," << r.b.value;
    EXPECT_EQ(*r.a.Or(r.b), r.orR) << r.a.value << "," << r.b.value;
  }
  EXPECT_EQ(*F.Not(), T);
  EXPECT_EQ(*T.Not(), F);
  EXPECT_EQ(*U.Not(), U);
  EXPECT_NE(T, F);
}

TEST(Expr, ConstAndStereo) {
  XqGraphMol mol = Read("CC");
  XqAtomBase* a = AtomAt(*mol, 0);
  XqBondBase* b = BondAt(*mol, 0);
  XqConstExpr c;
  EXPECT_EQ(*c.IsEquivalent(a), T);
  EXPECT_EQ(*c.IsEquivalent(b), T);
  // A non-zero stereo expression cannot be settled from one atom or bond, so it answers Unknown,
  // and that has to survive the operators: Not keeps it Unknown, and And with a True operand does
  // too. Turning it into False would make the negated form True.
  XqStereoExpr s(3);
  EXPECT_EQ(*s.IsEquivalent(a), U);
  EXPECT_EQ(*s.IsEquivalent(b), U);
  XqNotExpr notStereo(new XqStereoExpr(2));
  EXPECT_EQ(*notStereo.IsEquivalent(a), U);
  XqAndExpr both(new XqConstExpr(), new XqStereoExpr(2));
  EXPECT_EQ(*both.IsEquivalent(a), U);
}

TEST(Expr, AtomPrimitives) {
  // [13CH3]C([2H])C1CC1 with an explicit deuterium.
  XqGraphMol mol = Read("[13CH3]C([2H])C1CC1");
  // Used for the mass rules. A positive value needs that exact label, and 0 needs an unlabelled
  // atom. A negative value accepts its label or none at all, so -13 matches both this atom and the
  // unlabelled one next to it, while -12 rejects this one.
  XqAtomBase* c13 = AtomAt(*mol, 0);
  // This carbon separates the counts. It has three explicit neighbours (the labelled carbon, the
  // deuterium and a ring carbon) and one implicit hydrogen. So its degree is 3, its heavy degree 2
  // because the deuterium is left out, and its hydrogen count 2 because the deuterium is counted
  // with the implicit one.
  XqAtomBase* ch = AtomAt(*mol, 1);
  XqAtomBase* d = AtomAt(*mol, 2);
  // A ring size of -1 matches an atom in any ring, and 0 matches one outside all rings.
  XqAtomBase* ring = AtomAt(*mol, 3);
  // Shared pointers to the base let different expression types sit in one table and be freed with
  // it.
  struct Case {
    std::shared_ptr<XqExprBase> e;
    XqAtomBase* atom;
    bool expected;
  } cases[] = {
      {std::make_shared<XqMassExpr>(-13), c13, true},
      {std::make_shared<XqMassExpr>(-13), ch, true},
      {std::make_shared<XqMassExpr>(-12), c13, false},
      {std::make_shared<XqMassExpr>(0), ch, true},
      {std::make_shared<XqMassExpr>(0), c13, false},
      {std::make_shared<XqMassExpr>(13), c13, true},
      {std::make_shared<XqHCountExpr>(-1), d, false},
      {std::make_shared<XqHCountExpr>(3), c13, true},
      {std::make_shared<XqHCountExpr>(2), ch, true},
      {std::make_shared<XqMinHCountExpr>(2u), c13, true},
      {std::make_shared<XqMinHCountExpr>(4u), c13, false},
      {std::make_shared<XqDegreeExpr>(3), ch, true},
      {std::make_shared<XqConnectExpr>(4), c13, true},
      {std::make_shared<XqHvyDegreeExpr>(2), ch, true},
      {std::make_shared<XqMinDegreeExpr>(3u), ch, true},
      {std::make_shared<XqImplicitExpr>(3), c13, true},
      {std::make_shared<XqRingExpr>(true), ring, true},
      {std::make_shared<XqRingExpr>(false), ch, true},
      {std::make_shared<XqSizeExpr>(3), ring, true},
      {std::make_shared<XqSizeExpr>(-1), ring, true},
      {std::make_shared<XqSizeExpr>(0), ch, true},
      {std::make_shared<XqSizeExpr>(0), ring, false},
      {std::make_shared<XqRingBondCountExpr>(2), ring, true},
      {std::make_shared<XqValenceExpr>(4), ch, true},
      {std::make_shared<XqElementExpr>(1), d, true},
      {std::make_shared<XqAromElemExpr>(false, 6), ch, true},
      {std::make_shared<XqAromElemExpr>(true, 6), ch, false},
      {std::make_shared<XqChargeExpr>(0), ch, true},
      {std::make_shared<XqSaturationExpr>(true), ch, true},
      {std::make_shared<XqDefaultEdgeExpr>(), ch, false},
  };
  // IsTrue folds False and Unknown together, so an expected false does not tell which of them came
  // back.
  for (const Case& c : cases)
    EXPECT_EQ(c.e->IsEquivalent(c.atom)->IsTrue(), c.expected)
        << Show(c.e.get()) << " on atom " << c.atom->GetIndex();
}

TEST(Expr, SizeIsSmallestRing) {
  // Atom 0 lies in a three- and a five-membered ring.
  XqGraphMol mol = Read("C12CC1CCC2");
  // The five-membered ring is real but not the smallest, so 5 is refused. The size 1 below is
  // refused as well; unlike -1 it does not stand for any ring.
  EXPECT_FALSE(XqSizeExpr(5).IsEquivalent(AtomAt(*mol, 0))->IsTrue());
  EXPECT_TRUE(XqSizeExpr(3).IsEquivalent(AtomAt(*mol, 0))->IsTrue());
  EXPECT_FALSE(XqSizeExpr(1).IsEquivalent(AtomAt(*mol, 0))->IsTrue());
}

TEST(Expr, MetalHalogenAllowedElements) {
  XqGraphMol mol;
  // The two tables below run parallel to this list and must change with it. It holds elements on
  // both sides of the limits: 85 is a halogen and not a metal, 86 is neither, and 87 is a metal
  // again.
  for (unsigned z : {3u, 113u, 87u, 0u, 14u, 86u, 9u, 85u, 8u}) mol->NewAtom(z);
  const bool metal[] = {true, true, true, false, false, false, false, false, false};
  const bool halogen[] = {false, false, false, false, false, false, true, true, false};
  // The vector is made with 8 bits, all set, so elements 0 to 7 are allowed. Atoms such as 8 or
  // 113 lie past its end and must read as not allowed.
  XqSystem::XqBitVector bits(8);
  for (unsigned i = 0; i < 8; ++i) bits.SetBitOn(i);
  XqAllowedElementsExpr allowed(bits);
  for (unsigned i = 0; i < 9; ++i) {
    XqAtomBase* a = AtomAt(*mol, i);
    EXPECT_EQ(XqMetalExpr().IsEquivalent(a)->IsTrue(), metal[i]) << a->GetAtomicNum();
    EXPECT_EQ(XqHalogenExpr().IsEquivalent(a)->IsTrue(), halogen[i]) << a->GetAtomicNum();
    EXPECT_EQ(allowed.IsEquivalent(a)->IsTrue(), a->GetAtomicNum() < 8) << a->GetAtomicNum();
  }
}

TEST(Expr, BondPrimitives) {
  XqGraphMol mol = Read("c1ccccc1C=CC");
  XqBondBase* aromatic = BondAt(*mol, 0);
  XqBondBase* dbl = nullptr;
  XqBondBase* single = nullptr;
  // Finds the bonds by their properties instead of by index. Where several fit, the last one is
  // kept, which is enough here because any non-aromatic single bond will do.
  for (XqBondBase& b : XqBondsOf(*mol)) {
    if (!b.IsAromatic() && b.GetOrder() == 2) dbl = &b;
    if (!b.IsAromatic() && b.GetOrder() == 1) single = &b;
  }
  ASSERT_TRUE(aromatic && dbl && single);
  XqDefaultEdgeExpr edge;
  EXPECT_TRUE(edge.IsEquivalent(aromatic)->IsTrue());
  EXPECT_TRUE(edge.IsEquivalent(single)->IsTrue());
  EXPECT_FALSE(edge.IsEquivalent(dbl)->IsTrue());
  // Both expressions must follow the aromatic flag alone, whatever the bond's stored order, so a
  // plain single or double bond matches neither.
  for (XqBondBase& b : XqBondsOf(*mol)) {
    EXPECT_EQ(XqSingleAromBondExpr().IsEquivalent(&b)->IsTrue(), b.IsAromatic());
    EXPECT_EQ(XqDoubleAromBondExpr().IsEquivalent(&b)->IsTrue(), b.IsAromatic());
  }
  EXPECT_TRUE(XqBondOrderExpr(2).IsEquivalent(dbl)->IsTrue());
  EXPECT_TRUE(XqRingExpr(true).IsEquivalent(aromatic)->IsTrue());
  // An atom primitive asked about a bond does not match.
  EXPECT_FALSE(XqElementExpr(6).IsEquivalent(single)->IsTrue());
}

TEST(Expr, SymClassOnBondWarnsEachTime) {
  XqGraphMol mol = Read("CC");
  XqSymClassExpr e(0);
  // Installed before the first call. Both calls must answer False and both must leave a line, so
  // the warning is not limited to the first time.
  XqMessageCapture w;
  EXPECT_TRUE(e.IsEquivalent(BondAt(*mol, 0))->IsFalse());
  EXPECT_TRUE(e.IsEquivalent(BondAt(*mol, 0))->IsFalse());
  ASSERT_EQ(w.lines.size(), 2u);
  EXPECT_EQ(w.lines[0], "XqSymClassExpr::IsEquivalent(const XqBondBase*) called");
}

// The heavy-degree and degree expressions share code 13, so the type code alone cannot tell them
// apart.
TEST(Expr, TypeCodesAndCopies) {
  EXPECT_EQ(XqHvyDegreeExpr(1).GetType(), 13u);
  EXPECT_EQ(XqDegreeExpr(1).GetType(), 13u);
  EXPECT_EQ(XqDoubleAromBondExpr().GetType(), 34u);
  XqOrExpr tree(new XqAndExpr(new XqElementExpr(6), new XqStereoExpr(2)),
                new XqNotExpr(new XqTerminalAtomExpr(XqSystem::XqBitVector(40))));
  std::unique_ptr<XqExprBase> copy(tree.CreateCopy());
  EXPECT_EQ(Show(copy.get()), Show(&tree));
  // The copy prints the same but must have its own children. The cast is valid because the root is
  // an Or, a binary expression, and the copy has the same kind.
  EXPECT_NE(static_cast<const XqBinaryExpr*>(copy.get())->GetLeft(), tree.GetLeft());
  // The stereo node sits under the And and the terminal-atom node under the Not, so both searches
  // have to descend through the operators.
  EXPECT_TRUE(XqExprHasStereo(&tree));
  EXPECT_TRUE(XqExprHasTerminalAtom(&tree));
  // A stereo expression with value 0 does not count as stereo, even though a node of that type is
  // present.
  XqAndExpr zero(new XqStereoExpr(0), new XqConstExpr());
  EXPECT_FALSE(XqExprHasStereo(&zero));
  EXPECT_FALSE(XqExprHasTerminalAtom(&zero));
}

}  // namespace
