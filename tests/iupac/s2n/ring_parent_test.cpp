// Names of parts whose parent is a ring system: the suffix forms, retained
// names and stems, locant placement, quinones and the inverted order.
#include <gtest/gtest.h>

#include <string>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqiupac/ringparentcompound.h"

namespace {

using XqIUPAC::NamingState;

// The ring parents need the ring namer; without one every ring part answers
// with the placeholder and these names cannot be formed.
bool RingNamerAvailable() {
  static const bool available = ConnectedName("c1ccccc1", Style("corvane")) == "benzene";
  return available;
}

#define REQUIRE_RING_NAMER() \
  if (!RingNamerAvailable()) GTEST_SKIP() << "no ring namer in this build"

struct NamedCase {
  const char* smiles;
  const char* style;
  const char* name;
};

TEST(RingParentCompound, SuffixNamesByStyle) {
  REQUIRE_RING_NAMER();
  static const NamedCase kCases[] = {
      {"Oc1ccccc1", "corvane", "phenol"},
      {"OS(=O)(=O)c1ccccc1", "corvane", "benzenesulfonic acid"},
      {"OS(=O)(=O)c1ccccc1", "traditional", "besylic acid"},
      {"N#Cc1ccccc1", "corvane", "benzonitrile"},
      {"N#Cc1ccccc1", "systematic", "benzenecarbonitrile"},
      {"OC(=O)c1cccnc1", "corvane", "pyridine-3-carboxylic acid"},
      {"OC(=O)c1cccnc1", "traditional", "nicotinic acid"},
      // A word that begins with "o" takes no joint; the locant is cited.
      {"Oc1cccnc1", "corvane", "pyridin-3-ol"},
      // Two attachments: the locant set and the multiplier.
      {"OC(=O)c1cccc(C(=O)O)n1", "corvane", "pyridine-2,6-dicarboxylic acid"},
      {"Oc1cccc(O)n1", "corvane", "pyridine-2,6-diol"},
      // Esters: the alkyl word before the parent, or the phrase after it.
      {"CCOC(=O)c1cccnc1", "corvane", "ethyl pyridine-3-carboxylate"},
      {"CCOC(=O)c1cccnc1", "traditional", "nicotinic acid ethyl ester"},
      // A prefix before a parent that begins with a locant is followed by "-".
      {"Cc1ccc(C(=O)O)cc1", "corvane", "4-methylbenzoic acid"},
  };
  for (const NamedCase& c : kCases)
    EXPECT_EQ(ConnectedName(c.smiles, Style(c.style)), c.name) << c.smiles << " " << c.style;
}

// Suffix words of the classes without a retained name on pyridine, by the
// style flags that choose them.
TEST(RingParentCompound, SuffixWordsByClassAndFlag) {
  REQUIRE_RING_NAMER();
  struct Case {
    const char* smiles;
    StyleRecord style;
    const char* name;
  };
  const Case cases[] = {
      {"O=Cc1cccnc1", StyleRecord({}), "pyridine-3-carbaldehyde"},
      {"O=Cc1cccnc1", StyleRecord({2}), "pyridine-3-carboxaldehyde"},
      {"O=Cc1cccc(C=O)n1", StyleRecord({}), "pyridine-2,6-dicarbaldehyde"},
      {"NC(=O)c1cccnc1", StyleRecord({}), "pyridine-3-carboxamide"},
      {"NC(=O)c1cccnc1", StyleRecord({13}), "pyridine-3-carboxylic acid amide"},
      {"N#Cc1cccnc1", StyleRecord({}), "pyridine-3-carbonitrile"},
      {"[O-]C(=O)c1cccnc1", StyleRecord({}), "pyridine-3-carboxylate"},
      {"[O-]C(=O)c1cccnc1", StyleRecord({13}), "pyridine-3-carboxylic acid anion"},
      {"S=Cc1cccnc1", StyleRecord({}), "pyridine-3-carbothialdehyde"},
      {"S=Cc1cccnc1", StyleRecord({2}), "pyridine-3-carbothioaldehyde"},
      {"NC(=S)c1cccnc1", StyleRecord({}), "pyridine-3-carbothioamide"},
      {"NC(=S)c1cccnc1", StyleRecord({13}), "pyridine-3-carbothioic acid amide"},
      {"N=C(N)c1cccnc1", StyleRecord({}), "pyridine-3-carboximidamide"},
      {"N=C(N)c1cccnc1", StyleRecord({1}), "pyridine-3-carboxamidine"},
      {"CCOC(=O)c1cccnc1", StyleRecord({}), "ethyl pyridine-3-carboxylate"},
      {"CC1CCCC(C(=O)O)C1", StyleRecord({}), "3-methylcyclohexane-1-carboxylic acid"},
      {"CC1CCCC(C(=O)O)C1", StyleRecord({1}), "3-methylcyclohexanecarboxylic acid"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConnectedName(c.smiles, c.style), c.name) << c.smiles;
}

TEST(RingParentCompound, BenzoicAcidInEveryStyle) {
  REQUIRE_RING_NAMER();
  for (const char* style : {"corvane", "traditional", "systematic", "iupac", "cas", "casindex", "autonom",
                            "iupac79", "iupac93", "acdname"})
    EXPECT_EQ(ConnectedName("OC(=O)c1ccccc1", Style(style)), "benzoic acid") << style;
}

TEST(RingParentCompound, LocantOneOfASingleSuffix) {
  REQUIRE_RING_NAMER();
  // Never written on benzene, whatever the style.
  EXPECT_EQ(ConnectedName("OS(=O)(=O)c1ccccc1", StyleRecord({})), "benzenesulfonic acid");
  EXPECT_EQ(ConnectedName("N#Cc1ccccc1", StyleRecord({4})), "benzenecarbonitrile");
  // On cyclohexane (numbered: a lone substituent leaves the ring uniform,
  // without locants) only dropped under flag 15 or flag 1.
  EXPECT_EQ(ConnectedName("CC1CCCC(O)C1", StyleRecord({})), "3-methylcyclohexan-1-ol");
  EXPECT_EQ(ConnectedName("CC1CCCC(O)C1", StyleRecord({1})), "3-methylcyclohexanol");
  EXPECT_EQ(ConnectedName("CC1CCCC(O)C1", StyleRecord({15})), "3-methylcyclohexanol");
  EXPECT_EQ(ConnectedName("CC1CCCC(C(N)=O)C1", StyleRecord({})), "3-methylcyclohexane-1-carboxamide");
  EXPECT_EQ(ConnectedName("CC1CCCC(C(N)=O)C1", StyleRecord({1})), "3-methylcyclohexanecarboxamide");
  // A lone suffix on cyclohexane: no locant at all.
  EXPECT_EQ(ConnectedName("OC1CCCCC1", StyleRecord({})), "cyclohexanol");
}

TEST(RingParentCompound, Flag9PutsTheSingleLocantInFront) {
  REQUIRE_RING_NAMER();
  StyleRecord flag9({9});
  StateFixture f("Oc1cccnc1", flag9);
  f.state->parentZone = 1;
  bool hyphen = false;
  XqIUPAC::SubstituentList list;
  std::string tail;
  EXPECT_EQ(XqIUPAC::NameRingParentWithSuffix(*f.state, hyphen, list, tail), "3-pyridinol");
  EXPECT_TRUE(hyphen);
  // The hyphen flag makes the prefix list end in "-".
  EXPECT_EQ(ConnectedName("Cc1cncc(O)c1", flag9), "5-methyl-3-pyridinol");
  EXPECT_EQ(ConnectedName("Cc1cncc(O)c1", StyleRecord({})), "5-methylpyridin-3-ol");
}

TEST(RingParentCompound, TwoKetonesUnderFlag3AreOneQuinone) {
  REQUIRE_RING_NAMER();
  const std::string traditional = ConnectedName("O=C1CCC(=O)CC1", StyleRecord({3}));
  EXPECT_NE(traditional.find("quinone"), std::string::npos) << traditional;
  EXPECT_EQ(traditional.find("diquinone"), std::string::npos) << traditional;
  EXPECT_EQ(traditional.find("dione"), std::string::npos) << traditional;
  const std::string plain = ConnectedName("O=C1CCC(=O)CC1", StyleRecord({}));
  EXPECT_NE(plain.find("-1,4-dione"), std::string::npos) << plain;
  // An odd count stays a ketone.
  const std::string three = ConnectedName("O=C1CC(=O)CC(=O)C1", StyleRecord({3}));
  EXPECT_NE(three.find("trione"), std::string::npos) << three;
}

TEST(RingParentCompound, InvertedOrder) {
  REQUIRE_RING_NAMER();
  const unsigned char* index = Style("casindex");
  EXPECT_EQ(ConnectedName("Cc1ccc(C(=O)O)cc1", index), "benzoic acid, 4-methyl-");
  EXPECT_EQ(ConnectedName("Cc1ccc(C#N)cc1", StyleRecord({4, 10})), "benzenecarbonitrile, 4-methyl-");
  EXPECT_EQ(ConnectedName("OC(=O)c1ccccc1", index), "benzoic acid");
  // Parent, ", ", the prefixes ending in "-", then the tail.
  EXPECT_EQ(ConnectedName("CCOC(=O)c1ccc(C)cc1", index), "benzoic acid, 4-methyl-, ethyl ester");
}

TEST(RingParentCompound, NoSuffixOnTheRingGivesThePlainRingName) {
  REQUIRE_RING_NAMER();
  StateFixture f("Cc1ccccc1", Style("corvane"));
  f.state->parentZone = 1;
  f.state->seniorClass = 117;
  bool hyphen = false;
  XqIUPAC::SubstituentList list;
  std::string tail;
  EXPECT_EQ(XqIUPAC::NameRingParentWithSuffix(*f.state, hyphen, list, tail), "benzene");
  EXPECT_EQ(f.state->seniorClass, 0);
  EXPECT_TRUE(tail.empty());
}

TEST(RingParentCompound, SuffixAtomsAreConsumed) {
  REQUIRE_RING_NAMER();
  StateFixture f("OC(=O)c1cccnc1", Style("corvane"));
  f.state->parentZone = 1;
  bool hyphen = false;
  XqIUPAC::SubstituentList list;
  std::string tail;
  EXPECT_EQ(XqIUPAC::NameRingParentWithSuffix(*f.state, hyphen, list, tail), "pyridine-3-carboxylic acid");
  EXPECT_NE(f.state->atomInfo[f.At(1).GetIndex()].consumed, 0);
  EXPECT_FALSE(f.state->incomplete);
}

TEST(RingParentCompound, WithoutARingNameTheNameIsIncomplete) {
  // The ring namer's placeholder stands in the name when it cannot name the
  // ring system, and the checked entry then reports the name incomplete.
  for (const char* smiles : {"OC(=O)C1CC23CC24CC34C1", "OC(=O)C1CC2CC3CCC3CC2C1", "CC1CC23CC24CC34C1"}) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
    std::string name;
    const bool complete = XqIUPAC::StructureToName(*mol, Style("corvane"), name);
    EXPECT_EQ(complete, name.find("BLAH") == std::string::npos) << smiles << ": " << name;
  }
  XqChem::XqGraphMol cage;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*cage, "OC(=O)C1CC23CC24CC34C1"));
  std::string name;
  EXPECT_FALSE(XqIUPAC::StructureToName(*cage, Style("corvane"), name));
  EXPECT_NE(name.find("BLAH"), std::string::npos) << name;
  EXPECT_NE(name.find("carboxylic acid"), std::string::npos) << name;
}

}  // namespace
