// Match-time stereo and terminal-atom checks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "search_test_util.h"

using namespace XqChem;
using namespace XqTest;

namespace {

// Swaps "@@" and "@" in a SMILES text: the mirror image.
std::string Mirror(const std::string& s) {
  // Consumes "@@" as one token. Looking at one character at a time would turn each half into "@@"
  // and give "@@@@". For "N[C@@H](C)C(=O)O" the pair becomes "@", and the extra ++i skips its
  // second half. Every centre in the text is inverted, so a molecule with two centres gives its
  // enantiomer and not a diastereomer.
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '@') {
      if (i + 1 < s.size() && s[i + 1] == '@') {
        out += '@';
        ++i;
      } else {
        out += "@@";
      }
    } else {
      out += s[i];
    }
  }
  return out;
}

// Each SMILES serves three times: as the pattern, as a target it must match, and, through Mirror,
// as a target it must reject. The list varies where the tag sits: first atom, implicit hydrogen,
// ring closure, two centres.
TEST(MatchStereo, ChiralPatternMatchesItsOwnMoleculeOnly) {
  const char* smiles[] = {"F[C@](Cl)(Br)I",   "F[C@H](Cl)Br",     "[C@@H](F)(Cl)Br",
                          "[C@](F)(Cl)(Br)I", "N[C@@H](C)C(=O)O", "C[C@H]1CCCC[C@@H]1N",
                          "Cl[C@H](F)C"};
  for (const char* s : smiles) {
    XqSubSearch pattern(s);
    ASSERT_TRUE(pattern.IsValid()) << s;
    XqGraphMol same = Read(s);
    XqGraphMol mirror = Read(Mirror(s));
    EXPECT_TRUE(pattern.SingleMatch(*same)) << s;
    EXPECT_FALSE(pattern.SingleMatch(*mirror)) << s;
  }
  // A target centre without stereo information fails.
  XqGraphMol noStereo = Read("FC(Cl)(Br)I");
  EXPECT_FALSE(XqSubSearch("F[C@](Cl)(Br)I").SingleMatch(*noStereo));
  // The same pattern without its tag matches, so the rejection above comes from the stereo demand
  // alone.
  EXPECT_TRUE(XqSubSearch("FC(Cl)(Br)I").SingleMatch(*noStereo));
  // Written from another neighbour, the same centre still matches.
  XqSubSearch other("Cl[C@@](F)(Br)I");
  XqGraphMol target = Read("F[C@](Cl)(Br)I");
  EXPECT_TRUE(other.SingleMatch(*target));
}

TEST(MatchStereo, PartialCentresMatchBothHands) {
  // Two of four neighbours placed: not decidable, so both enantiomers match.
  XqSubSearch s("F[C@]Cl");
  XqGraphMol a = Read("F[C@](Cl)(Br)I");
  XqGraphMol b = Read("F[C@@](Cl)(Br)I");
  EXPECT_TRUE(s.SingleMatch(*a));
  EXPECT_TRUE(s.SingleMatch(*b));
}

TEST(MatchStereo, ExplicitHydrogenOnTargetCentre) {
  // The written [H] in the target stands where the pattern's implicit H counts, right after F.
  // Equal tags therefore mean equal hands, although the hydrogen is an atom in one and not in the
  // other.
  XqSubSearch s("F[C@H](Cl)Br");
  XqGraphMol same = Read("F[C@]([H])(Cl)Br");
  XqGraphMol mirror = Read("F[C@@]([H])(Cl)Br");
  EXPECT_TRUE(s.SingleMatch(*same));
  EXPECT_FALSE(s.SingleMatch(*mirror));
}

// None of the targets carries "/" or "\" marks. The ring alone settles the geometry, so the open
// chain CC=CC must match neither form.
TEST(MatchStereo, RingDoubleBondsWithoutCoordinates) {
  XqGraphMol ring = Read("C1CCC=CC1");
  EXPECT_TRUE(XqSubSearch("C/C=C\\C").SingleMatch(*ring));
  EXPECT_FALSE(XqSubSearch("C/C=C/C").SingleMatch(*ring));
  // One substituent inside the smaller ring, one outside it: trans.
  XqGraphMol fused = Read("C1CC2=C(C1)CCCC2");
  // The double bond joins atoms 2 and 3. Atom 1 lies in the five-membered ring and atom 5 in the
  // six-membered one, so the path 1-2=3-5 is trans.
  EXPECT_TRUE(XqSubSearch("[CH2]/C=C/[CH2]").SingleMatch(*fused));
  XqGraphMol open = Read("CC=CC");
  EXPECT_FALSE(XqSubSearch("C/C=C\\C").SingleMatch(*open));
  EXPECT_FALSE(XqSubSearch("C/C=C/C").SingleMatch(*open));
}

