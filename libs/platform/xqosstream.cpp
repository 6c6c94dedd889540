// String output stream: everything flushed is appended to a std::string.
#include "xqplatform/xqmemstream.h"

namespace XqPlatform {

xqosstream::xqosstream() : xqostream() {}

xqosstream::xqosstream(const char* s) : xqostream() {
  if (s) m_text = s;
}

xqosstream::xqosstream(const char* data, std::size_t n) : xqostream() {
  if (data) m_text.assign(data, n);
}

xqosstream::~xqosstream() = default;

uint64_t xqosstream::tell() { return static_cast<uint64_t>(m_pos + (m_cur - m_start)); }

bool xqosstream::do_open(const char*) {
  // A string stream has no name to open: it stays writable and keeps its text.
  writablestate();
  return false;
}

bool xqosstream::flush() {
  if (m_start == m_end) {
    m_eof = true;
    return false;
  }
  const std::size_t n = static_cast<std::size_t>(m_cur - m_start);
  m_text.append(reinterpret_cast<const char*>(m_start), n);
  m_pos += static_cast<int64_t>(n);
  m_cur = m_start;
  return true;
}

void xqosstream::clear() { std::string().swap(m_text); }

std::string xqosstream::str() {
  flush();
  return m_text;
}

bool xqosstream::str(const char* s) {
  reset();
  if (s) m_text = s;
  return true;
}

bool xqosstream::str(const char* data, std::size_t n) {
  reset();
  if (data) m_text.assign(data, n);
  return true;
}

void xqosstream::reset() {
  std::string().swap(m_text);
  writablestate();
  m_pos = 0;
  m_size = 0;
  m_sizeknown = false;
  m_error = false;
}

}  // namespace XqPlatform
