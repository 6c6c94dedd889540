// The message handler: prefixes, thresholds, counters, strictness, exits
// and back-end management.
#include "xqsystem/xqerror.h"

#include <gtest/gtest.h>

#include <string>

#include "xqcapturestream.h"
#include "xqplatform/xqfstream.h"
#include "xqprobe.h"

using namespace XqSystem;
using XqTest::XqCaptureStream;
using XqTest::RunResult;
using XqTest::XqRunProbe;
using testing::ExitedWithCode;

namespace {

// A handler writing to a capture stream, with the start-up settings.
struct CapturedHandler {
  // Declared before the handler so that it is destroyed after it: the handler's back end refers to
  // this stream.
  XqCaptureStream out;
  XqErrorHandler handler;
  CapturedHandler() { handler.SetOutput(out); }
};

TEST(XqErrorHandler, PrefixesAndThresholdAtStartUpSettings) {
  CapturedHandler h;
  h.handler.Warning("n=%d", 5);
  EXPECT_EQ(h.out.Text(), "Warning: n=5\n");
  EXPECT_EQ(h.handler.GetCount(4), 1u);

  h.handler.Info("hi");
  EXPECT_EQ(h.out.Text(), "Warning: n=5\nhi\n");

  h.handler.Debug("d");  // below the threshold 2: counted, not printed
  h.handler.Detail("detail %s", "text");
  EXPECT_EQ(h.out.Text(), "Warning: n=5\nhi\ndetail text\n");
  EXPECT_EQ(h.handler.GetCount(1), 1u);
  EXPECT_EQ(h.handler.GetCount(2), 1u);
  // Warning, Info, Debug and Detail add one each, so the unprinted Debug is part of the 4.
  EXPECT_EQ(h.handler.GetCount(0), 4u);  // the sum of levels 1 to 8
}

// This holds only while no test changes the global handler in this process. The tests that do
// change it act inside EXPECT_EXIT, whose statement runs in a child process.
TEST(XqErrorHandler, GlobalHandlerStartsStrictAtThresholdTwo) {
  EXPECT_TRUE(XqGlobalErrorHandler.GetStrict());
  EXPECT_EQ(XqGlobalErrorHandler.GetLevel(), 2u);
  auto* impl = dynamic_cast<XqErrorHandlerStreamImpl*>(XqGlobalErrorHandler.GetImpl());
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->GetStream(), &XqPlatform::xqstderr);
}

TEST(XqErrorHandler, PrintedLinesPerLevel) {
  struct Case {
    unsigned threshold;
    unsigned level;
    const char* expected;
  };
  // A line is printed when its level is not below the threshold, so level 0 appears only at
  // threshold 0, and level 4 is silent at threshold 5.
  const Case cases[] = {
      {0, 1, "Debug: t\n"},
      {0, 2, "t\n"},
      {0, 3, "t\n"},
      {0, 4, "Warning: t\n"},
      {0, 0, "Unknown Error Level(0): t\n"},
      {2, 0, ""},
      {5, 4, ""},
  };
  for (const Case& c : cases) {
    // A fresh pair for each case, because Text() returns everything captured since the stream was
    // made.
    CapturedHandler h;
    h.handler.SetLevel(c.threshold);
    h.handler.Report(c.level, "t");
    EXPECT_EQ(h.out.Text(), c.expected) << "level " << c.level << " threshold " << c.threshold;
  }
}

TEST(XqErrorHandler, LevelZeroIsCountedApartFromTheSum) {
  CapturedHandler h;
  h.handler.Report(0, "t");
  h.handler.Warning("w");
  EXPECT_EQ(h.handler.GetCount(0), 1u);  // only the warning
  h.handler.ClearCounts();
  EXPECT_EQ(h.handler.GetCount(4), 0u);
  EXPECT_EQ(h.handler.GetCount(0), 0u);
}

TEST(XqErrorHandler, TextFormsPassTextUnformattedAndStopAtZeroByte) {
  CapturedHandler h;
  // Used as a format, this text would make "%d" read an argument that was not passed.
  h.handler.Warning(std::string("100% %d"));
  // The explicit length 5 keeps the zero byte and "cd" in the string. Without it the string
  // constructor would stop at "ab" and the handler's own cut would go untested.
  h.handler.Info(std::string("ab\0cd", 5));
  EXPECT_EQ(h.out.Text(), "Warning: 100% %d\nab\n");
}

