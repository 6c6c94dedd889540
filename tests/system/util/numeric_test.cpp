// Random generator, integer helpers and statistics.
#include "xqsystem/xqintmath.h"
#include "xqsystem/xqrandom.h"
#include "xqsystem/xqstatistics.h"

#include <gtest/gtest.h>

#include "xqtestsupport.h"

#include <cmath>

using namespace XqSystem;

// Checks numeric helpers against values worked out separately: the generator against its
// recurrence written out again, the chi-square against the plain formula, and the rest against
// fixed numbers. Several cases sit at the limits, such as a zero argument, an empty table row or
// an unsupported number of degrees of freedom.
TEST(RandomGenerator, SequenceFromStateZero) {
  // Reference: the three-step generator written out independently.
  unsigned x = 0;
  // Unsigned arithmetic wraps modulo 2^32, which the recurrence relies on.
  auto step = [&x] { x = x * 1103515245u + 12345u; return x; };
  XqRandomGenerator gen(false);
  for (int k = 0; k < 5; ++k) {
    // Each output uses three steps; the declarators are evaluated left to right, so x1 is the
    // oldest state.
    const unsigned x1 = step(), x2 = step(), x3 = step();
    // The parts take 11, 10 and 10 bits, 31 in all, so the sign bit stays clear and the result is
    // never negative.
    const unsigned expected =
        (((x1 >> 16) & 0x7FF) << 20) ^ (((x2 >> 16) & 0x3FF) << 10) ^ ((x3 >> 16) & 0x3FF);
    EXPECT_EQ(static_cast<unsigned>(gen.NextInt()), expected);
  }
  // x1 = 12345 on the first call: (12345 >> 16) == 0, so only x2 and x3 count.
  XqRandomGenerator again(false);
  const int first = again.NextInt();
  EXPECT_EQ(first >> 20, 0);
  EXPECT_GE(first, 0);
}

TEST(RandomGenerator, SeedAndRange) {
  XqRandomGenerator a(false), b(true);
  // Seeding with 0 must bring any generator to the state that the constructor argument false
  // gives.
  b.SetSeed(0);
  for (int k = 0; k < 100; ++k) EXPECT_EQ(a.NextInt(), b.NextInt());
  XqRandomGenerator c(false);
  c.SetSeed(12345);
  for (int k = 0; k < 10000; ++k) {
    const double d = c.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
}

TEST(IntMath, FloorLog2AndMultiples) {
  // Zero has no logarithm, and -1 marks it.
  EXPECT_EQ(XqFloorLog2(0), -1);
  EXPECT_EQ(XqFloorLog2(1), 0);
  EXPECT_EQ(XqFloorLog2(3), 1);
  EXPECT_EQ(XqFloorLog2(1024), 10);
  EXPECT_EQ(XqFloorLog2(0x80000000u), 31);
  EXPECT_TRUE(XqIsMultiple(12, 4));
  EXPECT_FALSE(XqIsMultiple(13, 4));
  EXPECT_TRUE(XqIsMultiple(0, 7));
}

TEST(Statistics, ChiSquareOfTwoByTwoTable) {
  const unsigned table[4] = {10, 20, 30, 40};
  // Textbook Pearson statistic: sum of (O - E)^2 / E with E = R * C / N.
  const double n = 100, rows[2] = {30, 70}, cols[2] = {40, 60};
  double expected = 0;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      // First cell: 30 * 40 / 100 = 12, which adds (10 - 12)^2 / 12, about 0.33.
      const double e = rows[i] * cols[j] / n;
      expected += (table[2 * i + j] - e) * (table[2 * i + j] - e) / e;
    }
  EXPECT_NEAR(XqChiSquare(table, 2, 2), expected, 1e-5);
  // The first row sums to zero, so its expected counts are zero and the division yields no finite
  // value.
  const unsigned empty[4] = {0, 0, 5, 5};
  EXPECT_FALSE(std::isfinite(XqChiSquare(empty, 2, 2)));
}

TEST(Statistics, Maxp) {
  EXPECT_EQ(Maxp(2.0f, 1), 0.0f);
  // A value equal to the threshold already reaches its level; below the lowest threshold the
  // result is 0.
  EXPECT_EQ(Maxp(2.706f, 1), 0.1f);
  EXPECT_EQ(Maxp(3.0f, 1), 0.1f);
  EXPECT_EQ(Maxp(4.0f, 1), 0.05f);
  EXPECT_EQ(Maxp(6.0f, 1), 0.025f);
  EXPECT_EQ(Maxp(7.0f, 1), 0.01f);
  EXPECT_EQ(Maxp(8.0f, 1), 0.005f);
  EXPECT_EQ(Maxp(11.0f, 1), 0.001f);
  EXPECT_EQ(Maxp(-1.0f, 0), 0.001f);
  EXPECT_EQ(Maxp(-2.0f, 0), 0.0f);
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  EXPECT_EQ(Maxp(100.0f, 2), 0.0f);
  EXPECT_EQ(capture.Text(), "Warning: To Many Degrees of Freedom\n");
}

TEST(Statistics, Deviations) {
  EXPECT_FLOAT_EQ(XqDeviationFromSum(18.0f, 1, 2), 3.0f);    // sqrt(18 / 2)
  EXPECT_FLOAT_EQ(XqDeviationFromSum(18.0f, 3, 1), 3.0f);    // sqrt(18 / 2)
  EXPECT_FLOAT_EQ(XqDeviationFromSum(32.0f, 3, 4), 2.0f);    // sqrt(32 / 8)
  EXPECT_EQ(XqDeviationFromSumLimited(10.0f, 1, 5, 1), 0.0f);
  EXPECT_EQ(XqDeviationFromSumLimited(10.0f, 5, 0, 1), 0.0f);
  // The fourth argument caps the third, so the divisor uses 3 instead of 5.
  EXPECT_FLOAT_EQ(XqDeviationFromSumLimited(36.0f, 4, 5, 3), 2.0f); // sqrt(36 / (3 * 3))
}
