// Rings, components, Kekule assignment, aromaticity models, hybridisation
// and the atom predicates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqaromaticwalk.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqhybridization.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::AtomAt;
using XqTest::BondAt;
using XqTest::BondBetween;
using XqTest::XqMessageCapture;
using XqTest::Read;

TEST(Rings, FlagsSizesAndLabels) {
  XqGraphMol benzene = Read("c1ccccc1");
  EXPECT_TRUE(benzene->HasStateFlag(0x1));
  XqAtomBase* a = AtomAt(*benzene, 0);
  EXPECT_TRUE(XqAtomInRingOfSize(*a, 6));
  EXPECT_FALSE(XqAtomInRingOfSize(*a, 5));
  // No ring has fewer than three atoms, so size 2 must simply give false.
  EXPECT_FALSE(XqAtomInRingOfSize(*a, 2));
  EXPECT_EQ(XqAtomSmallestRingSize(*a), 6u);
  EXPECT_TRUE(XqBondInAromaticRingOfSize(*BondAt(*benzene, 0), 6));

  XqGraphMol biphenyl = Read("c1ccccc1-c1ccccc1CC");
  std::vector<unsigned> labels(biphenyl->GetAtomIndexLimit());
  // The bond between atoms 5 and 6 joins the two rings but lies in neither, so they count as two
  // systems. Ring systems are numbered from 1, and 0 marks an atom outside any ring, such as atom
  // 13 at the end of the ethyl chain.
  EXPECT_EQ(XqLabelRingSystems(*biphenyl, labels.data()), 2u);
  EXPECT_EQ(labels[13], 0u);
  EXPECT_EQ(XqLabelComponents(*biphenyl, labels.data()), 1u);
  EXPECT_FALSE(BondBetween(*biphenyl, 5, 6)->IsInRing());
  EXPECT_FALSE(AtomAt(*biphenyl, 12)->IsInRing());
  EXPECT_EQ(XqAtomSmallestRingSize(*AtomAt(*biphenyl, 12)), 0u);
  EXPECT_EQ(XqLabelAromaticRingSystems(*biphenyl, labels.data()), 2u);

  XqGraphMol naphthalene = Read("c1ccc2ccccc2c1");
  XqAtomBase* fusion = AtomAt(*naphthalene, 3);
  EXPECT_TRUE(XqAtomInRingOfSize(*fusion, 6));
  // The fusion atom also lies on the ten-atom perimeter, so the size query accepts larger cycles
  // around fused rings and not just the smallest ones.
  EXPECT_TRUE(XqAtomInRingOfSize(*fusion, 10));
  XqGraphMol eight = Read("C1CCCCCCC1");
  EXPECT_EQ(XqAtomSmallestRingSize(*AtomAt(*eight, 0)), 8u);
  EXPECT_EQ(XqBondSmallestRingSize(*BondAt(*eight, 0)), 8u);

  XqGraphMol two = Read("C1CC1.C1CCC1");
  // The label array is reused from biphenyl; its 14 entries are more than the 7 atoms here need.
  EXPECT_EQ(XqLabelComponents(*two, labels.data()), 2u);
  EXPECT_TRUE(AtomAt(*two, 4)->IsInRing());

  XqGraphMol empty;
  XqPerceiveRings(*empty);
  EXPECT_TRUE(empty->HasStateFlag(0x1));
  EXPECT_EQ(XqLabelComponents(*empty, labels.data()), 0u);
}

// A labelling or ring search that called itself once per atom would nest up to 100000 calls deep
// on this chain and could exhaust the stack.
TEST(Rings, LongChainDoesNotRecurse) {
  std::string chain(100000, 'C');
  XqGraphMol m = Read(chain);
  ASSERT_EQ(m->CountAtoms(), 100000u);
  std::vector<unsigned> labels(m->GetAtomIndexLimit());
  EXPECT_EQ(XqLabelComponents(*m, labels.data()), 1u);
  EXPECT_EQ(XqLabelRingSystems(*m, labels.data()), 0u);
  EXPECT_FALSE(AtomAt(*m, 50000)->IsInRing());
}

