// Memory input stream: the caller's block (or a private copy) is the window.
#include <cstring>

#include "xqplatform/xqmemstream.h"

namespace XqPlatform {

// Presents one block of memory as the whole input window. open either borrows the caller's block,
// which must then outlive its use here, or makes a private copy that release deletes, with m_owns
// telling the two apart. Opening again closes first, so an owned block is freed before the next
// one is attached.
xqisstream::xqisstream() noexcept { closedstate(); }

xqisstream::xqisstream(const std::string& s) : xqisstream() { open(s); }

xqisstream::xqisstream(const char* data, std::size_t n, bool copy) : xqisstream() {
  open(data, n, copy);
}

xqisstream::xqisstream(const unsigned char* data, std::size_t n, bool copy) : xqisstream() {
  open(data, n, copy);
}

xqisstream::xqisstream(const xqisstream& other) : xqistream() {
  closedstate();
  *this = other;
}

xqisstream& xqisstream::operator=(const xqisstream& other) {
  if (this == &other) return *this;
  close();
  m_nowindow = other.m_nowindow;
  if (other.m_block) {
    const std::size_t n = static_cast<std::size_t>(other.m_size);
    // An owned block is duplicated, since both streams would otherwise delete it; a borrowed one
    // is shared.
    attach(other.m_start, n, other.m_owns);
    // The position is carried over as an offset because the copy may lie in another block: 4 bytes
    // read there means 4 bytes read here.
    m_cur = m_start + (other.m_cur - other.m_start);
    m_end = m_start + (other.m_end - other.m_start);
  }
  return *this;
}

xqisstream::~xqisstream() { release(); }

void xqisstream::on_close() {}

void xqisstream::release() noexcept {
  if (m_owns && m_block) delete[] m_start;
  m_owns = false;
  m_block = false;
}

void xqisstream::attach(const unsigned char* data, std::size_t n, bool copy) {
  unsigned char* block;
  if (copy) {
    block = new unsigned char[n];
    std::memcpy(block, data, n);
  } else {
    block = const_cast<unsigned char*>(data);
  }
  m_owns = copy;
  m_block = true;
  m_nowindow = false;
  m_start = m_cur = block;
  m_end = block + n;
  m_pos = 0;
  m_size = n;
  m_sizeknown = true;
  // There is never data beyond the block.
  m_eof = true;
}

bool xqisstream::open(const unsigned char* data, std::size_t n, bool copy) {
  close();
  // close has already run, so null or empty data leaves the stream closed.
  if (!data || n == 0) return false;
  m_error = false;
  attach(data, n, copy);
  return true;
}

bool xqisstream::open(const char* data, std::size_t n, bool copy) {
  return open(reinterpret_cast<const unsigned char*>(data), n, copy);
}

bool xqisstream::open(const std::string& s) { return open(s.data(), s.size(), true); }

void xqisstream::close() {
  on_close();
  // The block is freed while m_start still points to it, before closedstate resets the window.
  release();
  closedstate();
  m_nowindow = true;
}

bool xqisstream::rewind() {
  if (m_nowindow) return false;
  m_cur = m_start;
  m_end = m_start + m_size;
  return true;
}

bool xqisstream::str(std::string& out) const {
  out.clear();
  // Without a window the result is an empty string and still true.
  if (m_nowindow) return true;
  out.assign(reinterpret_cast<const char*>(m_start), static_cast<std::size_t>(m_end - m_start));
  return !out.empty();
}

uint64_t xqisstream::tell() {
  if (m_block) return static_cast<uint64_t>(m_cur - m_start);
  return m_size - static_cast<uint64_t>(m_end - m_cur);
}

}  // namespace XqPlatform
