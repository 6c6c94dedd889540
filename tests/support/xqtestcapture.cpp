#include "xqtestcapture.h"

#include <unistd.h>

#include <cstdlib>

#include "xqplatform/xqfstream.h"

namespace XqTest {
namespace {

// What sits in a stream buffer reaches the descriptor before it is switched.
void FlushStandardError() {
  XqPlatform::xqstderr.flush();
  std::fflush(stderr);
}

}  // namespace

XqBackEndSwap::XqBackEndSwap(XqSystem::XqErrorHandlerImplBase* replacement) {
  XqSystem::XqErrorHandler& handler = XqSystem::XqGlobalErrorHandler;
  m_previous = handler.GetImpl();
  {
    // A copy of the handler duplicates its back end exactly when the handler
    // owns it.
    XqSystem::XqErrorHandler probe(handler);
    m_previousOwned = probe.GetImpl() != m_previous;
  }
  // Take the back end over before replacing it, so it is not deleted.
  handler.SetImpl(m_previous, false);
  handler.SetImpl(replacement, false);
}

XqBackEndSwap::~XqBackEndSwap() {
  XqSystem::XqGlobalErrorHandler.SetImpl(m_previous, m_previousOwned);
}

XqStderrRedirect::XqStderrRedirect() : m_file(std::tmpfile()), m_saved(-1) {
  if (!m_file) std::abort();
  FlushStandardError();
  m_saved = ::dup(2);
  if (m_saved < 0 || ::dup2(::fileno(m_file), 2) < 0) std::abort();
}

XqStderrRedirect::~XqStderrRedirect() {
  FlushStandardError();
  ::dup2(m_saved, 2);
  ::close(m_saved);
  std::fclose(m_file);
}

std::string XqStderrRedirect::Text() {
  FlushStandardError();
  std::string text;
  char buffer[4096];
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(::fileno(m_file), buffer, sizeof buffer, offset);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
  return text;
}

std::string XqStderrRedirect::TakeText() {
  std::string text = Text();
  const std::size_t taken = m_taken;
  m_taken = text.size();
  return text.substr(taken);
}

XqMessageCapture::Recorder::Recorder(XqMessageCapture& owner, XqStrictness strictness)
    : m_owner(owner) {
  // Strict flag, threshold and counters of the back end in place.
  static_cast<XqSystem::XqErrorHandlerImplBase&>(*this) = *XqSystem::XqGlobalErrorHandler.GetImpl();
  if (strictness != XqStrictness::AsBefore) SetStrict(strictness == XqStrictness::Strict);
}

void XqMessageCapture::Recorder::Report(unsigned level, const std::string& text) {
  if (m_depth == 0) {
    m_owner.messages.emplace_back(level, text);
    if (level == m_owner.m_kept) m_owner.lines.push_back(text);
  }
  ++m_depth;
  XqSystem::XqErrorHandlerStreamImpl::Report(level, text);
  --m_depth;
}

XqMessageCapture::XqMessageCapture(XqStrictness strictness, unsigned kept)
    : m_kept(kept), m_backEnd(*this, strictness), m_swap(&m_backEnd) {}

}  // namespace XqTest
