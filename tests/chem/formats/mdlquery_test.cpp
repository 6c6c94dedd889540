// MDL query molfiles: the query data the reader keeps and the expressions
// built from them, checked on single atoms and bonds and through the
// substructure search on a small set of targets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "xqchem/xqmdl.h"
#include "xqchem/xqmdlquery.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqqmolhandle.h"
#include "xqchem/xqsubsearch.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

// A V2000 query molfile: atoms (symbol, hydrogen-count column), bonds
// (begin, end, type, topology) and extra property lines.
struct QAtom {
  // The pointer is not a copy, so the text must outlive the call to Molfile; the tests pass
  // literals. An hcount of 0 puts no condition on hydrogens.
  const char* symbol;
  int hcount = 0;
};
struct QBond {
  // Atom numbers count from 1 as in the file, while AtomAt and BondAt count from 0: the bond {1,
  // 2, ...} joins AtomAt 0 and 1. Topology 1 asks for a ring bond, 2 for a chain bond, and 0
  // accepts both.
  int a, b, type, topology = 0;
};

// Atoms are placed 1.5 apart on a straight line, so the drawing carries no stereo information.
// Tests that need geometry write out their own molfile text.
std::string Molfile(const std::vector<QAtom>& atoms, const std::vector<QBond>& bonds,
                    const std::vector<std::string>& props = {}) {
  std::ostringstream out;
  char line[128];
  // Three header lines must come before the counts line, the third one blank here. The program
  // line holds the dimension code "2D" in columns 21-22, so its padding matters.
  out << "query\n  -XqChem-01010100002D\n\n";
  std::snprintf(line, sizeof line, "%3zu%3zu  0  0  0  0  0  0  0  0999 V2000\n", atoms.size(),
                bonds.size());
  out << line;
  float x = 0;
  for (const QAtom& a : atoms) {
    // The format is read by column: the coordinates fill 30 characters, the symbol follows one
    // blank, and hcount lands in columns 43-45.
    std::snprintf(line, sizeof line,
                  "%10.4f%10.4f%10.4f %-3s 0  0  0%3d  0  0  0  0  0  0  0  0\n", x, 0.0f,
                  0.0f, a.symbol, a.hcount);
    out << line;
    x += 1.5f;
  }
  for (const QBond& b : bonds) {
    // Two unused fields after the bond type put the topology in columns 16-18.
    std::snprintf(line, sizeof line, "%3d%3d%3d  0  0%3d  0\n", b.a, b.b, b.type, b.topology);
    out << line;
  }
  for (const std::string& p : props) out << p << "\n";
  out << "M  END\n";
  return out.str();
}

// The flags used below: 0x1 turns drawn hydrogens into a condition on their neighbour, 0x2 stops
// plain single bonds from matching aromatic ones, 0x4 keeps a bond drawn outside a ring from
// matching ring bonds, and 0x8 is the extended mode.
bool ReadQuery(const std::string& text, XqQMolBase& query, unsigned flags) {
  xqmolistream is;
  is.SetFormat(XqFormat::MDL);
  is.openstring(text);
  return XqReadMDLQuery(is, query, flags);
}

// Stops after the raw query data has been stored on the atoms and bonds; no expressions are built.
// A fatal ASSERT cannot be used in a function that returns a value, so a failed read is recorded
// and the test goes on.
XqGraphMol ReadSource(const std::string& text) {
  xqmolistream is;
  is.SetFormat(XqFormat::MDL);
  is.openstring(text);
  XqGraphMol mol;
  EXPECT_TRUE(XqReadMDLQueryMolecule(is, *mol));
  return mol;
}

// True when the query is found somewhere in the target, so the target may be larger than the
// query.
bool Matches(const XqQMolBase& query, const std::string& smiles) {
  XqSubSearch search(query);
  return search.SingleMatch(*XqTest::Read(smiles));
}

// Does the expression of query atom i accept atom j of the target?
bool AtomAccepts(const XqQMolBase& query, unsigned i, const XqMolBase& target, unsigned j) {
  // Evaluates one atom expression by itself, without neighbours or bonds, so a failure points at
  // the atom condition and not at the search.
  return XqExprOf(XqTest::AtomAt(query, i))->IsEquivalent(XqTest::AtomAt(target, j))->IsTrue();
}

}  // namespace

