// SMILES reader: atoms, brackets, bonds, closures, reactions, errors,
// implicit hydrogens and stereo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xqtestsupport.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"

using namespace XqChem;
using XqTest::AtomAt;
using XqTest::BondAt;
using XqTest::BondBetween;
using XqTest::XqMessageCapture;
using XqTest::Read;

// Where one property is checked, the handle from Read is a temporary that lasts to the end of that
// statement. Where several are checked, the handle is kept in a variable, because AtomAt returns a
// pointer into the molecule.
TEST(SmilesReader, BracketAtoms) {
  XqGraphMol m = Read("[13CH4]");
  ASSERT_EQ(m->CountAtoms(), 1u);
  EXPECT_EQ(AtomAt(*m, 0)->GetIsotope(), 13u);
  EXPECT_EQ(AtomAt(*m, 0)->GetImplicitHCount(), 4u);

  m = Read("[nH]");
  EXPECT_EQ(AtomAt(*m, 0)->GetAtomicNum(), 7u);
  EXPECT_TRUE(AtomAt(*m, 0)->IsAromatic());
  EXPECT_EQ(AtomAt(*m, 0)->GetImplicitHCount(), 1u);

  EXPECT_EQ(AtomAt(*Read("[Fe+3]"), 0)->GetFormalCharge(), 3);
  EXPECT_EQ(AtomAt(*Read("[NH4+]"), 0)->GetFormalCharge(), 1);
  EXPECT_EQ(AtomAt(*Read("[O--]"), 0)->GetFormalCharge(), -2);
  EXPECT_EQ(AtomAt(*Read("[CH3:12]"), 0)->GetMapIndex(), 12u);
  EXPECT_TRUE(AtomAt(*Read("[se]"), 0)->IsAromatic());
  // Lower case alone does not make an atom aromatic: "[se]" does, while "[fe]" is read as plain
  // iron.
  XqGraphMol fe = Read("[fe]");
  EXPECT_EQ(AtomAt(*fe, 0)->GetAtomicNum(), 26u);
  EXPECT_FALSE(AtomAt(*fe, 0)->IsAromatic());
  for (const char* d : {"[2H]", "[D]", "D"}) {
    XqGraphMol h = Read(d);
    EXPECT_EQ(AtomAt(*h, 0)->GetAtomicNum(), 1u) << d;
    EXPECT_EQ(AtomAt(*h, 0)->GetIsotope(), 2u) << d;
  }
  EXPECT_EQ(AtomAt(*Read("[#6]"), 0)->GetAtomicNum(), 6u);
  // The digits after R go to the map index, not the isotope, and the atom has atomic number 0. For
  // "[8*]" in NumberedTemplate it is the isotope that holds the number.
  XqGraphMol r = Read("[R12]C");
  EXPECT_EQ(AtomAt(*r, 0)->GetAtomicNum(), 0u);
  EXPECT_EQ(AtomAt(*r, 0)->GetMapIndex(), 12u);
  XqGraphMol named = Read("[Xyz]");
  EXPECT_EQ(AtomAt(*named, 0)->GetAtomicNum(), 0u);
  EXPECT_STREQ(AtomAt(*named, 0)->GetName(), "Xyz");
}

