// Numbering of polycycles by templates: template labels as locants, the
// choice among the matches of a table template (attachments, hydro
// positions, substituent places, prefixes), the walk of the fused-ring
// templates, and the rows that fusion may use.
#include "xqiupac/ringtemplatenumbering.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "xqtestsupport.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolcopy.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/ringnametables.h"

namespace {

using XqChem::XqAtomBase;
using XqIUPAC::LocantCode;

// Atom tests of the kind the ring namer passes, counted so that a test can
// see how many matches were weighed.
int g_weightQuestions = 0;

int TestSubstituentWeight(const XqAtomBase& atom) {
  ++g_weightQuestions;
  int ring = 0, other = 0;
  for (XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) (b.IsInRing() ? ring : other) += 1;
  return ring < 3 ? other : other + ring - 2;
}
int TestAttachmentWeight(const XqIUPAC::NamingState& state, const XqAtomBase& atom) {
  int n = 0;
  for (XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) {
    if (!b.IsInRing() && state.atomInfo[b.GetNbr(&atom)->GetIndex()].consumed != 0) ++n;
  }
  return n;
}
// A saturated ring atom with hydrogens stands for a hydro position here.
bool TestHydroAtom(XqIUPAC::NamingStyle, const XqAtomBase& atom) {
  return !atom.IsAromatic() && atom.GetImplicitHCount() > 0;
}
constexpr XqIUPAC::TemplateAtomTests kTests{TestSubstituentWeight, TestAttachmentWeight, TestHydroAtom};

// A molecule prepared for naming, its ring zone copied as the ring namer
// copies it, and the locant texts that a numbering gives its atoms.
struct RingCase {
  StateFixture fixture;
  XqChem::XqGraphMol ring;
  explicit RingCase(const char* smiles, const char* style = "corvane") : fixture(smiles, Style(style)) {
    XqIUPAC::NamingState& state = *fixture.state;
    unsigned zone = 0;
    for (XqAtomBase* a : fixture.atoms)
      if (a->IsInRing() && zone == 0) zone = state.zoneOfAtom[a->GetIndex()];
    XqChem::XqPartPredT<XqAtomBase> inZone(state.zoneOfAtom.data(), state.atomLimit);
    inZone.selectedPart = zone;
    XqChem::XqCopySubset(*ring, state.mol, inZone, true);
    XqChem::XqPerceiveRings(*ring);
    XqChem::XqPerceiveAromaticity(*ring, XqChem::XqAromaticModelDefault, true, 6, false);
  }
  XqIUPAC::NamingState& State() { return *fixture.state; }
  std::string Locant(int atom) {
    return XqIUPAC::LocantText(static_cast<LocantCode>(State().atomInfo[fixture.At(atom).GetIndex()].locant), false);
  }
  // Locant text of every ring atom, by SMILES atom order.
  std::vector<std::string> RingLocants() {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < fixture.atoms.size(); ++i)
      if (fixture.atoms[i]->IsInRing()) out.push_back(Locant(static_cast<int>(i)));
    return out;
  }
};

const char* TemplateOf(const XqIUPAC::RingNameRow* table, const char* key) {
  for (const XqIUPAC::RingNameRow* r = table; r->key; ++r)
    if (std::string(r->key) == key) return r->numbered;
  return nullptr;
}

const char* kNaphthalene = "[7C]1[6C][5C][104C]2[4C][3C][2C][1C][108C]2[8C]1";

TEST(TemplateLocant, LabelsAsLocants) {
  const std::map<unsigned, std::string> cases = {{5, "5"},    {104, "4a"}, {208, "8b"},    {1001, "1'"},
                                                 {1104, "4'a"}, {10, "10"}, {310, "10c"}, {1005, "5'"}};
  for (const auto& [label, text] : cases) EXPECT_EQ(XqIUPAC::LocantText(XqIUPAC::TemplateLocant(label), false), text);
  EXPECT_EQ(XqIUPAC::TemplateLocant(0), XqIUPAC::NumericLocant(0));
  EXPECT_EQ(XqIUPAC::TemplateLocant(1104), XqIUPAC::NumericLocant(4, 1, 1));
}

TEST(NumberByRingTemplate, UnsubstitutedSystemTakesTheFirstMatchOnly) {
  RingCase c("c1ccc2ccccc2c1");
  g_weightQuestions = 0;
  ASSERT_TRUE(XqIUPAC::NumberByRingTemplate(c.State(), *c.ring, kNaphthalene, false, kTests));
  // One match weighed: its two fusion atoms are weighed once each.
  EXPECT_EQ(g_weightQuestions, 2);
  // With a substituent every match (four of them) is weighed.
  RingCase m("Cc1ccc2ccccc2c1");
  g_weightQuestions = 0;
  ASSERT_TRUE(XqIUPAC::NumberByRingTemplate(m.State(), *m.ring, kNaphthalene, false, kTests));
  EXPECT_EQ(g_weightQuestions, 4 * 3);
  const std::vector<std::string> locants = c.RingLocants();
  EXPECT_EQ(std::set<std::string>(locants.begin(), locants.end()),
            (std::set<std::string>{"1", "2", "3", "4", "4a", "5", "6", "7", "8", "8a"}));
  EXPECT_EQ(c.Locant(3).back(), 'a');  // the fusion atoms are lettered
  EXPECT_EQ(c.Locant(8).back(), 'a');
}