TEST(MDLQuery, ReaderKeepsQueryPropertiesInQueryModeOnly) {
  // The ALS line names one atom, while RBC, SUB, UNS and CHG give a number of pairs first: "2   1
  // 3   3   9" is two pairs, value 3 for atom 1 and value 9 for atom 3.
  const std::string text = Molfile({{"C"}, {"L"}, {"C", 2}}, {{1, 2, 6, 1}, {2, 3, 1, 2}},
                                   {"M  ALS   2  2 T C   N   ", "M  RBC  2   1   3   3   9",
                                    "M  SUB  1   1  -2", "M  UNS  2   1   1   3   2",
                                    "M  CHG  1   3  -1"});
  XqGraphMol mol = ReadSource(text);
  XqAtomBase* c1 = XqTest::AtomAt(*mol, 0);
  XqAtomBase* list = XqTest::AtomAt(*mol, 1);
  XqAtomBase* c3 = XqTest::AtomAt(*mol, 2);
  EXPECT_EQ(list->GetData<int>("MDLQueryAtomType"), 1);
  // The stored text is the rest of the line after the atom number, with its blanks kept: the entry
  // count 2, then T for a NOT list, then symbols in fields of four.
  EXPECT_EQ(list->GetData<std::string>("MDLQueryAtomSet"), "  2 T C   N   ");
  EXPECT_EQ(c1->GetData<int>("MDLQueryAtomNrRingBonds"), 3);
  EXPECT_FALSE(c3->HasData("MDLQueryAtomNrRingBonds"));  // 9 is out of range
  EXPECT_EQ(c1->GetData<int>("MDLQueryAtomNrSubstitutions"), -2);
  EXPECT_EQ(c1->GetData<int>("MDLQueryAtomUnsaturated"), 1);
  EXPECT_FALSE(c3->HasData("MDLQueryAtomUnsaturated"));  // 2 is out of range
  // The column value is stored as it stands, not as a number of hydrogens: 2 here means at least
  // one.
  EXPECT_EQ(c3->GetData<int>("MDLQueryAtomHCount"), 2);
  EXPECT_EQ(c3->GetData<int>("MDLQueryAtomCharge"), -1);
  EXPECT_EQ(XqTest::BondAt(*mol, 0)->GetData<int>("MDLQueryBondType"), 6);
  EXPECT_EQ(XqTest::BondAt(*mol, 0)->GetData<int>("MDLQueryBondTopology"), 1);
  EXPECT_EQ(XqTest::BondAt(*mol, 1)->GetData<int>("MDLQueryBondTopology"), 2);

  // The ordinary reader ignores the query lines.
  xqmolistream is;
  is.SetFormat(XqFormat::MDL);
  is.openstring(text);
  XqGraphMol plain;
  ASSERT_TRUE(XqReadMolFromStream(is, plain));
  for (XqAtomBase& a : XqAtomsOf(*plain)) {
    EXPECT_FALSE(a.HasData("MDLQueryAtomSet"));
    EXPECT_FALSE(a.HasData("MDLQueryAtomNrRingBonds"));
    EXPECT_FALSE(a.HasData("MDLQueryAtomNrSubstitutions"));
    EXPECT_FALSE(a.HasData("MDLQueryAtomUnsaturated"));
  }
}