// Lower-case first letters in brackets: the aromatic forms, every other
// symbol as the plain element, and "sg" as aromatic sulfur then a failing "g".
TEST(SmilesReader, LowerCaseBracketSymbols) {
  struct Case {
    const char* smiles;
    unsigned atomicNum;
    bool aromatic;
  };
  // Two-letter symbols win over a one-letter aromatic atom followed by something else: "[sc]" is
  // scandium, not aromatic sulfur and a "c", and "[nb]" is niobium, not aromatic nitrogen and a
  // "b".
  const Case cases[] = {
      {"[cl-]", 17, false}, {"[br-]", 35, false}, {"[na+]", 11, false}, {"[sc]", 21, false},
      {"[co]", 27, false},  {"[cu]", 29, false},  {"[pt]", 78, false},  {"[os]", 76, false},
      {"[nb]", 41, false},  {"[bh]", 107, false}, {"[as]", 33, true},   {"[po]", 84, true},
      {"[sb]", 51, true},   {"[te]", 52, true},   {"[b]", 5, true},     {"[Sg]", 106, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected result, so the check passes only if Read really sets
    // it.
    bool ok = false;
    XqGraphMol m = Read(c.smiles, &ok);
    EXPECT_TRUE(ok) << c.smiles;
    ASSERT_EQ(m->CountAtoms(), 1u) << c.smiles;
    EXPECT_EQ(AtomAt(*m, 0)->GetAtomicNum(), c.atomicNum) << c.smiles;
    EXPECT_EQ(AtomAt(*m, 0)->IsAromatic(), c.aromatic) << c.smiles;
  }
  // The capture has to exist before the failing Read, since it collects the messages issued while
  // it is alive.
  XqMessageCapture capture;
  bool ok = true;
  XqGraphMol sg = Read("[sg]", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(AtomAt(*sg, 0)->GetAtomicNum(), 16u);
  EXPECT_TRUE(AtomAt(*sg, 0)->IsAromatic());
  // The caret stands under the character that could not be read: two blanks put it at offset 2,
  // the "g" of "[sg]". The sulfur read before it stays in the molecule.
  EXPECT_EQ(capture.lines,
            (std::vector<std::string>{"Problem parsing SMILES:", "[sg]", "  ^\n"}));
}

// Bracket symbols are read as written: the second letter of a symbol is
// lower case, symbols run to atomic number 111, an upper-case letter with two
// lower-case ones is a named pseudo-atom, and D and T stand for hydrogen
// isotopes only where they start no symbol.
TEST(SmilesReader, BracketSymbolsReadAsWritten) {
  struct Case {
    const char* smiles;
    bool ok;
    unsigned atomicNum;
    bool aromatic;
    unsigned mass;
  };
  // In failing rows the atomic number is that of the part already read: "[CL]" stops at "L" and
  // leaves carbon, 6. "[Cn]" fails because 112 lies past the last known symbol, while "[Uub]" fits
  // the pseudo-atom pattern and gets 0. "[T]" is hydrogen of mass 3, but "[Tl]" is thallium.
  const Case cases[] = {
      {"[CL]", false, 6, false, 0},  {"[NA]", false, 7, false, 0},  {"[Cn]", false, 6, false, 0},
      {"[Cl]", true, 17, false, 0},  {"[Cs]", true, 55, false, 0},  {"[Co]", true, 27, false, 0},
      {"[Uub]", true, 0, false, 0},  {"[Rg]", true, 111, false, 0}, {"[Ds]", true, 110, false, 0},
      {"[Db]", true, 105, false, 0}, {"[Dy]", true, 66, false, 0},  {"[T]", true, 1, false, 3},
      {"[Tl]", true, 81, false, 0},  {"[tl]", true, 81, true, 0},   {"[Hs]", true, 108, false, 0},
      {"[hs]", true, 108, false, 0}, {"[k]", true, 19, false, 0},   {"[K]", true, 19, false, 0},
      {"[sn]", true, 50, true, 0},   {"[Sn]", true, 50, false, 0},  {"[xe]", true, 54, false, 0},
  };
  for (const Case& c : cases) {
    XqMessageCapture capture;
    bool ok = !c.ok;
    XqGraphMol m = Read(c.smiles, &ok);
    EXPECT_EQ(ok, c.ok) << c.smiles;
    // Holds for the failing rows too: a bracket that breaks off after its symbol still leaves its
    // one atom behind.
    ASSERT_EQ(m->CountAtoms(), 1u) << c.smiles;
    EXPECT_EQ(AtomAt(*m, 0)->GetAtomicNum(), c.atomicNum) << c.smiles;
    EXPECT_EQ(AtomAt(*m, 0)->IsAromatic(), c.aromatic) << c.smiles;
    EXPECT_EQ(AtomAt(*m, 0)->GetIsotope(), c.mass) << c.smiles;
  }
}

TEST(SmilesReader, NumberedTemplate) {
  bool ok = false;
  // Ten atoms in one chain give nine bonds, and closures 1 and 2 add one each, hence 11. The
  // number before "*" is stored as the isotope, and atoms keep the order of the text, so the
  // masses come out as 8, 7, ... 10, 9.
  XqGraphMol m = Read("[8*]1[7*][6*][5*]2[4*][3*][2*][1*][10*]2[9*]1", &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(m->CountAtoms(), 10u);
  EXPECT_EQ(m->CountBonds(), 11u);
  std::vector<unsigned> masses;
  for (XqAtomBase& a : XqAtomsOf(*m)) {
    EXPECT_EQ(a.GetAtomicNum(), 0u);
    EXPECT_EQ(a.GetImplicitHCount(), 0u);
    masses.push_back(a.GetIsotope());
  }
  EXPECT_EQ(masses, (std::vector<unsigned>{8, 7, 6, 5, 4, 3, 2, 1, 10, 9}));
}

TEST(SmilesReader, TitleReactionAndLenientForms) {
  XqGraphMol m = Read("CCO ethanol");
  EXPECT_STREQ(m->GetTitle(), "ethanol");
  EXPECT_EQ(m->CountAtoms(), 3u);

  bool ok = false;
  XqGraphMol rx = Read("CC>>CC", &ok);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(rx->IsReaction());
  std::vector<unsigned> roles;
  for (XqAtomBase& a : XqAtomsOf(*rx)) roles.push_back(a.GetReactionRole());
  // Role 1 is a reactant, 2 an agent (between the arrows) and 3 a product.
  EXPECT_EQ(roles, (std::vector<unsigned>{1, 1, 3, 3}));
  // Attachment dummies (added last) take the role of their atom, reactants
  // included.
  roles.clear();
  XqGraphMol attached = Read("C&1>C>C&2");
  for (XqAtomBase& a : XqAtomsOf(*attached)) roles.push_back(a.GetReactionRole());
  EXPECT_EQ(roles, (std::vector<unsigned>{1, 2, 3, 1, 3}));

  // Outside brackets "CL" is taken as chlorine unless strict mode is on; inside brackets "[CL]" is
  // an error.
  XqGraphMol cl = Read("CL");
  EXPECT_EQ(AtomAt(*cl, 0)->GetAtomicNum(), 17u);
  EXPECT_EQ(Read("{R}C")->CountAtoms(), 1u);

  // An attachment number used twice bonds the two atoms directly, even across a dot, and adds no
  // dummy atoms.
  XqGraphMol joined = Read("C&1.C&1");
  EXPECT_EQ(joined->CountAtoms(), 2u);
  EXPECT_EQ(joined->CountBonds(), 1u);
  // A number left unmatched becomes a dummy atom carrying it as map index, and the bond symbol
  // before the number sets the bond order.
  XqGraphMol open = Read("C&=2");
  ASSERT_EQ(open->CountAtoms(), 2u);
  EXPECT_EQ(AtomAt(*open, 1)->GetMapIndex(), 2u);
  EXPECT_EQ(BondAt(*open, 0)->GetOrder(), 2u);

  XqGraphMol ring12 = Read("C%12CC%12");
  EXPECT_EQ(ring12->CountBonds(), 3u);
  XqGraphMol hexane = Read("C1CCCCC1");
  EXPECT_EQ(hexane->CountBonds(), 6u);
  // The closure bond keeps the place of its opening digit: it is bond 0 and runs from the opening
  // atom 0 to the closing atom 5, although the closing atom is read last.
  EXPECT_EQ(BondAt(*hexane, 0)->GetBeginAtom(), AtomAt(*hexane, 0));
  EXPECT_EQ(BondAt(*hexane, 0)->GetEndAtom(), AtomAt(*hexane, 5));
}

TEST(SmilesReader, ErrorReportsAreExact) {
  struct Case {
    const char* smiles;
    std::vector<std::string> lines;
  };
  // The last line of each report ends in a newline. Errors found only at the end of the text, such
  // as an unclosed ring, put the caret under the last character: offset 3 in "C1CC". A Kekule
  // failure concerns the whole molecule and has no caret.
  const Case cases[] = {
      {"CC)C", {"Problem parsing SMILES:", "CC)C", "  ^\n"}},
      {"C1CC", {"Problem parsing SMILES:", "Unclosed ring.", "C1CC", "   ^\n"}},
      {"C(C", {"Problem parsing SMILES:", "Unclosed branch.", "C(C", "  ^\n"}},
      {"CC=", {"Problem parsing SMILES:", "Bond without end atom.", "CC=", "  ^\n"}},
      {"CC>C", {"Problem parsing SMILES:", "Incorrect reaction role.", "CC>C", "   ^\n"}},
      {"[O+-]", {"Problem parsing SMILES:", "[O+-]", "   ^\n"}},
      {"c1cccc1", {"Unable to Kekulize SMILES:", "c1cccc1\n"}},
  };
  for (const Case& c : cases) {
    // A new capture per case, so that lines from an earlier case cannot mix into the comparison.
    XqMessageCapture capture;
    bool ok = true;
    Read(c.smiles, &ok);
    EXPECT_FALSE(ok) << c.smiles;
    EXPECT_EQ(capture.lines, c.lines) << c.smiles;
  }
}

TEST(SmilesReader, FailuresKeepPartialStructure) {
  XqMessageCapture capture;
  bool ok = true;
  XqGraphMol m = Read("C1CC", &ok);
  EXPECT_FALSE(ok);
  // Three carbons plus a dummy that stands in for the missing ring partner. The dummy is bonded to
  // the opening atom and has the ring number, 1, as its isotope.
  ASSERT_EQ(m->CountAtoms(), 4u);
  EXPECT_EQ(AtomAt(*m, 3)->GetAtomicNum(), 0u);
  EXPECT_EQ(AtomAt(*m, 3)->GetIsotope(), 1u);
  EXPECT_TRUE(AtomAt(*m, 0)->IsConnected(AtomAt(*m, 3)));
  // In order: one digit after "%", a closure between atoms already bonded, a line break inside the
  // text, a hydrogen after the map number, a third reaction arrow, and an R followed by a letter
  // that makes no symbol.
  for (const char* bad : {"C%1", "C1C1", "CC\nC", "[C:1H]", "C>C>C>C", "[Rx]"}) {
    Read(bad, &ok);
    EXPECT_FALSE(ok) << bad;
  }
}

TEST(SmilesReader, BracketNumbersAreBounded) {
  XqMessageCapture capture;
  // Each number is too large for its field, except "[C@TH3]": tetrahedral classes are only TH1 and
  // TH2.
  for (const char* bad : {"[C@H99999999]", "[CH300]", "[999999999C]", "[C+999]", "[C:9999999999]",
                          "[#300]", "[C@TH3]"}) {
    bool ok = true;
    XqGraphMol m = Read(bad, &ok);
    EXPECT_FALSE(ok) << bad;
    EXPECT_LE(m->CountAtoms(), 1u) << bad;
  }
  bool ok = false;
  XqGraphMol m = Read("[CH255]", &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(AtomAt(*m, 0)->GetImplicitHCount(), 255u);
  // Mass numbers of any length that fits (ring templates label 4'a as 1104).
  XqGraphMol labelled = Read("[1104C]1CC[99999999C]1", &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(AtomAt(*labelled, 0)->GetIsotope(), 1104u);
  EXPECT_EQ(AtomAt(*labelled, 3)->GetIsotope(), 99999999u);
}

// The last argument turns strict mode on. It refuses empty text, a trailing dot, doubled bond
// symbols, "CL" and a bare "D".
TEST(SmilesReader, StrictMode) {
  XqMessageCapture capture;
  XqGraphMol m;
  EXPECT_FALSE(XqReadSmilesInto(*m, "", false, true));
  EXPECT_FALSE(XqReadSmilesInto(*m, "C.", false, true));
  EXPECT_FALSE(XqReadSmilesInto(*m, "C=-C", false, true));
  EXPECT_FALSE(XqReadSmilesInto(*m, "CL", false, true));
  EXPECT_FALSE(XqReadSmilesInto(*m, "D", false, true));
  // In lenient mode the later of two bond symbols counts, so "=-" gives a single bond.
  XqGraphMol lenient;
  EXPECT_TRUE(XqReadSmilesInto(*lenient, "C=-C"));
  EXPECT_EQ(BondAt(*lenient, 0)->GetOrder(), 1u);
  XqGraphMol empty;
  EXPECT_TRUE(XqReadSmilesInto(*empty, ""));
}

TEST(SmilesReader, ImplicitHydrogens) {
  struct Case {
    const char* smiles;
    std::vector<unsigned> hydrogens;
  };
  // Hydrogens fill up to the next allowed valence: the nitrogen in "N(=O)=O" has bond orders
  // adding to 4 and takes one to reach 5, and sulfur with a sum of 4 or 6 takes none. A lone
  // aromatic atom gives up one valence unit, so "c" gets 3 and "n" gets 2.
  const Case cases[] = {
      {"c1ccccc1", {1, 1, 1, 1, 1, 1}}, {"C=O", {2, 0}},          {"N(=O)=O", {1, 0, 0}},
      {"CS(=O)(=O)C", {3, 0, 0, 0, 3}}, {"CS(=O)C", {3, 0, 0, 3}}, {"S", {2}},
      {"c", {3}},                       {"n", {2}},               {"c1ccncc1", {1, 1, 1, 0, 1, 1}},
      {"C&1", {3, 0}},                  {"FC(Cl)Br", {0, 1, 0, 0}}, {"B", {3}},
  };
  for (const Case& c : cases) {
    XqGraphMol m = Read(c.smiles);
    std::vector<unsigned> got;
    for (XqAtomBase& a : XqAtomsOf(*m)) got.push_back(a.GetImplicitHCount());
    EXPECT_EQ(got, c.hydrogens) << c.smiles;
  }
  XqGraphMol benzene = Read("c1ccccc1");
  for (XqBondBase& b : XqBondsOf(*benzene)) EXPECT_TRUE(b.IsAromatic());
  // Atoms 5 and 6 are the last of the first ring and the first of the second. Written with "-",
  // the link has type 1; with no symbol it has type 5, as between two aromatic atoms, but it is
  // still not an aromatic bond because it lies in no ring.
  XqGraphMol biphenyl = Read("c1ccccc1-c1ccccc1");
  XqBondBase* link = BondBetween(*biphenyl, 5, 6);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetIntType(), 1);
  XqGraphMol biphenylAromatic = Read("c1ccccc1c1ccccc1");
  link = BondBetween(*biphenylAromatic, 5, 6);
  EXPECT_EQ(link->GetIntType(), 5);
  EXPECT_FALSE(link->IsAromatic());
}

TEST(SmilesReader, Stereo) {
  XqGraphMol trans = Read("F/C=C/F");
  XqBondBase* dbl = BondBetween(*trans, 1, 2);
  std::vector<XqAtomBase*> ff{AtomAt(*trans, 0), AtomAt(*trans, 3)};
  // The pair names one neighbour on each side of the double bond; 4 means they lie on opposite
  // sides, 3 on the same side.
  EXPECT_EQ(dbl->GetStereo(ff, 64), 4u);
  XqGraphMol cis = Read("F/C=C\\F");
  ff = {AtomAt(*cis, 0), AtomAt(*cis, 3)};
  EXPECT_EQ(BondBetween(*cis, 1, 2)->GetStereo(ff, 64), 3u);

  // A mark inside a branch is read from the central atom outwards: F lies below atom 1 and Cl
  // above it, so Cl is on the same side as the second F.
  XqGraphMol two = Read("F/C(/Cl)=C/F");
  std::vector<XqAtomBase*> clf{AtomAt(*two, 2), AtomAt(*two, 4)};
  EXPECT_EQ(BondBetween(*two, 1, 3)->GetStereo(clf, 64), 3u);

  {
    XqMessageCapture capture;
    bool ok = false;
    // Both marks put F and Cl on the same side of one carbon, which cannot be. This is only a
    // warning: the read succeeds, and the report has neither caret nor closing newline.
    Read("F/C(\\Cl)=C/F", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"Problem parsing SMILES:",
                                                       "Inconsistent cis/trans bond stereo.",
                                                       "F/C(\\Cl)=C/F"}));
  }

  // The hydrogen of a stereo centre becomes an atom of its own, placed right after the centre, so
  // there are five atoms and F has index 2.
  XqGraphMol centre = Read("[C@@H](F)(Cl)Br");
  ASSERT_EQ(centre->CountAtoms(), 5u);
  XqAtomBase* c = AtomAt(*centre, 0);
  XqAtomBase* h = AtomAt(*centre, 1);
  EXPECT_EQ(h->GetAtomicNum(), 1u);
  // The stereo value depends on the order of the neighbours. The bracket hydrogen counts as the
  // first, and seen from it the others run clockwise for "@@", giving 2; "@" or "@TH1" gives 3.
  std::vector<XqAtomBase*> order{h, AtomAt(*centre, 2), AtomAt(*centre, 3), AtomAt(*centre, 4)};
  EXPECT_EQ(c->GetStereo(order, 57), 2u);
  XqGraphMol three = Read("[C@](F)(Cl)Br");
  EXPECT_TRUE(AtomAt(*three, 0)->HasStereoSpecified(57));
  XqGraphMol th1 = Read("F[C@TH1](Cl)(Br)I");
  std::vector<XqAtomBase*> nb{AtomAt(*th1, 0), AtomAt(*th1, 2), AtomAt(*th1, 3), AtomAt(*th1, 4)};
  EXPECT_EQ(AtomAt(*th1, 1)->GetStereo(nb, 57), 3u);
  // Square-planar classes and surplus "@" signs are accepted, but no stereo is stored for them.
  for (const char* ignored : {"F[C@SP1](Cl)(Br)I", "F[C@@@](Cl)(Br)I"}) {
    bool ok = false;
    XqGraphMol m = Read(ignored, &ok);
    EXPECT_TRUE(ok) << ignored;
    EXPECT_FALSE(AtomAt(*m, 1)->HasStereoSpecified(57)) << ignored;
  }
}

// A title after the blank is not counted. Text that cannot be read gives 0, not the atoms up to
// the error: "CX" gives 0 despite its leading carbon.
TEST(SmilesReader, CountAtoms) {
  EXPECT_EQ(XqCountSmilesAtoms("CCO"), 3u);
  EXPECT_EQ(XqCountSmilesAtoms("c1ccccc1Br"), 7u);
  EXPECT_EQ(XqCountSmilesAtoms("[NH4+].[Cl-] salt"), 2u);
  EXPECT_EQ(XqCountSmilesAtoms("CX"), 0u);
  EXPECT_EQ(XqCountSmilesAtoms("[C;H]"), 0u);
}

