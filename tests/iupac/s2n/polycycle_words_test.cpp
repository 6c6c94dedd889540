// Words of polycyclic ring names: compound locants and unsaturation endings,
// bridge walks, fusion prefixes and base names, peripheral bond letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "xqchem/xqatompred.h"
#include "stylerecords.h"
#include "xqiupac/fusionnames.h"
#include "xqiupac/spironames.h"

using namespace XqIUPAC;

namespace {

// Short form for the tables below: N(4, 1) is 4a and N(1, 0, 1) is 1'.
LocantCode N(unsigned n, unsigned letter = 0, unsigned primes = 0) {
  return NumericLocant(n, letter, primes);
}

// Entry i goes to atom i of the SMILES. The list may be shorter than the molecule, leaving the
// other atoms as they were, but not longer.
void SetLocants(StateFixture& f, const std::vector<LocantCode>& locants) {
  for (std::size_t i = 0; i < locants.size(); ++i)
    f.state->atomInfo[f.At(static_cast<int>(i)).GetIndex()].locant = static_cast<std::int32_t>(locants[i]);
}

}  // namespace

// Each pair holds the locants of a bond's two ends. The second is dropped when it is simply the
// next number, so 2 and 3 give "2-", while 1 and 6 give "1(6)-". A letter or primes keep it: 4a
// and 5 give "4a(5)-". The pairs come out in ascending order whatever order they went in, a zero
// second locant is left out, and no pairs give an empty text without a hyphen.
TEST(CompoundLocants, NextNumberIsLeftOutOthersInParentheses) {
  struct Case {
    std::vector<LocantPair> pairs;
    const char* text;
  } cases[] = {
      {{{N(1), N(6)}}, "1(6)-"},
      {{{N(2), N(3)}}, "2-"},
      {{{N(3), N(4)}, {N(1), N(6)}}, "1(6),3-"},
      {{{N(4, 1), N(5)}}, "4a(5)-"},
      {{{N(1, 0, 1), N(2, 0, 1)}}, "1'(2')-"},
      {{{N(5), 0}}, "5-"},
      {{}, ""},
  };
  for (Case& c : cases) {
    EXPECT_EQ(CompoundLocants(c.pairs), c.text);
  }
}

// The endings lack the final "e". One multiple bond starts with a hyphen, while two bring the
// joining "a" along, so that "hept" and "a-2,5-dien" make "hepta-2,5-dien".
TEST(UnsaturationEnding, SaturatedOneAndTwoDoubleBonds) {
  const StyleRecord style({});
  {
    StateFixture f("C1CC2CCC1C2", style);
    // Numbering of bicyclo[2.2.1]heptane: the bridgeheads, atoms 5 and 2, are 1 and 4, and the
    // one-atom bridge, atom 6, comes last as 7.
    SetLocants(f, {N(2), N(3), N(4), N(5), N(6), N(1), N(7)});
    EXPECT_EQ(UnsaturationEnding(*f.mol, *f.state), "an");
  }
  {
    StateFixture f("C1=CC2CCC1C2", style);
    // The double bond joins atoms 0 and 1, numbered 2 and 3, so only the 2 is cited.
    SetLocants(f, {N(2), N(3), N(4), N(5), N(6), N(1), N(7)});
    EXPECT_EQ(UnsaturationEnding(*f.mol, *f.state), "-2-en");
  }
  {
    StateFixture f("C1=CC2C=CC1C2", style);
    // The second double bond joins atoms 3 and 4, numbered 5 and 6, which adds the 5.
    SetLocants(f, {N(2), N(3), N(4), N(5), N(6), N(1), N(7)});
    EXPECT_EQ(UnsaturationEnding(*f.mol, *f.state), "a-2,5-dien");
  }
  {
    // A double bond across the fusion bond of a bicycle: 1(6).
    StateFixture f("C1CCC2=C(C1)CCCC2", style);
    SetLocants(f, {N(4), N(3), N(2), N(1), N(6), N(5), N(7), N(8), N(9), N(10)});
    EXPECT_EQ(UnsaturationEnding(*f.mol, *f.state), "-1(6)-en");
  }
  {
    StateFixture f("C1#CCCCCCC1", style);
    // A triple bond is cited by the same locant rule but takes "yn".
    SetLocants(f, {N(1), N(2), N(3), N(4), N(5), N(6), N(7), N(8)});
    EXPECT_EQ(UnsaturationEnding(*f.mol, *f.state), "-1-yn");
  }
}

