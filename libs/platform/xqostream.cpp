// Writing: flush, typed insertion and the manipulators on the window.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "xqplatform/xqstream.h"

namespace XqPlatform {

// Collects written bytes in a fixed window and turns numbers and text into bytes, while derived
// streams decide in flush where the bytes go. The inserters end in put, write or putnumber, which
// fill the window up to m_end, and a full window is flushed before more is taken. An empty window,
// with m_start equal to m_end, marks a stream that accepts nothing. open and close both flush
// first, so waiting bytes still go to the old destination.
xqostream::xqostream() noexcept {
  writablestate();
  m_sizeknown = true;
}

xqostream::~xqostream() = default;

bool xqostream::do_open(const char*) { return false; }

void xqostream::do_close() {}

// The bare stream only counts: the bytes are discarded, the position kept.
bool xqostream::flush() {
  m_pos += m_cur - m_start;
  m_cur = m_start;
  if (m_start == m_end) m_eof = true;
  return !m_eof;
}

// If do_open refuses, the window stays empty and m_eof stays set, so later writes return 0. The
// bare stream's do_open refuses every name.
bool xqostream::open(const char* name) {
  flush();
  do_close();
  resetwindow();
  m_eof = true;
  m_error = false;
  if (!do_open(name)) return false;
  m_end = m_start + BufferSize;
  m_eof = false;
  return true;
}

bool xqostream::close() {
  // The result is taken before do_close, which may drop the destination the bytes have to reach.
  const bool flushed = flush();
  do_close();
  resetwindow();
  m_eof = true;
  return flushed && !m_error;
}

// The result counts bytes accepted into the window, not bytes that have reached the destination. A
// null source or a closed stream gives 0.
std::size_t xqostream::write(const void* src, std::size_t n) {
  if (!src) return 0;
  if (m_cur == m_end && !flush()) return 0;
  m_lastcount = 0;
  const auto* in = static_cast<const unsigned char*>(src);
  for (;;) {
    const std::size_t room = static_cast<std::size_t>(m_end - m_cur);
    if (n <= room) break;
    // With 10 bytes of room and n at 25, 10 are copied, the flush empties the window, and the
    // remaining 15 are compared with the new room.
    std::memcpy(m_cur, in, room);
    m_cur += room;
    in += room;
    n -= room;
    m_lastcount += room;
    // A flush that makes no room ends the write instead of spinning.
    if (!flush() || m_cur == m_end) return m_lastcount;
  }
  // The rest fits, possibly exactly. A window filled to the brim here is not flushed until the
  // next write or an explicit flush.
  std::memcpy(m_cur, in, n);
  m_cur += n;
  m_lastcount += n;
  return m_lastcount;
}

void xqostream::putnumber(const char* fmt, ...) {
  // Large enough for any "%f" of a double, so no digit is ever cut off.
  char text[512];
  va_list ap;
  va_start(ap, fmt);
  // vsnprintf returns the length the full text would need, or a negative value on failure, so the
  // loop below is also bounded by the buffer and writes nothing for a negative length.
  const int len = std::vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  for (int i = 0; i < len && i < static_cast<int>(sizeof text) - 1; ++i) {
    if (m_cur == m_end && !flush()) return;  // the rest of the number is lost
    *m_cur++ = static_cast<unsigned char>(text[i]);
  }
}

// The "%f" format gives six decimals and no exponent: 1.5 becomes 1.500000.
xqostream& xqostream::operator<<(double v) {
  putnumber("%f", v);
  return *this;
}

xqostream& xqostream::operator<<(float v) {
  putnumber("%f", static_cast<double>(v));
  return *this;
}

xqostream& xqostream::operator<<(unsigned long v) {
  putnumber("%u", static_cast<uint32_t>(v));
  return *this;
}

xqostream& xqostream::operator<<(long v) {
  putnumber("%d", static_cast<int32_t>(v));
  return *this;
}

xqostream& xqostream::operator<<(unsigned int v) {
  putnumber("%u", v);
  return *this;
}

xqostream& xqostream::operator<<(int v) {
  putnumber("%d", v);
  return *this;
}

xqostream& xqostream::operator<<(unsigned short v) {
  putnumber("%hu", v);
  return *this;
}

xqostream& xqostream::operator<<(short v) {
  putnumber("%hd", v);
  return *this;
}

// Character types go out as one raw byte, not as digits: the value 65 appears as A, while a short
// of 65 prints as 65.
xqostream& xqostream::operator<<(signed char c) {
  put(static_cast<unsigned char>(c));
  return *this;
}

xqostream& xqostream::operator<<(unsigned char c) {
  put(c);
  return *this;
}

xqostream& xqostream::operator<<(char c) {
  put(static_cast<unsigned char>(c));
  return *this;
}

xqostream& xqostream::operator<<(bool b) {
  put(b ? '1' : '0');
  return *this;
}

xqostream& xqostream::operator<<(const std::string& s) {
  write(s.c_str(), std::strlen(s.c_str()));
  return *this;
}

xqostream& xqostream::operator<<(const signed char* s) {
  return *this << reinterpret_cast<const char*>(s);
}

xqostream& xqostream::operator<<(const unsigned char* s) {
  return *this << reinterpret_cast<const char*>(s);
}

xqostream& xqostream::operator<<(const char* s) {
  if (s) write(s, std::strlen(s));
  return *this;
}

xqostream& xqostream::operator<<(xqsmanip f) {
  f(*this);
  return *this;
}

xqostream& xqostream::operator<<(xqomanip f) { return f(*this); }

xqostream& xqostream::operator<<(xqistream& in) {
  unsigned char chunk[4096];
  // The stream's own m_eof is tested too, so a destination that has failed stops the copy instead
  // of draining the input.
  while (in.good() && !m_eof) {
    const std::size_t n = in.read(chunk, sizeof chunk);
    if (n == 0) break;
    write(chunk, n);
  }
  return *this;
}

xqostream& xqendl(xqostream& os) {
  os.put('\n');
  os.flush();
  return os;
}

xqostream& xqends(xqostream& os) {
  os.put('\0');
  return os;
}

xqostream& xqflush(xqostream& os) {
  os.flush();
  return os;
}

// The standard manipulators expect a std::ostream and cannot run on this stream, so their
// addresses are compared and mapped to the local ones. Whatever is neither std::ends nor
// std::flush, std::endl included, is treated as a newline with a flush.
xqostream& operator<<(xqostream& os, std::ostream& (*manip)(std::ostream&)) {
  using Manip = std::ostream& (*)(std::ostream&);
  if (manip == static_cast<Manip>(std::ends)) return xqends(os);
  if (manip == static_cast<Manip>(std::flush)) return xqflush(os);
  return xqendl(os);
}

}  // namespace XqPlatform
