// The window, position and seek logic shared by every stream.
#include "xqplatform/xqstream.h"

#include <cstring>

namespace XqPlatform {

// Holds the state that reading and writing streams share: a window from m_start to m_end, the next
// byte at m_cur, and in m_pos the stream position of m_start. The current position is therefore
// m_pos plus the distance from m_start to m_cur. A seek inside the window only moves m_cur; any
// other goes to do_seek, which refuses unless a derived stream can do better.
xqstream::xqstream() noexcept
    : m_cur(m_buf),
      m_start(m_buf),
      m_end(m_buf),
      m_lastcount(0),
      m_pos(0),
      m_size(0),
      m_sizeknown(false),
      m_eof(false) {}

xqstream::xqstream(const xqstream& other) noexcept : xqstream() { *this = other; }

xqstream& xqstream::operator=(const xqstream& other) noexcept {
  if (this == &other) return *this;
  std::memcpy(m_buf, other.m_buf, BufferSize);
  // The copy's window always lies on its own buffer.
  m_start = m_buf;
  m_cur = m_buf + (other.m_cur - other.m_start);
  m_end = m_buf + (other.m_end - other.m_start);
  m_lastcount = other.m_lastcount;
  m_pos = other.m_pos;
  m_size = other.m_size;
  m_sizeknown = other.m_sizeknown;
  m_eof = other.m_eof;
  m_error = other.m_error;
  return *this;
}

xqstream::~xqstream() {
  m_cur = nullptr;
  m_end = nullptr;
}

bool xqstream::do_seek(int64_t) { return false; }

uint64_t xqstream::size() { return 0; }

uint64_t xqstream::tell() { return static_cast<uint64_t>(m_pos + (m_cur - m_start)); }

bool xqstream::seek(int64_t target) {
  // With m_pos at 100 and a window of 50 bytes, targets 100 to 149 stay inside: 120 puts m_cur at
  // offset 20, while 150 goes to do_seek.
  if (m_pos <= target && target - m_pos < static_cast<int64_t>(m_end - m_start)) {
    m_cur = m_start + (target - m_pos);
    m_eof = false;
    return true;
  }
  return do_seek(target);
}

// m_eof and m_error are left as they are, so callers set them themselves.
void xqstream::resetwindow() noexcept {
  m_start = m_cur = m_end = m_buf;
  m_pos = 0;
  m_size = 0;
  m_sizeknown = false;
}

}  // namespace XqPlatform
