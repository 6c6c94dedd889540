// The message handler: counting, printing and ending the process.
#include "xqsystem/xqerror.h"

#include <cstdio>
#include <cstdlib>

#include "xqplatform/xqmutex.h"
#include "xqplatform/xqfstream.h"
#include "xqplatform/xqstream.h"

namespace XqSystem {

using XqPlatform::xqendl;

// Levels beyond the table are ignored here, which keeps the index in range; the level comes back
// unchanged either way.
unsigned XqErrorHandlerImplBase::IncrementCount(unsigned level) {
  if (level < XqErrorLevelCount) ++m_counts[level];
  return level;
}

void XqErrorHandlerImplBase::ClearCounts() {
  for (unsigned level = 1; level < XqErrorLevelCount; ++level) m_counts[level] = 0;
}

// Level 0 asks for the sum over the other levels: with two messages counted at one level and one
// at another it returns 3. A level beyond the table gives 0.
unsigned XqErrorHandlerImplBase::GetCount(unsigned level) const {
  if (level >= XqErrorLevelCount) return 0;
  if (level != 0) return m_counts[level];
  unsigned sum = 0;
  for (unsigned l = 1; l < XqErrorLevelCount; ++l) sum += m_counts[l];
  return sum;
}

XqErrorHandlerStreamImpl::XqErrorHandlerStreamImpl() : m_out(&XqPlatform::xqstderr) {}

void XqErrorHandlerStreamImpl::Report(unsigned level, const std::string& text) {
  // Inserted as a C string: the output stops at the first zero byte.
  const char* body = text.c_str();
  // The threshold governs printing only. The escalation of errors sits inside this test too, so an
  // Error below the threshold is counted but not turned into a Fatal.
  if (!(level < GetLevel())) {
    switch (level) {
      case XqErrorLevel::Debug:
        *m_out << "Debug: " << body << xqendl;
        break;
      case XqErrorLevel::Detail:
      case XqErrorLevel::Info:
        *m_out << body << xqendl;
        break;
      case XqErrorLevel::Warning:
        *m_out << "Warning: " << body << xqendl;
        break;
      case XqErrorLevel::Error:
        // Strict: handled as fatal (ends the process); else as a warning,
        // and then counted at level 5 as well.
        Report(GetStrict() ? XqErrorLevel::Fatal : XqErrorLevel::Warning, text);
        break;
      case XqErrorLevel::Fatal:
        *m_out << "Fatal: " << body << xqendl;
        break;
      case XqErrorLevel::Usage:
        *m_out << "Usage: " << body << xqendl;
        break;
      case XqErrorLevel::Silent:
        break;
      default:
        *m_out << "Unknown Error Level(" << level << "): " << body << xqendl;
        break;
    }
  }
  IncrementCount(level);
  // Outside the threshold test, so a fatal message ends the process with status 1 even when its
  // text was filtered out.
  if (level >= XqErrorLevel::Fatal) std::exit(1);
}

XqErrorHandlerImplBase* XqErrorHandlerStreamImpl::CreateCopy() const {
  return new XqErrorHandlerStreamImpl(*this);
}

XqErrorHandler::XqErrorHandler()
    : m_impl(new XqErrorHandlerStreamImpl()), m_lock(new XqPlatform::XqMutex()), m_owns(true) {}

// An owned back end is cloned, because both handlers will delete theirs; a borrowed one is shared
// by pointer. The mutex is new in both cases, as each handler deletes its own.
XqErrorHandler::XqErrorHandler(const XqErrorHandler& other)
    : m_impl(other.m_owns ? other.m_impl->CreateCopy() : other.m_impl),
      m_lock(new XqPlatform::XqMutex()),
      m_owns(other.m_owns) {}

XqErrorHandler& XqErrorHandler::operator=(const XqErrorHandler& other) {
  // Self-assignment would otherwise delete the back end and then try to clone it.
  if (&other == this) return *this;
  m_lock->Lock();
  if (m_owns) delete m_impl;
  m_owns = other.m_owns;
  m_impl = m_owns ? other.m_impl->CreateCopy() : other.m_impl;
  m_lock->Unlock();
  return *this;
}

XqErrorHandler::~XqErrorHandler() {
  if (m_owns) delete m_impl;
  delete m_lock;
}

// Installs a back end and deletes the former one if this handler owned it. With owns true the
// handler takes over the deletion of impl; with false the caller must keep impl alive while it is
// installed.
void XqErrorHandler::SetImpl(XqErrorHandlerImplBase* impl, bool owns) {
  if (impl == m_impl && owns == m_owns) return;
  m_lock->Lock();
  // Re-installing the current back end only changes who owns it: it must
  // not be deleted while it stays installed.
  if (m_owns && m_impl != impl) delete m_impl;
  m_impl = impl;
  m_owns = owns;
  m_lock->Unlock();
}

// Switches to a stream back end on out while carrying over strictness, threshold and counts. All
// three are read first, because SetImpl deletes the former back end if it was owned.
void XqErrorHandler::SetOutput(XqPlatform::xqostream& out) {
  const bool strict = m_impl->GetStrict();
  const unsigned level = m_impl->GetLevel();
  unsigned counts[XqErrorLevelCount] = {};
  for (unsigned l = 1; l < XqErrorLevelCount; ++l) counts[l] = m_impl->GetCount(l);
  XqErrorHandlerImplBase* impl = new XqErrorHandlerStreamImpl(out);
  SetImpl(impl, true);
  impl->SetStrict(strict);
  impl->SetLevel(level);
  // Counts are carried over by repeated increments: three warnings counted before become three
  // calls here.
  for (unsigned l = 1; l < XqErrorLevelCount; ++l)
    for (unsigned n = 0; n < counts[l]; ++n) impl->IncrementCount(l);
}

void XqErrorHandler::Report(unsigned level, const std::string& text) {
  // Held during the whole back-end call, so that messages and counter updates from several threads
  // do not mix.
  m_lock->Lock();
  m_impl->Report(level, text);
  m_lock->Unlock();
}

void XqErrorHandler::ReportFormatted(unsigned level, const char* format, va_list args) {
  // Formatted on the caller's stack before the lock is taken; the bounded
  // formatter cuts a longer text and always terminates it.
  char buffer[8192];
  // Leaves an empty string to report if the formatter fails without writing anything.
  buffer[0] = '\0';
  // At most 8191 characters fit beside the terminating zero.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  m_lock->Lock();
  // The finished text goes to the back end as a plain string, so percent signs in it are not
  // interpreted a second time.
  m_impl->Report(level, std::string(buffer));
  m_lock->Unlock();
}

// Generates one variadic method per level. A variable argument list cannot be passed on as such,
// so each method opens a va_list and hands it to ReportFormatted.
#define XQ_ERROR_FORM(Name, Level)                  \
  void XqErrorHandler::Name(const char* format, ...) { \
    va_list args;                                   \
    va_start(args, format);                         \
    ReportFormatted(Level, format, args);           \
    va_end(args);                                   \
  }

XQ_ERROR_FORM(Debug, XqErrorLevel::Debug)
XQ_ERROR_FORM(Detail, XqErrorLevel::Detail)
XQ_ERROR_FORM(Info, XqErrorLevel::Info)
XQ_ERROR_FORM(Warning, XqErrorLevel::Warning)
XQ_ERROR_FORM(Error, XqErrorLevel::Error)
XQ_ERROR_FORM(Fatal, XqErrorLevel::Fatal)
XQ_ERROR_FORM(Usage, XqErrorLevel::Usage)

#undef XQ_ERROR_FORM

void XqErrorHandler::Report(unsigned level, const char* format, ...) {
  // A char pointer argument selects this overload and is read as a format, while a std::string
  // selects the one that takes the text as it is. Text that may contain percent signs should
  // therefore go through "%s" or a std::string.
  va_list args;
  va_start(args, format);
  ReportFormatted(level, format, args);
  va_end(args);
}

}  // namespace XqSystem
