// Substituent lists: merging, stereo labels, the prefix text and the ester
// words, and the comparison of candidate lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stylerecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/partnaming.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/substituentlist.h"
#include "xqiupac/xqnamekeywords.h"

using namespace XqIUPAC;

namespace {

// Reads flags as four characters in the order of the assignments below, and anything but '1'
// counts as 0. So "1110" sets simpleMultiplier, noEnclosure and parentheses and leaves
// encloseMultiplied at 0. The text must have four characters, since its length is not checked.
GroupPrefix Group(const char* prefix, const char* flags) {
  GroupPrefix g;
  g.prefix = prefix;
  g.simpleMultiplier = flags[0] == '1';
  g.noEnclosure = flags[1] == '1';
  g.parentheses = flags[2] == '1';
  g.encloseMultiplied = flags[3] == '1';
  return g;
}

// Without locants the entry gets one zero code per group, so Entry("decyl", "1110", 3) holds {0,
// 0, 0}. Given locants are stored unsorted and are not checked against count, so the caller must
// pass as many as count says.
SubstituentEntry Entry(const char* prefix, const char* flags, std::uint32_t count,
                       std::vector<LocantCode> locants = {}) {
  SubstituentEntry e;
  e.group = Group(prefix, flags);
  e.count = count;
  e.locants = locants.empty() ? std::vector<LocantCode>(count, 0) : locants;
  return e;
}

// A naming state over an empty molecule, for lists built directly.
struct ListFixture {
  // Members are built in the order of their declaration and state is built from *mol, so mol has
  // to stay first.
  XqChem::XqGraphMol mol;
  NamingState state;
  explicit ListFixture(NamingStyle style) : state(*mol, style) {}
  // The list is taken by value, so a test can pass one list to several fixtures and nothing the
  // call does to it reaches the next check. The bracket result is dropped here; a test that needs
  // it calls SubstituentPrefixText itself.
  std::string Prefix(SubstituentList list, bool separator = false) {
    bool bracket = true;
    return SubstituentPrefixText(state, list, bracket, separator);
  }
  std::string Words(SubstituentList list, const char* suffix = nullptr) {
    return SubstituentWordsText(state, list, suffix);
  }
};

// Shorthand for numeric locants; N(0) stands for a missing locant and prints no number.
LocantCode N(unsigned n) { return NumericLocant(n); }

TEST(SubstituentPrefixText, StereoLabelsSortByLocantWithTheBareOneFirst) {
  ListFixture f(Style("corvane"));
  EXPECT_EQ(f.Prefix({}), "");
  SubstituentList one;
  one.stereo.push_back({N(0), StereoR});
  EXPECT_EQ(f.Prefix(one), "(R)-");
  // The labels are added in the reverse of the expected order, so the text comes out right only if
  // they are sorted: 0 before 2 gives R, then 2E.
  SubstituentList two;
  two.stereo.push_back({N(2), StereoE});
  two.stereo.push_back({N(0), StereoR});
  EXPECT_EQ(f.Prefix(two), "(R,2E)-");
  // labels on one locant keep the order in which they were added
  SubstituentList same;
  same.stereo.push_back({N(3), StereoZ});
  same.stereo.push_back({N(3), StereoE});
  same.stereo.push_back({N(1), StereoS});
  EXPECT_EQ(f.Prefix(same), "(1S,3Z,3E)-");
  SubstituentList odd;
  // Kind 7 has no label text, so the placeholder BLAH appears after the locant.
  odd.stereo.push_back({N(1), 7});
  EXPECT_EQ(f.Prefix(odd), "(1BLAH)-");
}

TEST(SubstituentPrefixText, StereoPartClearsTheBracketFlag) {
  ListFixture f(Style("corvane"));
  SubstituentList list;
  list.stereo.push_back({N(2), StereoS});
  list.entries.push_back(Entry("methyl", "1110", 1, {N(2)}));
  // The flag starts as true so that the false below must have been written by the call.
  bool bracket = true;
  EXPECT_EQ(SubstituentPrefixText(f.state, list, bracket, false), "(2S)-2-methyl");
  EXPECT_FALSE(bracket);
}

TEST(SubstituentPrefixText, LocantedEntriesByStyleAndSeparator) {
  SubstituentList list;
  list.entries.push_back(Entry("methyl", "1110", 1, {N(3)}));
  list.entries.push_back(Entry("chloro", "1110", 1, {N(2)}));
  ListFixture iupac(Style("iupac"));
  EXPECT_EQ(iupac.Prefix(list), "2-chloro-3-methyl");
  EXPECT_EQ(iupac.Prefix(list, true), "2-chloro-, 3-methyl");
  ListFixture corvane(Style("corvane"));
  // The same list ends with a hyphen in this style and without one in the iupac style.
  EXPECT_EQ(corvane.Prefix(list), "2-chloro-3-methyl-");
  // The record is a named object because its conversion yields a pointer into its own bytes, which
  // is good only while the record lives.
  const StyleRecord asciiLambda({13});
  ListFixture ascii(asciiLambda);
  SubstituentList single;
  single.entries.push_back(Entry("methyl", "1110", 1));
  EXPECT_EQ(ascii.Prefix(single), "methyl-");
}

TEST(SubstituentPrefixText, MultipliersAndEnclosure) {
  ListFixture f(Style("iupac"));
  struct Case {
    SubstituentEntry entry;
    const char* text;
  };
  // The first flag chooses between di and bis, and the third between round and square brackets:
  // "0010" and "0000" differ in nothing else. The last flag encloses even a simple name once it is
  // multiplied, as in di(hydroxy). Three decyl or five phenyl groups take the tris and pentakis
  // forms although their first flag is '1', while two and four keep the simple multiplier. Locants
  // are printed in ascending order, so {4, 2} becomes 2,4.
  const Case cases[] = {
      {Entry("2-chloroethyl", "0010", 2, {N(1), N(1)}), "1,1-bis(2-chloroethyl)"},
      {Entry("2-chloroethyl", "0000", 2, {N(1), N(1)}), "1,1-bis[2-chloroethyl]"},
      {Entry("methyl", "1110", 2, {N(4), N(2)}), "2,4-dimethyl"},
      {Entry("(dimethylamino)", "1010", 1, {N(2)}), "2-(dimethylamino)"},
      {Entry("(dimethylamino)", "0010", 2, {N(2), N(3)}), "2,3-bis(dimethylamino)"},
      {Entry("decyl", "1110", 3), "tris-decyl"},
      {Entry("decyl", "1110", 3, {N(3), N(1), N(2)}), "1,2,3-tris-decyl"},
      {Entry("decyl", "1110", 2), "didecyl"},
      {Entry("phenyl", "1110", 5), "pentakis-phenyl"},
      {Entry("phenyl", "1110", 4), "tetraphenyl"},
      {Entry("hydroxy", "1111", 2, {N(1), N(2)}), "1,2-di(hydroxy)"},
  };
  for (const Case& c : cases) {
    SubstituentList list;
    list.entries.push_back(c.entry);
    EXPECT_EQ(f.Prefix(list), c.text) << c.text;
  }
}

// With exactly two entries and no locants, the first name in alphabetical order stands bare and
// the second is enclosed. The multiplier goes inside the bracket and does not count for the order:
// ethyl comes before dimethyl.
TEST(SubstituentPrefixText, TwoUnlocantedGroupsTakeTheBracketForm) {
  ListFixture f(Style("iupac"));
  SubstituentList two;
  two.entries.push_back(Entry("methyl", "1110", 1));
  two.entries.push_back(Entry("ethyl", "1110", 1));
  EXPECT_EQ(f.Prefix(two), "ethyl(methyl)");
  SubstituentList multiplied = two;
  // Count and locants change together to keep one locant code per group.
  multiplied.entries[0].count = 2;
  multiplied.entries[0].locants = {0, 0};
  EXPECT_EQ(f.Prefix(multiplied), "ethyl(dimethyl)");
  SubstituentList three = two;
  three.entries.push_back(Entry("propyl", "1110", 1));
  EXPECT_EQ(f.Prefix(three), "ethyl-methyl-propyl");
  // not for locants, the separator or the ASCII lambda style
  SubstituentList located = two;
  // One locant on either entry is enough to bring back the hyphenated form.
  located.entries[0].locants = {N(1)};
  EXPECT_EQ(f.Prefix(located), "ethyl-1-methyl");
  EXPECT_EQ(f.Prefix(two, true), "ethyl-, methyl");
  const StyleRecord asciiLambda({13});
  ListFixture ascii(asciiLambda);
  EXPECT_EQ(ascii.Prefix(two), "ethyl-methyl-");
}

TEST(SubstituentPrefixText, APrefixEndingWithABracketIsNeverEnclosedAgain) {
  ListFixture f(Style("corvane"));
  SubstituentList list;
  list.entries.push_back(Entry("ethyl", "1110", 1));
  // The flags "0000" do not exempt this name from enclosure and would ask for square brackets; the
  // closing bracket already in the text prevents a second pair.
  list.entries.push_back(Entry("(methylamino)", "0000", 1, {N(2)}));
  EXPECT_EQ(f.Prefix(list), "ethyl-2-(methylamino)");
}

// Words are ordered by the bare name, so ethyl precedes dimethyl, and are joined by blanks.
// Brackets depend on the count: 2-chloroethyl is enclosed after bis but stands bare when it occurs
// once.
TEST(SubstituentWordsText, EsterWords) {
  ListFixture f(Style("corvane"));
  SubstituentList a;
  a.entries.push_back(Entry("ethyl", "1110", 1));
  a.entries.push_back(Entry("2-chloroethyl", "0011", 2));
  EXPECT_EQ(f.Words(a), "bis(2-chloroethyl) ethyl");
  SubstituentList b;
  b.entries.push_back(Entry("2-chloroethyl", "0011", 1));
  b.entries.push_back(Entry("methyl", "1110", 2));
  EXPECT_EQ(f.Words(b), "2-chloroethyl dimethyl");
  SubstituentList c;
  c.entries.push_back(Entry("methyl", "1110", 2));
  c.entries.push_back(Entry("ethyl", "1110", 1));
  EXPECT_EQ(f.Words(c), "ethyl dimethyl");
  // The suffix follows each word and brings its own leading blank.
  EXPECT_EQ(f.Words(c, " ester"), "ethyl ester dimethyl ester");
  SubstituentList d;
  d.entries.push_back(Entry("decyl", "1110", 3));
  EXPECT_EQ(f.Words(d), "tris-decyl");
  EXPECT_EQ(f.Words({}), "");
}

// A result of 1 prefers the first argument and -1 the second. Totals add up the counts, not the
// entries: one entry of three methyls beats two entries of one group each, 3 against 2.
TEST(SubstituentLists, TotalsThenLocantsThenNames) {
  SubstituentList three;
  three.entries.push_back(Entry("methyl", "1110", 3));
  SubstituentList two;
  two.entries.push_back(Entry("ethyl", "1110", 1));
  two.entries.push_back(Entry("butyl", "1110", 1));
  EXPECT_EQ(CompareSubstituentTotals(three, two), 1);
  EXPECT_EQ(CompareSubstituentTotals(two, three), -1);

  SubstituentList low;
  low.entries.push_back(Entry("methyl", "1110", 2, {N(3), N(1)}));
  low.entries.push_back(Entry("ethyl", "1110", 1, {N(2)}));
  SubstituentList high = low;
  high.entries[0].locants = {N(4), N(1)};
  // sorted: ethyl first; ethyl at 2 against ethyl at 2 ties, methyl 1,3 < 1,4
  EXPECT_EQ(CompareSubstituentTotals(low, high), 1);
  EXPECT_EQ(CompareSubstituentTotals(high, low), -1);
  SubstituentList copy = low;
  EXPECT_EQ(CompareSubstituentTotals(low, copy), 0);
  // a proper prefix of a locant sequence sorts first
  SubstituentList shortList;
  // The locants are 1 against 1,1. The list that runs out first gets -1, so the longer one is
  // preferred.
  shortList.entries.push_back(Entry("methyl", "1110", 1, {N(1)}));
  SubstituentList longer;
  longer.entries.push_back(Entry("methyl", "1110", 1, {N(1)}));
  longer.entries.push_back(Entry("propyl", "1110", 1, {N(1)}));
  EXPECT_EQ(CompareSubstituentLists(shortList, longer), -1);
  EXPECT_EQ(CompareSubstituentLists(longer, shortList), 1);
  // equal counts and locants: the name that sorts first is preferred
  SubstituentList ethyl;
  ethyl.entries.push_back(Entry("ethyl", "1110", 1, {N(1)}));
  EXPECT_EQ(CompareSubstituentLists(ethyl, shortList), 1);
}

// Each case starts with the simple multiplier allowed, so a false result comes from the call.
// Decyl loses it at three and phenyl at five. Names starting with "dec" are affected, as decanoyl
// shows, but not dodecyl, and phenylmethyl does not count as phenyl.
TEST(RestrictSimpleMultiplier, OnlyDecAndManyPhenyls) {
  struct Case {
    const char* prefix;
    std::uint32_t count;
    bool simple;
  };
  const Case cases[] = {{"decyl", 2, true},   {"decyl", 3, false}, {"dodecyl", 3, true},
                        {"phenyl", 4, true},  {"phenyl", 5, false}, {"phenylmethyl", 6, true},
                        {"decanoyl", 7, false}};
  for (const Case& c : cases) {
    SubstituentEntry e = Entry(c.prefix, "1110", c.count);
    RestrictSimpleMultiplier(e);
    EXPECT_EQ(e.group.simpleMultiplier != 0, c.simple) << c.prefix << " x" << c.count;
  }
  // Both the raw code 0 and NumericLocant(0) count as no locant; a single real one among them
  // changes the answer.
  SubstituentEntry unlocanted = Entry("methyl", "1110", 2, {0, NumericLocant(0)});
  EXPECT_TRUE(HasNoLocants(unlocanted));
  EXPECT_TRUE(HasNoLocants(SubstituentEntry{}));
  unlocanted.locants.push_back(N(1));
  EXPECT_FALSE(HasNoLocants(unlocanted));
}

// Groups reached through a molecule, named by the group cache.
struct MolFixture {
  XqChem::XqGraphMol mol;
  std::vector<XqChem::XqAtomBase*> atoms;
  // Held by pointer because the state can be built only after the SMILES has been read into mol.
  // Being declared last, it is destroyed before the molecule it was built from.
  std::unique_ptr<NamingState> state;
  MolFixture(const char* smiles, NamingStyle style) {
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
    for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) atoms.push_back(&a);
    state = std::make_unique<NamingState>(*mol, style);
    PrepareNamingState(*state);
  }
  // The index is the atom's position in the SMILES, counted from 0, and is not range checked.
  XqChem::XqAtomBase& At(int i) { return *atoms[i]; }
};

