// The query molecule factory, the query handle, graph handles made from query
// molecules, and merging into a query handle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "search_test_util.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqminimol.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolpred.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqqmolhandle.h"
#include "xqchem/xqsubsearch.h"
#include "xqsystem/xqtypeid.h"

using namespace XqChem;
using namespace XqTest;

namespace {

// Compared in full, newline included. The two texts differ only in the class name, which tells the
// tests which factory gave the warning.
const char kQMolWarning[] = "Warning: nonexistent XqQMolBase type requested\n";
const char kMolWarning[] = "Warning: nonexistent XqMolBase type requested\n";

bool IsQuery(const XqMolBase& mol) { return mol.IsTypeId(XqSystem::XqTypeId<XqQMolBase>()); }
// Compares the type ids for equality, while IsQuery uses IsTypeId, which base types satisfy too.
bool IsGraph(const XqMolBase& mol) { return mol.GetTypeId() == XqGraphMolImpl().GetTypeId(); }

// Every atom expression, then every bond expression, in iteration order.
std::string ShowAll(const XqMolBase& mol) {
  // Each atom is followed by a space and each bond is preceded by one, so CC=O gives "Elem6 Elem6
  // Elem8 | Order1 Order2". A missing expression shows as "null".
  std::string out;
  for (unsigned i = 0; i < mol.CountAtoms(); ++i) out += ShowAtom(mol, i) + " ";
  out += "|";
  for (unsigned i = 0; i < mol.CountBonds(); ++i) {
    out += " ";
    out += ShowBond(mol, i);
  }
  return out;
}

// True when no atom or bond of a shares its expression tree with b's.
bool ExpressionsAreOwnCopies(const XqMolBase& a, const XqMolBase& b) {
  // Expressions are compared by address at equal indices, and two nulls do not count as shared.
  // The loops run over the counts of a, so b must have at least as many atoms and bonds.
  for (unsigned i = 0; i < a.CountAtoms(); ++i)
    if (XqExprOf(AtomAt(a, i)) && XqExprOf(AtomAt(a, i)) == XqExprOf(AtomAt(b, i))) return false;
  for (unsigned i = 0; i < a.CountBonds(); ++i)
    if (XqExprOf(BondAt(a, i)) && XqExprOf(BondAt(a, i)) == XqExprOf(BondAt(b, i))) return false;
  return true;
}

// A query molecule read from SMILES whose atoms demand their element and
// whose bonds demand their order.
XqGraphQMol* ElementQuery(const char* smiles, const char* title = "") {
  XqGraphMol mol = Read(smiles);
  // The caller owns the returned molecule. The tests either keep it in a unique_ptr or let a
  // temporary one free it once a handle has made its copy.
  auto* q = new XqGraphQMol(*mol);
  q->BuildExpressions(0x200, 0x100000);
  q->SetTitle(title);
  return q;
}

// What ShowAll gives for CC=O, first with built expressions and then for three atoms and two bonds
// that have none.
const char kAcetaldehyde[] = "Elem6 Elem6 Elem8 | Order1 Order2";
const char kNoExprs3[] = "null null null | null null";

class AtomicNumberIs : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  explicit AtomicNumberIs(unsigned z) : m_z(z) {}
  bool operator()(const XqAtomBase& atom) const override { return atom.GetAtomicNum() == m_z; }
  // The copy has to carry m_z, as code that holds only the copy must still count the same element.
  AtomicNumberIs* CreateCopy() const override { return new AtomicNumberIs(m_z); }

 private:
  unsigned m_z;
};