TEST(MDLQuery, AtomListsAnyAtomsAndRGroupAtoms) {
  XqGraphMol src = ReadSource(Molfile({{"L"}, {"L"}, {"A"}, {"Q"}, {"R#"}, {"O"}},
                                      {{1, 6, 1}, {2, 6, 1}, {3, 6, 1}, {4, 6, 1}, {5, 6, 1}},
                                      {"M  ALS   1  2 T C   N   ", "M  ALS   2  2 F C   N   ",
                                       "M  RGP  1   5   1"}));
  // T makes the list a NOT list, so the bits of 6 and 7 are off and the others on; F gives the
  // reverse. The loop starts at 0 because atomic number 0 follows the same rule.
  const XqSystem::XqBitVector notList = XqMDLAllowedElements(*XqTest::AtomAt(*src, 0));
  const XqSystem::XqBitVector list = XqMDLAllowedElements(*XqTest::AtomAt(*src, 1));
  for (unsigned z = 0; z < 112; ++z) {
    const bool inList = z == 6 || z == 7;
    EXPECT_EQ(notList.IsBitOn(z), !inList) << z;
    EXPECT_EQ(list.IsBitOn(z), inList) << z;
  }

  XqQMol query;
  // Builds the expressions from data already read, the second half of what ReadQuery does in one
  // call.
  ASSERT_TRUE(XqBuildMDLQueryExpressions(*query, *src, 0));
  // The hydrogen is written as an atom of its own because the first column of the table needs a
  // target atom to test against.
  XqGraphMol target = XqTest::Read("[H]C(N)(O)[Cl]");  // H, C, N, O, Cl
  const bool expected[5][5] = {
      // H      C      N      O      Cl
      {true, false, false, true, true},   // NOT list C, N
      {false, true, true, false, false},  // list C, N
      {false, true, true, true, true},    // "A": anything but hydrogen
      {false, false, true, true, true},   // "Q": neither carbon nor hydrogen
      {true, true, true, true, true},     // atomic number 0 with a map index
  };
  for (unsigned q = 0; q < 5; ++q)
    for (unsigned t = 0; t < 5; ++t)
      EXPECT_EQ(AtomAccepts(*query, q, *target, t), expected[q][t]) << q << " on " << t;
}

TEST(MDLQuery, SubstitutionCountBelowTheDrawnDegreeAddsNothing) {
  // Centre drawn with three heavy neighbours, substitution count 2.
  XqQMol query;
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"C"}, {"C"}, {"C"}}, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}},
                                {"M  SUB  1   1   2"}),
                        *query, 0));
  // The type is still a plain Element: with count 2 below the three drawn neighbours no condition
  // was added, so a centre with four neighbours matches too.
  EXPECT_EQ(XqExprOf(XqTest::AtomAt(*query, 0))->GetType(), XqExprType::Element);
  EXPECT_TRUE(Matches(*query, "CC(C)C"));
  EXPECT_TRUE(Matches(*query, "CC(C)(C)C"));

  // Drawn with one neighbour, count 2: exactly two heavy neighbours.
  XqQMol two;
  // The count applies to the carbon beside the oxygen: it has two heavy neighbours in CCO, one in
  // CO and three in CC(C)O.
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"O"}}, {{1, 2, 1}}, {"M  SUB  1   1   2"}), *two, 0));
  EXPECT_TRUE(Matches(*two, "CCO"));
  EXPECT_FALSE(Matches(*two, "CO"));
  EXPECT_FALSE(Matches(*two, "CC(C)O"));
  // -2: as drawn.
  XqQMol asDrawn;
  // The drawn degree, one here, becomes the exact count, so the same CCO that matched count 2 is
  // now refused.
  ASSERT_TRUE(
      ReadQuery(Molfile({{"C"}, {"O"}}, {{1, 2, 1}}, {"M  SUB  1   1  -2"}), *asDrawn, 0));
  EXPECT_TRUE(Matches(*asDrawn, "CO"));
  EXPECT_FALSE(Matches(*asDrawn, "CCO"));
}

TEST(MDLQuery, AlternatingSixRingBecomesQueryAromatic) {
  // Five carbons and an atom list in a ring of alternating query bonds: the
  // single bonds then admit aromatic bonds, even with flag 0x2.
  const std::string text = Molfile(
      {{"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"L"}},
      {{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 6, 1}, {6, 1, 2}},
      {"M  ALS   6  2 F C   N   "});
  XqQMol query;
  ASSERT_TRUE(ReadQuery(text, *query, 0x2));
  XqGraphMol benzene = XqTest::Read("c1ccccc1");
  for (XqBondBase& qb : XqBondsOf(*query)) {
    // The drawn double bonds have to accept an aromatic bond as well, not just the single ones.
    // One benzene bond can stand for all six.
    EXPECT_TRUE(qb.IsAromatic());
    EXPECT_TRUE(XqExprOf(&qb)->IsEquivalent(XqTest::BondAt(*benzene, 0))->IsTrue());
  }
  // The pyridine nitrogen can be matched by the list atom alone, since the other five are plain
  // carbons.
  EXPECT_TRUE(Matches(*query, "c1ccncc1"));
  // A ring with localised double bonds is refused, so the aromatic reading replaces the drawn
  // orders instead of adding to them.
  EXPECT_FALSE(Matches(*query, "C1=CCCC=C1"));

  // Broken alternation (two singles in a row): not aromatic, and with flag
  // 0x2 its single bonds refuse aromatic bonds.
  XqQMol broken;
  // Bonds 1-2, 2-3 and 3-4 are all single here, so the ring does not alternate and flag 0x2
  // applies to them as usual.
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"L"}},
                                {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 2}, {5, 6, 1}, {6, 1, 2}},
                                {"M  ALS   6  2 F C   N   "}),
                        *broken, 0x2));
  EXPECT_FALSE(XqExprOf(XqTest::BondAt(*broken, 0))
                   ->IsEquivalent(XqTest::BondAt(*benzene, 0))
                   ->IsTrue());
  EXPECT_FALSE(Matches(*broken, "c1ccccc1"));
}

