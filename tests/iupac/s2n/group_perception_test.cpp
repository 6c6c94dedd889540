// Functional-group perception: atom types, the codes of carbon and
// heteroatom centres, special atoms, and independence of the atom order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "decisionlists.h"
#include "groupcodes.h"
#include "perception_util.h"
#include "xqiupac/xqnamekeywords.h"

using namespace XqIUPAC;
using PerceptionTest::Codes;
using PerceptionTest::Perceive;

namespace {

using CodeList = std::vector<int>;

std::vector<AtomNameInfo> Records(const char* smiles) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
  return Perceive(*mol, XqGetIUPACNamStyle("corvane"));
}

TEST(GroupPerception, AceticAcidThroughThePasses) {
  EXPECT_EQ(Codes("CC(=O)O"), (CodeList{11, 403, 46, 48}));
  const auto records = Records("CC(=O)O");
  EXPECT_EQ(records[1].atomType, AtomType::C_X3_V4_H0);
  EXPECT_EQ(records[1].pass2Code, 403);
  EXPECT_EQ(records[1].pass3Code, 403);
  EXPECT_EQ(records[2].atomType, AtomType::O_X1_V2_H0_FirstNbrCarbon);
  EXPECT_EQ(records[3].atomType, AtomType::O_X1_V2_H1_FirstNbrCarbon);
  EXPECT_EQ(records[0].groupCode, 11);
}

TEST(GroupPerception, AcetaldehydeOximeSpansTwoCentres) {
  EXPECT_EQ(Codes("CC=NO"), (CodeList{11, 935, 623, 47}));
  const auto records = Records("CC=NO");
  EXPECT_EQ(records[1].atomType, AtomType::C_X2_V4_H1);
  EXPECT_EQ(records[1].pass2Code, 15);
  EXPECT_EQ(records[1].pass3Code, 935);
  EXPECT_EQ(records[2].atomType, AtomType::N_X2_V3_H0_DoublePartnerCarbon);
  EXPECT_EQ(records[2].pass2Code, 623);
}

TEST(GroupPerception, AcetylIsothiocyanateNeedsFourPasses) {
  EXPECT_EQ(Codes("CC(=O)N=C=S"), (CodeList{11, 1026, 46, 1018, 344, 1019}));
  const auto records = Records("CC(=O)N=C=S");
  EXPECT_EQ(records[1].pass2Code, 451);
  EXPECT_EQ(records[1].pass3Code, 451);
  EXPECT_EQ(records[3].atomType, AtomType::N_X2_V3_H0_DoublePartnerCarbon);
  EXPECT_EQ(records[3].pass3Code, 1018);
  EXPECT_EQ(records[4].atomType, AtomType::C_X2_V4_H0_TwoDoubleBonds);
  EXPECT_EQ(records[4].pass2Code, 344);
}

struct CentreCase {
  const char* smiles;
  unsigned atom;
  int code;
};

const CentreCase kCentres[] = {
    // Carbon centres.
    {"CC(=O)[O-]", 1, 399},
    {"CC(=O)OC", 1, 407},
    {"COC(=O)OC", 2, 408},
    {"COC(Cl)=O", 2, 412},
    {"CC(Cl)=O", 1, 419},
    {"CN(C)C(Cl)=O", 3, 460},
    {"CC(N)=O", 1, 450},
    {"CNC(C)=O", 2, 452},
    {"CN(C)C(C)=O", 3, 453},
    {"NC(=O)NC", 1, 454},
    {"NC(N)=O", 1, 17},
    {"CC(=S)O", 1, 470},
    {"OC(=[Te])NC", 1, 531},
    {"OC(=[Te])N(C)C", 1, 532},
    {"OC(=[Te])N=C", 1, 533},
    {"OC(=[Te])N=O", 1, 533},
    {"CC=O", 1, 356},
    {"CNC=O", 2, 362},
    {"CC(N)=N", 1, 608},
    {"NC(N)=N", 1, 609},
    {"CSC(N)=O", 2, 429},
    {"CC#N", 1, 351},
    {"CC#N", 2, 18},
    {"COC#N", 2, 347},
    {"CNC#N", 2, 355},
    {"N#CN", 1, 351},
    {"N#COOC", 1, 957},
    // Groups that span two centres.
    {"CC(=O)NN", 1, 949},
    {"CC(=O)N=[N+]=[N-]", 1, 1024},
    {"CC(=O)N=[N+]=[N-]", 3, 961},
    {"CC(=O)OO", 1, 1004},
    {"CC(=O)C#N", 1, 937},
    {"CC(=O)[N+]#[C-]", 1, 938},
    // Heteroatom centres.
    {"C[N+](=O)[O-]", 1, 654},
    {"CN(=O)=O", 1, 654},
    {"CO[N+](=O)[O-]", 2, 655},
    {"CS(=O)(=O)O", 1, 763},
    {"CS(=O)(=O)Cl", 1, 768},
    {"COS(=O)(=O)OC", 2, 793},
    {"CS(N)(=O)=O", 1, 766},
    {"CS(C)=O", 1, 750},
    {"C[NH2+][O-]", 1, 638},
    {"C[NH2]=O", 1, 638},
    {"COOC", 1, 668},
    {"COOC", 2, 668},
    {"COP(OC)OC", 2, 695},
    {"COP(=O)(OC)OC", 2, 715},
    {"COP(=O)([O-])OC", 2, 724},
    // Special atoms.
    {"[Na+]", 0, 321},
    {"[Fe]", 0, 322},
    {"*C", 0, 323},
    {"[*:5]C", 0, 0},
    {"CC(C)C", 1, 0},
};