// Type 1 is the one type accepted silently. For the others the factory warns and still returns a
// usable query molecule, so callers never have to handle a failed creation for these types.
TEST(QueryFactory, EveryTypeButOneWarnsAndGivesAQueryMolecule) {
  XqTest::XqMessageCapture capture;
  std::unique_ptr<XqGraphQMol> query(ElementQuery("CC=O"));
  XqGraphMol plain = Read("CC=O");
  for (unsigned type : {1u, 0u, 2u, 3u, 4u, 1000u}) {
    SCOPED_TRACE(type);
    const std::string expected = type == 1 ? "" : kQMolWarning;

    std::unique_ptr<XqQMolBase> empty(XqCreateQMolBase(type));
    // TakeText also empties the capture: each later check expects a single warning and not the sum
    // of all so far.
    EXPECT_EQ(capture.TakeText(), expected);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(IsQuery(*empty));
    EXPECT_EQ(empty->CountAtoms(), 0u);
    EXPECT_FALSE(empty->IsValid());

    // The overload is chosen by the static type of the argument. A query reference keeps the
    // expressions, as trees of its own.
    std::unique_ptr<XqQMolBase> copy(XqCreateQMolBase(*query, type));
    EXPECT_EQ(capture.TakeText(), expected);
    EXPECT_TRUE(IsQuery(*copy));
    EXPECT_EQ(ShowAll(*copy), kAcetaldehyde);
    EXPECT_TRUE(ExpressionsAreOwnCopies(*copy, *query));

    std::unique_ptr<XqQMolBase> built(XqCreateQMolBase(*plain, type));
    EXPECT_EQ(capture.TakeText(), expected);
    EXPECT_TRUE(IsQuery(*built));
    EXPECT_EQ(ShowAll(*built), kNoExprs3);
    auto* first = static_cast<XqQAtomBase*>(AtomAt(*built, 0));
    // Built from a plain molecule, the atoms have no expressions but remember the atoms they came
    // from.
    EXPECT_EQ(first->GetSourceAtom(), AtomAt(*plain, 0));
    // A query molecule passed as a plain molecule loses its expressions.
    std::unique_ptr<XqQMolBase> flat(
        XqCreateQMolBase(static_cast<const XqMolBase&>(*query), type));
    EXPECT_EQ(capture.TakeText(), expected);
    EXPECT_EQ(ShowAll(*flat), kNoExprs3);
  }
}

// Every constructor makes its own molecule, so no handle may share a pointer or an expression tree
// with its source. Sources that are query molecules or query handles pass on their expressions;
// graph and multi-conformer handles have none to give.
TEST(QueryHandle, ConstructorsKeepExpressionsOnlyFromQueries) {
  XqTest::XqMessageCapture capture;
  XqQMol empty;
  EXPECT_TRUE(IsQuery(*empty));
  EXPECT_EQ(empty->CountAtoms(), 0u);

  std::unique_ptr<XqGraphQMol> query(ElementQuery("CC=O", "q"));
  XqQMol fromQuery(*query);
  XqQMol copied(fromQuery);
  XqQMol byType(fromQuery, 1);
  XqQMol baseByType(*query, 1);
  for (const XqQMol* h : {&fromQuery, &copied, &byType, &baseByType}) {
    EXPECT_NE(h->Get(), query.get());
    EXPECT_EQ(ShowAll(**h), kAcetaldehyde);
    EXPECT_TRUE(ExpressionsAreOwnCopies(**h, *query));
    EXPECT_STREQ((*h)->GetTitle(), "q");
  }
  EXPECT_NE(copied.Get(), fromQuery.Get());
  EXPECT_TRUE(ExpressionsAreOwnCopies(*copied, *fromQuery));

  XqGraphMol graph = Read("CC=O");
  XqMol multi(1);
  multi->Copy(*graph);
  XqQMol fromGraph(graph, 1);
  XqQMol fromMolecule(*graph, 1);
  XqQMol fromMulti(multi, 1);
  for (const XqQMol* h : {&fromGraph, &fromMolecule, &fromMulti}) {
    EXPECT_TRUE(IsQuery(**h));
    EXPECT_EQ(ShowAll(**h), kNoExprs3);
  }
  EXPECT_EQ(static_cast<XqQAtomBase*>(AtomAt(*fromGraph, 2))->GetSourceAtom(), AtomAt(*graph, 2));

  XqQMol unknown(graph, 9);
  // This is the first text taken in the test, so it also shows that none of the constructors above
  // gave a warning.
  EXPECT_EQ(capture.TakeText(), kQMolWarning);
  EXPECT_TRUE(IsQuery(*unknown));
  EXPECT_EQ(unknown->CountBonds(), 2u);
  XqQMol unknownEmpty(0u);
  EXPECT_EQ(capture.TakeText(), kQMolWarning);
  EXPECT_TRUE(IsQuery(*unknownEmpty));
}