TEST(Kekule, Assignments) {
  XqGraphMol benzene = Read("c1ccccc1");
  std::vector<unsigned> orders;
  for (XqBondBase& b : XqBondsOf(*benzene)) orders.push_back(b.GetOrder());
  EXPECT_EQ(orders, (std::vector<unsigned>{2, 1, 2, 1, 2, 1}));

  bool ok = false;
  XqGraphMol pyrrole = Read("c1cc[nH]c1", &ok);
  EXPECT_TRUE(ok);
  orders.clear();
  for (XqBondBase& b : XqBondsOf(*pyrrole)) orders.push_back(b.GetOrder());
  // The values follow bond order, in which the ring-closing bond comes first. Closure 4-0 is 2,
  // 0-1 is 1, 1-2 is 2, and both bonds of the [nH], 2-3 and 3-4, stay 1 because its lone pair
  // takes the place of a double bond.
  EXPECT_EQ(orders, (std::vector<unsigned>{2, 1, 2, 1, 1}));

  // Without aromatic atoms there is nothing to assign, and that counts as success.
  EXPECT_TRUE(ok = XqAssignKekuleBonds(*Read("CC=C")));
  XqGraphMol anion = Read("[cH-]1cccc1", &ok);
  EXPECT_TRUE(ok);
  {
    XqMessageCapture capture;
    // Each of the five carbons needs exactly one double bond, but double bonds use up atoms in
    // pairs, so one carbon is always left over. In the anion above, the charged carbon needs none
    // and the other four pair up.
    XqGraphMol five = Read("c1cccc1", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"Unable to Kekulize SMILES:", "c1cccc1\n"}));
  }
  // Large molecule: per-set search, the possible set still gets orders.
  std::string big = "c1ccccc1";
  for (int i = 0; i < 250; ++i) big += "C";
  big += ".c1cccc1";
  XqMessageCapture capture;
  XqGraphMol large = Read(big, &ok);
  EXPECT_FALSE(ok);
  // The first two bonds both belong to atom 0 of the benzene ring, so a proper assignment makes
  // one single and one double, 1 + 2 = 3, even though the other ring fails.
  EXPECT_EQ(BondAt(*large, 0)->GetOrder() + BondAt(*large, 1)->GetOrder(), 3u);
}

