// Older names of the message capture, kept while tests written against them
// land; new tests include xqtestsupport.h and use XqMessageCapture.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTEST_CAPTURE_H
#define NOMCRAFT_TESTS_SUPPORT_XQTEST_CAPTURE_H

#include "xqtestsupport.h"

namespace XqTest {

// A message capture read through Text(); the strict flag can be given.
class XqOutputCapture : public XqMessageCapture {
 public:
  XqOutputCapture() = default;
  explicit XqOutputCapture(bool strict)
      : XqMessageCapture(strict ? XqStrictness::Strict : XqStrictness::NotStrict) {}
};

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTEST_CAPTURE_H