TEST(MDLQuery, DrawnHydrogenWithFlag1AsksForAHydrogen) {
  XqQMol query;
  // The drawn hydrogen leaves the graph, taking its bond with it, and becomes a condition on the
  // carbon: 3 atoms and 2 bonds shrink to 2 and 1. The aldehyde carbon of CC=O has a hydrogen, the
  // ketone carbon of CC(C)=O has none.
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"O"}, {"H"}}, {{1, 2, 2}, {1, 3, 1}}), *query, 0x1));
  EXPECT_EQ(query->CountAtoms(), 2u);
  EXPECT_EQ(query->CountBonds(), 1u);
  EXPECT_TRUE(Matches(*query, "CC=O"));
  EXPECT_FALSE(Matches(*query, "CC(C)=O"));

  // Without the flag the hydrogen stays an atom of the query.
  XqQMol kept;
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"O"}, {"H"}}, {{1, 2, 2}, {1, 3, 1}}), *kept, 0));
  EXPECT_EQ(kept->CountAtoms(), 3u);

  // Hydrogen-count column: 1 means none, 3 means at least two.
  XqQMol none;
  ASSERT_TRUE(ReadQuery(Molfile({{"C", 1}, {"O"}}, {{1, 2, 2}}), *none, 0));
  EXPECT_TRUE(Matches(*none, "CC(C)=O"));
  EXPECT_FALSE(Matches(*none, "CC=O"));
  XqQMol atLeastTwo;
  // The column holds the minimum plus one. The carbon beside the oxygen has two hydrogens in CCO
  // but just one in CC(C)O.
  ASSERT_TRUE(ReadQuery(Molfile({{"C", 3}, {"O"}}, {{1, 2, 1}}), *atLeastTwo, 0));
  EXPECT_TRUE(Matches(*atLeastTwo, "CCO"));
  EXPECT_FALSE(Matches(*atLeastTwo, "CC(C)O"));
}

TEST(MDLQuery, InvalidBondTypeWarnsAndGivesASingleBond) {
  // The capture has to exist before the read, as the message comes while the expressions are
  // built. Comparing the whole list also checks that nothing else is reported.
  XqTest::XqMessageCapture capture;
  XqQMol query;
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"C"}}, {{1, 2, 9}}), *query, 0));
  EXPECT_EQ(capture.lines,
            std::vector<std::string>{"XqBuildMDLQueryExpressions() invalid query bond type 9"});
  // The query stays usable after the warning, with type 9 replaced by an ordinary single bond.
  EXPECT_TRUE(Matches(*query, "CC"));
  EXPECT_FALSE(Matches(*query, "C=C"));
}

