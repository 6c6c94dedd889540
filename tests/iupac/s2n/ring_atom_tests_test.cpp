// Element orders and atom tests of the ring naming methods.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqchem/xqelement.h"
#include "xqiupac/fragment.h"
#include "xqiupac/ringatomtests.h"

using namespace XqIUPAC;

namespace {

// The replacement order as published, most senior first.
const char* const kReplacementSymbols =
    "F Cl Br I At O S Se Te Po N P As Sb Bi C Si Ge Sn Pb B Al Ga In Tl Zn Cd Hg Cu Ag Au Ni Pd "
    "Pt Co Rh Ir Fe Ru Os Mn Tc Re Cr Mo W V Nb Ta Ti Zr Hf Sc Y La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho "
    "Er Tm Yb Lu Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Be Mg Ca Sr Ba Ra";
// The position in this list, counted from 1, is the expected rank, so a lower rank is more senior.
// Nitrogen stands first and carbon last, unlike the replacement order above, where the halogens
// lead and carbon stands in the middle.
const char* const kFusionSymbols =
    "N F Cl Br I O S Se Te P As Sb Bi Si Ge Sn Pb B Al Ga In Tl C";

}  // namespace

// Reads the symbols from senior to junior and expects 90, 89 and so on down to 1. The check that
// the counter ends at 0 also fixes the list at 90 symbols, so a dropped or doubled entry fails
// even where its neighbours agree.
TEST(RingElementOrders, ReplacementSeniorityFollowsThePublishedOrder) {
  std::istringstream in(kReplacementSymbols);
  std::string symbol;
  int expected = 90;
  // Indexed by atomic number, so a listed element must stay below 120. The second loop uses it to
  // find the elements that the list leaves out.
  bool seen[120] = {};
  while (in >> symbol) {
    const unsigned z = XqChem::XqElementFromSymbol(symbol.c_str());
    // Stops the test on an unknown symbol. Going on with 0 would mark seen[0] and shift the blame
    // to later checks.
    ASSERT_NE(z, 0u) << symbol;
    seen[z] = true;
    EXPECT_EQ(ReplacementSeniority(z), expected) << symbol;
    // The rank is the seniority plus one, with carbon forced to 0. Fluorine has seniority 90 and
    // rank 91; carbon has seniority 75 but rank 0, which puts it below every other element.
    EXPECT_EQ(ReplacementRank(z), z == 6 ? 0 : expected + 1) << symbol;
    --expected;
  }
  EXPECT_EQ(expected, 0);
  for (unsigned z = 0; z < 120; ++z) {
    if (!seen[z]) {
      EXPECT_EQ(ReplacementSeniority(z), 0) << z;
    }
  }
  // Silicon follows carbon in the list, so its seniority is 74 and its rank 75. The equal number
  // for carbon below is a seniority, and the two scales must not be mixed.
  EXPECT_EQ(ReplacementRank(14), 75);  // silicon
  EXPECT_EQ(ReplacementRank(6), 0);
  EXPECT_EQ(ReplacementSeniority(9), 90);
  EXPECT_EQ(ReplacementSeniority(6), 75);
  EXPECT_EQ(ReplacementSeniority(11), 0);  // sodium
  EXPECT_EQ(ReplacementRank(11), 1);       // unlisted, still above carbon
}

TEST(RingElementOrders, FusionHeteroRankAndCounterSlots) {
  std::istringstream in(kFusionSymbols);
  std::string symbol;
  int expected = 1;
  while (in >> symbol) {
    const unsigned z = XqChem::XqElementFromSymbol(symbol.c_str());
    EXPECT_EQ(FusionHeteroRank(z), expected) << symbol;
    ++expected;
  }
  // An element outside the list gets 0, which is lower than nitrogen's 1.
  EXPECT_EQ(FusionHeteroRank(26), 0);  // iron wins every comparison
  EXPECT_EQ(FusionHeteroRank(7), 1);
  // Counter slots follow another order than the ranks: fluorine has slot 0 and nitrogen slot 8,
  // though nitrogen has the better rank. Carbon and iron give -1, so the result must be tested
  // before it indexes an array.
  EXPECT_EQ(HeteroCountIndex(9), 0);
  EXPECT_EQ(HeteroCountIndex(7), 8);
  EXPECT_EQ(HeteroCountIndex(81), 21);
  EXPECT_EQ(HeteroCountIndex(6), -1);
  EXPECT_EQ(HeteroCountIndex(26), -1);
}