TEST(GroupPerception, CodesOfCentres) {
  for (const CentreCase& c : kCentres) {
    const CodeList codes = Codes(c.smiles);
    ASSERT_LT(c.atom, codes.size()) << c.smiles;
    EXPECT_EQ(codes[c.atom], c.code) << c.smiles;
  }
}

TEST(GroupPerception, RingAtomsGetNothingAndAreNotCounted) {
  EXPECT_EQ(Codes("c1ccccc1"), (CodeList{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Codes("C1CCNC1"), (CodeList{0, 0, 0, 0, 0}));
  // The ring carbon is not counted: the carboxyl carbon is still an acid.
  EXPECT_EQ(Codes("OC(=O)c1ccccc1")[1], 403);
  // A ring oxygen bonded to a carbonyl is no ester oxygen: 17 plus a
  // hydroxy stays an acid by its one counted OH.
  EXPECT_EQ(Codes("OC(=O)C1CO1")[1], 403);
}

TEST(GroupPerception, DummyAtomsByTheirSavedMapIndex) {
  const auto records = Records("*C");
  EXPECT_EQ(records[0].savedMapIndex, 0);
  EXPECT_EQ(records[0].groupCode, 323);
  const auto mapped = Records("[*:5]C");
  EXPECT_EQ(mapped[0].savedMapIndex, 5);
  EXPECT_EQ(mapped[0].groupCode, 0);
}

TEST(GroupPerception, AtomTypesOfSingleAtoms) {
  // Hydrogen: type 1 on one neutral single bond; H2 both ends.
  EXPECT_EQ(Codes("[H][H]"), (CodeList{1, 1}));
  EXPECT_EQ(Codes("[H+]"), (CodeList{321}));
  // Elements with tables of their own fall back to 321/322 or to 0.
  EXPECT_EQ(Codes("[BH4-]"), (CodeList{321}));
  EXPECT_EQ(Codes("[SiH4]"), (CodeList{322}));
  EXPECT_EQ(Codes("C"), (CodeList{0}));
  EXPECT_EQ(Codes("[NH4+]"), (CodeList{0}));
  EXPECT_EQ(Codes("[Cl-]"), (CodeList{0}));
  EXPECT_EQ(Codes("[Xe]"), (CodeList{322}));
}

// A centre whose type promises a partner the molecule lacks: no partner row
// holds, so the list leaves the code unchanged.
TEST(GroupPerception, MissingPartnerHoldsNoPartnerRow) {
  std::uint16_t counts[MaxFunctionalGroupCode + 1] = {};
  counts[48] = 1;
  const CentreFacts noPartner{counts, -1, -1, false};
  EXPECT_EQ(DecideGroupCode(2, 17, noPartner), 17);
  EXPECT_EQ(DecideGroupCode(2, 15, noPartner), 15);
  EXPECT_EQ(DecideGroupCode(2, 14, noPartner), 14);
  const CentreFacts carbonyl{counts, 46, -1, false};
  EXPECT_EQ(DecideGroupCode(2, 17, carbonyl), 403);
  EXPECT_EQ(DecideGroupCode(3, 17, carbonyl), 17);  // no pass-3 row holds
  EXPECT_EQ(DecideGroupCode(2, 999, carbonyl), 999);  // no list
  EXPECT_FALSE(HasDecisionList(2, 1048));
  EXPECT_FALSE(HasDecisionList(5, 17));
}

// A keep row ends the list: S(=O)(=S) with an NH... keeps 128's code where
// row "n(114) = 1 -> keep" is reached before the imidic rows.
TEST(GroupPerception, KeepRowsEndTheList) {
  std::uint16_t counts[MaxFunctionalGroupCode + 1] = {};
  counts[114] = 1;
  counts[49] = 1;
  counts[52] = 1;
  const CentreFacts facts{counts, -1, -1, false};
  EXPECT_EQ(DecideGroupCode(2, 128, facts), 128);  // would be 739 by the last row
  counts[114] = 0;
  EXPECT_EQ(DecideGroupCode(2, 128, facts), 739);
}

// Every molecule above gives the same code on the same atom whatever the
// order of its atoms and bonds.
TEST(GroupPerception, IndependentOfAtomOrder) {
  std::mt19937 random(35);
  std::vector<const char*> smiles = {"CC(=O)O", "CC=NO", "CC(=O)N=C=S", "c1ccccc1", "OC(=O)c1ccccc1"};
  for (const CentreCase& c : kCentres) smiles.push_back(c.smiles);
  for (const char* text : smiles) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, text));
    const CodeList original = Codes(text);
    for (int round = 0; round < 5; ++round) {
      XqChem::XqGraphMol copy;
      std::vector<unsigned> order;
      PerceptionTest::ShuffledCopy(*mol, *copy, random, order);
      const auto records = Perceive(*copy, nullptr);
      ASSERT_EQ(records.size(), original.size()) << text;
      for (unsigned k = 0; k < order.size(); ++k)
        EXPECT_EQ(records[k].groupCode, original[order[k]]) << text << " atom " << order[k];
    }
  }
}

}  // namespace