TEST(MDLQuery, BondTypesAndTopology) {
  struct Case {
    int type, topology;
    unsigned flags;
    const char* target;
    bool match;
  };
  // Each row gives type, topology, flags, target and expected result. Type 5 takes single or
  // double, 6 takes aromatic but not double, 7 takes aromatic but not single, and 8 takes even a
  // triple bond. In the last row pair, flag 0x2 lets toluene match through its methyl bond while
  // benzene has no bond left to offer.
  const Case cases[] = {
      {5, 0, 0, "CC", true},          {5, 0, 0, "C=C", true},       {5, 0, 0, "C#C", false},
      {6, 0, 0, "c1ccccc1", true},    {6, 0, 0, "C=C", false},      {7, 0, 0, "CC", false},
      {7, 0, 0, "c1ccccc1", true},    {8, 0, 0, "C#C", true},       {4, 0, 0, "CC", false},
      {1, 1, 0, "CC", false},         {1, 1, 0, "C1CC1", true},     {1, 2, 0, "C1CC1", false},
      {1, 2, 0, "CC", true},          {1, 0, 0x4, "C1CC1", false},  {1, 0, 0, "C1CC1", true},
      {1, 0, 0x2, "Cc1ccccc1", true}, {1, 0, 0x2, "c1ccccc1", false},
  };
  for (const Case& c : cases) {
    XqQMol query;
    ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"C"}}, {{1, 2, c.type, c.topology}}), *query, c.flags));
    EXPECT_EQ(Matches(*query, c.target), c.match)
        << "type " << c.type << " topology " << c.topology << " flags " << c.flags << " on "
        << c.target;
  }
}

TEST(MDLQuery, ChargeRingBondsAndUnsaturation) {
  XqQMol charged;
  ASSERT_TRUE(ReadQuery(Molfile({{"O"}}, {}, {"M  CHG  1   1  -1"}), *charged, 0));
  EXPECT_TRUE(Matches(*charged, "C[O-]"));
  EXPECT_FALSE(Matches(*charged, "CO"));

  XqQMol ringBonds;
  // A bridgehead carbon of the bicyclic target has three ring bonds, while each cyclohexane carbon
  // has two.
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}}, {}, {"M  RBC  1   1   3"}), *ringBonds, 0));
  EXPECT_TRUE(Matches(*ringBonds, "C1CC2CCC1C2"));
  EXPECT_FALSE(Matches(*ringBonds, "C1CCCCC1"));
  XqQMol noRing;
  // The value -1 asks for no ring bonds at all: the amine outside the ring fits, the nitrogen
  // inside the ring does not.
  ASSERT_TRUE(ReadQuery(Molfile({{"N"}}, {}, {"M  RBC  1   1  -1"}), *noRing, 0));
  EXPECT_TRUE(Matches(*noRing, "C1CCCCC1N"));
  EXPECT_FALSE(Matches(*noRing, "C1CCNCC1"));

  XqQMol unsaturated;
  // The nitrile carbon carries a multiple bond; both carbons of CCO have single bonds only.
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}}, {}, {"M  UNS  1   1   1"}), *unsaturated, 0));
  EXPECT_TRUE(Matches(*unsaturated, "CC#N"));
  EXPECT_FALSE(Matches(*unsaturated, "CCO"));
}

TEST(MDLQuery, StereoCareDoubleBond) {
  // trans-2-butene drawn in 2D, stereo care on both double-bond atoms.
  const char* text =
      "query\n  -XqChem-01010100002D\n\n"
      "  4  3  0  0  0  0  0  0  0  0999 V2000\n"
      "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
      "    1.0000    0.5000    0.0000 C   0  0  0  0  1  0  0  0  0  0  0  0\n"
      "    2.0000    0.0000    0.0000 C   0  0  0  0  1  0  0  0  0  0  0  0\n"
      "    3.0000    0.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
      "  1  2  1  0  0  0  0\n"
      "  2  3  2  0  0  0  0\n"
      "  3  4  1  0  0  0  0\n"
      "M  END\n";
  XqQMol query;
  // The outer atoms lie on opposite sides of the double bond, at y = 0 and y = 0.5 around a middle
  // bond falling from 0.5 to 0. The form is taken from these coordinates, so changing them changes
  // what the query accepts.
  ASSERT_TRUE(ReadQuery(text, *query, 0));
  EXPECT_TRUE(Matches(*query, "C/C=C/C"));
  EXPECT_FALSE(Matches(*query, "C/C=C\\C"));

  // Without stereo care the double bond matches either form.
  std::string careless = text;
  // Clears the stereo care flag on both atoms. Search text and replacement are both 12 characters,
  // which keeps the columns in place, and the replacement contains no 1, so the loop ends.
  for (std::size_t pos; (pos = careless.find("  0  1  0  0")) != std::string::npos;)
    careless.replace(pos, 12, "  0  0  0  0");
  XqQMol any;
  ASSERT_TRUE(ReadQuery(careless, *any, 0));
  EXPECT_TRUE(Matches(*any, "C/C=C/C"));
  EXPECT_TRUE(Matches(*any, "C/C=C\\C"));
}