TEST(NumberByRingTemplate, LowestLocantRulesInOrder) {
  struct Case {
    const char* smiles;
    std::vector<int> consumed;                  // atoms named by the caller
    std::vector<std::pair<int, std::string>> want;  // atom -> locant
    const char* rule;
  };
  const Case cases[] = {
      {"Cc1ccc2ccccc2c1", {}, {{1, "2"}}, "substituent places"},
      // The attachment of the named group first: 2 and 8, not 1 and 7.
      {"Cc1cccc2ccc(C(=O)O)cc12", {9, 10, 11}, {{8, "2"}, {1, "8"}}, "attachments"},
      {"Cc1cccc2ccc(C(=O)O)cc12", {}, {{1, "1"}, {8, "7"}}, "substituent places without attachments"},
      // Hydro positions before the substituent: 5-methyl-1,2,3,4-tetrahydro.
      {"Cc1cccc2CCCCc12", {}, {{1, "5"}, {9, "4"}, {6, "1"}}, "hydro positions"},
      // Equal places: the prefix first in alphabetical order gets the lower.
      {"Brc1ccc(Cl)c2ccccc12", {}, {{1, "1"}, {4, "4"}}, "prefix order"},
      {"Clc1ccc(Br)c2ccccc12", {}, {{1, "4"}, {4, "1"}}, "prefix order, reversed"},
  };
  for (const Case& k : cases) {
    RingCase c(k.smiles);
    for (int a : k.consumed) c.State().atomInfo[c.fixture.At(a).GetIndex()].consumed = 1;
    ASSERT_TRUE(XqIUPAC::NumberByRingTemplate(c.State(), *c.ring, kNaphthalene, false, kTests)) << k.smiles;
    for (const auto& [atom, locant] : k.want) EXPECT_EQ(c.Locant(atom), locant) << k.smiles << " " << k.rule;
  }
}

TEST(NumberByRingTemplate, AromaticityCountsWhenHydroIsSkipped) {
  // Indane by its own template: the saturated carbons are 1 to 3.
  const char* indan = TemplateOf(XqIUPAC::ComplexRingName, "c1ccc2c(c1)CCC2");
  ASSERT_NE(indan, nullptr);
  RingCase c("Cc1cccc2c1CCC2");
  ASSERT_TRUE(XqIUPAC::NumberByRingTemplate(c.State(), *c.ring, indan, true, kTests));
  EXPECT_EQ(c.RingLocants(), (std::vector<std::string>{"4", "5", "6", "7", "7a", "3a", "3", "2", "1"}));
  // A tetralin-type template: with the aromaticity test the aromatic ring
  // only takes the aromatic locants 5 to 8; without it the template also
  // lies the other way round, and the substituent takes locant 1.
  const char* tetralin = "[6cH]1[7cH][8cH][108c]2[104c]([5cH]1)[4C][3C][2C][1C]2";
  RingCase d("Cc1cccc2c1CCCC2");
  ASSERT_TRUE(XqIUPAC::NumberByRingTemplate(d.State(), *d.ring, tetralin, true, kTests));
  EXPECT_EQ(d.Locant(1), "5");
  RingCase e("Cc1cccc2c1CCCC2");
  ASSERT_TRUE(XqIUPAC::NumberByRingTemplate(e.State(), *e.ring, tetralin, false,
                                            {TestSubstituentWeight, TestAttachmentWeight,
                                             [](XqIUPAC::NamingStyle, const XqAtomBase&) { return false; }}));
  EXPECT_EQ(e.Locant(1), "1");
  // An aliphatic template does not fit an aromatic ring when it counts.
  RingCase f("c1ccc2ccccc2c1");
  EXPECT_FALSE(XqIUPAC::NumberByRingTemplate(f.State(), *f.ring, kNaphthalene, true, kTests));
}

