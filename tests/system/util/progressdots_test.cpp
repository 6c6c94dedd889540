// Progress dots: the exact characters written to standard error.
#include "xqsystem/xqprogressdots.h"

#include <gtest/gtest.h>

#include "xqtestsupport.h"

using XqSystem::XqProgressDots;

// Feeds counts to the progress display and compares the captured text character by character.
// Added items collect until they fill a dot interval; a line's worth of items ends the line with a
// running count, and Finish prints the total.
TEST(ProgressDots, OneDotPerInterval) {
  XqProgressDots dots(10000, 200, "names");
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  for (int k = 0; k < 199; ++k) dots.Add(1);
  EXPECT_EQ(capture.Text(), "");
  // A fresh capture separates the output of the 200th item from the silence before it.
  XqTest::XqMessageCapture second(XqTest::XqStrictness::NotStrict);
  dots.Add(1);
  EXPECT_EQ(second.Text(), ".");
}

TEST(ProgressDots, SeveralDotsAtOnce) {
  XqProgressDots dots(10000, 200, "names");
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // 450 gives two dots and leaves 50 pending.
  dots.Add(450);
  dots.Add(149);
  EXPECT_EQ(capture.Text(), ".."); // 50 + 149 still pending
  XqTest::XqMessageCapture more(XqTest::XqStrictness::NotStrict);
  dots.Add(1);
  EXPECT_EQ(more.Text(), ".");
}

TEST(ProgressDots, CountLinesAndTotal) {
  XqProgressDots dots(10000, 200, "names");
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  for (int k = 0; k < 12345; ++k) dots.Add(1);
  dots.Finish();
  // 10000 / 200 = 50 dots fill the first line. The other 2345 items give 11 dots, and the 145 left
  // over show only in the total.
  const std::string expected = std::string(50, '.') + " 10000 names processed.\n" +
                               std::string(11, '.') + "\nTotal: 12345 names processed.\n";
  EXPECT_EQ(capture.Text(), expected);
}

TEST(ProgressDots, LineIntervalNotAMultipleOfTheDotInterval) {
  XqProgressDots dots(5, 2, "items");
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // Line progress starts again from zero after a break: carrying over the extra 1 from 6 - 5 would
  // end the second line after two dots.
  dots.Add(12);
  // Dots at 2, 4, 6 (line progress 6 >= 5: count 5), then 8, 10, 12 (count 10).
  EXPECT_EQ(capture.Text(), "... 5 items processed.\n... 10 items processed.\n");
}

TEST(ProgressDots, DisabledStillPrintsTheTotal) {
  // A dot interval of 0 turns dots off, but items are still counted.
  XqProgressDots dots(10000, 0, "names");
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  dots.Add(500);
  dots.Add(7);
  dots.Finish();
  EXPECT_EQ(capture.Text(), "\nTotal: 507 names processed.\n");
}
