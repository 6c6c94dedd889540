// An output stream that keeps everything flushed into it, for tests.
#ifndef TESTS_SYSTEM_CORE_XQCAPTURESTREAM_H
#define TESTS_SYSTEM_CORE_XQCAPTURESTREAM_H

#include <string>

#include "xqplatform/xqstream.h"

namespace XqTest {

class XqCaptureStream : public XqPlatform::xqostream {
 public:
  bool flush() override {
    text.append(reinterpret_cast<const char*>(m_start), static_cast<std::size_t>(m_cur - m_start));
    m_pos += m_cur - m_start;
    m_cur = m_start;
    return true;
  }
  // Everything written so far, flushed or not.
  std::string Text() {
    flush();
    return text;
  }

  std::string text;
};

}  // namespace XqTest

#endif  // TESTS_SYSTEM_CORE_XQCAPTURESTREAM_H