TEST(MDLQuery, ExtendedModeMarksAromaticAtomsAndComponents) {
  XqQMol query;
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"O"}},
                                {{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 6, 1}, {6, 1, 2}}),
                        *query, 0x8));
  XqGraphMol target = XqTest::Read("C1CCCCC1.c1ccccc1");
  // Target atoms 0-5 are the cyclohexane and 6-11 the benzene. The ring carbon now tests its own
  // aromaticity, without help from its bonds.
  EXPECT_FALSE(AtomAccepts(*query, 0, *target, 0));
  EXPECT_TRUE(AtomAccepts(*query, 0, *target, 6));
  // Tag 56 holds the component number, counted from 1: the ring is component 1 and the separate
  // oxygen component 2.
  EXPECT_EQ(XqTest::AtomAt(*query, 0)->GetData<unsigned>(56u), 1u);
  EXPECT_EQ(XqTest::AtomAt(*query, 6)->GetData<unsigned>(56u), 2u);
}

TEST(MDLQuery, AndQAtomStereoTakesDirectionMarksOnly) {
  XqQMol query;
  ASSERT_TRUE(ReadQuery(Molfile({{"C"}, {"C"}}, {{1, 2, 1}}), *query, 0));
  XqQBase* bond = XqQueryPart(XqTest::BondAt(*query, 0));
  ASSERT_NE(bond, nullptr);
  // The refused value 3 must leave the expression untouched, so this is checked before the
  // accepted value 2 changes it.
  EXPECT_FALSE(XqAndQAtomStereo(*bond, 3));
  EXPECT_EQ(XqExprOf(XqTest::BondAt(*query, 0))->GetType(), XqExprType::BondOrder);
  EXPECT_TRUE(XqAndQAtomStereo(*bond, 2));
  const XqExprBase* e = XqExprOf(XqTest::BondAt(*query, 0));
  // The cast below is valid only for an And node, so a wrong type has to end the test here.
  ASSERT_EQ(e->GetType(), XqExprType::And);
  EXPECT_EQ(static_cast<const XqBinaryExpr*>(e)->GetRight()->GetType(), XqExprType::Stereo);
}

TEST(MDLQuery, HasQueryFeatures) {
  // An ordinary double bond is not a query feature, but the any-atom symbol "A" and bond types 5
  // and 4 are.
  EXPECT_FALSE(XqHasMDLQueryFeatures(*ReadSource(Molfile({{"C"}, {"O"}}, {{1, 2, 2}}))));
  EXPECT_TRUE(XqHasMDLQueryFeatures(*ReadSource(Molfile({{"C"}, {"A"}}, {{1, 2, 1}}))));
  EXPECT_TRUE(XqHasMDLQueryFeatures(*ReadSource(Molfile({{"C"}, {"O"}}, {{1, 2, 5}}))));
  EXPECT_TRUE(XqHasMDLQueryFeatures(*ReadSource(Molfile({{"C"}, {"O"}}, {{1, 2, 4}}))));
}

TEST(MDLQuery, ReadFailureGivesFalse) {
  XqQMol query;
  EXPECT_FALSE(ReadQuery("", *query, 0));
  // The counts line promises three atoms and the text ends there, so a truncated file has to be
  // reported as a failure.
  EXPECT_FALSE(ReadQuery("title\n\n\n  3  0\n", *query, 0));
}

