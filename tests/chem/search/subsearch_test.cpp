// The substructure search object and the matcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "search_test_util.h"
#include "xqchem/xqexprflags.h"
#include "xqchem/xqsmarts.h"

using namespace XqChem;
using namespace XqTest;

namespace {

// The SMILES of an unbranched chain, for instance CCC for 3. The limit tests use it because the
// pattern C matches such a chain exactly n times.
std::string Chain(unsigned n) { return std::string(n, 'C'); }

// The count of all matches takes each assignment of pattern atoms to target atoms, the unique
// count each set of target atoms once. CC on CCC has two bonds in two directions, so 4 and 2.
// C(C)(C)C on neopentane fixes the centre and places three of four methyl groups in order, 4*3*2 =
// 24, over 4 different sets.
TEST(SubSearch, MatchCountsAllAndUnique) {
  struct Case {
    const char* pattern;
    const char* target;
    int all;
    int unique;
  } cases[] = {
      {"CC", "CC", 2, 1},
      {"C1CCCCC1", "C1CCCCC1", 12, 1},
      {"c1ccccc1", "c1ccccc1", 12, 1},
      {"CO", "CCO", 1, 1},
      {"C", "CCC", 3, 3},
      {"CC", "CCC", 4, 2},
      {"C=O", "CC(=O)C", 1, 1},
      {"C=O", "CCCO", 0, 0},
      {"[#6]~[#6]", "c1ccccc1", 12, 6},
      {"[N;H2]", "NCCN", 2, 2},
      {"C(C)(C)C", "CC(C)(C)C", 24, 4},
  };
  for (const Case& c : cases) {
    XqSubSearch s(c.pattern);
    ASSERT_TRUE(s.IsValid()) << c.pattern;
    XqGraphMol target = Read(c.target);
    EXPECT_EQ(CountMatches(s, *target, false), c.all) << c.pattern << " on " << c.target;
    EXPECT_EQ(CountMatches(s, *target, true), c.unique) << c.pattern << " on " << c.target;
    EXPECT_EQ(s.SingleMatch(*target), c.all > 0) << c.pattern << " on " << c.target;
  }
}

TEST(SubSearch, MissingElementAndEmptyTarget) {
  XqSubSearch s("CN");
  XqGraphMol ethane = Read("CC");
  EXPECT_FALSE(s.SingleMatch(*ethane));
  XqGraphMol empty;
  // A target without atoms gives no iterator at all, so callers must test for null; CountMatches
  // reports that case as -1.
  EXPECT_EQ(s.Match(*empty, false), nullptr);
  EXPECT_FALSE(s.SingleMatch(*empty));
}

TEST(SubSearch, MatchPairsFollowPatternOrder) {
  XqSubSearch s("OC");
  XqGraphMol target = Read("CCO");
  XqSystem::XqIter<XqMatchBase> m(s.Match(*target, false));
  // Ends the test when there is no match, before m is dereferenced.
  ASSERT_TRUE(static_cast<bool>(m));
  ASSERT_EQ(m->NumAtomPairs(), 2u);
  ASSERT_EQ(m->NumBondPairs(), 1u);
  XqSystem::XqIter<XqAtomMatchPair> p(m->GetAtomPairs());
  EXPECT_EQ(p->pattern->GetIndex(), 0u);
  // Pattern atom 0 is the oxygen, which is atom 2 of CCO; pattern atom 1 falls on its neighbour,
  // atom 1. The bond between them is the second one of the target, index 1.
  EXPECT_EQ(p->target->GetIndex(), 2u);
  ++p;
  EXPECT_EQ(p->target->GetIndex(), 1u);
  XqSystem::XqIter<XqBondBase> tb(m->GetTargetBonds());
  EXPECT_EQ(tb->GetIndex(), 1u);
}

// Matches come depth-first along the plan: seeds in target atom order, each
// extension in the bond order of the atom it starts from. In C1CCCCC1 (pattern
// and target alike) atom 0 lists its ring-closure bond to atom 5 first, and
// the plan places pattern atoms 0, 5, 1, 4, 2, 3 and then closes 2-3.
TEST(SubSearch, MatchOrderFollowsPlanAndTargetOrder) {
  XqSubSearch ring("C1CCCCC1");
  XqGraphMol cyclohexane = Read("C1CCCCC1");
  const std::vector<std::vector<unsigned>> all = MatchAtoms(ring, *cyclohexane);
  ASSERT_EQ(all.size(), 12u);
  // The matches come in pairs that share a seed. With pattern atom 0 on target atom 0, pattern
  // atom 5 goes first to target atom 5, the neighbour listed first, which gives the identity, and
  // then to atom 1, which gives the reverse. Seed 1 tries atom 0 and then atom 2 in the same way.
  const std::vector<std::vector<unsigned>> first = {
      {0, 1, 2, 3, 4, 5}, {0, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 0}, {1, 0, 5, 4, 3, 2}};
  EXPECT_EQ(std::vector<std::vector<unsigned>>(all.begin(), all.begin() + 4), first);
  EXPECT_EQ(all.back(), (std::vector<unsigned>{5, 4, 3, 2, 1, 0}));
  // Unique matches keep the first placement found for each set of atoms.
  EXPECT_EQ(MatchAtoms(ring, *cyclohexane, true), (std::vector<std::vector<unsigned>>{first[0]}));
}

// The built-in limit of 1024 warns when it ends a search. A limit set by the caller is silent,
// even when it cuts the search short, and 0 means no limit.
TEST(SubSearch, DefaultLimitWarnsAndStops) {
  XqGraphMol chain = Read(Chain(1100));
  XqSubSearch s("C");
  {
    XqMessageCapture w;
    EXPECT_EQ(CountMatches(s, *chain), 1024);
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_EQ(w.lines[0], "default number of matches limit reached in substructure search");
  }
  {
    XqMessageCapture w;
    s.SetMatchLimit(0);
    EXPECT_EQ(CountMatches(s, *chain), 1100);
    s.SetMatchLimit(2000);
    EXPECT_EQ(CountMatches(s, *chain), 1100);
    s.SetMatchLimit(5);
    EXPECT_EQ(CountMatches(s, *chain), 5);
    EXPECT_TRUE(w.lines.empty());
  }
  // Init puts back the default limit, here over the 5 set above.
  s.Init("C");
  EXPECT_EQ(s.GetMatchLimit(), 1024u);
}

// The warning depends on reaching 1024, not on further matches being left: this chain has exactly
// 1024.
TEST(SubSearch, ExactlyDefaultLimitAlsoWarns) {
  XqGraphMol chain = Read(Chain(1024));
  XqSubSearch s("C");
  XqMessageCapture w;
  EXPECT_EQ(CountMatches(s, *chain), 1024);
  EXPECT_EQ(w.lines.size(), 1u);
}

// In CC.C atoms 0 and 1 form one component and atom 2 the other. (C.C) needs both atoms in one
// component, leaving 0-1 in two orders. (C).(C) needs different components, 2*1 pairs in two
// orders, so 4. C.C takes any two atoms, 3*2 = 6.
TEST(SubSearch, ComponentGroups) {
  XqGraphMol target = Read("CC.C");
  struct Case {
    const char* pattern;
    int all;
  } cases[] = {{"(C.C)", 2}, {"(C).(C)", 4}, {"C.C", 6}, {"(C).C", 0}};
  for (const Case& c : cases) {
    XqSubSearch s(c.pattern);
    ASSERT_TRUE(s.IsValid()) << c.pattern;
    EXPECT_EQ(CountMatches(s, *target), c.all) << c.pattern;
  }
}

TEST(SubSearch, PinsRestrictMatches) {
  XqGraphMol target = Read("CCCC");
  XqSubSearch s("CC");
  const XqQMolBase& pattern = s.GetPattern();
  XqAtomBase* p0 = AtomAt(pattern, 0);
  XqAtomBase* t3 = AtomAt(*target, 3);
  EXPECT_TRUE(s.AddConstraint(XqMatchPair<XqAtomBase>(p0, t3)));
  for (const auto& m : MatchAtoms(s, *target)) EXPECT_EQ(m[0], 3u);
  // The loop above would also pass with no matches, so the count is needed too. Atom 3 ends the
  // chain and has one neighbour, hence one match.
  EXPECT_EQ(CountMatches(s, *target), 1);
  s.ClearConstraints();
  EXPECT_EQ(CountMatches(s, *target), 6);

  XqGraphMol other = Read("CC");
  // The pattern side of a pin must belong to this search's own pattern. An atom of another
  // molecule is refused, and the count stays at 6.
  EXPECT_FALSE(s.AddConstraint(XqMatchPair<XqAtomBase>(AtomAt(*other, 0), t3)));
  EXPECT_EQ(CountMatches(s, *target), 6);

  XqBondBase* tb = BondAt(*target, 2);
  EXPECT_TRUE(s.AddConstraint(XqMatchPair<XqBondBase>(BondAt(pattern, 0), tb)));
  // A pinned bond fixes the pair of target atoms but not the direction, so two matches remain.
  EXPECT_EQ(CountMatches(s, *target), 2);
}

TEST(SubSearch, CopyMatchesLikeSourceWithoutPins) {
  XqGraphMol target = Read("c1ccccc1CC(=O)O");
  XqSubSearch s("c-C-C(=O)O");
  s.SetMatchLimit(7);
  s.AddConstraint(XqMatchPair<XqAtomBase>(AtomAt(s.GetPattern(), 0), AtomAt(*target, 1)));
  XqSubSearch copy(s);
  EXPECT_EQ(copy.GetMatchLimit(), 7u);
  // The pinned ring atom 1 has no side chain; atom 5 carries it. The pinned source therefore finds
  // nothing, while the copy, which takes over the limit but not the pin, finds the one match.
  EXPECT_EQ(CountMatches(s, *target), 0);
  EXPECT_EQ(CountMatches(copy, *target), 1);
  XqSubSearch assigned;
  assigned = copy;
  EXPECT_EQ(MatchAtoms(assigned, *target), MatchAtoms(copy, *target));
  // Assignment gives the target a pattern object of its own.
  EXPECT_NE(&assigned.GetPattern(), &copy.GetPattern());
}

TEST(SubSearch, InitFromQueryAndMolecule) {
  std::unique_ptr<XqGraphQMol> q(Smarts("C=O"));
  XqSubSearch fromQuery(*q);
  EXPECT_TRUE(fromQuery.IsValid());
  XqGraphMol acetone = Read("CC(=O)C");
  EXPECT_EQ(CountMatches(fromQuery, *acetone), 1);

  XqGraphQMol bare;
  // An atom made from an atomic number alone has no query expression. The search refuses such a
  // query, ends up with an empty pattern and reports it once.
  bare.NewAtom(6u);
  {
    XqMessageCapture w;
    XqSubSearch s(bare);
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.GetPattern().CountAtoms(), 0u);
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_EQ(w.lines[0],
              "Attempt to initialize search object with query molecule which is missing expressions");
  }

