// Captures what the message handler and the progress dots write to standard
// error, with the handler made non-strict for the duration.
#ifndef TESTS_SYSTEM_UTIL_MESSAGECAPTURE_H
#define TESTS_SYSTEM_UTIL_MESSAGECAPTURE_H

#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"

#include <gtest/gtest.h>

#include <string>

class StderrCapture {
public:
  explicit StderrCapture(bool strict = false)
      : m_savedStrict(XqSystem::XqGlobalErrorHandler.GetStrict()) {
    XqSystem::XqGlobalErrorHandler.SetStrict(strict);
    XqPlatform::xqstderr.flush();
    testing::internal::CaptureStderr();
    m_capturing = true;
  }
  ~StderrCapture() {
    Text();
    XqSystem::XqGlobalErrorHandler.SetStrict(m_savedStrict);
  }
  // Everything written since construction (ends the capture).
  const std::string& Text() {
    if (m_capturing) {
      XqPlatform::xqstderr.flush();
      m_text = testing::internal::GetCapturedStderr();
      m_capturing = false;
    }
    return m_text;
  }

private:
  bool m_savedStrict;
  bool m_capturing = false;
  std::string m_text;
};

#endif