TEST(BridgePath, WalksFromBridgeheadToBridgehead) {
  StateFixture f("C1CC2CCC1C2", StyleRecord({}));
  XqChem::XqAtomBase* b1 = &f.At(2);
  XqChem::XqAtomBase* b2 = &f.At(5);
  std::vector<unsigned> lengths;
  // Each of the three bonds at the bridgehead opens another bridge. The atom lists include both
  // bridgeheads, so bridges of two, two and one atoms give lengths 4, 4 and 3.
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*b1)) {
    std::vector<XqChem::XqAtomBase*> atoms;
    std::vector<XqChem::XqBondBase*> bonds;
    ASSERT_NE(BridgePath(b1, b2, &bond, atoms, bonds), nullptr);
    EXPECT_EQ(atoms.front(), b1);
    EXPECT_EQ(atoms.back(), b2);
    EXPECT_EQ(bonds.size() + 1, atoms.size());
    lengths.push_back(static_cast<unsigned>(atoms.size()));
  }
  // Sorted because the order in which the bonds are visited is not part of the test.
  std::sort(lengths.begin(), lengths.end());
  EXPECT_EQ(lengths, (std::vector<unsigned>{3, 4, 4}));
  // A ring walked from an atom back to itself.
  std::vector<XqChem::XqAtomBase*> atoms;
  std::vector<XqChem::XqBondBase*> bonds;
  XqChem::XqAtomBase* a0 = &f.At(0);
  // With start and goal the same, the walk must leave the atom before it can arrive; the atom then
  // stands at both ends of the list.
  ASSERT_NE(BridgePath(a0, a0, XqChem::XqFirstBond(*a0), atoms, bonds), nullptr);
  EXPECT_EQ(atoms.front(), atoms.back());
}

// The prefix and its vowel come back separately, so the vowel can still be elided: "benz" and 'o'
// give "benzo" or "benz". A part with a stem uses it, as "[8]annulen" gives "cyclooct"; otherwise
// the name itself is shortened, and a leading locant goes into brackets.
TEST(FusionPrefix, PrefixFormsAndVowels) {
  struct Case {
    const char* name;
    const char* stem;
    unsigned char simple;
    std::vector<int> flags;
    const char* prefix;
    char vowel;
  } cases[] = {
      {"pyridin", "", 0, {}, "pyrid", 'o'},
      {"anthracen", "", 0, {}, "anthr", 'a'},
      {"benzene", "benz", 1, {}, "benz", 'o'},
      {"cyclopentan", "cyclopent", 1, {}, "cyclopent", 'a'},
      {"[8]annulen", "cyclooct", 1, {}, "cyclooct", 'a'},
      {"thiophen", "", 0, {}, "thien", 'o'},
      {"1-benzofuran", "", 0, {}, "[1]benzofur", 'o'},
      {"isobenzofuran", "", 0, {}, "isobenzofur", 'o'},
      {"furan", "", 0, {}, "fur", 'o'},
      {"imidazol", "", 0, {}, "imidaz", 'o'},
      {"naphthalen", "", 0, {}, "naphth", 'o'},
      {"pyrimidin", "", 0, {}, "pyrimid", 'o'},
      {"quinolin", "", 0, {}, "quinolin", 'o'},
      {"acenaphthylen", "", 0, {}, "acenaphthylen", 'o'},
      {"acenaphthylen", "", 0, {3}, "acenaphth", 'o'},
      {"perylen", "", 0, {}, "perylen", 'o'},
      {"perylen", "", 0, {3}, "peryl", 'o'},
  };
  for (const Case& c : cases) {
    RingPartName part;
    part.name = c.name;
    part.stem = c.stem;
    part.simpleMultiplier = c.simple;
    StyleRecord style({});
    // A style record is indexed by flag number. Flag 3 shortens "acenaphthylen" to "acenaphth" and
    // "perylen" to "peryl".
    for (int flag : c.flags) style.bytes[static_cast<std::size_t>(flag)] = 1;
    // Cleared for each case, so a vowel that was never set cannot pass as the right one.
    char vowel = 0;
    EXPECT_EQ(FusionPrefix(part, vowel, style), c.prefix) << c.name;
    EXPECT_EQ(vowel, c.vowel) << c.name;
  }
}

