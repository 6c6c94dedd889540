// Bit vectors: storage growth and shrinking, searches, set operations,
// equality, Tanimoto similarity and pairwise counts.
#include "xqsystem/xqbitvector.h"

#include "bitvector_make.h"
#include <gtest/gtest.h>

#include "xqtestsupport.h"

using namespace XqSystem;

namespace {

using XqTest::Make;

// The vector has its final size from the start, so setting the bits does not grow it.
XqBitVector AllOn(unsigned size) {
  XqBitVector v(size);
  for (unsigned i = 0; i < size; ++i) v.SetBitOn(i);
  return v;
}

} // namespace

TEST(BitVector, ResizeClearsBitsBeyondTheNewSize) {
  struct Case { unsigned to; unsigned count; };
  // The sizes fall on a byte boundary (16), one past a boundary (33 and 9), on the unchanged size
  // and on zero, since clearing the rest of a partly used storage unit is the delicate part.
  for (const Case c : {Case{33, 33}, Case{16, 16}, Case{9, 9}, Case{40, 40}, Case{0, 0}}) {
    XqBitVector v = AllOn(40);
    v.Resize(c.to);
    EXPECT_EQ(v.GetSize(), c.to);
    EXPECT_EQ(v.CountBits(), c.count) << "to " << c.to;
    // Growing again brings the dropped bits back clear.
    v.Resize(200);
    EXPECT_EQ(v.CountBits(), c.count) << "to " << c.to;
    // Index c.to is the first one that was cut off, where a leftover bit would show up first.
    EXPECT_FALSE(v.IsBitOn(c.to));
  }
  XqBitVector big = AllOn(100);
  // 64 is a multiple of the usual word sizes, so here the cut leaves no partly used word.
  big.Resize(64);
  EXPECT_EQ(big.CountBits(), 64u);
  big.Resize(100);
  EXPECT_EQ(big.CountBits(), 64u);
}

TEST(BitVector, SingleBitsGrowTheVector) {
  XqBitVector v = AllOn(32);
  // Setting a bit past the end grows the vector just far enough: index 100 needs size 101. The
  // bits in between start clear, hence 32 + 1 set bits.
  v.SetBitOn(100);
  EXPECT_EQ(v.GetSize(), 101u);
  EXPECT_EQ(v.CountBits(), 33u);
  EXPECT_TRUE(v.IsBitOn(31));
  EXPECT_FALSE(v.IsBitOn(32));
  // Reading past the end answers false and, unlike writing, leaves the size alone.
  EXPECT_FALSE(v.IsBitOn(200));
  EXPECT_EQ(v.GetSize(), 101u);
  // Clearing a bit past the end also grows the vector, although no set bit results.
  v.SetBitOff(150);
  EXPECT_EQ(v.GetSize(), 151u);
  v.SetBitOff(100);
  EXPECT_EQ(v.CountBits(), 32u);
}

TEST(BitVector, NegateStaysInsideTheSize) {
  XqBitVector v = Make(5, {0});
  v.Negate();
  // Of five bits one was on, so four are on now. The unused bits behind the fifth must stay clear,
  // or counting would include them.
  EXPECT_EQ(v.CountBits(), 4u);
  EXPECT_FALSE(v.IsBitOn(0));
  EXPECT_TRUE(v.IsBitOn(4));
  XqBitVector w = Make(70, {3});
  // The operator works on a copy: 70 - 1 = 69 bits are on in the result, while w keeps its single
  // bit.
  EXPECT_EQ((~w).CountBits(), 69u);
  EXPECT_EQ(w.CountBits(), 1u);
}

TEST(BitVector, Searches) {
  XqBitVector v = Make(20, {7, 8});
  EXPECT_EQ(v.FirstBit(), 7);
  EXPECT_EQ(v.LastBit(), 8);
  // The search starts after the given index, so passing the last result moves on to the next set
  // bit, until -1 marks the end.
  EXPECT_EQ(v.NextBit(7), 8);
  EXPECT_EQ(v.NextBit(8), -1);
  EXPECT_EQ(v.NextBit(0), 7);
  EXPECT_EQ(v.NextBit(20), -1);
  EXPECT_EQ(v.PrevBit(8), 7);
  EXPECT_EQ(v.PrevBit(7), -1);
  EXPECT_EQ(v.PrevBit(0), -1);
  // PrevBit looks strictly below its argument, so a backward walk can start from the size itself.
  EXPECT_EQ(v.PrevBit(20), v.LastBit());
  XqBitVector none(100);
  EXPECT_EQ(none.FirstBit(), -1);
  EXPECT_EQ(none.LastBit(), -1);
  // The long gap between the two bits makes both searches cross storage that is entirely zero.
  XqBitVector far = Make(300, {0, 299});
  EXPECT_EQ(far.NextBit(0), 299);
  EXPECT_EQ(far.PrevBit(299), 0);
  EXPECT_EQ(far.LastBit(), 299);
}

