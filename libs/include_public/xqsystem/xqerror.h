// The process-wide message handler.
//
// Every subsystem reports warnings, errors and informational text through
// XqGlobalErrorHandler. The front end (XqErrorHandler) formats the text and
// serialises callers under a lock; the exchangeable back end
// (XqErrorHandlerImplBase) keeps the strict flag, the threshold and the
// per-level counters and writes the text to a byte stream. Levels 6 and
// above end the process with exit status 1.
#ifndef XQSYSTEM_XQERROR_H
#define XQSYSTEM_XQERROR_H

#include <cstdarg>
#include <string>

namespace XqPlatform {
class xqostream;
class XqMutex;
}  // namespace XqPlatform

namespace XqSystem {

// Message levels. All comparisons of levels are unsigned.
namespace XqErrorLevel {
enum : unsigned {
  Unknown = 0,  // only through Report; printed with the "Unknown Error Level" prefix
  Debug = 1,
  Detail = 2,
  Info = 3,
  Warning = 4,
  Error = 5,    // fatal while the strict flag is set, else a warning
  Fatal = 6,
  Usage = 7,
  Silent = 8,   // never printed, always ends the process
};
}  // namespace XqErrorLevel

// Number of levels that have a counter (0 to 8).
inline constexpr unsigned XqErrorLevelCount = 9;

// Abstract back end: settings, counters and the output of one message.
class XqErrorHandlerImplBase {
 public:
  XqErrorHandlerImplBase() = default;
  XqErrorHandlerImplBase(const XqErrorHandlerImplBase&) = default;
  XqErrorHandlerImplBase& operator=(const XqErrorHandlerImplBase&) = default;
  virtual ~XqErrorHandlerImplBase() = default;

  virtual void SetStrict(bool strict) { m_strict = strict; }
  virtual bool GetStrict() const { return m_strict; }
  virtual void SetLevel(unsigned level) { m_level = level; }
  virtual unsigned GetLevel() const { return m_level; }
  // Counts one message of this level; levels above 8 have no counter.
  virtual unsigned IncrementCount(unsigned level);
  // Clears the counters of levels 1 to 8 (the level-0 counter stays).
  virtual void ClearCounts();
  // Level 0 gives the sum of levels 1 to 8; levels above 8 give 0.
  virtual unsigned GetCount(unsigned level) const;
  virtual void Report(unsigned level, const std::string& text) = 0;
  virtual XqErrorHandlerImplBase* CreateCopy() const = 0;

 protected:
  bool m_strict = true;
  unsigned m_level = XqErrorLevel::Detail;
  unsigned m_counts[XqErrorLevelCount] = {};
};

// The one concrete back end: writes each message as one line to a stream.
class XqErrorHandlerStreamImpl : public XqErrorHandlerImplBase {
 public:
  XqErrorHandlerStreamImpl();  // on xqstderr
  explicit XqErrorHandlerStreamImpl(XqPlatform::xqostream& out) : m_out(&out) {}

  void Report(unsigned level, const std::string& text) override;
  XqErrorHandlerImplBase* CreateCopy() const override;

  XqPlatform::xqostream* GetStream() const { return m_out; }

 private:
  XqPlatform::xqostream* m_out;  // not owned
};

// Front end: printf-style and text forms, each reported under the lock.
class XqErrorHandler {
 public:
  XqErrorHandler();
  XqErrorHandler(const XqErrorHandler& other);
  XqErrorHandler& operator=(const XqErrorHandler& other);
  ~XqErrorHandler();

  void Debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Detail(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Info(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Warning(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Fatal(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Usage(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Report(unsigned level, const char* format, ...)
      __attribute__((format(printf, 3, 4)));

  // Text forms: the text is passed through unformatted.
  void Debug(const std::string& text) { Report(XqErrorLevel::Debug, text); }
  void Detail(const std::string& text) { Report(XqErrorLevel::Detail, text); }
  void Info(const std::string& text) { Report(XqErrorLevel::Info, text); }
  void Warning(const std::string& text) { Report(XqErrorLevel::Warning, text); }
  void Error(const std::string& text) { Report(XqErrorLevel::Error, text); }
  void Fatal(const std::string& text) { Report(XqErrorLevel::Fatal, text); }
  void Usage(const std::string& text) { Report(XqErrorLevel::Usage, text); }
  void Report(unsigned level, const std::string& text);

  // Settings go straight to the back end, without the lock.
  void SetStrict(bool strict) { m_impl->SetStrict(strict); }
  bool GetStrict() const { return m_impl->GetStrict(); }
  void SetLevel(unsigned level) { m_impl->SetLevel(level); }
  unsigned GetLevel() const { return m_impl->GetLevel(); }
  void ClearCounts() { m_impl->ClearCounts(); }
  unsigned GetCount(unsigned level) const { return m_impl->GetCount(level); }

  XqErrorHandlerImplBase* GetImpl() const { return m_impl; }
  // Installs a back end; an owned one is deleted when replaced or at the end.
  void SetImpl(XqErrorHandlerImplBase* impl, bool owns);
  // Sends all further messages to another stream, keeping the state.
  void SetOutput(XqPlatform::xqostream& out);

 private:
  void ReportFormatted(unsigned level, const char* format, va_list args);

  XqErrorHandlerImplBase* m_impl;
  XqPlatform::XqMutex* m_lock;
  bool m_owns;
};

// The handler of the process, built before main (see xqstartup.h).
extern XqErrorHandler XqGlobalErrorHandler;

}  // namespace XqSystem

#endif  // XQSYSTEM_XQERROR_H
