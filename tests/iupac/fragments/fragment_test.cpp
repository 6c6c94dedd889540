// The fragment record: locant codes, slot and map lookups, bond locants,
// ownership hand-over.
#include <gtest/gtest.h>

#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragment.h"
#include "xqiupac/fragmentbuilders.h"

namespace XqIUPAC {
namespace {

using XqChem::XqGraphMol;

// The constants fix the bit layout: family in the top byte, number from bit 8, letter in bits 4 to
// 7, primes in the low four bits. So 12g is 0x7f, then 0x0c, then 7 shifted by four: 0x7f000c70.
// The number 300 shows that its field is wider than a byte.
TEST(LocantCode, EncodesFamilyNumberLetterAndPrimes) {
  EXPECT_EQ(NumericLocant(4, 1), 0x7f000410u);                    // 4a
  EXPECT_EQ(NumericLocant(2, 0, 1), 0x7f000201u);                 // 2'
  EXPECT_EQ(MakeLocant(LocantFamily::N), 0x03000000u);            // N
  EXPECT_EQ(MakeLocant(LocantFamily::N, 0, 0, 1), 0x03000001u);   // N'
  EXPECT_EQ(MakeLocant(LocantFamily::N, 1), 0x03000100u);         // N^1
  EXPECT_EQ(NumericLocant(12, 7), 0x7f000c70u);                   // 12g
  EXPECT_EQ(NumericLocant(1), 0x7f000100u);
  constexpr LocantCode code = MakeLocant(LocantFamily::S, 300, 2, 3);
  EXPECT_EQ(LocantFamilyOf(code), LocantFamily::S);
  EXPECT_EQ(LocantNumber(code), 300u);
  EXPECT_EQ(LocantLetter(code), 2u);
  EXPECT_EQ(LocantPrimes(code), 3u);
  EXPECT_TRUE(IsPlainNumericLocant(NumericLocant(7)));
  EXPECT_FALSE(IsPlainNumericLocant(NumericLocant(7, 1)));
  EXPECT_FALSE(IsPlainNumericLocant(NumericLocant(7, 0, 1)));
  EXPECT_FALSE(IsPlainNumericLocant(MakeLocant(LocantFamily::N, 7)));
  EXPECT_TRUE(IsRoleKey(LocantRole::DoubleBond));
  EXPECT_FALSE(IsRoleKey(MakeLocant(LocantFamily::B)));
}

// Four calls leave three entries because the repeated key replaces its atom. Iteration follows the
// numeric code, so the small key 8 comes before the N family and that before the numeric locants.
// Setting null removes a key, and doing so for an absent key such as 12345 changes nothing.
TEST(LocantMapTest, KeepsKeysAscendingAndOneAtomEach) {
  XqGraphMol mol;
  XqAtomBase* a = mol->NewAtom(6);
  XqAtomBase* b = mol->NewAtom(7);
  LocantMap map;
  map.Set(0x7f000410u, a);
  map.Set(8, b);
  map.Set(0x03000000u, a);
  map.Set(0x7f000410u, b);
  ASSERT_EQ(map.size(), 3u);
  std::vector<LocantCode> keys;
  for (const auto& [key, atom] : map) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<LocantCode>{8, 0x03000000u, 0x7f000410u}));
  EXPECT_EQ(map.Find(0x7f000410u), b);
  map.Set(8, nullptr);
  map.Set(12345, nullptr);
  EXPECT_FALSE(map.Contains(8));
  EXPECT_EQ(map.size(), 2u);
}

// The molecule owns the atoms and, as a fixture member, outlives the fragments that each test body
// creates.
class FragmentLookup : public ::testing::Test {
 protected:
  XqGraphMol m_mol;
};

// m_atoms counts from 0 and locants from 1, so m_atoms[0] answers locant 1. A plain number within
// the slot count is settled by its slot alone, while HasLocant asks only the map; the two can
// therefore disagree in both directions.
TEST_F(FragmentLookup, SlotsAnswerPlainNumbersAndTheMapTheRest) {
  Fragment f(3);
  XqAtomBase* c1 = m_mol->NewAtom(6);
  XqAtomBase* extra = m_mol->NewAtom(7);
  f.m_atoms[0] = c1;
  EXPECT_EQ(f.SlotCount(), 3u);
  EXPECT_EQ(f.m_searchCount, 3u);
  EXPECT_EQ(f.GetAtom(NumericLocant(1)), c1);
  // An empty slot answers null even when the map has the key.
  f.SetLocant(NumericLocant(2), extra);
  EXPECT_EQ(f.GetAtom(NumericLocant(2)), nullptr);
  EXPECT_TRUE(f.HasLocant(NumericLocant(2)));
  // Only slot 1 holds locant 1: HasLocant does not see it.
  EXPECT_FALSE(f.HasLocant(NumericLocant(1)));
  // Above the slot count, locant 0, primes and letters read the map.
  f.SetLocant(NumericLocant(4), extra);
  f.SetLocant(NumericLocant(0), c1);
  f.SetLocant(NumericLocant(2, 0, 1), extra);
  EXPECT_EQ(f.GetAtom(NumericLocant(4)), extra);
  EXPECT_EQ(f.GetAtom(NumericLocant(0)), c1);
  EXPECT_EQ(f.GetAtom(NumericLocant(2, 0, 1)), extra);
  EXPECT_EQ(f.GetAtom(NumericLocant(5)), nullptr);
  EXPECT_EQ(f.GetAtom(MakeLocant(LocantFamily::N)), nullptr);
  // Slot accessors never index past the array.
  EXPECT_EQ(f.Slot(0), nullptr);
  EXPECT_EQ(f.Slot(4), nullptr);
  EXPECT_FALSE(f.SetSlot(4, c1));
  EXPECT_TRUE(f.SetSlot(3, c1));
  EXPECT_EQ(f.GetAtom(NumericLocant(3)), c1);
}

