// Match plans, match objects and expression analysis.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "search_test_util.h"
#include "xqchem/xqexpranalysis.h"
#include "xqchem/xqsmarts.h"
#include "xqchem/xqsubsearchimpl.h"

using namespace XqChem;
using namespace XqTest;

namespace {

// "kind:a-b-c" per step.
std::string Plan(const char* smarts, bool selective) {
  std::unique_ptr<XqGraphQMol> q(Smarts(smarts));
  // Numbering has to come before XqBuildSteps, which takes only the molecule and so depends on the
  // order left there. The selective flag lets the plan start at the most selective atom; without
  // it the plan starts at atom 0.
  XqNumberPattern(*q, selective);
  XqMatchStep* head = XqBuildSteps(*q);
  std::string out;
  for (const XqMatchStep* s = head; s; s = s->next) {
    if (!out.empty()) out += " ";
    out += std::to_string(s->kind) + ":" + std::to_string(s->a) + "-" + std::to_string(s->b) +
           "-" + std::to_string(s->c);
  }
  // The text is already complete here, as the steps cannot be read after they are freed.
  XqFreePlan(head);
  return out;
}

// In the expected texts, kind 1 places atom a as a seed, kind 4 goes from placed atom a to new
// atom b over bond c, and kind 3 checks bond c between two placed atoms. For "CO" the full plan
// seeds oxygen, atom 1, and walks back over bond 0, while the anchored plan starts at atom 0.
// "CC.N" needs two seeds because no bond links its parts. Explicit hydrogens are put off:
// "[#6]([#1])[#6][#1]" takes bond 1 to the carbon before bond 0 to the hydrogen.
TEST(MatchPlan, Orders) {
  struct Case {
    const char* smarts;
    const char* full;
    const char* anchored;
  } cases[] = {
      {"OC", "1:0-0-0 4:0-1-0", "1:0-0-0 4:0-1-0"},
      {"CO", "1:1-0-0 4:1-0-0", "1:0-0-0 4:0-1-0"},
      // Atom 0 lists the ring-closure bond (to atom 2) first.
      {"C1CC1", "1:0-0-0 4:0-2-0 4:0-1-1 3:1-2-2", "1:0-0-0 4:0-2-0 4:0-1-1 3:1-2-2"},
      {"CC.N", "1:2-0-0 1:0-0-0 4:0-1-0", "1:0-0-0 4:0-1-0 1:2-0-0"},
      {"[#1][#6]", "1:1-0-0 4:1-0-0", "1:0-0-0 4:0-1-0"},
      {"[#6]([#1])[#6][#1]", "1:0-0-0 4:0-2-1 4:0-1-0 4:2-3-2", "1:0-0-0 4:0-2-1 4:0-1-0 4:2-3-2"},
      {"[#6]([#1])[C@]([#1])(F)Cl",
       // Fluorine (427) seeds before the stereo centre (500); the centre's
       // hydrogen comes before the other deferred one.
       "1:4-0-0 4:4-2-3 4:2-5-4 4:2-0-1 4:2-3-2 4:0-1-0",
       "1:0-0-0 4:0-2-1 4:0-1-0 4:2-4-3 4:2-5-4 4:2-3-2"},
      {"[#1][#1]", "1:0-0-0 4:0-1-0", "1:0-0-0 4:0-1-0"},
      {"*[#1]", "1:0-0-0 4:0-1-0", "1:0-0-0 4:0-1-0"},
      {"C[C@](N)F", "1:3-0-0 4:3-1-2 4:1-2-1 4:1-0-0", "1:0-0-0 4:0-1-0 4:1-3-2 4:1-2-1"},
      {"Cc", "1:1-0-0 4:1-0-0", "1:0-0-0 4:0-1-0"},
      {"C[C+]", "1:1-0-0 4:1-0-0", "1:0-0-0 4:0-1-0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Plan(c.smarts, true), c.full) << c.smarts;
    EXPECT_EQ(Plan(c.smarts, false), c.anchored) << c.smarts;
  }
}

TEST(MatchPlan, SelectivityOrder) {
  // The dots keep the atoms unbonded, so each is ranked by its own expression, and an atom's index
  // is its place in the text.
  std::unique_ptr<XqGraphQMol> q(Smarts("[C@].N.F.c.C.[C+]"));
  XqAtomBase* stereo = AtomAt(*q, 0);
  XqAtomBase* n = AtomAt(*q, 1);
  XqAtomBase* f = AtomAt(*q, 2);
  XqAtomBase* arom = AtomAt(*q, 3);
  XqAtomBase* c = AtomAt(*q, 4);
  XqAtomBase* charged = AtomAt(*q, 5);
  EXPECT_TRUE(XqMoreSelective(stereo, n));
  EXPECT_TRUE(XqMoreSelective(f, stereo));
  EXPECT_TRUE(XqMoreSelective(arom, c));
  EXPECT_TRUE(XqMoreSelective(charged, c));
  // The comparison is strict: an atom never ranks above itself, as an ordering predicate requires.
  EXPECT_FALSE(XqMoreSelective(c, c));
}

TEST(MatchObject, PairsCopiesAndClear) {
  // One molecule supplies both sides of the pairs, which is enough because only the bookkeeping of
  // XqMatch is tested. Atoms 0 and 1 are paired with 2 and 1, so the targets must come back in
  // insertion order and not sorted.
  XqGraphMol mol = Read("CCO");
  XqMatch m;
  EXPECT_EQ(m.NumBondPairs(), 0u);
  m.AddPair(AtomAt(*mol, 0), AtomAt(*mol, 2));
  m.AddPair(AtomAt(*mol, 1), AtomAt(*mol, 1));
  XqSystem::XqIter<XqBondMatchPair> none(m.GetBondPairs());
  EXPECT_FALSE(static_cast<bool>(none));
  std::vector<unsigned> targets;
  for (XqSystem::XqIter<XqAtomBase> t(m.GetTargetAtoms()); t; ++t) targets.push_back(t->GetIndex());
  EXPECT_EQ(targets, (std::vector<unsigned>{2, 1}));
  std::unique_ptr<XqMatchBase> copy(m.CreateCopy());
  // Clearing the copy must leave both pairs in the original, so the two cannot share their list.
  copy->Clear();
  EXPECT_EQ(copy->NumAtomPairs(), 0u);
  EXPECT_EQ(m.NumAtomPairs(), 2u);
  // The cast selects construction from the base class and not the ordinary copy constructor.
  XqMatch viaBase(static_cast<const XqMatchBase&>(m));
  EXPECT_EQ(viaBase.NumAtomPairs(), 2u);
  XqSystem::XqIter<XqAtomBase> patterns(viaBase.GetPatternAtoms());
  EXPECT_EQ(patterns->GetIndex(), 0u);
  m.Clear();
  // A cleared match can be filled again, and its first pair is then the new one.
  m.AddPair(AtomAt(*mol, 2), AtomAt(*mol, 0));
  XqSystem::XqIter<XqAtomMatchPair> p(m.GetAtomPairs());
  EXPECT_EQ(p->pattern->GetIndex(), 2u);
}

// The result is three-valued: 1 when the expression fixes the property, 0 when it does not allow
// one fixed value, and 2 when it says nothing. "[C,c]" gives 1 because both branches are carbon,
// "[#6,#7]" gives 0 because its branches differ.
TEST(ExprAnalysis, ImpliedProperties) {
  struct Case {
    const char* smarts;
    unsigned result;
    int value;
  } atomicNum[] = {
      {"[#6]", 1, 6},   {"[C,c]", 1, 6}, {"[#6,#7]", 0, 0}, {"[!#6]", 0, 6},
      {"[#6;X4]", 1, 6}, {"*", 2, 0},     {"[#6;+]", 1, 6},
  };
  for (const Case& c : atomicNum) {
    std::unique_ptr<XqGraphQMol> q(Smarts(c.smarts));
    int v = 0;
    EXPECT_EQ(XqImpliedAtomicNum(XqExprOf(AtomAt(*q, 0)), &v)->value, c.result) << c.smarts;
    // The value is compared only for result 1, so the 6 listed beside "[!#6]" is not tested.
    if (c.result == 1) {
      EXPECT_EQ(v, c.value) << c.smarts;
    }
  }
  std::unique_ptr<XqGraphQMol> charged(Smarts("[#6;+]"));
  int q = 0;
  EXPECT_TRUE(XqImpliedFormalCharge(XqExprOf(AtomAt(*charged, 0)), &q)->IsTrue());
  EXPECT_EQ(q, 1);
  std::unique_ptr<XqGraphQMol> any(Smarts("*"));
  bool arom = false;
  EXPECT_TRUE(XqImpliedAromaticity(XqExprOf(AtomAt(*any, 0)), &arom)->IsUnknown());
  std::unique_ptr<XqGraphQMol> mixed(Smarts("[c,#6]"));
  EXPECT_TRUE(XqImpliedAromaticity(XqExprOf(AtomAt(*mixed, 0)), &arom)->IsUnknown());
  // The output was written although the result is unknown, so callers must look at the result
  // before they use the value.
  EXPECT_TRUE(arom);

  std::unique_ptr<XqGraphQMol> bonds(Smarts("C=C-,=C"));
  int order = 0;
  EXPECT_TRUE(XqImpliedBondOrder(XqExprOf(BondAt(*bonds, 0)), &order)->IsTrue());
  EXPECT_EQ(order, 2);
  // "-,=" allows order 1 or 2, so it fixes no single order and comes out false, like "[#6,#7]" for
  // elements.
  EXPECT_TRUE(XqImpliedBondOrder(XqExprOf(BondAt(*bonds, 1)), &order)->IsFalse());
  std::unique_ptr<XqGraphQMol> edge(Smarts("CC"));
  EXPECT_TRUE(XqExprIsDefaultEdge(XqExprOf(BondAt(*edge, 0))));
  EXPECT_FALSE(XqExprIsDefaultEdge(XqExprOf(BondAt(*bonds, 0))));

  // Stereo expressions share one class for atoms and bonds, so the value has to decide: 3 counts
  // as bond stereo and 1 does not.
  XqStereoExpr one(1), cis(3);
  EXPECT_FALSE(XqExprHasBondStereo(&one));
  EXPECT_TRUE(XqExprHasBondStereo(&cis));
}

// XqSetImpliedProperties writes what the expressions fix onto the atoms and bonds themselves,
// after which the ordinary getters answer for a query molecule. "[n+;h1]" yields element 7,
// aromatic, charge 1 and one implicit hydrogen.
TEST(ExprAnalysis, PropertySetter) {
  std::unique_ptr<XqGraphQMol> q(Smarts("[n+;h1]:c=O"));
  EXPECT_TRUE(XqSetImpliedProperties(*q));
  XqAtomBase* n = AtomAt(*q, 0);
  EXPECT_EQ(n->GetAtomicNum(), 7u);
  EXPECT_TRUE(n->IsAromatic());
  EXPECT_EQ(n->GetFormalCharge(), 1);
  EXPECT_EQ(n->GetImplicitHCount(), 1u);
  EXPECT_TRUE(BondAt(*q, 0)->IsAromatic());
  EXPECT_EQ(BondAt(*q, 1)->GetOrder(), 2u);
}

}  // namespace
