// Reading: refill, lines, tokens and typed extraction on the window.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "xqplatform/xqstream.h"

namespace XqPlatform {

namespace {

// The C library's white space in the default locale, tested on the byte value.
inline bool IsSpaceByte(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Longest token a numeric extraction reads.
constexpr std::size_t NumberTokenMax = 65536;

}  // namespace

// Implements reading on the window between m_cur and m_end, with fill as the hook that loads the
// next block. The base fill only reports the end of the data, and a derived stream overrides it to
// supply more. Numbers in text go from gettoken through numbertoken to strtoll or strtod, and the
// integer operators share readint32. The numeric operators return the stream even when no token
// was read, leaving the value at 0.
xqistream::~xqistream() = default;

bool xqistream::do_open(const char*) { return false; }

bool xqistream::do_close() {
  m_pending = nullptr;
  return true;
}

bool xqistream::fill() {
  m_cur = m_end;
  m_eof = true;
  return false;
}

void xqistream::closedstate() noexcept {
  resetwindow();
  m_eof = true;
}

bool xqistream::open(const char* name) {
  // If do_close refuses, the stream keeps its present state and open fails.
  if (!do_close()) return false;
  closedstate();
  m_error = false;
  const bool ok = do_open(name);
  m_eof = !ok;
  return ok;
}

void xqistream::close() {
  if (do_close()) closedstate();
}

std::size_t xqistream::read(void* dst, std::size_t n) {
  m_lastcount = 0;
  if (n == 0) return 0;
  auto* out = static_cast<unsigned char*>(dst);
  for (;;) {
    const std::size_t avail = static_cast<std::size_t>(m_end - m_cur);
    // A request that ends exactly at the window's end leaves the loop without a fill. With 4 bytes
    // at hand and 10 wanted, 4 are copied, the window is refilled and 6 remain.
    if (n <= avail) break;
    if (avail) {
      std::memcpy(out, m_cur, avail);
      out += avail;
      m_cur += avail;
      m_lastcount += avail;
      n -= avail;
    }
    if (!fill()) return m_lastcount;
  }
  std::memcpy(out, m_cur, n);
  m_cur += n;
  m_lastcount += n;
  return m_lastcount;
}

bool xqistream::skip(int64_t n) {
  if (n == 0) return true;
  if (n < 0) return false;
  for (;;) {
    const int64_t avail = m_end - m_cur;
    if (n <= avail) break;
    n -= avail;
    m_cur = m_end;
    // When the data ends early, the bytes already passed stay skipped.
    if (!fill()) return false;
  }
  m_cur += n;
  return true;
}

bool xqistream::skipline() {
  // Only an end before the first byte returns false; after that, the end of the data closes the
  // line like a line break.
  if (m_cur == m_end && !fill()) return false;
  for (;;) {
    if (m_cur == m_end && !fill()) return true;
    const unsigned char c = *m_cur++;
    if (c == '\n') return true;
    if (c == '\r') {
      // The two bytes of a CR LF pair can lie in different windows, so the next one is loaded
      // before looking for the LF.
      if (m_cur == m_end && !fill()) return true;
      if (m_cur != m_end && *m_cur == '\n') ++m_cur;
      return true;
    }
  }
}

bool xqistream::getline(char* buf, std::size_t n) {
  // A pending line is served before the window, cut to n - 1 characters, and is used up by this
  // call even when n is 0.
  if (m_pending) {
    if (n > 0) {
      std::size_t k = 0;
      while (m_pending[k] && k + 1 < n) {
        buf[k] = m_pending[k];
        ++k;
      }
      buf[k] = '\0';
    }
    m_pending = nullptr;
    return true;
  }
  if (n == 0) return false;
  if (m_cur == m_end && !fill()) {
    buf[0] = '\0';
    return false;
  }
  std::size_t k = 0;
  for (;;) {
    if (k + 1 == n) {
      // The buffer is full: the rest of the line is dropped.
      buf[k] = '\0';
      skipline();
      return true;
    }
    if (m_cur == m_end && !fill()) break;
    // The bytes at hand, up to the room left, in one tight loop; it stops
    // early at the first control byte.
    std::size_t run = static_cast<std::size_t>(m_end - m_cur);
    if (run > n - 1 - k) run = n - 1 - k;
    unsigned char* const stop = m_cur + run;
    unsigned char* q = m_cur;
    while (q != stop && *q >= 0x20) buf[k++] = static_cast<char>(*q++);
    m_cur = q;
    // The run ended without a control byte, so the loop checks again for room and for more data.
    if (q == stop) continue;
    const unsigned char c = *m_cur++;
    if (c == '\n') break;
    if (c == '\r') {
      if (m_cur == m_end && !fill()) break;
      if (m_cur != m_end && *m_cur == '\n') ++m_cur;
      break;
    }
    // A tab is kept, while other control bytes that do not end the line are dropped. There is room
    // for it, because the run stopped before its limit.
    if (c == '\t') buf[k++] = static_cast<char>(c);
  }
  buf[k] = '\0';
  return true;
}

// buf must hold n + 1 bytes, since a token of n characters has its zero at buf[n]; numbertoken
// allocates that extra byte. One separator is consumed for each token, so two blanks between words
// yield an empty token in between, with a true result.
bool xqistream::gettoken(char* buf, std::size_t n) {
  if (n == 0 || (m_cur == m_end && !fill())) {
    buf[0] = '\0';
    return false;
  }
  std::size_t k = 0;
  for (;;) {
    if (m_cur == m_end && !fill()) break;
    const unsigned char c = *m_cur++;
    if (IsSpaceByte(c)) break;
    // Control bytes that are not white space are left out without ending the token.
    if (c > 0x20) {
      buf[k++] = static_cast<char>(c);
      if (k == n) {
        // An over-long token costs the rest of its line.
        buf[n] = '\0';
        skipline();
        return true;
      }
    }
  }
  buf[k] = '\0';
  return true;
}

bool xqistream::numbertoken(std::string& tok) {
  std::unique_ptr<char[]> buf(new char[NumberTokenMax + 1]);
  if (!gettoken(buf.get(), NumberTokenMax)) return false;
  tok.assign(buf.get());
  return true;
}

// Decimal reading of the token's leading part as a signed 32-bit value; a
// value out of range (or no token at all) gives 0.
bool xqistream::readint32(int32_t& v) {
  v = 0;
  std::string tok;
  if (!numbertoken(tok)) return false;
  errno = 0;
  const long long x = std::strtoll(tok.c_str(), nullptr, 10);
  // errno catches values too large for long long, the comparisons those too large for 32 bits:
  // 3000000000 gives 0. The result is still true because a token was read.
  if (errno == ERANGE || x < INT32_MIN || x > INT32_MAX) return true;
  v = static_cast<int32_t>(x);
  return true;
}

xqistream& xqistream::operator>>(double& v) {
  v = 0.0;
  std::string tok;
  if (!numbertoken(tok)) return *this;
  errno = 0;
  const double x = std::strtod(tok.c_str(), nullptr);
  // ERANGE is set for values too large for a double, so 1e400 gives 0.0 and not infinity.
  if (errno != ERANGE) v = x;
  return *this;
}

xqistream& xqistream::operator>>(float& v) {
  double d;
  *this >> d;
  v = static_cast<float>(d);
  return *this;
}

xqistream& xqistream::operator>>(unsigned long& v) {
  int32_t x;
  readint32(x);
  // Passing through 32 bits turns -1 into 4294967295 even where long has 64 bits.
  v = static_cast<uint32_t>(x);
  return *this;
}

xqistream& xqistream::operator>>(unsigned int& v) {
  int32_t x;
  readint32(x);
  v = static_cast<uint32_t>(x);
  return *this;
}

xqistream& xqistream::operator>>(unsigned short& v) {
  int32_t x;
  readint32(x);
  // Larger values are reduced modulo 65536, so 70000 gives 4464.
  v = static_cast<unsigned short>(x);
  return *this;
}

xqistream& xqistream::operator>>(long& v) {
  int32_t x;
  readint32(x);
  v = x;
  return *this;
}

xqistream& xqistream::operator>>(int& v) {
  int32_t x;
  readint32(x);
  v = x;
  return *this;
}

xqistream& xqistream::operator>>(short& v) {
  int32_t x;
  readint32(x);
  v = static_cast<short>(x);
  return *this;
}

// Takes everything up to the end of the data, not one word, and appends it to what s already
// holds.
xqistream& xqistream::operator>>(std::string& s) {
  for (;;) {
    if (m_cur != m_end) {
      s.append(reinterpret_cast<const char*>(m_cur), static_cast<std::size_t>(m_end - m_cur));
      m_cur = m_end;
    }
    if (!fill()) break;
  }
  return *this;
}

xqistream& xqistream::operator>>(char& c) {
  const int b = get();
  // The end of the data gives 0xFF, the same value as a real byte 0xFF, so the result alone does
  // not tell them apart.
  c = static_cast<char>(b < 0 ? 0xFF : b);
  return *this;
}

xqistream& xqistream::operator>>(signed char& c) {
  const int b = get();
  c = static_cast<signed char>(b < 0 ? 0xFF : b);
  return *this;
}

xqistream& xqistream::operator>>(unsigned char& c) {
  const int b = get();
  c = static_cast<unsigned char>(b < 0 ? 0xFF : b);
  return *this;
}

xqistream& xqistream::operator>>(bool& b) {
  // Consumes one byte and tells whether there was one; its value does not matter.
  b = get() >= 0;
  return *this;
}

xqistream& xqistream::operator>>(xqsmanip f) {
  f(*this);
  return *this;
}

xqistream& xqistream::operator>>(xqimanip f) { return f(*this); }

xqistream& xqistream::operator>>(xqostream& out) {
  unsigned char chunk[4096];
  while (good() && out.good()) {
    const std::size_t n = read(chunk, sizeof chunk);
    // A short last chunk is still written; only a read that yields nothing ends the copy here.
    if (n == 0) break;
    out.write(chunk, n);
  }
  return *this;
}

}  // namespace XqPlatform