TEST(MatchStereo, GeometricClassFromCoordinates) {
  struct Case {
    double degrees;
    bool cis;
    bool trans;
  } cases[] = {{10, true, false}, {170, false, true}, {90, false, false}};
  for (const Case& c : cases) {
    XqGraphMol mol = Read("FC=CF");
    const double t = c.degrees * M_PI / 180.0;
    // The C=C bond lies on the x axis. The first F points along +y and the second is turned about
    // x by t, so t is the torsion angle: 10 degrees is nearly cis, 170 nearly trans, and 90
    // belongs to neither.
    const float xyz[4][3] = {{-0.5f, 1.0f, 0.0f},
                             {0.0f, 0.0f, 0.0f},
                             {1.3f, 0.0f, 0.0f},
                             {1.8f, static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t))}};
    for (unsigned i = 0; i < 4; ++i) mol->SetCoords(AtomAt(*mol, i), xyz[i]);
    mol->SetDimension(3);
    EXPECT_EQ(XqSubSearch("F/C=C\\F").SingleMatch(*mol), c.cis) << c.degrees;
    EXPECT_EQ(XqSubSearch("F/C=C/F").SingleMatch(*mol), c.trans) << c.degrees;
    // The "/?" form must give the same answers as plain "/" here, which includes no match at 90
    // degrees.
    EXPECT_EQ(XqSubSearch("F/C=C/?F").SingleMatch(*mol), c.trans) << c.degrees;
  }
}

// A query carbon that also demands n terminal fluorines outside the match,
// bonded to one pattern fluorine when withF.
XqSubSearch TerminalQuery(unsigned n, bool withF) {
  // Bits are indexed by atomic number, so ten bits are just enough to reach fluorine at 9.
  XqGraphQMol q;
  XqSystem::XqBitVector fluorine(10);
  fluorine.SetBitOn(9);
  XqExprBase* e = new XqElementExpr(6);
  // Each round wraps the tree once more: n = 2 gives And(And(Elem6, terminal), terminal).
  for (unsigned i = 0; i < n; ++i) e = new XqAndExpr(e, new XqTerminalAtomExpr(fluorine));
  XqAtomBase* c = q.NewAtom(0u);
  XqQueryPart(c)->SetExpr(e);
  // SetExpr keeps its own copy, so the tree built here still has to be deleted.
  delete e;
  if (withF) {
    XqAtomBase* f = q.NewAtom(0u);
    XqQueryPart(f)->SetExpr(XqElementExpr(9));
    XqQueryPart(q.NewBond(c, f, 0))->SetExpr(XqDefaultEdgeExpr());
  }
  return XqSubSearch(q);
}

// The carbon needs n fluorines, plus one more when withF is set, and no fluorine may serve twice.
// TerminalQuery(2, true) needs three, so it fails on FCF and matches FC(F)F.
TEST(MatchStereo, TerminalAtomsAreClaimedOnce) {
  XqGraphMol one = Read("CF");
  XqGraphMol two = Read("FCF");
  XqGraphMol three = Read("FC(F)F");
  EXPECT_TRUE(TerminalQuery(1, false).SingleMatch(*one));
  EXPECT_FALSE(TerminalQuery(2, false).SingleMatch(*one));
  EXPECT_TRUE(TerminalQuery(2, false).SingleMatch(*two));
  EXPECT_FALSE(TerminalQuery(1, true).SingleMatch(*one));
  EXPECT_TRUE(TerminalQuery(1, true).SingleMatch(*two));
  EXPECT_FALSE(TerminalQuery(2, true).SingleMatch(*two));
  EXPECT_TRUE(TerminalQuery(2, true).SingleMatch(*three));
}

}  // namespace
