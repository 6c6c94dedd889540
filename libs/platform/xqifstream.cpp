// File input stream over a POSIX descriptor.
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "xqplatform/xqfstream.h"

namespace XqPlatform {

// Feeds the input window from a POSIX descriptor, which is opened by name or handed in by the
// caller. fill reads the next block into the stream's own buffer and leaves the descriptor's
// offset at the window's end, while seek and size go through lseek. Descriptors 1 and 2 are let go
// without being closed, and for 0 do_close refuses, so the stream keeps it.
xqifstream::xqifstream() noexcept { closedstate(); }

xqifstream::xqifstream(const char* name) : xqifstream() { open(name); }

xqifstream::xqifstream(const std::string& name) : xqifstream() { open(name.c_str()); }

xqifstream::xqifstream(int fd) noexcept : xqifstream() { open(fd, false); }

xqifstream::~xqifstream() {
  if (do_close()) closedstate();
}

bool xqifstream::open(int fd, bool closeFirst) {
  if (closeFirst && !do_close()) return false;
  resetwindow();
  m_error = false;
  m_fd = fd;
  m_eof = (fd == -1);
  return fd != -1;
}

bool xqifstream::do_open(const char* name) {
  m_fd = name ? ::open(name, O_RDONLY | O_CLOEXEC) : -1;
  return m_fd != -1;
}

bool xqifstream::do_close() {
  if (m_fd == 0) return false;
  if (m_fd > 2) ::close(m_fd);
  m_fd = -1;
  m_eof = true;
  m_pending = nullptr;
  return true;
}

bool xqifstream::fill() {
  if (m_fd < 0) {
    m_cur = m_end;
    m_eof = true;
    return false;
  }
  m_pos += m_end - m_start;
  ssize_t n;
  do {
    // A signal can interrupt read before a byte arrives; the call is then repeated and not taken
    // as an error.
    n = ::read(m_fd, ownbuf(), BufferSize);
  } while (n < 0 && errno == EINTR);
  m_start = m_cur = ownbuf();
  if (n <= 0) {
    // A read error is an error, not merely the end of the data.
    if (n < 0) m_error = true;
    m_end = m_start;
    m_eof = true;
    return false;
  }
  m_end = m_start + n;
  return true;
}

bool xqifstream::do_seek(int64_t target) {
  if (m_fd <= 0 || target < 0) return false;
  if (::lseek(m_fd, static_cast<off_t>(target), SEEK_SET) == static_cast<off_t>(-1)) return false;
  m_start = m_cur = m_end = ownbuf();
  m_pos = target;
  m_eof = false;
  // Loading at once makes a seek to the end of the file or beyond return false.
  return fill();
}

uint64_t xqifstream::size() {
  if (m_fd <= 0) return 0;
  const off_t here = ::lseek(m_fd, 0, SEEK_CUR);
  if (here == static_cast<off_t>(-1)) return 0;
  // Measuring moves the descriptor's offset, so it is put back before the next fill reads on.
  const off_t end = ::lseek(m_fd, 0, SEEK_END);
  ::lseek(m_fd, here, SEEK_SET);
  m_size = end == static_cast<off_t>(-1) ? 0 : static_cast<uint64_t>(end);
  m_sizeknown = true;
  return m_size;
}

}  // namespace XqPlatform
