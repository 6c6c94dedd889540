// Query molecules, atoms and bonds.
#include <gtest/gtest.h>

#include <memory>

#include "search_test_util.h"
#include "xqchem/xqqmol.h"
#include "xqsystem/xqtypeid.h"

using namespace XqChem;
using namespace XqTest;

namespace {

std::unique_ptr<XqGraphQMol> WithExprs(const char* smiles) {
  XqGraphMol mol = Read(smiles);
  // Constructing from a plain molecule gives atoms and bonds without expressions. BuildExpressions
  // then derives them from the properties, so CC=O shows "Elem8" for its third atom and "Order2"
  // for its second bond.
  auto q = std::make_unique<XqGraphQMol>(*mol);
  q->BuildExpressions(0x200, 0x100000);
  return q;
}

// The kind of copy depends on the call. CreateCopy on the query molecule gives a plain molecule
// without expressions, while CreateQueryCopy keeps them as separate trees that show the same text.
TEST(QueryMol, CopiesKeepOrDropExpressions) {
  auto q = WithExprs("CC=O");
  std::unique_ptr<XqMolBase> graph(q->CreateCopy());
  EXPECT_EQ(graph->CountAtoms(), 3u);
  EXPECT_EQ(graph->CountBonds(), 2u);
  EXPECT_EQ(XqExprOf(AtomAt(*graph, 0)), nullptr);
  EXPECT_FALSE(graph->IsTypeId(XqSystem::XqTypeId<XqQMolBase>()));

  std::unique_ptr<XqQMolBase> copy(q->CreateQueryCopy());
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(ShowAtom(*copy, i), ShowAtom(*q, i));
    EXPECT_NE(XqExprOf(AtomAt(*copy, i)), XqExprOf(AtomAt(*q, i)));
  }
  EXPECT_EQ(ShowBond(*copy, 1), "Order2");

  // Through XqBase the same method name reaches another function than the call above: this copy is
  // still a query molecule with its expressions.
  std::unique_ptr<XqSystem::XqBase> data(static_cast<const XqSystem::XqBase&>(*q).CreateCopy());
  auto* viaData = dynamic_cast<XqQMolBase*>(data.get());
  ASSERT_NE(viaData, nullptr);
  EXPECT_EQ(ShowAtom(*viaData, 2), "Elem8");

  XqGraphQMol init;
  EXPECT_TRUE(init.Init(*q));
  EXPECT_EQ(ShowBond(init, 0), "Order1");
  // IsTypeId also holds for base types, so a query molecule answers to both ids. It cannot prove
  // that a molecule is a plain one.
  EXPECT_TRUE(q->IsTypeId(XqSystem::XqTypeId<XqQMolBase>()));
  EXPECT_TRUE(q->IsTypeId(XqSystem::XqTypeId<XqMolBase>()));
  EXPECT_TRUE(AtomAt(*q, 0)->IsTypeId(XqSystem::XqTypeId<XqQAtomBase>()));
  EXPECT_TRUE(BondAt(*q, 0)->IsTypeId(XqSystem::XqTypeId<XqQBondBase>()));
}

TEST(QueryMol, NewAtomsRecordTheirSource) {
  XqGraphQMol q;
  auto* c = static_cast<XqQAtomBase*>(q.NewAtom(6u));
  EXPECT_EQ(c->GetAtomicNum(), 6u);
  EXPECT_EQ(c->GetExpr(), nullptr);
  EXPECT_EQ(c->GetSourceAtom(), nullptr);

  XqGraphMol src = Read("N");
  XqAtomBase* n = AtomAt(*src, 0);
  const float xyz[3] = {1.5f, -2.0f, 0.25f};
  src->SetCoords(n, xyz);
  // Copying an existing atom records that atom as the source and takes its coordinates along,
  // while NewAtom with an element number leaves the source null.
  auto* copy = static_cast<XqQAtomBase*>(q.NewAtom(*n));
  EXPECT_EQ(copy->GetSourceAtom(), n);
  EXPECT_EQ(copy->GetAtomicNum(), 7u);
  EXPECT_EQ(copy->GetIndex(), 1u);
  float back[3] = {};
  q.GetCoords(copy, back);
  EXPECT_FLOAT_EQ(back[0], 1.5f);
  EXPECT_FLOAT_EQ(back[2], 0.25f);

  // A bond may be created with one end open. The degree of the second atom is checked once
  // SetEndAtom has attached it.
  XqBondBase* b = q.NewBond(c, nullptr, 1);
  EXPECT_EQ(XqExprOf(b), nullptr);
  EXPECT_TRUE(b->SetEndAtom(copy));
  EXPECT_EQ(copy->GetExplicitDegree(), 1u);

  XqGraphQMol fromMol(*src);
  auto* first = static_cast<XqQAtomBase*>(AtomAt(fromMol, 0));
  EXPECT_EQ(first->GetSourceAtom(), n);
}

