// The test-support kit itself: captures restore what they replace, record
// each message once, and see what reaches standard error by any route.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "xqplatform/xqfstream.h"
#include "xqtestsupport.h"

namespace XqTest {
namespace {

using XqSystem::XqGlobalErrorHandler;
namespace Level = XqSystem::XqErrorLevel;

// The capture leaves the process handler's back end as it found it, also
// when captures nest.
TEST(MessageCapture, RestoresTheBackEnd) {
  XqSystem::XqErrorHandlerImplBase* before = XqGlobalErrorHandler.GetImpl();
  {
    XqMessageCapture outer;
    {
      XqMessageCapture inner;
      XqGlobalErrorHandler.Warning("inner");
      EXPECT_EQ(inner.lines, std::vector<std::string>{"inner"});
    }
    EXPECT_EQ(XqGlobalErrorHandler.GetImpl(), outer.BackEnd());
    XqGlobalErrorHandler.Warning("outer");
    EXPECT_EQ(outer.lines, std::vector<std::string>{"outer"});
    EXPECT_EQ(outer.Text(), "Warning: outer\n");
  }
  EXPECT_EQ(XqGlobalErrorHandler.GetImpl(), before);
  // The restored back end is alive (a freed one trips the sanitizers).
  EXPECT_GE(XqGlobalErrorHandler.GetCount(0), XqGlobalErrorHandler.GetCount(Level::Warning));
}

// Records every level, keeps the chosen one in lines, and prints as the
// handler does.
TEST(MessageCapture, RecordsAndPrintsEachMessageOnce) {
  const unsigned errors = XqGlobalErrorHandler.GetCount(Level::Error);
  XqMessageCapture capture(XqStrictness::NotStrict, Level::Error);
  XqGlobalErrorHandler.Warning("w");
  XqGlobalErrorHandler.Error("e %d", 5);
  ASSERT_EQ(capture.messages.size(), 2u);
  EXPECT_EQ(capture.messages[0], std::make_pair(unsigned{Level::Warning}, std::string("w")));
  EXPECT_EQ(capture.messages[1], std::make_pair(unsigned{Level::Error}, std::string("e 5")));
  EXPECT_EQ(capture.lines, std::vector<std::string>{"e 5"});
  EXPECT_EQ(capture.Text(), "Warning: w\nWarning: e 5\n");
  EXPECT_EQ(XqGlobalErrorHandler.GetCount(Level::Error), errors + 1);
}

// Writes that bypass the handler are captured in order with its lines, and
// standard error is back in place afterwards.
TEST(MessageCapture, SeesDirectWritesToStandardError) {
  const int before = ::dup(2);
  {
    XqMessageCapture capture;
    XqPlatform::xqstderr << "stream ";
    XqGlobalErrorHandler.Warning("handler");
    std::fputs("stdio\n", stderr);
    EXPECT_EQ(capture.Text(), "stream Warning: handler\nstdio\n");
    {
      XqMessageCapture inner;
      std::fputs("inner\n", stderr);
      EXPECT_EQ(inner.Text(), "inner\n");
    }
    EXPECT_EQ(capture.Text(), "stream Warning: handler\nstdio\n");
  }
  struct stat was, now;
  ASSERT_EQ(::fstat(before, &was), 0);
  ASSERT_EQ(::fstat(2, &now), 0);
  EXPECT_EQ(was.st_ino, now.st_ino);
  ::close(before);
}

// Captured text as printed, with errors as warnings when not strict.
TEST(MessageCapture, NotStrictPrintsErrorsAsWarnings) {
  XqMessageCapture output(XqStrictness::NotStrict);
  XqGlobalErrorHandler.Error("e");
  EXPECT_EQ(output.Text(), "Warning: e\n");
}

TEST(MoleculeHelpers, ReadPickAndWrite) {
  XqChem::XqGraphMol mol = Read("OCC");
  ASSERT_EQ(mol->CountAtoms(), 3u);
  EXPECT_EQ(AtomAt(*mol, 0)->GetAtomicNum(), 8u);
  EXPECT_EQ(AtomAt(*mol, 3), nullptr);
  EXPECT_EQ(BondAt(*mol, 1), BondBetween(*mol, 1, 2));
  EXPECT_EQ(BondBetween(*mol, 0, 2), nullptr);
  EXPECT_EQ(Write(*mol, 0), "OCC");
  XqMessageCapture capture;
  bool ok = true;
  Read("C(", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(capture.lines.front(), "Problem parsing SMILES:");
}

}  // namespace
}  // namespace XqTest
