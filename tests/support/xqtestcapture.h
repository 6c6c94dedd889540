// Captures what a test makes the process report on standard error.
//
// While an XqMessageCapture is alive:
//  - every message that reaches the process message handler is recorded,
//    unformatted, with its level (`messages`), and the texts of one level,
//    warnings unless told otherwise, are kept apart (`lines`);
//  - the handler still prints, counts and acts on each message as usual (a
//    fatal message ends the process), starting from the settings and counters
//    of the back end it replaces; the strict flag can be set instead;
//  - everything written to standard error (the handler's "Warning: ..." lines
//    and what lower layers such as streams, threads and progress dots write
//    there directly) goes to the capture instead of the terminal (Text()).
// Captures nest; each puts back the handler's back end, with the ownership it
// had, and standard error as it found them.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTESTCAPTURE_H
#define NOMCRAFT_TESTS_SUPPORT_XQTESTCAPTURE_H

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "xqsystem/xqerror.h"

namespace XqTest {

// Installs a back end on the process message handler while alive.
class XqBackEndSwap {
 public:
  explicit XqBackEndSwap(XqSystem::XqErrorHandlerImplBase* replacement);
  ~XqBackEndSwap();
  XqBackEndSwap(const XqBackEndSwap&) = delete;
  XqBackEndSwap& operator=(const XqBackEndSwap&) = delete;

 private:
  XqSystem::XqErrorHandlerImplBase* m_previous;
  bool m_previousOwned = false;
};

// Sends standard error (file descriptor 2) to a temporary file while alive.
class XqStderrRedirect {
 public:
  XqStderrRedirect();
  ~XqStderrRedirect();
  XqStderrRedirect(const XqStderrRedirect&) = delete;
  XqStderrRedirect& operator=(const XqStderrRedirect&) = delete;

  // Everything written so far.
  std::string Text();
  // What was written since the redirect began or the last TakeText.
  std::string TakeText();

 private:
  std::FILE* m_file;
  int m_saved;
  std::size_t m_taken = 0;
};

// The handler's strict flag during a capture.
enum class XqStrictness {
  AsBefore,   // that of the back end replaced
  Strict,     // errors end the process
  NotStrict,  // errors are printed as warnings
};

class XqMessageCapture {
 public:
  // kept: the level whose texts `lines` keeps.
  explicit XqMessageCapture(XqStrictness strictness = XqStrictness::AsBefore,
                            unsigned kept = XqSystem::XqErrorLevel::Warning);
  explicit XqMessageCapture(unsigned kept) : XqMessageCapture(XqStrictness::AsBefore, kept) {}
  XqMessageCapture(const XqMessageCapture&) = delete;
  XqMessageCapture& operator=(const XqMessageCapture&) = delete;

  // Everything written to standard error since the capture began.
  std::string Text() { return m_stderr.Text(); }
  // What was written to standard error since the capture began or the last
  // TakeText: one capture can check several steps of a test in turn.
  std::string TakeText() { return m_stderr.TakeText(); }
  // The back end installed on the handler meanwhile.
  XqSystem::XqErrorHandlerImplBase* BackEnd() { return &m_backEnd; }

  std::vector<std::pair<unsigned, std::string>> messages;  // every level
  std::vector<std::string> lines;                          // the kept level only

 private:
  // The handler's stream back end on standard error, recording each message
  // before printing it.
  class Recorder : public XqSystem::XqErrorHandlerStreamImpl {
   public:
    Recorder(XqMessageCapture& owner, XqStrictness strictness);
    void Report(unsigned level, const std::string& text) override;

   private:
    XqMessageCapture& m_owner;
    unsigned m_depth = 0;  // an error reported again as a warning or fatal is one message
  };

  unsigned m_kept;
  XqStderrRedirect m_stderr;  // first: in place before, removed after the rest
  Recorder m_backEnd;
  XqBackEndSwap m_swap;  // last: installed after, removed before the rest
};

// Raises the message handler's level to fatal while alive, so that checks run
// on random input (which makes readers warn about most of it) stay quiet; puts
// the level back after.
class XqQuietMessages {
 public:
  XqQuietMessages() : m_level(XqSystem::XqGlobalErrorHandler.GetLevel()) {
    XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  }
  ~XqQuietMessages() { XqSystem::XqGlobalErrorHandler.SetLevel(m_level); }
  XqQuietMessages(const XqQuietMessages&) = delete;
  XqQuietMessages& operator=(const XqQuietMessages&) = delete;

 private:
  unsigned m_level;
};

// The fixture of tests on random input: errors are not strict (they print as
// warnings instead of ending the program) and the handler is quiet (as
// XqQuietMessages) during each test.
//   using ReaderFuzz = XqTest::XqQuietTest;
//   TEST_F(ReaderFuzz, RandomBytes) { ... }
class XqQuietTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XqSystem::XqGlobalErrorHandler.SetStrict(false);
    m_quiet.emplace();
  }
  void TearDown() override { m_quiet.reset(); }

 private:
  std::optional<XqQuietMessages> m_quiet;
};

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTESTCAPTURE_H