TEST(Aromaticity, Models) {
  struct Case {
    const char* smiles;
    // The columns stand in the same order as the models array below; the expected array in the
    // loop relies on that.
    bool wide, def, carbonPyridine, fiveRing, nOxide;
  };
  const Case cases[] = {
      {"C1=CNC=C1", true, true, false, true, false},
      {"O=C1NC=CC=C1", true, true, false, false, false},
      {"C1=CCC=C1", false, false, false, false, false},
      {"C1=CC=CC=C1", true, true, true, true, true},
      {"[O-][N+]1=CC=CC=C1", true, true, true, true, true},
      {"O=N1=CC=CC=C1", true, true, false, false, true},
  };
  const XqAromaticityModel* models[] = {&XqAromaticModelWide, &XqAromaticModelDefault,
                                        &XqAromaticModelCarbonPyridine, &XqAromaticModelFiveRing,
                                        &XqAromaticModelNOxide};
  for (const Case& c : cases) {
    bool expected[] = {c.wide, c.def, c.carbonPyridine, c.fiveRing, c.nOxide};
    for (int m = 0; m < 5; ++m) {
      // Perception results are kept on the molecule, so each model needs a freshly read one;
      // otherwise the first model's answer would be seen again.
      XqGraphMol mol;
      ASSERT_TRUE(XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
      XqPerceiveAromaticity(*mol, models[m], true, 0, false);
      // Atom 1 is a ring member in each of the cases, also where the text starts with an oxygen
      // outside the ring.
      EXPECT_EQ(AtomAt(*mol, 1)->IsAromatic(), expected[m]) << c.smiles << " model " << m;
    }
  }
}

TEST(Aromaticity, CachingAndLargerRings) {
  XqGraphMol m = Read("C1=CC=CC=C1");
  XqPerceiveAromaticity(*m, &XqAromaticModelDefault, true, 0, false);
  EXPECT_TRUE(AtomAt(*m, 0)->IsAromatic());
  // A flag changed by hand shows whether perception runs again. The next call finds the result
  // already recorded and leaves the false in place; after XqClearAromaticity the flag is computed
  // afresh.
  AtomAt(*m, 0)->SetAromatic(false);
  XqPerceiveAromaticity(*m, XqAromaticModelDefault, true, 0, false);
  EXPECT_FALSE(AtomAt(*m, 0)->IsAromatic());
  XqClearAromaticity(*m);
  XqPerceiveAromaticity(*m, &XqAromaticModelDefault, true, 0, false);
  EXPECT_TRUE(AtomAt(*m, 0)->IsAromatic());

  // Azulene: the ten-atom perimeter needs the larger-ring stages.
  XqGraphMol azulene = Read("C1=CC2=CC=CC=CC2=C1");
  // The fourth argument limits the ring size, and 0 lifts the limit. Azulene is a five-ring fused
  // to a seven-ring, so with a limit of 6 the ten-electron perimeter (4n+2 with n = 2) is out of
  // reach. The result must be cleared before the second try.
  XqPerceiveAromaticity(*azulene, &XqAromaticModelDefault, true, 6, false);
  EXPECT_FALSE(AtomAt(*azulene, 0)->IsAromatic());
  XqClearAromaticity(*azulene);
  XqPerceiveAromaticity(*azulene, &XqAromaticModelDefault, true, 0, false);
  EXPECT_TRUE(AtomAt(*azulene, 0)->IsAromatic());

  XqGraphMol empty;
  XqPerceiveAromaticity(*empty, &XqAromaticModelDefault, true, 0, false);
  EXPECT_TRUE(empty->HasStateFlag(0x2));

  // assignAll false keeps earlier flags.
  XqGraphMol chain = Read("CCC");
  AtomAt(*chain, 0)->SetAromatic(true);
  XqPerceiveAromaticity(*chain, &XqAromaticModelDefault, false, 0, false);
  EXPECT_TRUE(AtomAt(*chain, 0)->IsAromatic());
}

// Fullerene ions: with the charged atoms no 4n+2 cycle of six closes through
// them, and the ring walk, allowed every ring size, once tried paths around
// the sixty-atom cage for seconds. Its work is now bounded; the charged atoms
// still come out aromatic, as before (all sixty atoms and ninety bonds).
TEST(Aromaticity, FullereneIonsTakeFewWalkSteps) {
  // The data file is found from the source root in the environment, or from the current directory
  // if the variable is unset.
  const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/tests/chem/perceive/data/fullerene_ions.smi");
  std::string smiles, name;
  unsigned count = 0;
  while (in >> smiles >> name) {
    ++count;
    XqGraphMol m = Read(smiles);
    ASSERT_EQ(m->CountAtoms(), 60u) << name;
    XqPerceiveAromaticity(*m, &XqAromaticModelDefault, true, 0, false);
    // The counter describes the latest walk, so it is read right after the call, before another
    // molecule is perceived.
    EXPECT_LT(XqLastAromaticWalkSteps(), 2000u) << name;
    unsigned atoms = 0, bonds = 0;
    for (const XqAtomBase& a : XqAtomsOf(*m)) atoms += a.IsAromatic();
    for (const XqBondBase& b : XqBondsOf(*m)) bonds += b.IsAromatic();
    EXPECT_EQ(atoms, 60u) << name;
    EXPECT_EQ(bonds, 90u) << name;
  }
  // If the file could not be opened, the loop would run zero times and check nothing; this count
  // turns that into a failure.
  EXPECT_EQ(count, 4u);
}

// The class depends on an atom's surroundings as well as its element: a ring carbon with a double
// bond leaving the ring is class 2 if it leads to carbon and 3 if it leads to oxygen. Atoms of a
// chain or a saturated ring get 0.
TEST(Aromaticity, AtomClasses) {
  const struct {
    const char* smiles;
    unsigned atom;
    unsigned cls;
  } cases[] = {
      {"C1=CC=CC=C1", 0, 1}, {"C=C1CC=CC=C1", 1, 2}, {"O=C1CC=CC=C1", 1, 3},
      {"C1=CNC=C1", 2, 9},   {"C1=CN=CC=C1", 2, 8},  {"C1=COC=C1", 2, 14},
      {"C1=CSC=C1", 2, 16},  {"CC", 0, 0},           {"C1CCCCC1", 0, 0},
  };
  for (const auto& c : cases) {
    XqGraphMol m = Read(c.smiles);
    EXPECT_EQ(XqAromaticAtomClass(*AtomAt(*m, c.atom)), c.cls) << c.smiles;
  }
}

// Pi-electron codes of the five built-in models, class by class.
TEST(Aromaticity, ModelTables) {
  const unsigned char wide[32] = {3, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 1, 2, 1, 2, 1,
                                  2, 1, 2, 1, 2, 1, 1, 2, 1, 3, 2, 1, 3, 3, 2, 0};
  // Differs from the wide table only at classes 11, 22, 28 and 29.
  const unsigned char def[32] = {3, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 2, 1,
                                 2, 1, 2, 1, 2, 1, 0, 2, 1, 3, 2, 1, 2, 1, 2, 0};
  unsigned char carbonPyridine[32], fiveRing[32], nOxide[32];
  // The three narrow models share a base: code 3 for the classes up to 30 and 0 for class 31. The
  // lines below then open single classes.
  for (int i = 0; i < 32; ++i) carbonPyridine[i] = fiveRing[i] = nOxide[i] = 3;
  carbonPyridine[31] = fiveRing[31] = nOxide[31] = 0;
  for (int i : {1, 8, 13}) carbonPyridine[i] = fiveRing[i] = nOxide[i] = 1;
  // These are the classes of the ring NH, N-, O and S in the class tests, each giving two
  // electrons. Pyrrole then has four class 1 carbons and one class 9 nitrogen, 4 * 1 + 2 = 6, and
  // is aromatic here but not under the carbon-pyridine model, which keeps 3 for class 9.
  for (int i : {9, 12, 14, 16}) fiveRing[i] = 2;
  // The one difference from the carbon-pyridine table. It admits the nitrogen of O=N1=CC=CC=C1, so
  // that ring reaches 5 * 1 + 1 = 6 electrons.
  nOxide[10] = 1;
  const struct {
    const XqAromaticityModel* model;
    const unsigned char* codes;
  } tables[] = {{&XqAromaticModelWide, wide},
                {&XqAromaticModelDefault, def},
                {&XqAromaticModelCarbonPyridine, carbonPyridine},
                {&XqAromaticModelFiveRing, fiveRing},
                {&XqAromaticModelNOxide, nOxide}};
  for (const auto& t : tables)
    for (int c = 0; c < 32; ++c) EXPECT_EQ(t.model->codes[c], t.codes[c]) << "class " << c;
}

// Environment classes of charged and heavier ring atoms.
TEST(Aromaticity, MoreAtomClasses) {
  const struct {
    const char* smiles;
    unsigned atom;
    unsigned cls;
  } cases[] = {
      {"[CH-]1C=CC=C1", 0, 5},        {"[CH+]1C=CC=C1", 0, 7},
      {"[N-]1C=CC=C1", 0, 12},        {"O=N1=CC=CC=C1", 1, 10},
      {"C1=CC=C[N+](=O)C1", 4, 11},   {"C[N+]1=CC=CC=C1", 1, 13},
      {"[O+]1=CC=CC=C1", 0, 15},      {"[S+]1=CC=CC=C1", 0, 17},
      {"O=S1C=CC=C1", 1, 18},         {"C1=CC=PC=C1", 3, 19},
      {"C1=CPC=C1", 2, 20},           {"O=P1=CC=CC=C1", 1, 21},
      {"C1=C[Se]C=C1", 2, 26},        {"C1=C[Te]C=C1", 2, 28},
      {"C1=C[AsH]C=C1", 2, 30},       {"C=C1C=CC=C1", 1, 2},
  };
  for (const auto& c : cases) {
    XqGraphMol m = Read(c.smiles);
    EXPECT_EQ(XqAromaticAtomClass(*AtomAt(*m, c.atom)), c.cls) << c.smiles;
  }
}

// The values 1, 2 and 3 stand for sp, sp2 and sp3. The amide nitrogen gives 2 and the
// trimethylamine nitrogen 3, although both have three single bonds, so the rule looks beyond the
// atom's own bonds. Bare hydrogen, carbon and chloride give 0.
TEST(Hybridization, Rules) {
  const struct {
    const char* smiles;
    unsigned atom;
    unsigned hyb;
  } cases[] = {
      {"C", 0, 3},       {"C=C", 0, 2},   {"C#C", 0, 1},      {"CC(=O)C", 1, 2},
      {"c1ccccc1", 0, 2}, {"CC(=O)N(C)C", 3, 2}, {"CN(C)C", 1, 3}, {"CC#N", 2, 1},
      {"O", 0, 3},       {"C=O", 1, 2},   {"[H]", 0, 0},      {"[C]", 0, 0},
      {"[Cl-]", 0, 0},   {"FCl(F)(F)", 1, 4},
  };
  for (const auto& c : cases) {
    XqGraphMol m = Read(c.smiles);
    EXPECT_EQ(XqHybridizationOf(*AtomAt(*m, c.atom)), c.hyb) << c.smiles;
  }
  XqGraphMol m = Read("CC=O");
  // XqHybridizationOf above answers for one atom; this call stores the value on the atoms and
  // records that in state flag 0x80.
  EXPECT_TRUE(XqPerceiveHybridization(*m));
  EXPECT_TRUE(m->HasStateFlag(0x80));
  EXPECT_EQ(AtomAt(*m, 1)->GetHyb(), 2u);
}

TEST(AtomPredicates, BondsAndNeighbours) {
  XqGraphMol m = Read("OC(=O)C#N.[Na+]");
  XqAtomBase* c = AtomAt(*m, 1);
  EXPECT_EQ(XqFirstNbr(*c), AtomAt(*m, 0));
  EXPECT_EQ(XqOtherNbr(*c, AtomAt(*m, 0)), AtomAt(*m, 2));
  // Atom 5 is the sodium, not a neighbour of the carbon. Excluding it excludes nothing, so the
  // first neighbour comes back.
  EXPECT_EQ(XqOtherNbr(*c, AtomAt(*m, 5)), AtomAt(*m, 0));
  EXPECT_EQ(XqDoubleBondNbr(*c), AtomAt(*m, 2));
  EXPECT_EQ(XqTripleBondNbr(*AtomAt(*m, 3)), AtomAt(*m, 4));
  EXPECT_TRUE(XqHasDoubleBondToOxygen(*c));
  EXPECT_EQ(XqCountDoubleBondsToOxygen(*c), 1u);
  EXPECT_EQ(XqCountMultipleBonds(*AtomAt(*m, 3)), 1u);
  EXPECT_EQ(XqCountTerminalOxygens(*c), 1u);
  EXPECT_TRUE(XqIsTerminalOxygen(*AtomAt(*m, 2)));
  // The hydroxyl oxygen has a single neighbour too, but its hydrogen keeps it from counting as
  // terminal.
  EXPECT_FALSE(XqIsTerminalOxygen(*AtomAt(*m, 0)));
  XqAtomBase* na = AtomAt(*m, 5);
  EXPECT_EQ(XqFirstBond(*na), nullptr);
  EXPECT_FALSE(XqHasSingleBondOrHydrogen(*na));
  // One bond to carbon plus one implicit hydrogen makes 2.
  EXPECT_EQ(XqCountSingleBondsAndHydrogens(*AtomAt(*m, 0)), 2u);
  EXPECT_TRUE(XqHasSingleBondOrHydrogen(*AtomAt(*Read("C"), 0)));

  std::vector<unsigned> labels(m->GetAtomIndexLimit());
  XqLabelComponents(*m, labels.data());
  XqPartPredT<XqAtomBase> part(labels.data(), static_cast<unsigned>(labels.size()));
  // Components are numbered in atom order, so the sodium, written last, is in component 2.
  part.selectedPart = 2;
  EXPECT_TRUE(part(*na));
  EXPECT_FALSE(part(*c));
  // The copy belongs to the caller and must carry the selected part along, or it would not accept
  // the sodium.
  std::unique_ptr<XqPartPredT<XqAtomBase>> copy(part.CreateCopy());
  EXPECT_TRUE((*copy)(*na));
}
