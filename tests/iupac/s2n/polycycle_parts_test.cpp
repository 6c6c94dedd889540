// Polycyclic ring parts named through the ring-part entry: spiro unions,
// spiro and von Baeyer parents, fused systems by fusion and their numbering.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/ringpartname.h"

using namespace XqIUPAC;

namespace {

struct Named {
  std::string name;  // name + ending
  bool result = false;
  bool incomplete = false;
  RingPartName part;
  std::vector<std::string> locants;  // by atom of the SMILES
};

Named NamePart(const char* smiles, const unsigned char* style) {
  StateFixture f(smiles, style);
  Named n;
  n.result = NameRingPart(*f.state, n.part, 1);
  n.name = n.part.name + n.part.ending;
  n.incomplete = f.state->incomplete;
  for (XqChem::XqAtomBase* a : f.atoms) {
    const LocantCode code = static_cast<LocantCode>(f.state->atomInfo[a->GetIndex()].locant);
    n.locants.push_back(code == 0 ? "-" : LocantText(code, false));
  }
  return n;
}

}  // namespace

TEST(PolycycleParts, SpiroAndVonBaeyerParents) {
  struct Case {
    const char* smiles;
    const char* style;
    const char* name;
  } cases[] = {
      {"C1CC2CCC1C2", "systematic", "bicyclo[2.2.1]heptane"},
      {"C1CN2CCC1CC2", "systematic", "1-azabicyclo[2.2.2]octane"},
      {"C1CCC2(CC1)CCCC2", "corvane", "spiro[4.5]decane"},
      {"C1=CC2(C=C1)C=CC=C2", "corvane", "spiro[4.4]nona-1,3,6,8-tetraene"},
      {"C1CCC2(C1)CCC1(CCCC1)CC2", "corvane", "dispiro[4.2.4^{8}.2^{5}]tetradecane"},
  };
  for (const Case& c : cases) {
    Named n = NamePart(c.smiles, Style(c.style));
    EXPECT_TRUE(n.result) << c.smiles;
    EXPECT_FALSE(n.incomplete) << c.smiles;
    EXPECT_EQ(n.name, c.name) << c.smiles;
  }
  // The spiro atom of spiro[4.5]decane is 5, the five-membered ring 1-4.
  Named n = NamePart("C1CCC2(CC1)CCCC2", Style("corvane"));
  EXPECT_EQ(n.locants, (std::vector<std::string>{"8", "7", "6", "5", "10", "9", "4", "3", "2", "1"}));
}

TEST(PolycycleParts, SpiroUnions) {
  {
    // Different components, cited in byte order of their names; the second
    // is primed.
    Named n = NamePart("C1CCC2(CC1)CCc1ccccc12", Style("corvane"));
    EXPECT_TRUE(n.result);
    EXPECT_EQ(n.name, "spiro[cyclohexane-1,1'-indane]");
    EXPECT_EQ(n.locants[3], "1");
    EXPECT_EQ(n.locants[6].back(), '\'');
  }
  {
    // Two identical components: the spirobi form, locant first.
    Named n = NamePart("C1Cc2ccccc2C12CCc1ccccc12", Style("corvane"));
    EXPECT_TRUE(n.result);
    EXPECT_FALSE(n.incomplete);
    EXPECT_EQ(n.name, "1,1'-spirobi[indane]");
    EXPECT_EQ(n.part.locant_first, 1);
    EXPECT_EQ(n.locants[8], "1");
  }
  {
    Named n = NamePart("C1=Cc2ccccc2C12C=Cc1ccccc12", Style("corvane"));
    EXPECT_TRUE(n.result);
    EXPECT_FALSE(n.incomplete);
    EXPECT_EQ(n.name, "1,1'-spirobi[indene]");
  }
  {
    // Two spiro atoms joining larger components: the placeholder, reported
    // as a failure and an incomplete name.
    Named n = NamePart("C1CCC2(CC1)CC1(CC2)CCc2ccccc21", Style("corvane"));
    EXPECT_FALSE(n.result);
    EXPECT_TRUE(n.incomplete);
    EXPECT_EQ(n.name, "dispiro[BLAH]");
  }
}

