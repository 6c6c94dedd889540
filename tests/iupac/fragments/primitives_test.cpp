// Atom, bond, chain and ring primitives.
#include <gtest/gtest.h>

#include <functional>

#include "fragmentnotation.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"

namespace XqIUPAC {
namespace {

using XqChem::XqGraphMol;
using XqTest::BuiltResult;
using XqTest::MatchNotation;

// Builds small molecular graphs with the fragment builders and bond helpers, then checks them
// against a notation string or by reading atoms and bonds directly. In the table-driven test, each
// case runs its builder on a fresh molecule, and MatchNotation gives back an empty string on
// agreement, so that any other text becomes the failure message. The later skeleton tests look at
// what matters to callers beyond the graph: atom and bond order, refused sizes and double bonds.
// The AddBond tests share one molecule within a test and follow hydrogens, charges and aromatic
// flags through each call.
struct SkeletonCase {
  const char* call;
  // Each lambda fixes its own size arguments, so builders with different parameter lists fit one
  // table.
  std::function<FragmentPtr(XqMolBase&)> build;
  const char* notation;
};

TEST(Skeletons, BuildTheirRowsExactly) {
  // The chain flag moves alpha from carbon 1 to carbon 2. Greek names stop at epsilon, so a chain
  // of 7 names carbons 1 to 5 without the flag and 2 to 6 with it; a chain of 1 with the flag gets
  // no Greek name. For benzene, the number picks the position that gets a second hydrogen: 3 gives
  // CH2 at atom 3, while 0 and 7 match no position and leave all six as CH.
  const SkeletonCase cases[] = {
      {"BuildCarbonChain(3, false)", [](XqMolBase& m) { return BuildCarbonChain(m, 3, false); },
       "[CH3]{t=1,#1,alpha}[CH2]{t=2,#2,beta}[CH3]{t=3,#3,gamma}"},
      {"BuildCarbonChain(3, true)", [](XqMolBase& m) { return BuildCarbonChain(m, 3, true); },
       "[CH3]{t=1,#1}[CH2]{t=2,#2,alpha}[CH3]{t=3,#3,beta}"},
      {"BuildCarbonChain(7, false)", [](XqMolBase& m) { return BuildCarbonChain(m, 7, false); },
       "[CH3]{t=1,#1,alpha}[CH2]{t=2,#2,beta}[CH2]{t=3,#3,gamma}[CH2]{t=4,#4,delta}"
       "[CH2]{t=5,#5,epsilon}[CH2]{t=6,#6}[CH3]{t=7,#7}"},
      {"BuildCarbonChain(7, true)", [](XqMolBase& m) { return BuildCarbonChain(m, 7, true); },
       "[CH3]{t=1,#1}[CH2]{t=2,#2,alpha}[CH2]{t=3,#3,beta}[CH2]{t=4,#4,gamma}"
       "[CH2]{t=5,#5,delta}[CH2]{t=6,#6,epsilon}[CH3]{t=7,#7}"},
      {"BuildCarbonChain(6, true)", [](XqMolBase& m) { return BuildCarbonChain(m, 6, true); },
       "[CH3]{t=1,#1}[CH2]{t=2,#2,alpha}[CH2]{t=3,#3,beta}[CH2]{t=4,#4,gamma}"
       "[CH2]{t=5,#5,delta}[CH3]{t=6,#6,epsilon}"},
      {"BuildCarbonChain(6, false)", [](XqMolBase& m) { return BuildCarbonChain(m, 6, false); },
       "[CH3]{t=1,#1,alpha}[CH2]{t=2,#2,beta}[CH2]{t=3,#3,gamma}[CH2]{t=4,#4,delta}"
       "[CH2]{t=5,#5,epsilon}[CH3]{t=6,#6}"},
      {"BuildCarbonChain(1, false)", [](XqMolBase& m) { return BuildCarbonChain(m, 1, false); },
       "[CH4]{#1,alpha}"},
      {"BuildCarbonChain(1, true)", [](XqMolBase& m) { return BuildCarbonChain(m, 1, true); },
       "[CH4]{#1}"},
      {"BuildOneAtomFragment(7)", [](XqMolBase& m) { return BuildOneAtomFragment(m, 7); },
       "[N]{#1}"},
      {"BuildCarbocycle(6)", [](XqMolBase& m) { return BuildCarbocycle(m, 6); },
       "[CH2]{t=1,#1}1[CH2]{t=2,#2}[CH2]{t=3,#3}[CH2]{t=4,#4}[CH2]{t=5,#5}[CH2]{t=6,#6}1"},
      {"BuildBenzeneRing(0)", [](XqMolBase& m) { return BuildBenzeneRing(m, 0); },
       "[CH]{t=1,#1}:1:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {"BuildBenzeneRing(7)", [](XqMolBase& m) { return BuildBenzeneRing(m, 7); },
       "[CH]{t=1,#1}:1:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {"BuildBenzeneRing(3)", [](XqMolBase& m) { return BuildBenzeneRing(m, 3); },
       "[CH]{t=1,#1}:1:[CH]{t=2,#2,o}:[CH2]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {"BuildBenzeneRing(1)", [](XqMolBase& m) { return BuildBenzeneRing(m, 1); },
       "[CH2]{t=1,#1}:1:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {"BuildAromaticCycle(5)", [](XqMolBase& m) { return BuildAromaticCycle(m, 5); },
       "[CH]{t=1,#1}:1:[CH]{t=2,#2}:[CH]{t=3,#3}:[CH]{t=4,#4}:[CH]{t=5,#5}1"},
  };
  for (const SkeletonCase& c : cases) {
    XqGraphMol mol;
    FragmentPtr f = c.build(*mol);
    // Stops the test on a null fragment, because the checks below dereference it.
    ASSERT_TRUE(f) << c.call;
    BuiltResult result;
    result.fragment = f.get();
    EXPECT_EQ(MatchNotation(c.notation, *mol, 0, result), "") << c.call;
    // For these skeletons the search limit must cover every slot.
    EXPECT_EQ(f->m_searchCount, f->SlotCount()) << c.call;
  }
}

TEST(Skeletons, AtomsAndBondsComeInLocantOrder) {
  XqGraphMol mol;
  FragmentPtr ring = BuildBenzeneRing(*mol, 0);
  unsigned k = 0;
  // Slots count from 1, hence the increment before use.
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) EXPECT_EQ(&atom, ring->Slot(++k));
  // Direction counts as well as order: the ring-closing bond comes last and runs from atom 6 back
  // to atom 1.
  const unsigned pairs[6][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}};
  k = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(*mol)) {
    EXPECT_EQ(bond.GetBeginAtom(), ring->Slot(pairs[k][0]));
    EXPECT_EQ(bond.GetEndAtom(), ring->Slot(pairs[k][1]));
    ++k;
  }
}