// Assignment has two paths. A query source replaces the held molecule by a query copy, so Get()
// changes; any other source is copied into the held molecule, so Get() stays the same.
TEST(QueryHandle, SameFamilyReplacesOtherFamiliesCopyInto) {
  std::unique_ptr<XqGraphQMol> query(ElementQuery("CC=O"));
  XqQMol a(*query);
  XqQMolBase* held = a.Get();
  // Assigning the handle or its own molecule to itself must change nothing, so the pointer and the
  // expressions both survive.
  a = a;
  EXPECT_EQ(a.Get(), held);
  a = *a;
  EXPECT_EQ(a.Get(), held);
  EXPECT_EQ(ShowAll(*a), kAcetaldehyde);

  std::unique_ptr<XqGraphQMol> other(ElementQuery("CN"));
  a = *other;  // a query molecule: replaced by its query copy
  // The old pointer is only compared and not followed, since the molecule behind it has been
  // replaced.
  EXPECT_NE(a.Get(), held);
  EXPECT_EQ(ShowAll(*a), "Elem6 Elem7 | Order1");
  EXPECT_TRUE(ExpressionsAreOwnCopies(*a, *other));

  XqQMol b(*query);
  held = a.Get();
  a = b;  // another query handle: replaced by the query copy of b's
  EXPECT_NE(a.Get(), held);
  EXPECT_NE(a.Get(), b.Get());
  EXPECT_EQ(ShowAll(*a), kAcetaldehyde);

  // Other families: copied into the held query molecule, which stays.
  XqGraphMol graph = Read("OCCN");
  XqMol multi(1);
  multi->Copy(*Read("C#N"));
  XqGraphMol plainSource = Read("S");
  held = a.Get();
  a = graph;
  EXPECT_EQ(a.Get(), held);
  // Copying a plain molecule in also drops the expressions held before: four atoms and three
  // bonds, all null, while the atoms keep their elements.
  EXPECT_EQ(ShowAll(*a), "null null null null | null null null");
  EXPECT_EQ(AtomAt(*a, 3)->GetAtomicNum(), 7u);
  EXPECT_TRUE(IsQuery(*a));
  a = multi;
  EXPECT_EQ(a.Get(), held);
  EXPECT_EQ(a->CountAtoms(), 2u);
  EXPECT_EQ(BondAt(*a, 0)->GetOrder(), 3u);
  a = *plainSource;
  EXPECT_EQ(a.Get(), held);
  EXPECT_EQ(a->CountAtoms(), 1u);
  EXPECT_EQ(AtomAt(*a, 0)->GetAtomicNum(), 16u);
}

TEST(QueryHandle, SearchesThroughTheHeldQuery) {
  XqQMol q(*Read("C=O"), 1);
  // The handle was made from a plain molecule and so has no expressions. They must be built before
  // the search is constructed from it.
  q->BuildExpressions(0x200, 0x100000);
  XqSubSearch search(*q);
  // Acetone has one C=O and matches once; in CCO the carbon and oxygen are joined by a single
  // bond, so the order expression rejects it.
  EXPECT_EQ(CountMatches(search, *Read("CC(=O)C"), true), 1);
  EXPECT_EQ(CountMatches(search, *Read("CCO"), true), 0);
}

// A graph handle made from a query handle or molecule and a type holds the
// factory's molecule of that type: no expressions remain.
TEST(GraphMolHandle, FromQueryHandlesAndType) {
  XqTest::XqMessageCapture capture;
  // The temporary unique_ptr frees its molecule at the end of this statement, which is fine
  // because q holds a copy.
  XqQMol q(*std::unique_ptr<XqGraphQMol>(ElementQuery("CC=O", "t")));
  XqGraphMol graph(q, 1);
  EXPECT_TRUE(IsGraph(*graph));
  EXPECT_EQ(graph->CountAtoms(), 3u);
  EXPECT_EQ(graph->CountBonds(), 2u);
  EXPECT_EQ(XqQueryPart(AtomAt(*graph, 0)), nullptr);
  EXPECT_STREQ(graph->GetTitle(), "t");

  // Type 3 gives the compact molecule class, and the bond orders must survive the change of class.
  XqGraphMol compact(q, 3);
  EXPECT_EQ(compact->GetTypeId(), XqMiniMol().GetTypeId());
  EXPECT_EQ(compact->CountBonds(), 2u);
  EXPECT_EQ(BondAt(*compact, 1)->GetOrder(), 2u);

  // An unknown type falls back to the graph molecule with the warning of the molecule factory, not
  // that of the query factory.
  XqGraphMol unknown(*q, 7);
  EXPECT_EQ(capture.TakeText(), kMolWarning);
  EXPECT_TRUE(IsGraph(*unknown));
  EXPECT_EQ(unknown->CountAtoms(), 3u);

  // Built from the query molecule itself: the molecule-level copy.
  XqGraphMol flat(*q);
  EXPECT_TRUE(IsGraph(*flat));
  EXPECT_EQ(flat->CountBonds(), 2u);

  EXPECT_EQ(XqCount(q, AtomicNumberIs(6)), 2u);
  EXPECT_EQ(XqCount(q, AtomicNumberIs(7)), 0u);
}

