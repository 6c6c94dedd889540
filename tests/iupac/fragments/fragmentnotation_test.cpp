// The test-only notation reader and the labelled-graph comparison must see
// every difference a builder can make.
#include <gtest/gtest.h>

#include "fragmentnotation.h"
#include "xqchem/xqmolhandle.h"

namespace XqTest {
namespace {

using XqIUPAC::LocantCode;

// A code packs the family in the top byte, the number from bit 8 up, the letter in bits 4 to 7 and
// the primes in the low four bits. So "12g" is 0x7f, 0x0c, 7 and 0, giving 0x7f000c70, while a
// role key such as r8 is the bare number 8.
TEST(NotationLocants, ReadsEveryLocantForm) {
  struct Case {
    const char* text;
    LocantCode code;
  } cases[] = {
      {"1", 0x7f000100u},     {"4a", 0x7f000410u},    {"2'", 0x7f000201u},
      {"3''", 0x7f000302u},   {"12g", 0x7f000c70u},   {"N", 0x03000000u},
      {"N'", 0x03000001u},    {"N^1", 0x03000100u},   {"N^2'", 0x03000201u},
      {"As", 0x07000000u},    {"Se", 0x08000000u},    {"Sb", 0x09000000u},
      {"Te", 0x0a000000u},    {"B", 0x01000000u},     {"alpha", 0x0e000000u},
      {"beta'", 0x0f000001u}, {"epsilon", 0x12000000u}, {"o", 0x0b000000u},
      {"m", 0x0c000000u},     {"p", 0x0d000000u},     {"o'", 0x0b000001u},
      {"P", 0x05000000u},     {"r8", 8u},
  };
  for (const Case& c : cases) {
    LocantCode code = 0;
    EXPECT_TRUE(ParseLocantText(c.text, code)) << c.text;
    EXPECT_EQ(code, c.code) << c.text;
  }
  // Left unset because these three calls must fail and nothing reads the value afterwards.
  LocantCode code;
  EXPECT_FALSE(ParseLocantText("", code));
  EXPECT_FALSE(ParseLocantText("x", code));
  EXPECT_FALSE(ParseLocantText("N^", code));
}

TEST(NotationReader, ReadsAtomsBondsRingsAndLabels) {
  LabelledGraph g;
  std::string error;
  ASSERT_TRUE(ReadFragmentNotation(
      "[CH]{t=1,#1}:1:[cH]{o}:[13CH2-]{ret,r8}[NH3+][O-2].[Hg+2]([Cl])=[C]#[N]1", g, &error))
      << error;
  // Stops the test here on a wrong count, before the fixed indices below could run past the end.
  ASSERT_EQ(g.atoms.size(), 9u);
  EXPECT_EQ(g.atoms[1].aromatic, true);
  EXPECT_EQ(g.atoms[2].isotope, 13u);
  EXPECT_EQ(g.atoms[2].hydrogens, 2u);
  EXPECT_EQ(g.atoms[2].charge, -1);
  EXPECT_EQ(g.atoms[3].charge, 1);
  EXPECT_EQ(g.atoms[4].charge, -2);
  EXPECT_EQ(g.atoms[5].z, 80u);
  // Labels are sorted as strings, so "#1" stands before "t=..." although the braces list them the
  // other way round.
  EXPECT_EQ(g.atoms[0].labels, (std::vector<std::string>{"#1", "t=7f000100"}));
  EXPECT_EQ(g.atoms[2].labels, (std::vector<std::string>{"k=00000008", "ret"}));
  // The dot leaves atoms 4 and 5 unjoined, so nine atoms give seven chain and branch bonds, and
  // ring closure 1 adds the eighth.
  ASSERT_EQ(g.bonds.size(), 8u);
  // 0:1, 1:2, 2-3, 3-4, 5-6, 5=7, 7#8, then 8:0 closing the ring with the
  // bond written at its opening.
  EXPECT_TRUE(g.bonds[0].aromatic);
  EXPECT_FALSE(g.bonds[2].aromatic);
  EXPECT_EQ(g.bonds[5].order, 2u);
  EXPECT_EQ(g.bonds[6].order, 3u);
  EXPECT_EQ(g.bonds[7].a, 8u);
  EXPECT_EQ(g.bonds[7].b, 0u);
  EXPECT_TRUE(g.bonds[7].aromatic);

  // In order: an open bracket, an unknown element, an open branch, an unpaired ring digit, an
  // unknown label key and an atom without brackets.
  for (const char* bad : {"[C", "[Xx]", "[C](", "[C]1", "[C]{q=1}", "C"})
    EXPECT_FALSE(ReadFragmentNotation(bad, g)) << bad;
}

TEST(NotationCompare, MatchesUpToAtomOrderOnly) {
  XqChem::XqGraphMol mol;
  XqChem::XqAtomBase* o = mol->NewAtom(8);
  XqChem::XqAtomBase* c = mol->NewAtom(6);
  o->SetImplicitHCount(1);
  c->SetImplicitHCount(3);
  c->SetIntType(0x7f000100);
  mol->NewBond(o, c, 1);
  BuiltResult result;
  // The fragment pointer stays null, so the built side has no slot labels and the "#1" case below
  // must differ.
  result.ret = c;
  EXPECT_EQ(MatchNotation("[CH3]{t=1,ret}[OH]", *mol, 0, result), "");
  EXPECT_EQ(MatchNotation("[OH][CH3]{ret,t=1}", *mol, 0, result), "");
  // Every property counts.
  for (const char* wrong :
       {"[CH3]{t=1}[OH]", "[CH3]{t=2,ret}[OH]", "[CH2]{t=1,ret}[OH]", "[CH3]{t=1,ret}=[OH]",
        "[CH3]{t=1,ret}:[OH]", "[CH3]{t=1,ret}[OH-]", "[CH3]{t=1,ret}[18OH]", "[CH3]{t=1,ret}[oH]",
        "[CH3]{t=1,ret}.[OH]", "[CH3]{t=1,ret}[OH]{#1}", "[CH3]{t=1,ret}[OH][H]"})
    EXPECT_NE(MatchNotation(wrong, *mol, 0, result), "") << wrong;
  // Atoms before firstAtom are left out; a bond to them is reported.
  EXPECT_NE(MatchNotation("[CH3]{t=1,ret}", *mol, 1, result), "");
}

// Both graphs have eight CH2 atoms, seven bonds, six atoms of degree two and two of degree one.
// Counts and neighbour degrees therefore agree, and the difference shows only when whole connected
// pieces are mapped: a six-ring with a pair against a four-ring with a chain of four.
TEST(NotationCompare, TellsRingFromChain) {
  LabelledGraph ring, chain;
  ASSERT_TRUE(ReadFragmentNotation("[CH2]1[CH2][CH2][CH2][CH2][CH2]1.[CH2][CH2]", ring));
  ASSERT_TRUE(ReadFragmentNotation("[CH2]1[CH2][CH2][CH2]1.[CH2][CH2][CH2][CH2]", chain));
  EXPECT_NE(CompareLabelledGraphs(ring, chain), "");
  EXPECT_EQ(CompareLabelledGraphs(ring, ring), "");
}

}  // namespace
}  // namespace XqTest
