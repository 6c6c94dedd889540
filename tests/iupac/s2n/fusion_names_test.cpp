// Fusion names: the seniority of components, benzo-fused heterobicycles,
// two-component names with their descriptors and three-component names with
// placeholder descriptors. The part stands for its own ring copy (every
// atom's map index is its atom index).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fusionnames.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/ringpolycycles.h"

using namespace XqIUPAC;

namespace {

int Seniority(const char* a, const char* b) {
  XqChem::XqGraphMol ma;
  XqChem::XqGraphMol mb;
  ReadPart(ma, a);
  ReadPart(mb, b);
  return FusionSeniority(*ma, *mb);
}

// The fusion bond of a bicycle: the bond between its two atoms of three ring
// bonds.
XqChem::XqBondBase* FusionBond(StateFixture& f) {
  for (XqChem::XqBondBase& b : XqChem::XqBondsOf(*f.mol))
    if (b.GetBeginAtom()->GetExplicitDegree() == 3 && b.GetEndAtom()->GetExplicitDegree() == 3)
      return &b;
  return nullptr;
}

}  // namespace

TEST(FusionSeniority, RulesInOrder) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"c1ccsc1", "c1ccccc1", 1},        // rule 1: sulfur ranks before carbon
      {"c1ccccc1", "c1ccsc1", -1},
      {"c1ccncc1", "c1ccsc1", 1},        // rule 1: nitrogen first
      {"c1ccc2ccccc2c1", "c1ccccc1", 1}, // rule 2: more rings
      {"c1ccccc1", "C1=CCC=C1", 1},      // rule 3: the larger ring
      {"c1cncnc1", "c1ccncc1", 1},       // rule 4: more heteroatoms
      {"c1ncncn1", "c1cnncn1", 0},       // same counts, same saturated priority not listed
      {"c1cncnc1", "c1cnccn1", 1},       // rule 6: 1,3 before 1,4
      {"c1ccnnc1", "c1cncnc1", 1},       // rule 6: 1,2 before 1,3
      {"c1ccccc1", "c1ccccc1", 0},
  };
  for (const Case& c : cases) {
    const int s = Seniority(c.a, c.b);
    EXPECT_EQ((s > 0) - (s < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(BenzoFusedBicycle, SixMemberedHeteroringNumbering) {
  // 2H-chromene skeleton: O1, C2-C4, 4a, 5-8, 8a.
  StateFixture f("C1=Cc2ccccc2OC1", Style("corvane"));
  XqChem::XqBondBase* xy = FusionBond(f);
  ASSERT_NE(xy, nullptr);
  RingPartName out;
  ASSERT_TRUE(BenzoFusedBicycle(xy->GetBeginAtom(), *f.state, out, *f.mol, xy->GetEndAtom(), xy, false));
  EXPECT_EQ(Locants(f), (std::vector<std::string>{"3", "4", "4a", "5", "6", "7", "8", "8a", "1", "2"}));
  EXPECT_EQ(out.name + out.ending, "2H-1-benzoxine");
}

TEST(BenzoFusedBicycle, FiveMemberedHeteroringNumbering) {
  // 1,2-benzoxazole: O1, N2, C3, 3a, 4-7, 7a.
  StateFixture f("c1ccc2c(c1)cno2", Style("corvane"));
  XqChem::XqBondBase* xy = FusionBond(f);
  ASSERT_NE(xy, nullptr);
  RingPartName out;
  ASSERT_TRUE(BenzoFusedBicycle(xy->GetBeginAtom(), *f.state, out, *f.mol, xy->GetEndAtom(), xy, false));
  EXPECT_EQ(Locants(f), (std::vector<std::string>{"5", "6", "7", "7a", "3a", "4", "3", "2", "1"}));
  EXPECT_EQ(out.name + out.ending, "1,2-benzoxazole");
  EXPECT_EQ(out.locant_first, 1);
  // Either fusion atom may come first.
  RingPartName again;
  ASSERT_TRUE(BenzoFusedBicycle(xy->GetEndAtom(), *f.state, again, *f.mol, xy->GetBeginAtom(), xy, false));
  EXPECT_EQ(again.name, out.name);
  EXPECT_EQ(Locants(f), (std::vector<std::string>{"5", "6", "7", "7a", "3a", "4", "3", "2", "1"}));
}

TEST(BenzoFusedBicycle, CarbocycleOrSaturatedBenzoIsNotBenzoFused) {
  for (const char* smiles : {"c1ccc2ccccc2c1", "C1CCC2CCCCC2C1", "C1CCC2OCCC2C1"}) {
    StateFixture f(smiles, Style("corvane"));
    XqChem::XqBondBase* xy = FusionBond(f);
    ASSERT_NE(xy, nullptr);
    RingPartName out;
    EXPECT_FALSE(BenzoFusedBicycle(xy->GetBeginAtom(), *f.state, out, *f.mol, xy->GetEndAtom(), xy, false))
        << smiles;
  }
}

TEST(TwoComponentFusion, HeteroringBaseWithLetteredBond) {
  struct Case {
    const char* smiles;
    const char* name;
  } cases[] = {
      {"c1ccc2sccc2c1", "benzo[b]thiophene"},
      {"c1cnc2sccc2c1", "thieno[2,3-b]pyridine"},
      {"c1cnc2ccsc2c1", "thieno[3,2-b]pyridine"},
      {"c1cc2ccoc2cn1", "furo[2,3-c]pyridine"},
  };
  for (const Case& c : cases) {
    StateFixture f(c.smiles, Style("iupac"));
    RingPartName out;
    ASSERT_TRUE(TwoComponentFusion(*f.state, out, *f.mol)) << c.smiles;
    EXPECT_EQ(out.name + out.ending, c.name) << c.smiles;
    EXPECT_EQ(out.noEnclosure, 1);
    EXPECT_EQ(out.parentheses, 0);
    EXPECT_EQ(out.simpleMultiplier, 0);
    for (XqChem::XqAtomBase* a : f.atoms) EXPECT_EQ(f.state->atomInfo[a->GetIndex()].consumed, 0);
  }
}

TEST(TwoComponentFusion, NoSplittingBondResetsTheLocants) {
  StateFixture f("C1CC2CCC1C2", Style("corvane"));
  for (XqChem::XqAtomBase* a : f.atoms) f.state->atomInfo[a->GetIndex()].locant = 7;
  RingPartName out;
  EXPECT_FALSE(TwoComponentFusion(*f.state, out, *f.mol));
  for (XqChem::XqAtomBase* a : f.atoms) EXPECT_EQ(f.state->atomInfo[a->GetIndex()].locant, 0);
}

TEST(ThreeComponentFusion, TwoEqualOuterRingsGiveTheDiFormAndAnIncompleteName) {
  StateFixture f("c1ccc2c(c1)oc1ccccc12", Style("corvane"));
  RingPartName out;
  ASSERT_TRUE(ThreeComponentFusion(*f.state, out, *f.mol));
  EXPECT_EQ(out.name + out.ending, "dibenzo[BLAH,BLAH]furan");
  EXPECT_EQ(out.locant_first, 0);
  EXPECT_EQ(out.encloseMultiplied, 0);
  EXPECT_TRUE(f.state->incomplete);
}

TEST(ThreeComponentFusion, ChainAndTwoPrefixForms) {
  {
    // Benzene, then benzene, then the senior pyridine at the end.
    StateFixture f("c1ccc2cc3ncccc3cc2c1", Style("corvane"));
    RingPartName out;
    ASSERT_TRUE(ThreeComponentFusion(*f.state, out, *f.mol));
    EXPECT_EQ(out.name + out.ending, "benzo[BLAH:BLAH]benzo[BLAH]pyridine");
    EXPECT_TRUE(f.state->incomplete);
  }
  {
    // Benzene and thiophene on a senior pyridine, in byte order.
    StateFixture f("c1ccc2c(c1)cc1sccc1n2", Style("corvane"));
    RingPartName out;
    ASSERT_TRUE(ThreeComponentFusion(*f.state, out, *f.mol));
    EXPECT_EQ(out.name + out.ending, "benzo[BLAH]thieno[BLAH]pyridine");
  }
  {
    // Four rings are no three-component system.
    StateFixture f("c1ccc2cc3cc4ccccc4cc3cc2c1", Style("corvane"));
    RingPartName out;
    EXPECT_FALSE(ThreeComponentFusion(*f.state, out, *f.mol));
  }
}
