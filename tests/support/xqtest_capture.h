// Captures what the process-wide message handler reports during a test.
//
// Every capture puts its own back end in place of the handler's current one
// and reinstalls that one afterwards, unchanged and with the ownership it
// had. Captures therefore nest, and none deletes a back end it does not own.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTEST_CAPTURE_H
#define NOMCRAFT_TESTS_SUPPORT_XQTEST_CAPTURE_H

#include <string>
#include <utility>
#include <vector>

#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"

namespace XqTest {

// Installs a back end on the global handler while alive.
class XqBackEndSwap {
 public:
  explicit XqBackEndSwap(XqSystem::XqErrorHandlerImplBase* replacement) {
    XqSystem::XqErrorHandler& handler = XqSystem::XqGlobalErrorHandler;
    m_previous = handler.GetImpl();
    {
      // A copy of the handler duplicates its back end exactly when the
      // handler owns it.
      XqSystem::XqErrorHandler probe(handler);
      m_previousOwned = probe.GetImpl() != m_previous;
    }
    // Take the back end over before replacing it, so it is not deleted.
    handler.SetImpl(m_previous, false);
    handler.SetImpl(replacement, false);
  }
  ~XqBackEndSwap() { XqSystem::XqGlobalErrorHandler.SetImpl(m_previous, m_previousOwned); }
  XqBackEndSwap(const XqBackEndSwap&) = delete;
  XqBackEndSwap& operator=(const XqBackEndSwap&) = delete;

 private:
  XqSystem::XqErrorHandlerImplBase* m_previous;
  bool m_previousOwned = false;
};

// Records every message as it reaches the back end: the level and the
// unformatted text. Nothing is printed or counted meanwhile.
class XqMessageCapture : public XqSystem::XqErrorHandlerImplBase {
 public:
  // lines keeps the texts of the messages of this one level.
  explicit XqMessageCapture(unsigned kept = XqSystem::XqErrorLevel::Warning)
      : m_kept(kept), m_swap(this) {
    SetLevel(XqSystem::XqErrorLevel::Debug);
  }
  XqMessageCapture(const XqMessageCapture&) = delete;
  XqMessageCapture& operator=(const XqMessageCapture&) = delete;

  void Report(unsigned level, const std::string& text) override {
    messages.emplace_back(level, text);
    if (level == m_kept) lines.push_back(text);
  }
  XqErrorHandlerImplBase* CreateCopy() const override { return nullptr; }

  std::vector<std::pair<unsigned, std::string>> messages;  // every level
  std::vector<std::string> lines;                          // the kept level only

 private:
  unsigned m_kept;
  XqBackEndSwap m_swap;  // last: installed after, removed before the rest
};

// Collects the messages formatted as the handler prints them ("Warning: ..."
// lines) in a string. The back end starts from the settings and counters of
// the one it replaces; the strict flag can be given instead.
class XqOutputCapture {
 public:
  XqOutputCapture() : m_impl(m_out), m_swap(Prepare(m_impl)) {}
  explicit XqOutputCapture(bool strict) : XqOutputCapture() { m_impl.SetStrict(strict); }
  XqOutputCapture(const XqOutputCapture&) = delete;
  XqOutputCapture& operator=(const XqOutputCapture&) = delete;

  // Everything printed so far.
  std::string Text() { return m_out.str(); }

 private:
  static XqSystem::XqErrorHandlerImplBase* Prepare(XqSystem::XqErrorHandlerStreamImpl& impl) {
    // Strict flag, threshold and counters of the back end in place.
    static_cast<XqSystem::XqErrorHandlerImplBase&>(impl) = *XqSystem::XqGlobalErrorHandler.GetImpl();
    return &impl;
  }

  XqPlatform::xqosstream m_out;
  XqSystem::XqErrorHandlerStreamImpl m_impl;
  XqBackEndSwap m_swap;
};

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTEST_CAPTURE_H