TEST(AddSubstituent, EqualPrefixTextsMergeAndVisitedFlagsAreRestored) {
  MolFixture f("CC(C)(CC)N(C)Cl", Style("iupac"));
  SubstituentList list;
  // the centre carbon (atom 1): methyl, methyl, ethyl
  EXPECT_TRUE(AddSubstituent(list, f.At(1), f.At(0), *f.state, NumericLocant(2)));
  EXPECT_TRUE(AddSubstituent(list, f.At(1), f.At(2), *f.state, NumericLocant(4)));
  EXPECT_EQ(f.state->atomInfo[1].consumed, 0);
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].count, 2u);
  EXPECT_EQ(list.entries[0].locants, (std::vector<LocantCode>{NumericLocant(2), NumericLocant(4)}));
  bool bracket = true;
  EXPECT_EQ(SubstituentPrefixText(*f.state, list, bracket, false), "2,4-dimethyl");
  EXPECT_FALSE(f.state->incomplete);

  // the nitrogen (atom 5): every unvisited neighbour. A group the cache
  // cannot name (the stand-in cache names no chlorine) enters as "BLAH" and
  // marks the state incomplete.
  f.state->atomInfo[1].consumed = 1;
  // The cache is asked directly first, so the expectations below hold whether or not it can name
  // chlorine. The flag of atom 5 is then set back to 0, the value checked again after the next
  // call.
  GroupPrefix chlorine;
  f.state->atomInfo[5].consumed = 1;
  const bool chlorineNamed = CacheFunctionalGroup(*f.state, f.At(5), f.At(7), chlorine);
  f.state->atomInfo[5].consumed = 0;
  SubstituentList nitrogen;
  bool allParentheses = true;
  // Atom 5 has the neighbours 1, 6 and 7. Atom 1 is marked consumed, which leaves the methyl
  // carbon and the chlorine, hence 2.
  EXPECT_EQ(AddSubstituentsOfChecked(nitrogen, f.At(5), *f.state, 0, allParentheses), 2u);
  EXPECT_EQ(f.state->atomInfo[5].consumed, 0);
  ASSERT_EQ(nitrogen.entries.size(), 2u);
  EXPECT_EQ(nitrogen.entries[0].group.prefix, "methyl");
  EXPECT_EQ(nitrogen.entries[1].group.prefix, chlorineNamed ? chlorine.prefix : std::string("BLAH"));
  EXPECT_EQ(f.state->incomplete, !chlorineNamed);
}

