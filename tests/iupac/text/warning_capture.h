// Collects the messages sent to the process-wide handler during a test.
#ifndef NOMCRAFT_TESTS_IUPAC_TEXT_WARNING_CAPTURE_H
#define NOMCRAFT_TESTS_IUPAC_TEXT_WARNING_CAPTURE_H

#include <string>
#include <utility>
#include <vector>

#include "xqsystem/xqerror.h"

namespace XqIUPACTest {

// Installs itself as the global handler's back end for its lifetime; a copy
// of the back end it replaces is put back at the end.
class WarningCapture : public XqSystem::XqErrorHandlerImplBase {
 public:
  WarningCapture() : m_previous(XqSystem::XqGlobalErrorHandler.GetImpl()->CreateCopy()) {
    XqSystem::XqGlobalErrorHandler.SetImpl(this, false);
  }
  ~WarningCapture() override {
    XqSystem::XqGlobalErrorHandler.SetImpl(m_previous, true);
  }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  void Report(unsigned level, const std::string& text) override {
    messages.emplace_back(level, text);
  }
  XqSystem::XqErrorHandlerImplBase* CreateCopy() const override { return nullptr; }

  std::vector<std::pair<unsigned, std::string>> messages;

 private:
  XqSystem::XqErrorHandlerImplBase* m_previous;
};

}  // namespace XqIUPACTest

#endif  // NOMCRAFT_TESTS_IUPAC_TEXT_WARNING_CAPTURE_H
