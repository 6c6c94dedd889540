// Wildcard matching with up to two stars.
#include "xqsystem/xqconvert.h"

#include <gtest/gtest.h>

#include "xqtestsupport.h"

using namespace XqSystem;

// Runs text and pattern pairs through the matcher and checks the result together with any warning.
// The parts before the first star and after the last one must fit the ends of the text, and a part
// between two stars may lie anywhere in between. The star count is only reported once the ends
// fit.
TEST(StringMatch, Patterns) {
  struct Case { const char* text; const char* pattern; bool match; };
  // A star may stand for nothing, as in "ab" against "a**b".
  const Case cases[] = {
      {"abc", "abc", true},   {"", "", true},         {"abc", "", false},
      {"abc", "abd", false},  {"abc", "a*c", true},   {"abc", "*", true},
      {"abc", "a*d", false},  {"abc", "*c", true},    {"abc", "ab*", true},
      {"abc", "b*", false},   {"abxc", "a*x*c", true}, {"ac", "a*x*c", false},
      {"axc", "a*x*c", true}, {"abc", "a*x*c", false}, {"aba", "ab*ba", true},
      {"aba", "ab**ba", true}, {"ab", "a**b", true},  {"xay", "*a*", true},
      {"a", "*a*", true},    {"ab", "abc*", false},
  };
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  for (const Case& c : cases)
    EXPECT_EQ(XqStringMatch(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
  EXPECT_EQ(capture.Text(), "");
}

TEST(StringMatch, ThreeStarsWarnOnceWhenEndsMatch) {
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // The handler's count confirms that exactly one message was raised.
  const unsigned before = XqGlobalErrorHandler.GetCount(4);
  EXPECT_FALSE(XqStringMatch("abc", "a***c"));
  EXPECT_EQ(capture.Text(),
            "Warning: XqStringMatch doesn't support more than two wildcards, *'s, in a pattern\n");
  EXPECT_EQ(XqGlobalErrorHandler.GetCount(4), before + 1);
}

TEST(StringMatch, ThreeStarsWithoutMatchingEndsAreSilent) {
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // The leading x already fails against a, so the result is false before the extra star matters.
  EXPECT_FALSE(XqStringMatch("abc", "x*b*b*c"));
  EXPECT_EQ(capture.Text(), "");
}
