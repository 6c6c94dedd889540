// File streams over numbered file descriptors, and the process-wide
// standard streams.
#ifndef XQPLATFORM_XQFSTREAM_H
#define XQPLATFORM_XQFSTREAM_H

#include <string>

#include "xqplatform/xqstream.h"

namespace XqPlatform {

// Reads a file in binary mode. Descriptor 0 (standard input) is never
// closed, never sought and has no size.
class xqifstream : public xqistream {
 public:
  xqifstream() noexcept;
  explicit xqifstream(const char* name);
  explicit xqifstream(const std::string& name);
  // Adopts an open descriptor, as open(fd, false).
  explicit xqifstream(int fd) noexcept;
  ~xqifstream() override;

  bool do_seek(int64_t target) override;
  uint64_t size() override;
  bool do_open(const char* name) override;
  bool do_close() override;
  bool fill() override;

  using xqistream::open;
  // Adopts an existing descriptor; with closeFirst the present one is let go
  // first (and a refusal to close makes the result false).
  bool open(int fd, bool closeFirst);
  int fd() const noexcept { return m_fd; }

 private:
  int m_fd = -1;
};

// Writes a file in binary mode. Descriptors 0, 1 and 2 are never closed.
// A short write is retried; a real write error sets the end flag and the
// error flag, which stay set, so every later flush and close report it.
class xqofstream : public xqostream {
 public:
  // Unattached but writable: bytes stay in the window until it is full.
  xqofstream() noexcept;
  explicit xqofstream(const char* name);
  explicit xqofstream(const std::string& name);
  explicit xqofstream(int fd) noexcept;
  ~xqofstream() override;

  bool do_seek(int64_t target) override;
  uint64_t size() override;
  bool do_open(const char* name) override;
  void do_close() override;
  bool flush() override;

  using xqostream::open;
  bool open(int fd, bool closeFirst);
  // Opens for appending; the position counts from 0 at the time of opening.
  bool openappend(const char* name);
  bool openappend(const std::string& name) { return openappend(name.c_str()); }
  int fd() const noexcept { return m_fd; }

 private:
  void attach(int fd) noexcept;

  int m_fd = -1;
};

// The process-wide streams on descriptors 0, 1 and 2, in binary mode and
// never closed, plus the idle counting stream xqnull.
//
// Start-up: these four objects are defined by the platform library itself
// (libs/platform/xqstdstreams.cpp) with the earliest static-initialisation
// priority, so they exist before any other static initialiser of any library
// runs and are destroyed (xqstdout and xqstderr flushed) after every ordinary
// static object and every exit function registered later, the message
// handler included. Other start-up code must not define or construct them
// again; on this platform descriptors need no switch to binary mode.
extern xqifstream xqstdin;
extern xqofstream xqstdout;
extern xqofstream xqstderr;
extern xqostream xqnull;

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQFSTREAM_H