TEST(RingElementOrders, RingElementStems) {
  EXPECT_EQ(RingElementStem(8, Style("corvane")), "ox");
  EXPECT_EQ(RingElementStem(7, Style("corvane")), "az");
  EXPECT_EQ(RingElementStem(16, Style("corvane")), "thi");
  EXPECT_EQ(RingElementStem(13, Style("corvane")), "alum");
  EXPECT_EQ(RingElementStem(49, Style("corvane")), "indig");
  // The numbers given to StyleRecord are the flags that are set. Flag 3 swaps in "antimon"; with
  // no flags the stem is the general one from ElementStem.
  EXPECT_EQ(RingElementStem(51, StyleRecord({3})), "antimon");
  EXPECT_EQ(RingElementStem(51, StyleRecord({})), ElementStem(51));
}

TEST(RingAtomTests, SulfurOfValenceFourHasItsStandardBondingOnlyWithoutHydrogen) {
  // At counts atoms from 0 in the order of the SMILES text, so At(3) is the sulfur here.
  StateFixture oxide("C1CCS(=O)CC1", Style("corvane"));
  EXPECT_TRUE(StandardBonding(oxide.At(3)));
  StateFixture hydride("C1CC[SH2]CC1", Style("corvane"));
  // The sulfur has four bonds as in the oxide above, but two of them go to hydrogen, and that
  // alone turns the result.
  EXPECT_FALSE(StandardBonding(hydride.At(3)));
  StateFixture sulfide("C1CCSCC1", Style("corvane"));
  EXPECT_TRUE(StandardBonding(sulfide.At(3)));
  EXPECT_TRUE(StandardBonding(sulfide.At(0)));
  StateFixture onium("C1CC[NH2+]CC1", Style("corvane"));
  EXPECT_TRUE(StandardBonding(onium.At(3)));
  StateFixture iron("C1CC[Fe]CC1", Style("corvane"));
  EXPECT_FALSE(StandardBonding(iron.At(3)));
}

TEST(RingAtomTests, HantzschWidmanAtomsByStyle) {
  StateFixture ge("C1CC[GeH2]CC1", Style("corvane"));
  for (const char* keyword : {"corvane", "iupac", "systematic"})
    EXPECT_TRUE(HantzschWidmanAtom(ge.At(3), Style(keyword))) << keyword;
  EXPECT_TRUE(HantzschWidmanAtom(ge.At(3), StyleRecord({})));
  // Flag 3 narrows the set of elements: germanium passes without flags and fails with it. Mercury
  // below goes the other way and needs flag 1 to pass.
  EXPECT_FALSE(HantzschWidmanAtom(ge.At(3), StyleRecord({3})));
  StateFixture hg("C1CC[Hg]CC1", Style("corvane"));
  EXPECT_TRUE(HantzschWidmanAtom(hg.At(3), StyleRecord({1})));
  EXPECT_FALSE(HantzschWidmanAtom(hg.At(3), StyleRecord({})));
  EXPECT_FALSE(HantzschWidmanAtom(hg.At(3), StyleRecord({3})));
  // A carbon needs its standard bonding; a lambda sulfur may stand.
  StateFixture lambda("C1CC[SH2]CC1", Style("corvane"));
  // StandardBonding is false for this same sulfur, yet the ring atom is accepted, so the two tests
  // cannot replace each other.
  EXPECT_TRUE(HantzschWidmanAtom(lambda.At(3), StyleRecord({})));
  StateFixture iron("C1CC[Fe]CC1", Style("corvane"));
  // Flag 1, which lets mercury in, does not open the list to iron.
  EXPECT_FALSE(HantzschWidmanAtom(iron.At(3), StyleRecord({1})));
}

