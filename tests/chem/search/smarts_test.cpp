// The SMARTS and SMIRKS reader and its expression grammar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "search_test_util.h"
#include "xqchem/xqexpranalysis.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmarts.h"
#include "xqchem/xqsmartsreader.h"

using namespace XqChem;
using namespace XqTest;

namespace {

using QMol = std::unique_ptr<XqGraphQMol>;

// Reads each pattern and compares the expression tree of its first atom, as text from ShowAtom.
// The nesting shows precedence: in [C,N;!R] the comma binds tighter than the semicolon, which
// gives And(Or(aliph6,aliph7),Not(Ring1)). An H without a number after another primitive is a
// hydrogen count stored as -1, as in [CH], while [H1] stores 1 and [H] alone is the element. The
// row F[C@H](Cl)Br looks at atom 0, the fluorine, not at the chiral atom.
TEST(SmartsReader, AtomExpressions) {
  struct Case {
    const char* smarts;
    const char* expr;
  } cases[] = {
      {"C", "aliph6"},
      {"[C]", "aliph6"},
      {"Cl", "Elem17"},
      {"[Cl]", "Elem17"},
      {"[c]", "arom6"},
      {"Br", "Elem35"},
      {"*", "Const"},
      {"a", "Arom1"},
      {"[CH2]", "And(aliph6,H2)"},
      {"[C&H2]", "And(aliph6,H2)"},
      {"[C,N;!R]", "And(Or(aliph6,aliph7),Not(Ring1))"},
      {"[13C]", "And(Mass13,aliph6)"},
      {"[13?C]", "And(Mass-13,aliph6)"},
      {"[+]", "Chg1"},
      {"[+1]", "Chg1"},
      {"[++]", "Chg2"},
      {"[-2]", "Chg-2"},
      {"[--]", "Chg-2"},
      {"[r0]", "Ring0"},
      {"[r]", "Ring1"},
      {"[r6]", "Size6"},
      {"[R2]", "RBC2"},
      {"[x2]", "RBC2"},
      {"[Xe]", "Elem54"},
      {"[X3]", "X3"},
      {"[Dy]", "Elem66"},
      {"[D2]", "D2"},
      {"[Sc]", "Elem21"},
      {"[se]", "arom34"},
      {"[Se]", "aliph34"},
      {"[as]", "arom33"},
      {"[te]", "arom52"},
      {"[#7]", "Elem7"},
      {"[h]", "h1"},
      {"[h2]", "h2"},
      {"[v4]", "v4"},
      {"[^2]", "Hyb2"},
      {"[^]", "Hyb1"},
      {"[!!C]", "Not(Not(aliph6))"},
      {"[H]", "Elem1"},
      {"[2H]", "And(Mass2,Elem1)"},
      {"[H+]", "And(Elem1,Chg1)"},
      {"[2H+]", "And(And(Mass2,Elem1),Chg1)"},
      {"[CH]", "And(aliph6,H-1)"},
      {"[H1]", "H1"},
      {"[C@H](F)(Cl)Br", "And(And(aliph6,Stereo2),H-1)"},
      {"F[C@H](Cl)Br", "Elem9"},
  };
  for (const Case& c : cases) {
    bool ok = false;
    QMol q(Smarts(c.smarts, &ok));
    // Ends the test at the first refused pattern, because ShowAtom below needs an atom 0.
    ASSERT_TRUE(ok) << c.smarts;
    EXPECT_EQ(ShowAtom(*q, 0), c.expr) << c.smarts;
  }
}

// The same mark gives a different flag by position: @@ becomes Stereo3 when its atom opens the
// pattern and Stereo2 when F stands before it. With no atom in front, the bracket hydrogen comes
// first among the neighbours, and exchanging the two flags accounts for that.
TEST(SmartsReader, LeadingChirality) {
  QMol first(Smarts("[C@@H](F)(Cl)Br"));
  EXPECT_EQ(ShowAtom(*first, 0), "And(And(aliph6,Stereo3),H-1)");
  QMol middle(Smarts("F[C@@H](Cl)Br"));
  EXPECT_EQ(ShowAtom(*middle, 1), "And(And(aliph6,Stereo2),H-1)");
  // Every alternative of an Or holds its own hydrogen: each is exchanged.
  QMol alternatives(Smarts("[C@H,N@@H](F)Cl"));
  EXPECT_EQ(ShowAtom(*alternatives, 0),
            "Or(And(And(aliph6,Stereo2),H-1),And(And(aliph7,Stereo3),H-1))");
}

// A bond without a symbol becomes Default. The symbols - and = also ask for a non-aromatic bond
// (Arom0), while # and $ test the order alone. In C-,=C the comma joins two complete alternatives,
// each with its own Arom0.
TEST(SmartsReader, BondExpressions) {
  struct Case {
    const char* smarts;
    const char* expr;
  } cases[] = {
      {"CC", "Default"},
      {"C-C", "And(Order1,Arom0)"},
      {"C=C", "And(Order2,Arom0)"},
      {"C#C", "Order3"},
      {"C$C", "Order4"},
      {"c:c", "Arom1"},
      {"C~C", "Const"},
      {"C-,=C", "Or(And(Order1,Arom0),And(Order2,Arom0))"},
      {"C-@C", "And(And(Order1,Arom0),Ring1)"},
      {"C!:C", "Not(Arom1)"},
      {"C-;@C", "And(And(Order1,Arom0),Ring1)"},
  };
  for (const Case& c : cases) {
    bool ok = false;
    QMol q(Smarts(c.smarts, &ok));
    ASSERT_TRUE(ok) << c.smarts;
    // Bond 0 must exist, and be the sole bond, before ShowBond reads it.
    ASSERT_EQ(q->CountBonds(), 1u) << c.smarts;
    EXPECT_EQ(ShowBond(*q, 0), c.expr) << c.smarts;
  }
}

TEST(SmartsReader, StructureAndTitle) {
  QMol ring(Smarts("C1CCCCC1"));
  EXPECT_EQ(ring->CountAtoms(), 6u);
  EXPECT_EQ(ring->CountBonds(), 6u);
  // The closure is bond 0 although its second atom is read last, so bond numbers do not follow the
  // order in which bonds are completed. It runs from the atom that opened the ring digit (0) to
  // the one that closed it (5).
  XqBondBase* closure = BondAt(*ring, 0);
  EXPECT_EQ(closure->GetBeginIndex(), 0u);
  EXPECT_EQ(closure->GetEndIndex(), 5u);
  // With no text after the pattern, the pattern itself is the title. Otherwise the title is what
  // follows the first space or tab, with inner spaces kept.
  EXPECT_STREQ(ring->GetTitle(), "C1CCCCC1");

  QMol titled(Smarts("CCO ethanol pattern"));
  EXPECT_STREQ(titled->GetTitle(), "ethanol pattern");
  QMol tabbed(Smarts("CCO\tx"));
  EXPECT_STREQ(tabbed->GetTitle(), "x");

  // The two digits after % form one ring label, 12, so two chain bonds and one closure make 3.
  QMol percent(Smarts("C%12CC%12"));
  EXPECT_EQ(percent->CountBonds(), 3u);

  bool ok = false;
  QMol branches(Smarts("C(C)(C)C", &ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(branches->CountBonds(), 3u);
  EXPECT_EQ(AtomAt(*branches, 0)->GetExplicitDegree(), 3u);
}

// The value stored under key 56 is the number of the parenthesised component group: 1 for both
// atoms of (C.C), 0 for an atom outside a group, and 2 for the second group of (C).(C).
TEST(SmartsReader, ComponentGroupsAndReactions) {
  QMol g(Smarts("(C.C).C"));
  EXPECT_EQ(AtomAt(*g, 0)->GetData<unsigned>(56), 1u);
  EXPECT_EQ(AtomAt(*g, 1)->GetData<unsigned>(56), 1u);
  EXPECT_EQ(AtomAt(*g, 2)->GetData<unsigned>(56), 0u);
  QMol two(Smarts("(C).(C)"));
  EXPECT_EQ(AtomAt(*two, 1)->GetData<unsigned>(56), 2u);

  QMol rxn(Smarts("CC>>CO"));
  EXPECT_TRUE(rxn->IsReaction());
  // Atoms left of >> carry role 1 and those right of it role 3.
  EXPECT_EQ(AtomAt(*rxn, 0)->GetReactionRole(), 1u);
  EXPECT_EQ(AtomAt(*rxn, 1)->GetReactionRole(), 1u);
  EXPECT_EQ(AtomAt(*rxn, 2)->GetReactionRole(), 3u);
  EXPECT_EQ(AtomAt(*rxn, 3)->GetReactionRole(), 3u);

  bool ok = false;
  // A bond symbol still waiting for its second atom at >> is dropped and the read succeeds. Before
  // a dot the same symbol makes the read fail, as C-.C does in AcceptedAndRefused.
  QMol dropped(Smarts("C->>C", &ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(dropped->CountBonds(), 0u);

  QMol mapped(Smarts("[C:1]"));
  EXPECT_EQ(AtomAt(*mapped, 0)->GetMapIndex(), 1u);
}

// Element symbols in brackets are read as written: a capital and a small
// letter are one element only when they form a symbol (1 to 111); otherwise
// the capital stands alone and the next letter is a primitive of its own.
TEST(SmartsReader, ElementSymbolsReadAsWritten) {
  // [Cn] and [NA] show the split: Cn is no symbol here, so it reads as aliphatic carbon and
  // aromatic nitrogen, and NA as aliphatic nitrogen and the primitive A (Arom0). [CL] and [Zx]
  // fail because a letter is left over that has no meaning of its own.
  struct Case {
    const char* smarts;
    const char* expr;  // null: the read fails
  } cases[] = {
      {"[Cs]", "Elem55"},
      {"[Co]", "Elem27"},
      {"[Cn]", "And(aliph6,arom7)"},
      {"[CL]", nullptr},
      {"[NA]", "And(aliph7,Arom0)"},
      {"[Na]", "Elem11"},
      {"[Np]", "Elem93"},
      {"[Nb]", "Elem41"},
      {"[Ho]", "Elem67"},
      {"[He]", "Elem2"},
      {"[Hs]", "Elem108"},
      {"[Sn]", "Elem50"},
      {"[Sb]", "Elem51"},
      {"[Si]", "Elem14"},
      {"[Sg]", "Elem106"},
      {"[si]", "arom14"},
      {"[As]", "aliph33"},
      {"[Te]", "aliph52"},
      {"[Ds]", "Elem110"},
      {"[Rg]", "Elem111"},
      {"[Kr]", "Elem36"},
      {"[Pb]", "Elem82"},
      {"[Bi]", "Elem83"},
      {"[Yb]", "Elem70"},
      {"[Zn]", "Elem30"},
      {"[Zx]", nullptr},
      {"[Uub]", nullptr},
      {"[Xx]", nullptr},
      {"[Tl]", "Elem81"},
      {"[Tx]", nullptr},
  };
  for (const Case& c : cases) {
    XqMessageCapture w;
    bool ok = false;
    QMol q(Smarts(c.smarts, &ok));
    EXPECT_EQ(ok, c.expr != nullptr) << c.smarts;
    // The EXPECT above does not leave the loop, so a pattern accepted against expectation still
    // gets here. Testing c.expr as well keeps a null pointer out of the string comparison.
    if (ok && c.expr) {
      EXPECT_EQ(ShowAtom(*q, 0), c.expr) << c.smarts;
    }
  }
}

// The result and the number of messages are checked apart because neither follows from the other:
// C>C>C>C is refused without a message, and [C&] is accepted with three. Three is the size of one
// full error report, whose lines ErrorReportPointsAtFailure spells out. The empty text is accepted
// as a query without atoms.
TEST(SmartsReader, AcceptedAndRefused) {
  struct Case {
    const char* smarts;
    bool ok;
    unsigned warnings;
  } cases[] = {
      {"C.C", true, 0},      {"C-.C", false, 3},   {"C-", true, 0},      {"C)", false, 3},
      {"C(", false, 3},      {"((C))", false, 3},  {"(CC", true, 0},     {"C>C", false, 3},
      {"C>C>C>C", false, 0}, {"[C:]", false, 3},   {"[C", false, 3},     {"[C&]", true, 3},
      {"[Cv]", false, 0},    {"[]", false, 3},     {"=C", false, 3},     {"C=.C", false, 3},
      {"[$()]", false, 3},   {"[$(C]", false, 3},  {"[Q]", false, 3},    {"[#]", false, 3},
      {"C1CC", false, 3},    {"[$A]", false, 3},   {"", true, 0},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so that the count holds the messages of this pattern alone.
    XqMessageCapture w;
    bool ok = false;
    QMol q(Smarts(c.smarts, &ok));
    EXPECT_EQ(ok, c.ok) << c.smarts;
    EXPECT_EQ(w.lines.size(), c.warnings) << c.smarts;
  }
}

TEST(SmartsReader, ErrorReportPointsAtFailure) {
  XqMessageCapture w;
  // Starts as true, so the check below proves that the reader itself writes false.
  bool ok = true;
  QMol q(Smarts("C%1", &ok));
  EXPECT_FALSE(ok);
  ASSERT_EQ(w.lines.size(), 3u);
  EXPECT_EQ(w.lines[0], "Unable to parse SMARTS");
  EXPECT_EQ(w.lines[1], "C%1");
  // The caret stands under the character where reading stopped: two spaces put it below the 1 at
  // index 2, because % needs two digits and finds one.
  EXPECT_EQ(w.lines[2], "  ^");
}

// Index 0 equals the value of an unmapped atom, so [C:0] is read with one warning and the atom
// stays unmapped.
TEST(SmartsReader, MapIndexZeroWarns) {
  XqMessageCapture w;
  bool ok = false;
  QMol q(Smarts("[C:0]", &ok));
  EXPECT_TRUE(ok);
  ASSERT_EQ(w.lines.size(), 1u);
  EXPECT_EQ(w.lines[0], "invalid map index '0' used");
  EXPECT_EQ(AtomAt(*q, 0)->GetMapIndex(), 0u);
}

// 99999999999 does not fit in 32 bits (at most 4294967295). As atomic number, map index, isotope
// or hydrogen count it must end in the usual three-line report, not in a wrapped value.
TEST(SmartsReader, NumbersOutOfRangeFail) {
  const char* patterns[] = {"[#99999999999]", "[C:99999999999]", "[99999999999C]",
                            "[H99999999999]"};
  for (const char* p : patterns) {
    XqMessageCapture w;
    bool ok = true;
    QMol q(Smarts(p, &ok));
    EXPECT_FALSE(ok) << p;
    EXPECT_EQ(w.lines.size(), 3u) << p;
  }
}

TEST(SmartsReader, CarbonWithOneHydrogenMatches) {
  XqSubSearch ch("[CH]");
  XqGraphMol isobutane = Read("CC(C)C");
  // Atom 1 is the one carbon of isobutane with exactly one hydrogen; the three methyl groups carry
  // three each.
  EXPECT_EQ(MatchAtoms(ch, *isobutane), (std::vector<std::vector<unsigned>>{{1}}));
  XqSubSearch h("[H]");
  XqGraphMol water = Read("[H]O[H]");
  // Hydrogens written as atoms in the target stay atoms, so the element pattern [H] finds both.
  EXPECT_EQ(CountMatches(h, *water), 2);
}

TEST(SmartsReader, RecursivePattern) {
  XqSubSearch s("[$(C=O)]");
  ASSERT_TRUE(s.IsValid());
  XqGraphMol acetone = Read("CC(=O)C");
  // A recursive pattern contributes just its anchor atom: the match lists the carbon, atom 1, and
  // not the oxygen tested inside $(...).
  EXPECT_EQ(MatchAtoms(s, *acetone), (std::vector<std::vector<unsigned>>{{1}}));
  // The two inner alternatives accept a hydroxyl whose hydrogen is an atom of its own, O[H], or
  // just a count, [OH]. Ethanol read from CCO fits the second, and atom 1 is the carbon next to
  // that oxygen.
  XqSubSearch nested("[$([#6]-[$(O[H]),$([OH])])]");
  XqGraphMol ethanol = Read("CCO");
  EXPECT_EQ(MatchAtoms(nested, *ethanol), (std::vector<std::vector<unsigned>>{{1}}));
}

// Slashes become a stereo test on the double bond between them, and turning both around leaves it
// unchanged (Stereo4 for F/C=C/F and F\C=C\F). A ? on either slash selects another flag, 8 in
// place of 4 or 7 in place of 3. In F/C(\Cl)=C/F both substituents of one carbon lie on the same
// side, which cannot be, so the bond becomes Not(Const) and matches nothing. A slash at one end
// only, or around ~, adds no test.
TEST(SmartsReader, DirectionalBondsGiveDoubleBondStereo) {
  struct Case {
    const char* smarts;
    const char* doubleBond;
  } cases[] = {
      {"F/C=C/F", "And(And(Order2,Arom0),Stereo4)"},
      {"F/C=C\\F", "And(And(Order2,Arom0),Stereo3)"},
      {"F\\C=C\\F", "And(And(Order2,Arom0),Stereo4)"},
      {"F/C=C/?F", "And(And(Order2,Arom0),Stereo8)"},
      {"F/?C=C\\F", "And(And(Order2,Arom0),Stereo7)"},
      {"F/C(\\Cl)=C/F", "Not(Const)"},
      {"F/C=CF", "And(Order2,Arom0)"},
      {"F/C~C/F", "Const"},
  };
  for (const Case& c : cases) {
    QMol q(Smarts(c.smarts));
    XqBondBase* d = nullptr;
    // Finds the double bond by its end atoms, since its number shifts with a branch: it joins
    // atoms 1 and 2, or 1 and 3 when the branched Cl is atom 2.
    for (XqBondBase& b : XqBondsOf(*q))
      if (b.GetBeginIndex() == 1 &&
          b.GetEndIndex() == (std::string(c.smarts).find('(') == std::string::npos ? 2u : 3u))
        d = &b;
    ASSERT_NE(d, nullptr) << c.smarts;
    EXPECT_EQ(Show(XqExprOf(d)), c.doubleBond) << c.smarts;
  }
  // Here F is written after its carbon, so the same slash points the other way: C(/F)=C/F means
  // F\C=C/F, hence Stereo3.
  QMol branch(Smarts("C(/F)=C/F"));
  EXPECT_EQ(ShowBond(*branch, 1), "And(And(Order2,Arom0),Stereo3)");
  // The mark is on Cl, but the flag is stated for the first neighbour, F. Cl lies on the side of
  // the far F, so the near F lies opposite, which is Stereo4 as in F/C=C/F. The next pattern marks
  // both neighbours consistently and gives the same flag.
  QMol ref(Smarts("FC(/Cl)=C/F"));
  EXPECT_EQ(ShowBond(*ref, 2), "And(And(Order2,Arom0),Stereo4)");
  QMol agree(Smarts("F/C(/Cl)=C/F"));
  EXPECT_EQ(ShowBond(*agree, 2), "And(And(Order2,Arom0),Stereo4)");
}

TEST(SmartsReader, DirectionalPatternsMatchOnlyTheirIsomer) {
  XqSubSearch trans("F/C=C/F");
  XqSubSearch cis("F/C=C\\F");
  XqGraphMol transTarget = Read("F/C=C/F");
  XqGraphMol cisTarget = Read("F/C=C\\F");
  EXPECT_TRUE(trans.SingleMatch(*transTarget));
  EXPECT_FALSE(trans.SingleMatch(*cisTarget));
  EXPECT_TRUE(cis.SingleMatch(*cisTarget));
  EXPECT_FALSE(cis.SingleMatch(*transTarget));
  XqGraphMol unspecified = Read("FC=CF");
  // A target without stated geometry does not satisfy a directional pattern.
  EXPECT_FALSE(trans.SingleMatch(*unspecified));
}

// A map index may appear once on each side of the reaction, but a repeat on one side is refused
// with a single message. SMIRKS also turns an unmarked bond between aliphatic atoms into Order1,
// where plain SMARTS gives Default; between aromatic atoms it stays Default.
TEST(Smirks, MapChecks) {
  {
    XqGraphQMol q;
    EXPECT_TRUE(XqReadSmirksInto(q, "C-[C:1]>>[C:1]=C"));
  }
  {
    XqMessageCapture w;
    XqGraphQMol q;
    EXPECT_FALSE(XqReadSmirksInto(q, "[C:1][C:1]>>CC"));
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_EQ(w.lines[0],
              "Invalids SMIRKS: map index '1' used multiple times on same side of reaction");
  }
  {
    XqGraphQMol q;
    EXPECT_TRUE(XqReadSmirksInto(q, "[C:1]C>>[C:1]C"));
    EXPECT_EQ(ShowBond(q, 0), "Order1");
    XqGraphQMol arom;
    EXPECT_TRUE(XqReadSmirksInto(arom, "[c:1]c>>[c:1]c"));
    EXPECT_EQ(ShowBond(arom, 0), "Default");
  }
}

TEST(VectorBindings, LabelsAndPrefixes) {
  XqVectorBindings b;
  EXPECT_TRUE(b.Define("A", "[C,N]"));
  XqGraphQMol q;
  ASSERT_TRUE(XqReadSmartsInto(q, "[$A;R]", b));
  // The bound expression goes in as one unit, so the Or of [C,N] stays whole under the And with R.
  EXPECT_EQ(ShowAtom(q, 0), "And(Or(aliph6,aliph7),Ring1)");

  XqVectorBindings copy(b);
  {
    XqMessageCapture w;
    // A label must stand for a single atom expression: two atoms are refused, here without a
    // message, whereas redefining a label reports one.
    EXPECT_FALSE(b.Define("B", "CC"));
    EXPECT_TRUE(w.lines.empty());
    EXPECT_FALSE(b.Define("A", "O"));
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_EQ(w.lines[0], "attempt to redefine vector binding label A");
  }
  XqGraphQMol viaCopy;
  ASSERT_TRUE(XqReadSmartsInto(viaCopy, "[$A]", copy));
  EXPECT_EQ(ShowAtom(viaCopy, 0), "Or(aliph6,aliph7)");

  // The first label that is a prefix wins, not the longest one.
  XqVectorBindings p;
  EXPECT_TRUE(p.Define("a", "O"));
  EXPECT_TRUE(p.Define("aR", "N"));
  EXPECT_TRUE(p.Define("c", "[$a,N]"));
  XqGraphQMol pre;
  ASSERT_TRUE(XqReadSmartsInto(pre, "[$aR]", p));
  // Label a matches first and stands for O, then the remaining R is read as the ring primitive.
  // Had aR won, the result would be aliph7.
  EXPECT_EQ(ShowAtom(pre, 0), "And(aliph8,Ring1)");
  XqGraphQMol later;
  ASSERT_TRUE(XqReadSmartsInto(later, "[$c]", p));
  // The definition of c used the earlier label a, so definitions may build on labels already
  // present.
  EXPECT_EQ(ShowAtom(later, 0), "Or(aliph8,aliph7)");
  XqGraphQMol none;
  XqMessageCapture w;
  EXPECT_FALSE(XqReadSmartsInto(none, "[$A]"));
  EXPECT_EQ(w.lines.size(), 3u);
}

// Each known $name becomes $(text), and names inside the inserted text are expanded too, as Y does
// with X. The return value does not mean that the text changed: the unknown $Q gives true with the
// text untouched, while a text without $ gives false.
TEST(SmartsMacros, Expansion) {
  std::vector<XqSmartsMacro> macros = {{"X", "C=O"}, {"Y", "[$X]N"}};
  std::string text = "[$X]";
  EXPECT_TRUE(XqExpandSmartsMacros(text, macros));
  EXPECT_EQ(text, "[$(C=O)]");
  std::string nested = "[$Y]";
  EXPECT_TRUE(XqExpandSmartsMacros(nested, macros));
  EXPECT_EQ(nested, "[$([$(C=O)]N)]");
  std::string unknown = "[$Q]C";
  EXPECT_TRUE(XqExpandSmartsMacros(unknown, macros));
  EXPECT_EQ(unknown, "[$Q]C");
  std::string plain = "CCO";
  EXPECT_FALSE(XqExpandSmartsMacros(plain, macros));
  EXPECT_EQ(plain, "CCO");
}

// R refers to itself directly, P and Q through each other. Both expansions must end, with one
// warning each.
TEST(SmartsMacros, SelfReferenceStopsWithWarning) {
  std::vector<XqSmartsMacro> macros = {{"R", "C$R"}, {"P", "[$Q]"}, {"Q", "[$P]"}};
  for (const char* start : {"[$R]", "[$P]"}) {
    XqMessageCapture w;
    std::string text = start;
    EXPECT_TRUE(XqExpandSmartsMacros(text, macros));
    EXPECT_EQ(w.lines.size(), 1u) << start;
  }
}

}  // namespace

namespace {

// Random texts over the SMARTS alphabet: the reader answers without crashing,
// and whatever it accepts can be searched.
TEST(SmartsReader, SurvivesRandomText) {
  const std::string alphabet = "CcNnOo[]()=#-:~@!&,;$*+H123%.>/\\?RrXxDvh^a";
  XqGraphMol targets[] = {Read("c1ccccc1CC(=O)O"), Read("C1CC1N"), Read("F/C=C/F")};
  unsigned seed = 12345;
  auto next = [&]() {
    // A fixed seed and unsigned wraparound give the same texts on each run. The result is cut to
    // 15 bits, 0 to 32767, and leaves out the low bits, which vary least in such a generator.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  XqMessageCapture quiet;
  unsigned accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const unsigned length = 1 + next() % 12;
    for (unsigned k = 0; k < length; ++k) text += alphabet[next() % alphabet.size()];
    XqSubSearch s(text.c_str());
    if (!s.IsValid()) continue;
    ++accepted;
    for (const XqGraphMol& t : targets) {
      // The results are ignored on purpose: what counts is that both searches return.
      s.SingleMatch(*t);
      CountMatches(s, *t, true);
    }
  }
  // Guards against an empty test: if nearly all texts were refused, the searches above would
  // hardly run.
  EXPECT_GT(accepted, 300u);
}

}  // namespace