// Each query of the checked-in set finds exactly the targets its "matches"
// item lists.
TEST(MDLQuery, CheckedInSetFindsExactlyTheExpectedTargets) {
  // The data files are found through this environment variable, so the test fails at once when it
  // is not set.
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  ASSERT_NE(top, nullptr);
  const std::string dir = std::string(top) + "/tests/chem/formats/data/mdlquery/";
  std::vector<std::pair<std::string, XqGraphMol>> targets;
  {
    std::ifstream in(dir + "targets.smi");
    std::string smiles, name;
    while (in >> smiles >> name) targets.emplace_back(name, XqTest::Read(smiles));
  }
  // A file that cannot be opened leaves the list empty without an error, so the size is checked
  // before the queries run.
  ASSERT_EQ(targets.size(), 22u);
  const std::string all = XqTest::ReadFile(dir + "queries.sdf");
  std::size_t start = 0;
  unsigned queries = 0;
  XqTest::XqQuietMessages quiet;
  // Walks over the records by their "$$$$" line; the 5 skips those four characters and the
  // newline. Text after the last such line is not read.
  for (std::size_t end; (end = all.find("$$$$\n", start)) != std::string::npos; start = end + 5) {
    const std::string block = all.substr(start, end - start);
    // Returns the first line below a data header, or an empty string when the tag is absent. The 5
    // is the length of "> <" plus ">\n" around the tag.
    auto item = [&](const std::string& tag) {
      const std::size_t at = block.find("> <" + tag + ">\n");
      if (at == std::string::npos) return std::string();
      const std::size_t from = at + tag.size() + 5;
      return block.substr(from, block.find('\n', from) - from);
    };
    const std::string title = block.substr(0, block.find('\n'));
    std::set<std::string> expected;
    std::istringstream names(item("matches"));
    // Names are split at white space and kept in a set, so their order does not matter. An empty
    // item means that the query must match no target.
    for (std::string n; names >> n;) expected.insert(n);
    XqQMol query;
    // The flags must be present and decimal: std::stoul throws on an empty string, and in base 10
    // it would read "0x8" as 0.
    ASSERT_TRUE(ReadQuery(block, *query, static_cast<unsigned>(std::stoul(item("flags")))))
        << title;
    XqSubSearch search(*query);
    std::set<std::string> found;
    for (auto& [name, mol] : targets)
      if (search.SingleMatch(*mol)) found.insert(name);
    EXPECT_EQ(found, expected) << title;
    ++queries;
  }
  // Without this count a file with no complete record would pass, because the loop body would
  // never run.
  EXPECT_EQ(queries, 14u);
}

TEST(MDLQuery, ReactionQueryKeepsRolesAndMarksProducts) {
  // Reactant C-O, product C=O whose carbon has hydrogen-count column 2 (at
  // least one hydrogen).
  const std::string reactant = Molfile({{"C"}, {"O"}}, {{1, 2, 1}});
  const std::string product = Molfile({{"C", 2}, {"O"}}, {{1, 2, 2}});
  // The counts line "  1  1" announces one reactant and one product, each after its own $MOL line.
  // Molfile ends its text with a newline, so the next $MOL starts on a new line.
  const std::string rxn = "$RXN\n\n  -XqChem-\n\n  1  1\n$MOL\n" + reactant + "$MOL\n" + product;
  XqQMol query;
  xqmolistream is;
  is.SetFormat(XqFormat::MDL);
  is.openstring(rxn);
  ASSERT_TRUE(XqReadRXNQuery(is, *query, 0x8));
  ASSERT_EQ(query->CountAtoms(), 4u);
  // Atoms are numbered through the whole reaction: 0 and 1 belong to the reactant, role 1, and 2
  // and 3 to the product, role 3.
  EXPECT_EQ(XqTest::AtomAt(*query, 0)->GetReactionRole(), 1u);
  EXPECT_EQ(XqTest::AtomAt(*query, 2)->GetReactionRole(), 3u);
  // Components numbered under tag 56.
  EXPECT_EQ(XqTest::AtomAt(*query, 1)->GetData<unsigned>(56u), 1u);
  EXPECT_EQ(XqTest::AtomAt(*query, 3)->GetData<unsigned>(56u), 2u);
  // In a product that count is exact: one implicit hydrogen (no drawn
  // hydrogen). Formaldehyde's carbon has two, acetaldehyde's one.
  XqGraphMol formaldehyde = XqTest::Read("C=O");
  XqGraphMol acetaldehyde = XqTest::Read("CC=O");
  EXPECT_FALSE(AtomAccepts(*query, 2, *formaldehyde, 0));
  // Target atom 1 is the carbonyl carbon of CC=O; atom 0 is the methyl.
  EXPECT_TRUE(AtomAccepts(*query, 2, *acetaldehyde, 1));

  XqQMol notRxn;
  xqmolistream bad;
  bad.SetFormat(XqFormat::MDL);
  // A bare molfile has no $RXN line, so the reaction reader refuses it with one message instead of
  // reading it as a molecule.
  bad.openstring(reactant);
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(XqReadRXNQuery(bad, *notRxn, 0));
  EXPECT_EQ(capture.lines, std::vector<std::string>{"file does not appear to be RXN format"});
}