TEST(RingAtomTests, HydroAtoms) {
  StateFixture piperidine("C1CCNCC1", Style("corvane"));
  EXPECT_TRUE(HydroAtom(StyleRecord({}), piperidine.At(3)));
  EXPECT_TRUE(HydroAtom(StyleRecord({}), piperidine.At(0)));
  StateFixture dioxaza("C1CONO1", Style("corvane"));
  // This nitrogen stands between two ring oxygens and is refused, while the piperidine nitrogen
  // between two carbons is accepted.
  EXPECT_FALSE(HydroAtom(StyleRecord({}), dioxaza.At(3)));
  StateFixture pyridine("c1ccncc1", Style("corvane"));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(HydroAtom(StyleRecord({}), pyridine.At(i))) << i;
  // A carbon with an exocyclic double bond cannot take hydrogen.
  StateFixture one("O=C1CCCCC1", Style("corvane"));
  // Atom 0 is the exocyclic oxygen, atom 1 the carbon that bears it and atom 2 the next ring
  // carbon. Of these three only atom 2 can take hydrogen.
  EXPECT_FALSE(CanTakeHydro(one.At(1)));
  EXPECT_TRUE(CanTakeHydro(one.At(2)));
  EXPECT_FALSE(CanTakeHydro(one.At(0)));
  // A ring nitrogen of three explicit bonds only under flag 13 or 15.
  StateFixture methylpyrrole("Cn1cccc1", Style("corvane"));
  EXPECT_FALSE(HydroAtom(StyleRecord({}), methylpyrrole.At(1)));
  EXPECT_TRUE(HydroAtom(StyleRecord({15}), methylpyrrole.At(1)));
  EXPECT_TRUE(HydroAtom(StyleRecord({13}), methylpyrrole.At(1)));
  // A fusion nitrogen (three ring bonds) is not a hydro position.
  StateFixture indolizine("C1CCN2CCCC2C1", Style("corvane"));
  EXPECT_FALSE(HydroAtom(StyleRecord({13}), indolizine.At(3)));
  EXPECT_FALSE(HydroAtom(StyleRecord({15}), indolizine.At(3)));
}

TEST(RingAtomTests, SubstituentAndAttachmentWeights) {
  StateFixture decalin("C1CCC2CCCCC2C1", Style("corvane"));
  // In these cases the weight equals the bonds an atom has beyond the two of a plain ring member:
  // 1 for a fusion atom with three ring bonds, 2 for a spiro atom with four, and 1 for the
  // methyl-bearing carbon of toluene.
  EXPECT_EQ(SubstituentWeight(decalin.At(3)), 1);
  EXPECT_EQ(SubstituentWeight(decalin.At(0)), 0);
  EXPECT_EQ(RingBondCount(decalin.At(3)), 3);
  StateFixture spiro("C1CCC2(CC1)CCCC2", Style("corvane"));
  EXPECT_EQ(SubstituentWeight(spiro.At(3)), 2);
  StateFixture toluene("Cc1ccccc1", Style("corvane"));
  EXPECT_EQ(SubstituentWeight(toluene.At(1)), 1);
  // One single and one double ring bond add up to 3. The bond to the methyl group lies outside the
  // ring and is not counted.
  EXPECT_EQ(RingBondOrderSum(toluene.At(1)), 3);
  EXPECT_EQ(AttachmentWeight(*toluene.state, toluene.At(1)), 0);
  // The following steps build on one state, so their order matters. Marking the methyl carbon
  // consumed raises the weight from 0 to 1, marking the ring atom itself adds nothing, and giving
  // the ring atom a locant raises it to 2.
  toluene.state->atomInfo[0].consumed = 1;
  EXPECT_EQ(AttachmentWeight(*toluene.state, toluene.At(1)), 1);
  toluene.state->atomInfo[1].consumed = 1;
  EXPECT_EQ(AttachmentWeight(*toluene.state, toluene.At(1)), 1);
  toluene.state->atomInfo[1].locant = static_cast<std::int32_t>(NumericLocant(1));
  EXPECT_EQ(AttachmentWeight(*toluene.state, toluene.At(1)), 2);
}