// A second call replaces the atom without complaint, and a null atom deletes the entry, so the map
// never holds a null value after it.
TEST_F(FragmentLookup, SetLocantReplacesAndNullRemoves) {
  Fragment f(0);
  XqAtomBase* a = m_mol->NewAtom(6);
  XqAtomBase* b = m_mol->NewAtom(6);
  LocantCode n = MakeLocant(LocantFamily::N);
  f.SetLocant(n, a);
  f.SetLocant(n, b);
  EXPECT_EQ(f.GetAtom(n), b);
  f.SetLocant(n, nullptr);
  EXPECT_FALSE(f.HasLocant(n));
  EXPECT_EQ(f.GetAtom(n), nullptr);
}

// C2 is recorded in the map as well as in its slot. Once the slots have moved, locant 1 has no
// answer left, while locant 2 falls through to the map.
TEST_F(FragmentLookup, HandedOverArrayAnswersFromTheMap) {
  FragmentPtr source = BuildCarbonChain(*m_mol, 3, false);
  ASSERT_TRUE(source);
  XqAtomBase* c2 = source->GetAtom(NumericLocant(2));
  source->SetLocant(NumericLocant(2), c2);
  Fragment target(1);
  target.TakePrimedAtomsFrom(*source);
  EXPECT_EQ(target.PrimedCount(), 3u);
  EXPECT_EQ(target.PrimedSlot(2), c2);
  EXPECT_EQ(source->SlotCount(), 0u);
  EXPECT_EQ(source->GetAtom(NumericLocant(1)), nullptr);
  EXPECT_EQ(source->GetAtom(NumericLocant(2)), c2);  // from the map now
  // Destroying the emptied record must not touch the chain: three atoms and two bonds remain
  // because the molecule owns them.
  source.reset();
  // The atoms stay in the molecule.
  EXPECT_EQ(m_mol->CountAtoms(), 3u);
  EXPECT_EQ(m_mol->CountBonds(), 2u);
}

// The search count stays at 2 while the slots grow to 5, so code that walks the fragment has to
// choose which of the two limits it means. The added slots are empty.
TEST_F(FragmentLookup, GrowingKeepsSlotsAndSearchCount) {
  FragmentPtr f = BuildCarbonChain(*m_mol, 2, false);
  XqAtomBase* c2 = f->Slot(2);
  f->GrowSlots(5);
  EXPECT_EQ(f->SlotCount(), 5u);
  EXPECT_EQ(f->m_searchCount, 2u);
  EXPECT_EQ(f->Slot(2), c2);
  EXPECT_EQ(f->Slot(5), nullptr);
}

// One locant names the bond from that atom to the next, and in a ring the last one closes to the
// first: 6 means 6-1. Two locants name their own bond, and the answer is null if the atoms are not
// bonded or one of them does not exist.
TEST_F(FragmentLookup, BondLocants) {
  FragmentPtr ring = BuildBenzeneRing(*m_mol, 0);
  XqAtomBase* r1 = ring->Slot(1);
  XqAtomBase* r3 = ring->Slot(3);
  XqAtomBase* r4 = ring->Slot(4);
  XqAtomBase* r6 = ring->Slot(6);
  EXPECT_EQ(ring->GetBond(NumericLocant(6)), r6->GetBond(r1));
  EXPECT_EQ(ring->GetBond(NumericLocant(3)), r3->GetBond(r4));
  EXPECT_EQ(ring->GetBond(NumericLocant(1), NumericLocant(4)), nullptr);
  EXPECT_EQ(ring->GetBond(NumericLocant(3), NumericLocant(4)), r3->GetBond(r4));
  EXPECT_EQ(ring->GetBond(NumericLocant(9)), nullptr);
  EXPECT_EQ(ring->GetBond(NumericLocant(1), NumericLocant(9)), nullptr);

  FragmentPtr chain = BuildCarbonChain(*m_mol, 2, false);
  // Atoms 2 and 1 are bonded here, but that bond already belongs to locant 1, so closing back to
  // the start must not return it a second time.
  EXPECT_EQ(chain->GetBond(NumericLocant(2)), nullptr);
  EXPECT_EQ(chain->GetBond(NumericLocant(1)), chain->Slot(1)->GetBond(chain->Slot(2)));

  // A fused-ring locant without bond 4-5 falls to 4-4a.
  Fragment fused(5);
  // The five atoms get no bonds among themselves, which leaves 4-4a as the only bond the lookup
  // can find.
  for (std::uint32_t k = 1; k <= 5; ++k) fused.m_atoms[k - 1] = m_mol->NewAtom(6);
  XqAtomBase* a4a = m_mol->NewAtom(6);
  fused.SetLocant(NumericLocant(4, 1), a4a);
  XqChem::XqBondBase* b44a = m_mol->NewBond(fused.Slot(4), a4a, 1);
  EXPECT_EQ(fused.GetBond(NumericLocant(4)), b44a);
}

}  // namespace
}  // namespace XqIUPAC