  XqGraphMol benzene = Read("c1ccccc1");
  XqSubSearch fromMol(*benzene, XqExprFlag::DefaultAtoms, XqExprFlag::DefaultBonds);
  EXPECT_TRUE(fromMol.IsValid());
  XqGraphMol toluene = Read("Cc1ccccc1");
  XqGraphMol cyclohexane = Read("C1CCCCC1");
  EXPECT_EQ(CountMatches(fromMol, *toluene), 12);
  EXPECT_FALSE(fromMol.SingleMatch(*cyclohexane));
  // With both flag sets at 0 neither atoms nor bonds are compared by their properties, so benzene
  // is just a ring of six and fits cyclohexane.
  XqSubSearch topology(*benzene, 0, 0);
  EXPECT_TRUE(topology.SingleMatch(*cyclohexane));

  // An empty pattern makes the search invalid, whether it comes from text or from a molecule
  // without atoms.
  XqSubSearch emptyText("");
  EXPECT_FALSE(emptyText.IsValid());
  XqGraphMol none;
  EXPECT_FALSE(XqSubSearch(*none, 0, 0).IsValid());
}

// A pattern handed on from one search object to another carries the plan
// numbers of the first one; planning again must not be misled by them.
TEST(SubSearch, PatternOfAnotherSearchPlansAfresh) {
  // The hydrogens are written as atoms because [#1] has to match atoms of the target.
  XqGraphMol methanol = Read("[H]C([H])([H])O[H]");
  for (const char* smarts : {"[#1][#6]O", "[#6]([#1])([#1])O", "O[#6][#1]"}) {
    XqSubSearch first(smarts);
    ASSERT_TRUE(first.IsValid()) << smarts;
    XqSubSearch second(first.GetPattern());
    ASSERT_TRUE(second.IsValid()) << smarts;
    EXPECT_EQ(CountMatches(second, *methanol), CountMatches(first, *methanol)) << smarts;
    EXPECT_EQ(MatchAtoms(second, *methanol), MatchAtoms(first, *methanol)) << smarts;
  }
  XqSubSearch first("[#1][#6]O");
  // Checks the number itself, since the loop above only compares the two searches with each other:
  // three hydrogens sit on the carbon.
  EXPECT_EQ(CountMatches(XqSubSearch(first.GetPattern()), *methanol), 3);
}