TEST(MDLQuery, ExtendedModeMarksDirectionsAroundMappedDoubleBonds) {
  // C1-C2=C3-C4 in 2D, trans or cis; C2 and C3 mapped (columns 61-63).
  auto build = [](bool trans) {
    // Both texts are 10 characters wide to keep the columns. C1 lies at y = 0.5, so C4 at -0.5 is
    // on the other side of the double bond, and at 0.5 on the same side.
    const char* y4 = trans ? "   -0.5000" : "    0.5000";
    return std::string("query\n  -XqChem-01010100002D\n\n") +
           "  4  3  0  0  0  0  0  0  0  0999 V2000\n" +
           "    0.0000    0.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n" +
           "    1.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  1  0  0\n" +
           "    2.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  2  0  0\n" +
           "    3.0000" + y4 + "    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n" +
           "  1  2  1  0  0  0  0\n  2  3  2  0  0  0  0\n  3  4  1  0  0  0  0\nM  END\n";
  };
  // Returns the direction mark of a bond, or 0 if it has none. It relies on the mark being the
  // right operand of the outermost And, the layout that XqAndQAtomStereo produces.
  auto mark = [](const XqQMolBase& q, unsigned bond) {
    const XqExprBase* e = XqExprOf(XqTest::BondAt(q, bond));
    if (e->GetType() != XqExprType::And) return 0;
    const XqExprBase* right = static_cast<const XqBinaryExpr*>(e)->GetRight();
    return right->GetType() == XqExprType::Stereo ? static_cast<const XqStereoExpr*>(right)->GetValue()
                                                  : 0;
  };
  XqQMol trans, cis, plain;
  ASSERT_TRUE(ReadQuery(build(true), *trans, 0x8));
  ASSERT_TRUE(ReadQuery(build(false), *cis, 0x8));
  // The same trans drawing without 0x8 shows that the marks come from the extended mode and not
  // from the atom maps alone.
  ASSERT_TRUE(ReadQuery(build(true), *plain, 0));
  // As "/" and "\" read from begin to end: C/C=C/C is trans, C/C=C\C cis.
  EXPECT_EQ(mark(*trans, 0), 1);
  EXPECT_EQ(mark(*trans, 2), 1);
  EXPECT_EQ(mark(*cis, 0), 1);
  EXPECT_EQ(mark(*cis, 2), 2);
  EXPECT_EQ(mark(*plain, 0), 0);
  EXPECT_EQ(mark(*plain, 2), 0);
  // Direction marks alone do not constrain the search.
  EXPECT_TRUE(Matches(*trans, "C/C=C\\C"));
}

TEST(MDLQuery, ExtendedModeKeepsTetrahedralStereo) {
  // L-alanine written with its MDL parity, read back as a query.
  XqGraphMol ala = XqTest::Read("N[C@@H](C)C(=O)O");
  xqmolostream os;
  os.SetFormat(XqFormat::MDL);
  // The flavour is extended with OR so that the default bits stay set, and this is done before the
  // molecule is written.
  os.SetFlavor(XqFormat::MDL, os.GetFlavor(XqFormat::MDL) | 0x10);
  os.openstring(false);
  XqWriteMolToStream(os, ala);
  const std::string text = os.GetString();
  XqQMol stereo, flat;
  // The same text is read twice. With 0x8 the mirror image is refused; without it the centre is
  // ignored and the mirror image matches.
  ASSERT_TRUE(ReadQuery(text, *stereo, 0x8));
  ASSERT_TRUE(ReadQuery(text, *flat, 0));
  EXPECT_TRUE(Matches(*stereo, "N[C@@H](C)C(=O)O"));
  EXPECT_FALSE(Matches(*stereo, "N[C@H](C)C(=O)O"));
  EXPECT_TRUE(Matches(*flat, "N[C@H](C)C(=O)O"));
}