TEST(XqErrorHandler, LongTextIsCutAtTheBuffer) {
  CapturedHandler h;
  const std::string longText(10000, 'x');
  h.handler.Info("%s", longText.c_str());
  // The cut applies to the formatted text and the newline is added after it: 8191 characters and
  // the line end, 8192 in all.
  EXPECT_EQ(h.out.Text(), std::string(8191, 'x') + "\n");
}

TEST(XqErrorHandler, NonStrictErrorIsAWarningCountedTwice) {
  CapturedHandler h;
  h.handler.SetStrict(false);
  h.handler.Error("boom");
  EXPECT_EQ(h.out.Text(), "Warning: boom\n");
  EXPECT_EQ(h.handler.GetCount(4), 1u);
  // One call adds to two counters: level 5 for the error itself and level 4 for the warning it is
  // printed as.
  EXPECT_EQ(h.handler.GetCount(5), 1u);
  EXPECT_EQ(h.handler.GetCount(6), 0u);
}

TEST(XqErrorHandler, ErrorBelowThresholdIsCountedOnlyWhateverTheStrictFlag) {
  CapturedHandler h;
  h.handler.SetLevel(7);
  h.handler.Error("e");  // strict, but below the threshold: neither printed nor fatal
  EXPECT_EQ(h.out.Text(), "");
  EXPECT_EQ(h.handler.GetCount(5), 1u);
}

TEST(XqErrorHandler, LevelsAboveEightHaveNoCounter) {
  CapturedHandler h;
  XqErrorHandlerImplBase* impl = h.handler.GetImpl();
  // The return value is the level handed in, not a count: a first report counted at level 9 would
  // have given 1.
  EXPECT_EQ(impl->IncrementCount(9), 9u);
  EXPECT_EQ(impl->IncrementCount(1000), 1000u);
  EXPECT_EQ(h.handler.GetCount(9), 0u);
  EXPECT_EQ(h.handler.GetCount(0), 0u);
}

using XqErrorHandlerDeathTest = testing::Test;

TEST(XqErrorHandlerDeathTest, StrictErrorIsFatal) {
  // Eq compares the child's whole standard error output, so an extra line would fail the test as
  // well.
  EXPECT_EXIT(XqGlobalErrorHandler.Error("boom"), ExitedWithCode(1), testing::Eq("Fatal: boom\n"));
}

TEST(XqErrorHandlerDeathTest, NonStrictErrorOnGlobalHandlerGoesOn) {
  // Status 3 shows that Error returned and was counted once; a fatal error would give 1 and a
  // wrong count 4. The count is 1 only if nothing reported an error on the global handler earlier
  // in the process.
  EXPECT_EXIT(
      {
        XqGlobalErrorHandler.SetStrict(false);
        XqGlobalErrorHandler.Error("boom");
        std::exit(XqGlobalErrorHandler.GetCount(5) == 1 ? 3 : 4);
      },
      ExitedWithCode(3), testing::Eq("Warning: boom\n"));
}

TEST(XqErrorHandlerDeathTest, FatalLevelsEndTheProcess) {
  EXPECT_EXIT(XqGlobalErrorHandler.Fatal("x%d", 1), ExitedWithCode(1), testing::Eq("Fatal: x1\n"));
  EXPECT_EXIT(XqGlobalErrorHandler.Usage("u"), ExitedWithCode(1), testing::Eq("Usage: u\n"));
  EXPECT_EXIT(XqGlobalErrorHandler.Report(8, "s"), ExitedWithCode(1), testing::Eq(""));
  EXPECT_EXIT(XqGlobalErrorHandler.Report(12, "t"), ExitedWithCode(1),
              testing::Eq("Unknown Error Level(12): t\n"));
  // The threshold hides the text of a fatal message but does not stop the exit, whereas a strict
  // Error below the threshold neither prints nor exits.
  EXPECT_EXIT(
      {
        XqGlobalErrorHandler.SetLevel(7);
        XqGlobalErrorHandler.Fatal("hidden");
      },
      ExitedWithCode(1), testing::Eq(""));
}