TEST(NumberByRingTemplate, MetalsAndPrimes) {
  const char* ferrocene = TemplateOf(XqIUPAC::ComplexRingName, "C12C3[Fe]1456789(C2C4C53)C1C6C7C8C91");
  ASSERT_NE(ferrocene, nullptr);
  RingCase c("C12C3[Fe]1456789(C2C4C53)C1C6C7C8C91");
  ASSERT_TRUE(XqIUPAC::NumberByRingTemplate(c.State(), *c.ring, ferrocene, true, kTests));
  std::multiset<std::string> locants;
  for (int i = 0; i < 11; ++i) {
    if (c.fixture.At(i).GetAtomicNum() == 26)
      EXPECT_EQ(c.State().atomInfo[c.fixture.At(i).GetIndex()].locant,
                static_cast<std::int32_t>(XqIUPAC::NumericLocant(0)));
    else
      locants.insert(c.Locant(i));
  }
  EXPECT_EQ(locants, (std::multiset<std::string>{"1", "2", "3", "4", "5", "1'", "2'", "3'", "4'", "5'"}));
}

TEST(NumberByRingTemplate, TemplatesThatDoNotFit) {
  RingCase c("c1ccc2ccccc2c1");
  EXPECT_FALSE(XqIUPAC::NumberByRingTemplate(c.State(), *c.ring, "[1C]1[2C][3C][4C][5C]1", false, kTests));
  EXPECT_FALSE(XqIUPAC::NumberByRingTemplate(c.State(), *c.ring, nullptr, false, kTests));
  XqTest::XqMessageCapture quiet;
  EXPECT_FALSE(XqIUPAC::NumberByRingTemplate(c.State(), *c.ring, "[1C]1[2C", false, kTests));
  for (XqAtomBase* a : c.fixture.atoms) EXPECT_EQ(c.State().atomInfo[a->GetIndex()].locant, 0);  // nothing written
}

// The NumberingTable rows of a bare skeleton key.
const XqIUPAC::NumberingRow* RowOf(const char* skeleton) {
  const XqIUPAC::NumberingRow* row = XqIUPAC::FindNumberingTemplate(skeleton);
  EXPECT_NE(row, nullptr) << skeleton;
  return row;
}

TEST(NumberByFusionTemplates, WalkNumbersAndLetters) {
  struct Case {
    const char* smiles;
    const char* skeleton;
    std::vector<std::string> want;  // ring atoms in SMILES order
  };
  const Case cases[] = {
      // A benzo-fused six-membered heteroring: 1-4, 4a, 5-8, 8a, N first.
      {"c1ccc2ncccc2c1", "*1***2*****2*1", {"6", "7", "8", "8a", "1", "2", "3", "4", "4a", "5"}},
      // A five-membered one: 1-3, 3a, 4-7, 7a.
      {"c1ccc2[nH]ccc2c1", "*1***2****2*1", {"5", "6", "7", "7a", "1", "2", "3", "3a", "4"}},
      // A nitrogen at a fusion position takes its own number (indolizine),
      // a fusion carbon the letter after the number before it.
      {"c1ccn2cccc2c1", "*1***2****2*1", {"7", "6", "5", "4", "3", "2", "1", "8a", "8"}},
  };
  for (const Case& k : cases) {
    RingCase c(k.smiles);
    const XqIUPAC::NumberingRow* row = RowOf(k.skeleton);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(XqIUPAC::NumberByFusionTemplates(c.State(), *c.ring, *row)) << k.smiles;
    EXPECT_EQ(c.RingLocants(), k.want) << k.smiles;
  }
}

TEST(NumberByFusionTemplates, NoTemplateMatches) {
  RingCase c("c1ccc2ccccc2c1");
  const XqIUPAC::NumberingRow* row = RowOf("*1***2****2*1");  // indene-like, not this system
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(XqIUPAC::NumberByFusionTemplates(c.State(), *c.ring, *row));
}

TEST(FusionNumberingRow, FlagZeroRowsAreNotNamedByFusion) {
  // The table has rows for this skeleton, all with flag 0.
  const XqIUPAC::NumberingRow* row = XqIUPAC::FindNumberingTemplate("*1****2***2**1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->namingFlag, 0);
  EXPECT_EQ(XqIUPAC::FusionNumberingRow("*1****2***2**1"), nullptr);
  EXPECT_EQ(XqIUPAC::FusionNumberingRow("*1***2*****2*1"), XqIUPAC::FindNumberingTemplate("*1***2*****2*1"));
  EXPECT_EQ(XqIUPAC::FusionNumberingRow("*1*2*3*1*23"), nullptr);
  XqTest::XqMessageCapture capture(XqSystem::XqErrorLevel::Info);
  XqIUPAC::FusionNumberingRow("*1****2***2**1");
  EXPECT_TRUE(capture.messages.empty());
  XqIUPAC::FusionNumberingRow("*1****2***2**1", 1);
  XqIUPAC::FusionNumberingRow("*1*2*3*1*23", 1);
  EXPECT_EQ(capture.lines, (std::vector<std::string>{"Found Template: *1****2***2**1",
                                                     "Missing Template: *1*2*3*1*23"}));
}

}  // namespace
