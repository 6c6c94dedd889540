// Spiro and von Baeyer names and their numbering, on a part that stands for
// its own ring copy (every atom's map index is its atom index).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/spironames.h"

using namespace XqIUPAC;

namespace {

std::vector<XqChem::XqAtomBase*> AtomsWithRingBonds(StateFixture& f, unsigned degree) {
  std::vector<XqChem::XqAtomBase*> found;
  for (XqChem::XqAtomBase* a : f.atoms)
    if (a->GetExplicitDegree() == degree) found.push_back(a);
  return found;
}

std::string Bicyclo(StateFixture& f, RingPartName& out, bool swap = false) {
  std::vector<XqChem::XqAtomBase*> heads = AtomsWithRingBonds(f, 3);
  EXPECT_EQ(heads.size(), 2u);
  if (heads.size() != 2) return "";
  if (swap) std::swap(heads[0], heads[1]);
  EXPECT_TRUE(BicycloName(*f.state, out, *f.mol, heads[0], heads[1]));
  return out.name + out.ending;
}

}  // namespace

TEST(BicycloName, NorbornaneNumbersTheLargestBridgeFirst) {
  StateFixture f("C1CC2CCC1C2", Style("corvane"));
  RingPartName out;
  EXPECT_EQ(Bicyclo(f, out), "bicyclo[2.2.1]heptane");
  EXPECT_EQ(out.stem, "bicyclo[2.2.1]heptan");
  EXPECT_EQ(out.locant_first, 0);
  // Bridgeheads 1 and 4, the one-atom bridge 7.
  const std::vector<std::string> locants = Locants(f);
  EXPECT_EQ(locants[6], "7");
  EXPECT_TRUE((locants[2] == "1" && locants[5] == "4") || (locants[2] == "4" && locants[5] == "1"));
}

TEST(BicycloName, ThreeEqualBridgesTakeTheLastBondFirst) {
  StateFixture f("C1CC2CCC1CC2", Style("corvane"));
  RingPartName out;
  EXPECT_EQ(Bicyclo(f, out), "bicyclo[2.2.2]octane");
  // The bridge that leaves the main bridgehead (atom 2, locant 1) by its
  // last bond is numbered 2, 3; the one by its first bond (to atom 1) last.
  XqChem::XqBondBase* last = nullptr;
  for (XqChem::XqBondBase& b : XqChem::XqBondsOf(f.At(2))) last = &b;
  ASSERT_NE(last, nullptr);
  XqChem::XqAtomBase* second = last->GetNbr(&f.At(2));
  const std::vector<std::string> locants = Locants(f);
  EXPECT_EQ(locants[2], "1");
  EXPECT_EQ(locants[5], "4");
  EXPECT_EQ(f.state->atomInfo[second->GetIndex()].locant, static_cast<std::int32_t>(NumericLocant(2)));
  EXPECT_EQ(locants[1], "7");
  EXPECT_EQ(locants[0], "8");
}

TEST(BicycloName, NitrogenBridgeheadGetsLocantOne) {
  StateFixture f("C1CN2CCC1CC2", Style("corvane"));
  for (bool swap : {false, true}) {
    RingPartName out;
    EXPECT_EQ(Bicyclo(f, out, swap), "1-azabicyclo[2.2.2]octane");
    EXPECT_EQ(out.stem, "1-azabicyclo[2.2.2]octan");
    EXPECT_EQ(out.locant_first, 1);
    EXPECT_EQ(Locants(f)[2], "1");
  }
}

TEST(BicycloName, DoubleBondAcrossTheFusionBondIsCitedWithItsSecondLocant) {
  StateFixture f("C1CCC2=C(C1)CCCC2", Style("corvane"));
  RingPartName out;
  EXPECT_EQ(Bicyclo(f, out), "bicyclo[4.4.0]dec-1(6)-ene");
}

TEST(BicycloName, AnAtomWithoutReplacementPrefixFails) {
  // A carbanion bridgehead has no replacement prefix.
  StateFixture f("C1C[CH-]2CCC1C2", Style("corvane"));
  std::vector<XqChem::XqAtomBase*> heads = AtomsWithRingBonds(f, 3);
  ASSERT_EQ(heads.size(), 2u);
  RingPartName out;
  EXPECT_FALSE(BicycloName(*f.state, out, *f.mol, heads[0], heads[1]));
  EXPECT_NE(out.name.find("BLAH"), std::string::npos);
  EXPECT_TRUE(f.state->incomplete);
}