TEST(BitVector, SetOperationsTakeTheLargerSize) {
  XqBitVector all100 = AllOn(100);
  XqBitVector low10 = AllOn(10);
  // Bits that the shorter operand lacks count as off, so 10 to 99 are cleared while the size stays
  // 100.
  XqBitVector a = all100 & low10;
  EXPECT_EQ(a.GetSize(), 100u);
  EXPECT_EQ(a.CountBits(), 10u);
  EXPECT_EQ(a.LastBit(), 9);
  XqBitVector o = low10 | Make(100, {50});
  EXPECT_EQ(o.GetSize(), 100u);
  EXPECT_EQ(o.CountBits(), 11u);
  XqBitVector x = Make(8, {1, 2}) ^ Make(8, {2, 3});
  EXPECT_EQ(x, Make(8, {1, 3}));
  // Removes from the left operand the bits that are on in the right one. Bit 35 lies beyond the
  // right operand and is therefore kept.
  XqBitVector d = Make(40, {1, 2, 35}) - Make(8, {2});
  EXPECT_EQ(d, Make(40, {1, 35}));
  XqBitVector inPlace = Make(8, {0});
  // The left side grows from 8 to 64. Bit 40 stays off, since the left side did not have it.
  inPlace &= Make(64, {0, 40});
  EXPECT_EQ(inPlace, Make(64, {0}));
}

TEST(BitVector, EqualityAndCopies) {
  EXPECT_EQ(Make(40, {3}), Make(40, {3}));
  // The size is part of equality: the same set bits in vectors of 40 and 41 bits are not equal.
  EXPECT_FALSE(Make(40, {3}) == Make(41, {3}));
  EXPECT_FALSE(Make(40, {3}) == Make(40, {4}));
  XqBitVector original = Make(100, {1, 99});
  XqBitVector copy(original);
  // Copies own their storage, so clearing bit 99 here leaves the original as it was.
  copy.SetBitOff(99);
  EXPECT_TRUE(original.IsBitOn(99));
  XqBitVector assigned;
  assigned = original;
  EXPECT_EQ(assigned, original);
  // Assignment takes over the smaller size too, from 100 down to 3.
  assigned = Make(3, {1});
  EXPECT_EQ(assigned.GetSize(), 3u);
}

TEST(BitVector, Tanimoto) {
  // With no bit on in either vector the ratio would be 0 / 0; it is defined as 1.0.
  EXPECT_EQ(XqTanimoto(XqBitVector(10), XqBitVector(10)), 1.0);
  // One shared bit out of three that are on in either vector.
  EXPECT_EQ(XqTanimoto(Make(8, {0, 1}), Make(8, {1, 2})), 1.0 / 3.0);
  // Bit 150 lies beyond the shorter vector but still counts in the union, giving 1 / 2. The next
  // line checks that the order of the arguments does not matter.
  EXPECT_EQ(XqTanimoto(Make(10, {3}), Make(200, {3, 150})), 0.5);
  EXPECT_EQ(XqTanimoto(Make(200, {3, 150}), Make(10, {3})), 0.5);
  EXPECT_EQ(XqTanimoto(Make(8, {0}), Make(8, {1})), 0.0);
  EXPECT_EQ(XqTanimoto(XqBitVector(0), Make(64, {63})), 0.0);
}

TEST(BitVector, BitCounts) {
  // Starting from 9 shows that each output is assigned and not added to.
  unsigned onlyA = 9, onlyB = 9, both = 9, neither = 9;
  XqGetBitCounts(Make(64, {0, 1, 2}), Make(64, {2, 3}), onlyA, onlyB, both, neither);
  EXPECT_EQ(onlyA, 2u);
  EXPECT_EQ(onlyB, 1u);
  EXPECT_EQ(both, 1u);
  // The four counts cover the whole vector: 64 - 2 - 1 - 1 = 60.
  EXPECT_EQ(neither, 60u);

  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // For different sizes nothing is compared: the counts left from the call above are reset to zero
  // and a warning is given.
  XqGetBitCounts(XqBitVector(64), XqBitVector(65), onlyA, onlyB, both);
  EXPECT_EQ(onlyA + onlyB + both, 0u);
  EXPECT_EQ(capture.Text(), "Warning: XqGetBitCounts: different bit vector size 64 != 65\n");
}