TEST(AddSubstituent, StereoLabelsOfAtomsAndDoubleBonds) {
  MolFixture f("C/C=C/C[C@H](N)C", Style("corvane"));
  SubstituentList list;
  EXPECT_TRUE(AddAtomStereoLabel(list, f.At(4), *f.state, NumericLocant(0)));
  // Atom 3 is a plain CH2 carbon: the call returns false and adds nothing, so the list holds two
  // labels after three calls.
  EXPECT_FALSE(AddAtomStereoLabel(list, f.At(3), *f.state, NumericLocant(3)));
  XqChem::XqBondBase* db = f.At(1).GetBond(&f.At(2));
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(AddBondStereoLabel(list, *db, *f.state, NumericLocant(2)));
  ASSERT_EQ(list.stereo.size(), 2u);
  EXPECT_EQ(list.stereo[1].kind, StereoE);
  // a double bond to the first atom of a group adds its label at the locant
  SubstituentList viaBond;
  // The return value is left unchecked because this case is about the stereo label, not about
  // whether the cache can name the group.
  AddSubstituent(viaBond, f.At(2), f.At(1), *f.state, NumericLocant(5));
  ASSERT_EQ(viaBond.stereo.size(), 1u);
  EXPECT_EQ(viaBond.stereo[0].locant, NumericLocant(5));
  EXPECT_EQ(viaBond.stereo[0].kind, StereoE);
  // With flag 7 alone, the same double bond adds no label.
  const StyleRecord hyphensOnly({7});
  NamingState plain(*f.mol, hyphensOnly);
  SubstituentList none;
  AddSubstituent(none, f.At(2), f.At(1), plain, NumericLocant(5));
  EXPECT_TRUE(none.stereo.empty());
}

}  // namespace