TEST(Skeletons, KekuleBenzeneAlternatesFromBondOneTwo) {
  XqGraphMol mol;
  XqAtomBase* c1 = BuildKekuleBenzene(*mol);
  BuiltResult result;
  result.ret = c1;
  // The =1 after the first atom is the ring closure, so bond 6-1 is double and 1-2 single, which
  // puts the other double bonds at 2-3 and 4-5. This builder returns an atom, not a fragment, so
  // it is matched through the ret label.
  EXPECT_EQ(MatchNotation("[CH]{ret}=1[CH]=[CH][CH]=[CH][CH]1", *mol, 0, result), "");
  std::vector<unsigned> orders;
  for (XqBondBase& bond : XqChem::XqBondsOf(*mol)) orders.push_back(bond.GetOrder());
  EXPECT_EQ(orders, (std::vector<unsigned>{1, 2, 1, 2, 1, 2}));
  EXPECT_EQ(c1->GetIndex(), 0u);
}

TEST(Skeletons, DegenerateSizesAreRefused) {
  XqGraphMol mol;
  EXPECT_FALSE(BuildCarbonChain(*mol, 0, false));
  EXPECT_FALSE(BuildCarbocycle(*mol, 2));
  EXPECT_FALSE(BuildCarbocycle(*mol, 0));
  EXPECT_FALSE(BuildAromaticCycle(*mol, 2));
  // All four refusals used this molecule, so a count of 0 shows that a size is rejected before any
  // atom is added.
  EXPECT_EQ(mol->CountAtoms(), 0u);
  // Three is the smallest ring accepted, closed by its third bond.
  FragmentPtr three = BuildCarbocycle(*mol, 3);
  ASSERT_TRUE(three);
  EXPECT_EQ(mol->CountBonds(), 3u);
}

