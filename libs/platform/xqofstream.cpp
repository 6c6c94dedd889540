// File output stream over a POSIX descriptor.
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "xqplatform/xqfstream.h"

namespace XqPlatform {

// Gathers output bytes in the window and passes them to the descriptor's write call on flush.
// Bytes wait between m_start and m_cur; flush writes them, moves m_pos on and empties the window.
// A descriptor is either opened from a name or taken over from the caller through attach, and -1
// stands for no file. Waiting bytes reach the file only if flush runs before do_close, because
// do_close forgets the descriptor.
xqofstream::xqofstream() noexcept {
  writablestate();
  m_sizeknown = true;
}

xqofstream::xqofstream(const char* name) : xqofstream() { open(name); }

xqofstream::xqofstream(const std::string& name) : xqofstream() { open(name.c_str()); }

xqofstream::xqofstream(int fd) noexcept : xqofstream() {
  flush();
  attach(fd);
}

xqofstream::~xqofstream() {
  flush();
  do_close();
  resetwindow();
  m_eof = true;
}

// The previous descriptor is overwritten without being closed, so callers deal with it first. With
// -1 the window stays empty and m_eof stays set.
void xqofstream::attach(int fd) noexcept {
  resetwindow();
  m_eof = true;
  m_error = false;
  m_fd = fd;
  if (fd != -1) writablestate();
}

bool xqofstream::open(int fd, bool closeFirst) {
  if (closeFirst)
    do_close();
  else
    flush();
  attach(fd);
  return fd != -1;
}

bool xqofstream::openappend(const char* name) {
  m_fd = name ? ::open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  if (m_fd == -1) return false;
  seek(m_sizeknown ? static_cast<int64_t>(m_size) : static_cast<int64_t>(size()));
  return true;
}

bool xqofstream::do_open(const char* name) {
  m_fd = name ? ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  return m_fd != -1;
}

void xqofstream::do_close() {
  // Descriptors 0 to 2 are the standard streams of the process and stay open; the stream merely
  // lets go of them.
  if (m_fd > 2) ::close(m_fd);
  m_fd = -1;
  m_eof = true;
}

bool xqofstream::flush() {
  if (m_fd < 0) return false;
  const unsigned char* p = m_start;
  std::size_t left = static_cast<std::size_t>(m_cur - m_start);
  // Partial writes are continued and interrupted ones retried; only a real
  // error fails the stream, for good.
  while (left > 0 && !m_error) {
    const ssize_t n = ::write(m_fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      m_error = true;
      break;
    }
    // Nothing taken from a non-empty request counts as a failure, since a retry could go round
    // forever.
    if (n == 0) {
      m_error = true;
      break;
    }
    // With 100 bytes waiting and 60 taken, p moves on by 60 and the next round offers the last 40.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  m_pos += m_cur - m_start;
  m_cur = m_start;
  if (m_error) {
    // A failed stream takes no more bytes: its window is closed.
    m_end = m_start;
    m_eof = true;
  }
  return !m_eof;
}

bool xqofstream::do_seek(int64_t) { return false; }

uint64_t xqofstream::size() { return 0; }

}  // namespace XqPlatform