// AtomMatch asks whether a match exists with the pattern's first atom on the given atom. For C=O
// that holds at atom 1, the carbonyl carbon, and not at the methyl carbon, atom 0.
TEST(SubSearch, AtomMatchAnchorsFirstAtom) {
  XqGraphMol target = Read("CC(=O)O");
  XqSubSearch carbonyl("C=O");
  EXPECT_TRUE(carbonyl.AtomMatch(AtomAt(*target, 1)));
  EXPECT_FALSE(carbonyl.AtomMatch(AtomAt(*target, 0)));
  XqSubSearch oxygen("O");
  EXPECT_TRUE(oxygen.AtomMatch(AtomAt(*target, 2)));
  EXPECT_TRUE(oxygen.AtomMatch(AtomAt(*target, 3)));
  EXPECT_FALSE(oxygen.AtomMatch(AtomAt(*target, 1)));
}

TEST(SubSearch, CountMatchedAtomPairs) {
  XqGraphMol target = Read("CCC");
  // Sums the atom pairs over all matches, not just the unique ones: 4 matches of 2 atoms make 8.
  EXPECT_EQ(XqCountMatchedAtomPairs(*target, XqSubSearch("CC")), 8u);
  EXPECT_EQ(XqCountMatchedAtomPairs(*target, XqSubSearch("N")), 0u);
  XqGraphMol empty;
  EXPECT_EQ(XqCountMatchedAtomPairs(*empty, XqSubSearch("C")), 0u);
}