// SetExpr stores a copy in both its reference and pointer forms, so passing the atom's own
// expression must not free the tree before it is copied. Clear leaves the expression in place.
TEST(QueryMol, SetExprForms) {
  XqGraphQMol q;
  auto* a = static_cast<XqQAtomBase*>(q.NewAtom(6u));
  EXPECT_TRUE(a->SetExpr(XqElementExpr(6)));
  // Own expression given back: copied before the old tree goes.
  EXPECT_TRUE(a->SetExpr(*a->GetExpr()));
  EXPECT_EQ(Show(a->GetExpr()), "Elem6");
  EXPECT_TRUE(a->SetExpr(a->GetExpr()));
  EXPECT_EQ(Show(a->GetExpr()), "Elem6");
  a->Clear();
  EXPECT_EQ(Show(a->GetExpr()), "Elem6");
  // A null pointer returns false but still removes the old expression, so false does not mean that
  // nothing changed.
  EXPECT_FALSE(a->SetExpr(static_cast<const XqExprBase*>(nullptr)));
  EXPECT_EQ(a->GetExpr(), nullptr);
}

TEST(QueryMol, NonQueryAtomsHaveNoExpression) {
  XqGraphMol plain = Read("CO");
  // XqQueryPart gives null for an atom of a plain molecule, so its result needs a check when the
  // kind of molecule is not known.
  EXPECT_EQ(XqQueryPart(AtomAt(*plain, 0)), nullptr);
  XqGraphQMol q(*plain);
  // Copying from a source without expressions counts as success and leaves the expressions null.
  EXPECT_TRUE(q.CopyExpressions(*plain));
  EXPECT_EQ(XqExprOf(AtomAt(q, 0)), nullptr);
}

TEST(QueryMol, QueryIterators) {
  auto q = WithExprs("CC(C)O");
  unsigned n = 0;
  for (XqSystem::XqIter<XqQAtomBase> a(q->GetQAtoms()); a; ++a, ++n) EXPECT_NE(a->GetExpr(), nullptr);
  EXPECT_EQ(n, 4u);
  // Atom 1 of CC(C)O is bonded to all three other atoms, so its neighbour and bond counts are both
  // 3, the same as the molecule's bond count.
  auto* centre = static_cast<XqQAtomBase*>(AtomAt(*q, 1));
  n = 0;
  for (XqSystem::XqIter<XqQAtomBase> a(centre->GetQAtoms()); a; ++a) ++n;
  EXPECT_EQ(n, 3u);
  n = 0;
  for (XqSystem::XqIter<XqQBondBase> b(centre->GetQBonds()); b; ++b, ++n)
    EXPECT_NE(b->GetSourceBond(), nullptr);
  EXPECT_EQ(n, 3u);
  n = 0;
  for (XqSystem::XqIter<XqQBondBase> b(q->GetQBonds()); b; ++b) ++n;
  EXPECT_EQ(n, 3u);
}

// One atom lies on the x axis and one on the y axis with every given z zero, which makes two
// dimensions. The empty molecule starts at 3 and must end at 0, so the stored dimension is
// replaced and not only raised.
TEST(Dimension, FromCoordinates) {
  XqGraphMol mol = Read("CCC");
  const float a[3] = {1.0f, 0.0f, 0.0f}, b[3] = {0.0f, 2.0f, 0.0f};
  mol->SetCoords(AtomAt(*mol, 0), a);
  mol->SetCoords(AtomAt(*mol, 1), b);
  XqDimensionFromCoordinates(*mol);
  EXPECT_EQ(mol->GetDimension(), 2u);
  XqGraphMol empty;
  empty->SetDimension(3);
  XqDimensionFromCoordinates(*empty);
  EXPECT_EQ(empty->GetDimension(), 0u);
}

}  // namespace