TEST(Skeletons, ChainDoubleBondWithStereo) {
  XqGraphMol mol;
  FragmentPtr chain = BuildCarbonChain(*mol, 5, false);
  // Position 2 means the bond between carbons 2 and 3; the last argument is the stereo value read
  // back below. Each of the two carbons drops from two hydrogens to one.
  MakeChainDoubleBond(*chain, 2, 4);
  XqBondBase* bond = chain->Slot(2)->GetBond(chain->Slot(3));
  EXPECT_EQ(bond->GetOrder(), 2u);
  EXPECT_EQ(chain->Slot(2)->GetImplicitHCount(), 1u);
  EXPECT_EQ(chain->Slot(3)->GetImplicitHCount(), 1u);
  // The stereo value is relative to the outer neighbours, carbons 1 and 4.
  EXPECT_EQ(bond->GetStereo({chain->Slot(1), chain->Slot(4)}, 64), 4u);
  // Out of range positions change nothing.
  MakeChainDoubleBond(*chain, 5, 3);
  // Slots start at 1, so 0 names no carbon, just as 5 above has no carbon 6 to pair with.
  MakeChainDoubleBond(*chain, 0, 3);
  MakeChainDoubleBond(*chain, 99, 3);
  unsigned doubles = 0;
  // Counting over the whole molecule also catches a double bond made in the wrong place.
  for (XqBondBase& b : XqChem::XqBondsOf(*mol)) doubles += b.GetOrder() == 2;
  EXPECT_EQ(doubles, 1u);
}

class AddBondRules : public ::testing::Test {
 protected:
  // Hydrogens and charge are set explicitly because the AddBond rules depend on both.
  XqAtomBase* Atom(unsigned z, unsigned h, int charge = 0) {
    XqAtomBase* a = m_mol->NewAtom(z);
    a->SetImplicitHCount(h);
    a->SetFormalCharge(charge);
    return a;
  }
  XqGraphMol m_mol;
};

TEST_F(AddBondRules, LowerHydrogensByTheOrder) {
  XqAtomBase* c = Atom(6, 3);
  XqAtomBase* n = Atom(7, 3);
  ASSERT_TRUE(AddBond(*m_mol, c, n, 1));
  EXPECT_EQ(c->GetImplicitHCount(), 2u);
  EXPECT_EQ(n->GetImplicitHCount(), 2u);
  XqAtomBase* c2 = Atom(6, 2);
  XqAtomBase* n2 = Atom(7, 3);
  XqBondBase* b = AddBond(*m_mol, c2, n2, 2);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetOrder(), 2u);
  EXPECT_EQ(b->GetBeginAtom(), c2);
  EXPECT_EQ(c2->GetImplicitHCount(), 0u);
  EXPECT_EQ(n2->GetImplicitHCount(), 1u);
  // A count below the order becomes 0.
  XqAtomBase* c3 = Atom(6, 1);
  XqAtomBase* n3 = Atom(7, 0);
  // Carbon has 1 hydrogen and the order is 3, so a plain unsigned subtraction would wrap round.
  AddBond(*m_mol, c3, n3, 3);
  EXPECT_EQ(c3->GetImplicitHCount(), 0u);
  EXPECT_EQ(n3->GetImplicitHCount(), 0u);
}

TEST_F(AddBondRules, ElementsOutsideGroups13To17KeepTheirCounts) {
  for (unsigned z : {1u, 3u, 11u, 26u, 10u, 29u, 86u}) {
    XqAtomBase* metal = Atom(z, 2);
    XqAtomBase* c = Atom(6, 4);
    AddBond(*m_mol, metal, c, 1);
    EXPECT_EQ(metal->GetImplicitHCount(), 2u) << z;
    // The rule applies to each end on its own: the carbon still goes from 4 to 3.
    EXPECT_EQ(c->GetImplicitHCount(), 3u);
  }
  // The rows sit mostly at the edges of each period's block, such as 5 and 9 inside against 4 and
  // 10 outside. Atomic number 0 counts as outside.
  struct { unsigned z; bool outside; } table[] = {
      {4, true},   {5, false},  {9, false},  {10, true}, {12, true}, {13, false},
      {17, false}, {18, true},  {30, true},  {31, false}, {35, false}, {36, true},
      {48, true},  {49, false}, {53, false}, {54, true}, {80, true}, {81, false},
      {85, false}, {86, true},  {0, true},   {6, false}};
  for (const auto& row : table) {
    XqAtomBase* a = Atom(row.z, 0);
    EXPECT_EQ(IsOutsideGroups13To17(a), row.outside) << row.z;
  }
  EXPECT_TRUE(IsOutsideGroups13To17(nullptr));
}