TEST(FusionBaseName, BracketedLocantsAndElision) {
  RingPartName part;
  // Starts as true, so the first EXPECT_FALSE shows that the call itself writes the flag.
  bool elide = true;
  part.name = "1,10-phenanthrolin";
  EXPECT_EQ(FusionBaseName(part, elide, StyleRecord({})), "[1,10]phenanthrolin");
  EXPECT_FALSE(elide);
  // Flag 15 keeps the locants unbracketed and sets a hyphen before them; the letter prefixes "as-"
  // and "s-" below get that hyphen without any flag.
  EXPECT_EQ(FusionBaseName(part, elide, StyleRecord({15})), "-1,10-phenanthrolin");
  part.name = "1,5-naphthyridin";
  EXPECT_EQ(FusionBaseName(part, elide, StyleRecord({})), "[1,5]naphthyridin");
  part.name = "1-benzofuran";
  EXPECT_EQ(FusionBaseName(part, elide, StyleRecord({})), "[1]benzofuran");
  part.name = "as-indacen";
  EXPECT_EQ(FusionBaseName(part, elide, StyleRecord({})), "-as-indacen");
  part.name = "s-indacen";
  EXPECT_EQ(FusionBaseName(part, elide, StyleRecord({})), "-s-indacen");
  part.name = "quinolin";
  EXPECT_EQ(FusionBaseName(part, elide, StyleRecord({})), "quinolin");
  // Under style flag 3 a base beginning with "a" or "i" drops the vowel
  // before it.
  part.name = "indol";
  FusionBaseName(part, elide, StyleRecord({3}));
  EXPECT_TRUE(elide);
  // Same base without the flag: the true left by the previous call has to be overwritten.
  FusionBaseName(part, elide, StyleRecord({}));
  EXPECT_FALSE(elide);
  part.name = "azulen";
  FusionBaseName(part, elide, StyleRecord({3}));
  EXPECT_TRUE(elide);
  // The "q" is a consonant for this rule, so flag 3 elides nothing here.
  part.name = "quinolin";
  FusionBaseName(part, elide, StyleRecord({3}));
  EXPECT_FALSE(elide);
}

TEST(PeripheralBondLetter, LettersRunRoundThePeriphery) {
  // Naphthalene-type numbering: a9 1, a0 2, a1 3, a2 4, a3 4a, a4 5 ... a8 8a.
  StateFixture f("c1ccc2ccccc2c1", StyleRecord({}));
  SetLocants(f, {N(2), N(3), N(4), N(4, 1), N(5), N(6), N(7), N(8), N(8, 1), N(1)});
  // The function takes atom indexes, not SMILES positions, so each position is translated first.
  auto idx = [&](int i) { return f.At(i).GetIndex(); };
  char letter = 0;
  bool reversed = true;
  ASSERT_TRUE(PeripheralBondLetter(*f.mol, *f.state, idx(9), idx(0), letter, reversed));
  EXPECT_EQ(letter, 'a');
  EXPECT_FALSE(reversed);
  // Bond 3-4 is the third from 1, hence 'c'; it is passed from 4 to 3, against the numbering,
  // hence reversed.
  ASSERT_TRUE(PeripheralBondLetter(*f.mol, *f.state, idx(2), idx(1), letter, reversed));
  EXPECT_EQ(letter, 'c');
  EXPECT_TRUE(reversed);
  ASSERT_TRUE(PeripheralBondLetter(*f.mol, *f.state, idx(2), idx(3), letter, reversed));
  EXPECT_EQ(letter, 'd');
  ASSERT_TRUE(PeripheralBondLetter(*f.mol, *f.state, idx(3), idx(4), letter, reversed));
  EXPECT_EQ(letter, 'e');
  // The letters follow bonds, not numbers: 4-4a is d, 4a-5 is e, and the tenth bond, from 8a back
  // to 1, is j.
  ASSERT_TRUE(PeripheralBondLetter(*f.mol, *f.state, idx(8), idx(9), letter, reversed));
  EXPECT_EQ(letter, 'j');
  // The fusion bond is no peripheral bond.
  EXPECT_FALSE(PeripheralBondLetter(*f.mol, *f.state, idx(3), idx(8), letter, reversed));
  // Without an atom numbered 1 there is no lettering.
  f.state->atomInfo[idx(9)].locant = 0;
  EXPECT_FALSE(PeripheralBondLetter(*f.mol, *f.state, idx(9), idx(0), letter, reversed));
}

TEST(FusionSeniorityTables, LookupsByHalves) {
  // The results agree with the ring sizes of the key written one after another, largest first: a
  // ten- and a six-membered ring give 106, and a six-membered ring between two five-membered ones
  // gives 655.
  EXPECT_EQ(LookupRingSize("*1*****2*****2***1"), 106);
  EXPECT_EQ(LookupRingSize("*1**2****2*1"), 55);
  EXPECT_EQ(LookupRingSize("*1**2**3****3**2*1"), 655);
  // A seven- and a six-membered ring: this key has no answer, and the lookup says so with 0.
  EXPECT_EQ(LookupRingSize("*1****2*****2*1"), 0);
  EXPECT_EQ(LookupFusionPriority1("*1***2*(*1)*3****4*3*2***4"), 1);
  EXPECT_EQ(LookupFusionPriority1("*1***2**3*****3**2*1"), 3);
  EXPECT_EQ(LookupFusionPriority2("B1C2CCCCC2CCN1"), 1221);
  EXPECT_EQ(LookupFusionPriority2("C1COCN1"), 13);
  EXPECT_EQ(LookupFusionPriority2("C1CCC2COCCCC2C1"), 2);
  EXPECT_EQ(LookupFusionPriority2("C1NCNN1"), 124);
  EXPECT_EQ(LookupFusionPriority2("C1CCCCC1"), 0);
  // A null key is answered like an unknown one.
  EXPECT_EQ(LookupFusionPriority2(nullptr), 0);
}