TEST(XqErrorHandlerDeathTest, FatalFlushesStandardOutputOnTheWayOut) {
  // EXPECT_EXIT looks at standard error only, so a separate program is run whose two output
  // streams are captured apart.
  const RunResult r = XqRunProbe("fatal-after-unflushed-output");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "abc");
  EXPECT_EQ(r.err, "Fatal: x\n");
}

TEST(XqErrorHandler, SetOutputKeepsStateAndCounters) {
  XqCaptureStream first, second;
  XqErrorHandler handler;
  handler.SetOutput(first);
  handler.SetStrict(false);
  handler.SetLevel(3);
  handler.Warning("1");
  handler.Warning("2");
  handler.Warning("3");
  handler.Debug("d");
  handler.SetOutput(second);
  handler.Warning("4");
  EXPECT_EQ(first.Text(), "Warning: 1\nWarning: 2\nWarning: 3\n");
  EXPECT_EQ(second.Text(), "Warning: 4\n");
  EXPECT_EQ(handler.GetCount(4), 4u);
  EXPECT_EQ(handler.GetCount(1), 1u);
  // Three warnings and a debug message before the switch and one warning after it make 5. The
  // debug message, level 1 under threshold 3, is counted but missing from the first stream.
  EXPECT_EQ(handler.GetCount(0), 5u);
  EXPECT_FALSE(handler.GetStrict());
  EXPECT_EQ(handler.GetLevel(), 3u);
}

// A back end that records its deletion.
class SpyImpl : public XqErrorHandlerImplBase {
 public:
  explicit SpyImpl(bool* deleted) : m_deleted(deleted) {}
  // Copies made by CreateCopy share the flag's address, so the end of a clone sets it too.
  ~SpyImpl() override { *m_deleted = true; }
  void Report(unsigned level, const std::string&) override { IncrementCount(level); }
  XqErrorHandlerImplBase* CreateCopy() const override { return new SpyImpl(*this); }

 private:
  bool* m_deleted;
};

TEST(XqErrorHandler, SetImplDeletesOnlyAReplacedOwnedBackEnd) {
  bool deleted = false;
  XqErrorHandler handler;
  auto* spy = new SpyImpl(&deleted);
  handler.SetImpl(spy, true);
  // The handler gives up ownership here without deleting. Deleting on every SetImpl call would
  // leave it holding a dead pointer to the same object.
  handler.SetImpl(spy, false);  // same back end, other flag: nothing deleted
  EXPECT_FALSE(deleted);
  EXPECT_EQ(handler.GetImpl(), spy);
  // Ownership is taken back so that the replacement below deletes the spy; otherwise nobody would.
  handler.SetImpl(spy, true);
  EXPECT_FALSE(deleted);
  handler.SetImpl(new XqErrorHandlerStreamImpl(), true);
  EXPECT_TRUE(deleted);
}

TEST(XqErrorHandler, CopiesCloneOwnedAndShareBorrowedBackEnds) {
  bool deleted = false;
  SpyImpl borrowed(&deleted);
  XqErrorHandler a;
  // The spy lives on the stack, so the flag must be false: an owning handler would call delete on
  // it. Being declared first, it also outlives the handlers that point to it.
  a.SetImpl(&borrowed, false);
  XqErrorHandler b(a);
  EXPECT_EQ(b.GetImpl(), &borrowed);

  XqErrorHandler c;
  c.SetLevel(5);
  XqErrorHandler d(c);
  EXPECT_NE(d.GetImpl(), c.GetImpl());
  EXPECT_EQ(d.GetLevel(), 5u);

  // Replaces a borrowed back end with a clone of an owned one. Had b cloned the spy earlier,
  // dropping that clone here would set the flag checked at the end.
  b = c;
  EXPECT_NE(b.GetImpl(), c.GetImpl());
  EXPECT_EQ(b.GetLevel(), 5u);
  // Self-assignment must not delete the owned back end before copying from it; the level 5 is read
  // back to show that the state is intact.
  b = b;
  EXPECT_EQ(b.GetLevel(), 5u);
  EXPECT_FALSE(deleted);
}

}  // namespace