TEST_F(AddBondRules, SingleBondNeutralisesHydrogenFreeAnions) {
  XqAtomBase* o = Atom(8, 0, -1);
  XqAtomBase* c = Atom(6, 4);
  // The charge goes from -1 to 0, and the bond takes up the valence that the charge stood for.
  AddBond(*m_mol, o, c, 1);
  EXPECT_EQ(o->GetFormalCharge(), 0);
  EXPECT_EQ(o->GetImplicitHCount(), 0u);
  for (unsigned z : {7u, 9u, 16u, 17u, 34u, 35u, 52u, 53u}) {
    XqAtomBase* anion = Atom(z, 0, -1);
    AddBond(*m_mol, anion, Atom(6, 4), 1);
    EXPECT_EQ(anion->GetFormalCharge(), 0) << z;
  }
  // Order 2, a hydrogen-bearing anion, a -2 charge or another element: no change.
  XqAtomBase* o2 = Atom(8, 0, -1);
  AddBond(*m_mol, o2, Atom(6, 4), 2);
  EXPECT_EQ(o2->GetFormalCharge(), -1);
  XqAtomBase* oh = Atom(8, 1, -1);
  AddBond(*m_mol, oh, Atom(6, 4), 1);
  // The hydrogen count from before the bond decides: the bond takes the only hydrogen, yet the
  // charge stays.
  EXPECT_EQ(oh->GetFormalCharge(), -1);
  EXPECT_EQ(oh->GetImplicitHCount(), 0u);
  XqAtomBase* o3 = Atom(8, 0, -2);
  AddBond(*m_mol, o3, Atom(6, 4), 1);
  EXPECT_EQ(o3->GetFormalCharge(), -2);
  XqAtomBase* b = Atom(5, 0, -1);
  AddBond(*m_mol, b, Atom(6, 4), 1);
  EXPECT_EQ(b->GetFormalCharge(), -1);
}

TEST_F(AddBondRules, CarbanionInAnAromaticRingKeepsItsChargeAndLosesTheFlags) {
  FragmentPtr ring = BuildAromaticCycle(*m_mol, 5);
  XqAtomBase* c1 = ring->Slot(1);
  // With no hydrogen and a charge of -1, this atom meets the usual conditions for neutralising, so
  // only its aromatic ring bonds make the difference.
  c1->SetImplicitHCount(0);
  c1->SetFormalCharge(-1);
  AddBond(*m_mol, c1, Atom(6, 4), 1);
  EXPECT_EQ(c1->GetFormalCharge(), -1);
  EXPECT_FALSE(c1->GetBond(ring->Slot(2))->IsAromatic());
  EXPECT_FALSE(c1->GetBond(ring->Slot(5))->IsAromatic());
  // Only the ring bonds at the charged atom lose the flag; those further round keep it.
  EXPECT_TRUE(ring->Slot(2)->GetBond(ring->Slot(3))->IsAromatic());
  // A plain carbanion is neutralised.
  XqAtomBase* plain = Atom(6, 0, -1);
  AddBond(*m_mol, plain, Atom(6, 4), 1);
  EXPECT_EQ(plain->GetFormalCharge(), 0);
}

TEST_F(AddBondRules, NoBondForMissingSameOrBondedAtoms) {
  XqAtomBase* c = Atom(6, 4);
  XqAtomBase* n = Atom(7, 3);
  EXPECT_EQ(AddBond(*m_mol, c, nullptr, 1), nullptr);
  EXPECT_EQ(AddBond(*m_mol, nullptr, n, 1), nullptr);
  EXPECT_EQ(AddBond(*m_mol, c, c, 1), nullptr);
  // A refused call must leave hydrogens alone, so the checks come before any count is lowered.
  EXPECT_EQ(c->GetImplicitHCount(), 4u);
  ASSERT_TRUE(AddBond(*m_mol, c, n, 1));
  // The atoms are swapped here: an existing bond blocks a second one in either direction, and
  // carbon stays at 3 rather than falling to 2.
  EXPECT_EQ(AddBond(*m_mol, n, c, 1), nullptr);
  EXPECT_EQ(c->GetImplicitHCount(), 3u);
  EXPECT_EQ(n->GetImplicitHCount(), 2u);
  EXPECT_EQ(m_mol->CountBonds(), 1u);
}

}  // namespace
}  // namespace XqIUPAC