// Unlike construction with a type, assignment never changes the class of the held molecule. The
// compact handle stays compact and the graph handle stays a graph, and both take over the atoms
// and bonds.
TEST(GraphMolHandle, AssigningAQueryCopiesIntoTheHeldMolecule) {
  XqQMol q(*std::unique_ptr<XqGraphQMol>(ElementQuery("CC=O", "t")));
  XqGraphMol compact(3);
  const XqMolBase* held = compact.Get();
  compact = q;  // the handle keeps its compact molecule and copies into it
  EXPECT_EQ(compact.Get(), held);
  EXPECT_EQ(compact->GetTypeId(), XqMiniMol().GetTypeId());
  EXPECT_EQ(compact->CountAtoms(), 3u);
  EXPECT_EQ(BondAt(*compact, 1)->GetOrder(), 2u);

  XqGraphMol graph(1);
  held = graph.Get();
  graph = *q;
  EXPECT_EQ(graph.Get(), held);
  EXPECT_TRUE(IsGraph(*graph));
  EXPECT_EQ(graph->CountBonds(), 2u);
  EXPECT_EQ(XqQueryPart(AtomAt(*graph, 0)), nullptr);
}

// Appended atoms and bonds follow the existing ones in their own order, and each expression goes
// with its atom or bond. The titles are joined with "_", and the source stays as it was.
TEST(QueryHandleMerge, ExpressionsFollowTheirAtomsAndBonds) {
  XqQMol a(*std::unique_ptr<XqGraphQMol>(ElementQuery("CC=O", "a")));
  XqQMol b(*std::unique_ptr<XqGraphQMol>(ElementQuery("NC#N", "b")));
  XqQMol& result = (a += b);
  EXPECT_EQ(&result, &a);
  EXPECT_EQ(ShowAll(*a), "Elem6 Elem6 Elem8 Elem7 Elem6 Elem7 | Order1 Order2 Order1 Order3");
  EXPECT_STREQ(a->GetTitle(), "a_b");
  EXPECT_EQ(ShowAll(*b), "Elem7 Elem6 Elem7 | Order1 Order3");
  EXPECT_NE(XqExprOf(AtomAt(*a, 3)), XqExprOf(AtomAt(*b, 0)));
  // The triple bond was bond 1 of b, between its atoms 1 and 2. With two bonds and three atoms
  // already in a, it becomes bond 3 between atoms 4 and 5.
  XqBondBase* triple = BondAt(*a, 3);
  EXPECT_EQ(triple->GetBeginAtom(), AtomAt(*a, 4));
  EXPECT_EQ(triple->GetEndAtom(), AtomAt(*a, 5));

  // The molecule form of the source.
  std::unique_ptr<XqGraphQMol> s(ElementQuery("S", "s"));
  a += *s;
  EXPECT_EQ(a->CountAtoms(), 7u);
  EXPECT_EQ(ShowAtom(*a, 6), "Elem16");
  EXPECT_STREQ(a->GetTitle(), "a_b_s");
}

// Source and destination are the same molecule, which grows while it is read, so only the original
// three atoms and two bonds may be appended. Bond 1 between atoms 1 and 2 comes back as bond 3
// between 4 and 5.
TEST(QueryHandleMerge, AppendingToItselfDoubles) {
  XqQMol q(*std::unique_ptr<XqGraphQMol>(ElementQuery("CC=O", "t")));
  q += q;
  EXPECT_EQ(ShowAll(*q), "Elem6 Elem6 Elem8 Elem6 Elem6 Elem8 | Order1 Order2 Order1 Order2");
  EXPECT_STREQ(q->GetTitle(), "t_t");
  EXPECT_EQ(BondAt(*q, 3)->GetBeginAtom(), AtomAt(*q, 4));
  EXPECT_EQ(BondAt(*q, 3)->GetEndAtom(), AtomAt(*q, 5));
  XqSubSearch search(*q);
  // The doubled query has two separate parts that need six different atoms. Two acetaldehydes give
  // one unique match, since swapping the parts covers the same atoms; a single one has only three
  // atoms and gives none.
  EXPECT_EQ(CountMatches(search, *Read("CC=O.CC=O"), true), 1);
  EXPECT_EQ(CountMatches(search, *Read("CC=O"), true), 0);
}

}  // namespace