// Each EXPECT_EXIT runs its statement in a child process, so the test goes on after each fatal
// exit. The expected text is a regular expression, hence the escaped parentheses and asterisks.
TEST(SubSearchDeathTest, QueryTargetsAreFatal) {
  XqSubSearch s("C");
  XqGraphQMol q;
  EXPECT_EXIT(s.Match(q, false), ::testing::ExitedWithCode(1),
              "XqSubSearch::Match\\(const XqQMolBase&,bool\\) not implemented yet");
  EXPECT_EXIT(s.SingleMatch(q), ::testing::ExitedWithCode(1),
              "XqSubSearch::SingleMatch\\(const XqQMolBase&\\) not implemented yet");
  XqQAtomBase* atom = static_cast<XqQAtomBase*>(q.NewAtom(6u));
  EXPECT_EXIT(s.AtomMatch(atom), ::testing::ExitedWithCode(1),
              "XqSubSearch::AtomMatch\\(const XqQAtomBase\\*\\) not implemented yet");
}

}  // namespace

namespace {

// Copies carry the stereo, terminal-atom and component-group bookkeeping.
TEST(SubSearch, CopiesKeepStereoAndGroups) {
  const XqSubSearch chiral("F[C@](Cl)(Br)I");
  const XqSubSearch chiralCopy(chiral);
  XqGraphMol same = Read("F[C@](Cl)(Br)I");
  XqGraphMol mirror = Read("F[C@@](Cl)(Br)I");
  EXPECT_TRUE(chiralCopy.SingleMatch(*same));
  EXPECT_FALSE(chiralCopy.SingleMatch(*mirror));

  const XqSubSearch trans("F/C=C/F");
  XqSubSearch transCopy;
  transCopy = trans;
  EXPECT_TRUE(transCopy.SingleMatch(*Read("F/C=C/F")));
  EXPECT_FALSE(transCopy.SingleMatch(*Read("F/C=C\\F")));

  // Without its group numbers the copy would match like C.C and count 6 instead of 4.
  const XqSubSearch groups("(C).(C)");
  const XqSubSearch groupsCopy(groups);
  XqGraphMol target = Read("CC.C");
  EXPECT_EQ(CountMatches(groupsCopy, *target), 4);

  XqSubSearch recursive("[$(C=O)]");
  XqSubSearch recursiveCopy(recursive);
  // Loading another pattern into the source must leave the copy's recursive part working, so the
  // two may not depend on shared state that Init replaces.
  recursive.Init("N");
  XqGraphMol acetone = Read("CC(=O)C");
  EXPECT_EQ(CountMatches(recursiveCopy, *acetone), 1);
}

}  // namespace