TEST(PolycycleParts, FusedSystemsByFusion) {
  struct Case {
    const char* smiles;
    const char* name;
    std::vector<std::string> locants;
  } cases[] = {
      {"c1cnc2sccc2c1", "thieno[2,3-b]pyridine", {"5", "6", "7", "7a", "1", "2", "3", "3a", "4"}},
      {"c1cnc2ccsc2c1", "thieno[3,2-b]pyridine", {"6", "5", "4", "3a", "3", "2", "1", "7a", "7"}},
      {"c1cc2ccoc2cn1", "furo[2,3-c]pyridine", {"5", "4", "3a", "3", "2", "1", "7a", "7", "6"}},
      {"c1cc2ccsc2s1", "thieno[2,3-b]thiophene", {}},
      {"c1cc2sccc2s1", "thieno[3,2-b]thiophene", {}},
      {"c1ccc2c(c1)ccc1ccncc12", "benzo[h]isoquinoline", {}},
      {"c1ccc2cc3ncccc3cc2c1", "benzo[g]quinoline", {}},
      // Pyridine on indole: the pyridine's own locants of the fusion atoms,
      // cited in the direction of the indole's lettering.
      {"c1ccc2c(c1)[nH]c1ncccc12", "9H-pyrido[2,3-b]indole", {}},
      {"c1ccc2c(c1)[nH]c1cccnc12", "5H-pyrido[3,2-b]indole", {}},
      {"c1ccc2c(c1)[nH]c1cnccc12", "9H-pyrido[3,4-b]indole", {}},
  };
  for (const Case& c : cases) {
    Named n = NamePart(c.smiles, Style("corvane"));
    EXPECT_TRUE(n.result) << c.smiles;
    EXPECT_FALSE(n.incomplete) << c.smiles;
    EXPECT_EQ(n.name, c.name) << c.smiles;
    EXPECT_EQ(n.part.noEnclosure, 1) << c.smiles;
    if (!c.locants.empty()) {
      EXPECT_EQ(n.locants, c.locants) << c.smiles;
    }
  }
}

TEST(PolycycleParts, ElisionAndPlaceholderDescriptors) {
  // Under style flag 3 the vowel before a base beginning with "i" goes.
  EXPECT_EQ(NamePart("c1ccc2c(c1)ccc1ccncc12", Style("corvane")).name, "benzo[h]isoquinoline");
  EXPECT_EQ(NamePart("c1ccc2c(c1)ccc1ccncc12", StyleRecord({3})).name, "benz[h]isoquinoline");
  // Two identical outer rings on a more senior middle ring: the "di" form
  // with placeholder descriptors, returned as a name but marked incomplete.
  Named n = NamePart("c1cc2cc3ccsc3nc2s1", Style("corvane"));
  EXPECT_TRUE(n.result);
  EXPECT_TRUE(n.incomplete);
  EXPECT_EQ(n.name, "dithieno[BLAH,BLAH]pyridine");
}

TEST(PolycycleParts, NamedByTheCheckedEntry) {
  struct Case {
    const char* smiles;
    const char* style;
    const char* name;
    bool complete;
  } cases[] = {
      {"c1ccc2ccccc2c1", "corvane", "naphthalene", true},
      {"C1CC2CCC1C2", "corvane", "norbornane", true},
      {"C1CC2CCC1C2", "systematic", "bicyclo[2.2.1]heptane", true},
      {"C1CCC2(CC1)CCCC2", "corvane", "spiro[4.5]decane", true},
      {"Cc1cnc2sccc2c1", "systematic", "5-methylthieno[2,3-b]pyridine", true},
      {"C1CCC2(CC1)CC1(CC2)C=Cc2ccccc21", "corvane", "dispiro[BLAH]", false},
      {"c1cc2cc3ccsc3nc2s1", "corvane", "dithieno[BLAH,BLAH]pyridine", false},
  };
  for (const Case& c : cases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles));
    std::string name;
    EXPECT_EQ(XqIUPAC::StructureToName(*mol, Style(c.style), name), c.complete) << c.smiles;
    EXPECT_EQ(name, c.name) << c.smiles;
  }
}