TEST(SimpleSpiroName, SmallerRingFirstAndSpiroAtomAfterIt) {
  StateFixture f("C1CCC2(CC1)CCCC2", Style("corvane"));
  RingPartName out;
  ASSERT_TRUE(SimpleSpiroName(*f.state, out, *f.mol, &f.At(3)));
  EXPECT_EQ(out.name + out.ending, "spiro[4.5]decane");
  const std::vector<std::string> locants = Locants(f);
  EXPECT_EQ(locants[3], "5");
  // The five-membered ring holds 1-4, the six-membered one 6-10.
  for (int i : {6, 7, 8, 9}) EXPECT_LE(std::stoi(locants[static_cast<std::size_t>(i)]), 4);
  for (int i : {0, 1, 2, 4, 5}) EXPECT_GE(std::stoi(locants[static_cast<std::size_t>(i)]), 6);
}

TEST(SimpleSpiroName, EqualRingsTakeTheRingOfTheFirstBond) {
  // The spiro atom (atom 3) bonds first to atom 2: that ring is numbered
  // first, from atom 2.
  StateFixture f("C1CCC2(C1)CCCC2", Style("corvane"));
  RingPartName out;
  ASSERT_TRUE(SimpleSpiroName(*f.state, out, *f.mol, &f.At(3)));
  EXPECT_EQ(out.name + out.ending, "spiro[4.4]nonane");
  const std::vector<std::string> locants = Locants(f);
  EXPECT_EQ(locants[2], "1");
  EXPECT_EQ(locants[3], "5");
}

TEST(SimpleSpiroName, HeteroatomsAndUnsaturation) {
  StateFixture f("C1COC2(O1)CCC=CC2", Style("corvane"));
  RingPartName out;
  ASSERT_TRUE(SimpleSpiroName(*f.state, out, *f.mol, &f.At(3)));
  EXPECT_EQ(out.locant_first, 1);
  EXPECT_NE(out.name.find("dioxaspiro[4.5]dec"), std::string::npos) << out.name;
  EXPECT_NE(out.name.find("-en"), std::string::npos) << out.name;
}

TEST(PolyspiroName, DispiroWithSuperscripts) {
  StateFixture f("C1CCC2(C1)CCC1(CCCC1)CC2", Style("corvane"));
  std::vector<unsigned char> mask(f.mol->GetAtomIndexLimit(), 0);
  mask[f.At(3).GetIndex()] = 2;
  mask[f.At(7).GetIndex()] = 2;
  RingPartName out;
  ASSERT_TRUE(PolyspiroName(*f.state, out, *f.mol, 2, 4, mask));
  EXPECT_EQ(out.name + out.ending, "dispiro[4.2.4^{8}.2^{5}]tetradecane");
  const std::vector<std::string> locants = Locants(f);
  EXPECT_EQ(locants[3], "5");
  EXPECT_EQ(locants[7], "8");
}

TEST(PolyspiroName, SuperscriptsByStyle) {
  // One spiro atom joining three rings: the superscript is written under
  // style flag 4, or with style flag 1 clear (three segments), not with
  // style flag 1 alone (one spiro atom).
  struct Case {
    std::vector<int> flags;
    bool shown;
  } cases[] = {{{}, true}, {{1}, false}, {{1, 4}, true}, {{4}, true}};
  for (const Case& c : cases) {
    StyleRecord style({});
    for (int flag : c.flags) style.bytes[static_cast<std::size_t>(flag)] = 1;
    StateFixture f("[Si]123(CCC1)(CCC2)CCC3", style);
    std::vector<unsigned char> mask(f.mol->GetAtomIndexLimit(), 0);
    mask[f.At(0).GetIndex()] = 3;
    RingPartName out;
    PolyspiroName(*f.state, out, *f.mol, 1, 3, mask);
    const bool shown = out.name.find("spiro[3.3^{4}.3^{4}]") != std::string::npos;
    EXPECT_EQ(shown, c.shown) << out.name;
    EXPECT_TRUE(shown || out.name.find("spiro[3.3.3]") != std::string::npos) << out.name;
  }
}
