// gzip members over zlib's raw deflate and inflate.
#include "xqplatform/xqgzstream.h"

#include <zlib.h>

#include <cstring>

#include "xqplatform/xqfstream.h"

namespace XqPlatform {

namespace {

// Reads and writes gzip data as streams wrapped around another stream, with headers, checksums and
// trailers handled here because zlib runs in raw mode. On input, fill calls init on first use and
// then refill, a state machine that alternates between header and body, or copies data that is not
// gzip. On output, flush hands the window to compress, and clear writes the member's end through
// finish before it releases deflate. Both directions keep their progress in one state type, where
// started guards init and open says that zlib holds something to release.
constexpr std::size_t GzStep = 16384;
constexpr unsigned char GzMagic0 = 0x1F;
constexpr unsigned char GzMagic1 = 0x8B;
// Magic, deflate, no flags, no time, no extra flags, operating system 11.
constexpr unsigned char GzHeader[10] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 11};

// Header and Body alternate for each member, and PassThrough carries input that is not gzip. Done
// and Failed last until init sets the phase again; Failed goes together with the stream's error
// flag, Done does not.
enum class GzPhase { Header, Body, PassThrough, Done, Failed };

void Report(const char* what, const z_stream& zs) {
  if (zs.msg)
    xqstderr << what << ": " << zs.msg << xqendl;
  else
    xqstderr << what << xqendl;
}

void ReportText(const char* what, const char* text) { xqstderr << what << ": " << text << xqendl; }

}  // namespace

struct xqgzstate {
  // On input, next_in and avail_in are the single read position in buffer, shared by the header
  // parser, the plain copy and inflate. On output, next_out and avail_out show how far buffer is
  // filled.
  z_stream zs{};
  int status = Z_OK;
  bool exhausted = false;  // the compressed source gave no more bytes
  bool open = false;       // a deflate or inflate state exists
  // Set by init even when it fails, so a failed start is not repeated at each fill or flush until
  // clear resets it.
  bool started = false;
  // Compressed bytes: a block of GzStep from the source, plus room for one
  // byte more, since a first magic byte taken from the end of the previous
  // block may have to be put back in front of a full block.
  unsigned char* buffer = nullptr;
  uLong crc = 0;
  uint32_t length = 0;  // uncompressed bytes of the current member, mod 2^32
  GzPhase phase = GzPhase::Header;
  int members = 0;  // members completed so far

  xqgzstate() : buffer(new unsigned char[GzStep + 1]) {}
  ~xqgzstate() { delete[] buffer; }
  xqgzstate(const xqgzstate&) = delete;
  xqgzstate& operator=(const xqgzstate&) = delete;
};

// ---------------------------------------------------------------- input

namespace {

// Next compressed byte, refilling the input buffer from the source; -1 when
// the source has no more.
int NextByte(xqgzstate& st, xqistream& src) {
  if (st.zs.avail_in == 0) {
    // Set before the source is asked, so next_in is at the buffer's start even if no byte comes.
    // ReadHeader relies on this when it puts a lone first magic byte back.
    st.zs.next_in = st.buffer;
    if (!src.good()) {
      st.exhausted = true;
      return -1;
    }
    const std::size_t n = src.read(st.buffer, GzStep);
    st.zs.avail_in = static_cast<uInt>(n);
    if (n == 0) {
      st.exhausted = true;
      return -1;
    }
  }
  --st.zs.avail_in;
  return *st.zs.next_in++;
}

// Puts the byte just taken back into the input buffer.
void GiveBack(xqgzstate& st) {
  // Only valid right after NextByte has returned a byte, which is then still in the buffer just
  // before next_in.
  --st.zs.next_in;
  ++st.zs.avail_in;
}

enum class HeaderResult { Member, NoMagic, Empty, Bad, Truncated };

// Reads a member header through the input buffer.
HeaderResult ReadHeader(xqgzstate& st, xqistream& src) {
  const int b0 = NextByte(st, src);
  if (b0 < 0) return HeaderResult::Empty;
  if (b0 != GzMagic0) {
    GiveBack(st);
    return HeaderResult::NoMagic;
  }
  const int b1 = NextByte(st, src);
  if (b1 != GzMagic1) {
    // At the end of the source there is no second byte to return, only the first one below.
    if (b1 >= 0) GiveBack(st);
    // The first byte is still at the buffer position just before.
    if (st.zs.next_in > st.buffer) {
      GiveBack(st);
    } else {
      // It was the last byte of an earlier block: keep it in front.
      std::memmove(st.buffer + 1, st.zs.next_in, st.zs.avail_in);
      st.buffer[0] = GzMagic0;
      st.zs.next_in = st.buffer;
      ++st.zs.avail_in;
    }
    st.exhausted = false;
    return HeaderResult::NoMagic;
  }
  const int method = NextByte(st, src);
  const int flags = NextByte(st, src);
  if (method < 0 || flags < 0) return HeaderResult::Truncated;
  // Method 8 is deflate, and a flags value of 32 or more has a reserved bit set, so the layout of
  // what follows would be unknown.
  if (method != 8 || flags >= 32) return HeaderResult::Bad;
  for (int i = 0; i < 6; ++i)
    if (NextByte(st, src) < 0) return HeaderResult::Truncated;
  // The optional fields have to be passed in this order (extra field, name, comment, header
  // checksum), since each starts where the one before ends.
  if (flags & 4) {
    const int lo = NextByte(st, src);
    const int hi = NextByte(st, src);
    if (lo < 0 || hi < 0) return HeaderResult::Truncated;
    // The length is stored low byte first: lo = 2 and hi = 1 give 258 bytes to pass over.
    for (int n = lo | (hi << 8); n > 0; --n)
      if (NextByte(st, src) < 0) return HeaderResult::Truncated;
  }
  // Flag 8 announces a name and 16 a comment, both ended by a zero byte. The inner loop stops on
  // that zero or on -1, and only -1 means truncated data.
  for (int field : {8, 16}) {
    if (flags & field) {
      int c;
      do {
        c = NextByte(st, src);
      } while (c > 0);
      if (c < 0) return HeaderResult::Truncated;
    }
  }
  if (flags & 2) {
    // The header checksum is passed over without being compared.
    if (NextByte(st, src) < 0 || NextByte(st, src) < 0) return HeaderResult::Truncated;
  }
  return HeaderResult::Member;
}

}  // namespace

xqigzstream::xqigzstream() : xqiwrapperstream(), m_state(new xqgzstate) {}

xqigzstream::xqigzstream(xqistream* source, bool owns) : xqiwrapperstream(source, owns), m_state(new xqgzstate) {}

xqigzstream::~xqigzstream() {
  clear();
  delete m_state;
  m_state = nullptr;
  // The wrapper's destructor lets the source go; on_close has nothing left.
}

bool xqigzstream::on_attach(xqistream*) { return true; }

void xqigzstream::on_close() { clear(); }

void xqigzstream::clear() {
  if (!m_state) return;
  if (m_state->open && inflateEnd(&m_state->zs) != Z_OK) Report("xqigzstream clear error", m_state->zs);
  m_state->open = false;
  m_state->started = false;
}

bool xqigzstream::init() {
  xqgzstate& st = *m_state;
  // Has to come before zs is overwritten, or the memory of an inflate state still open would be
  // lost.
  clear();
  st.zs = z_stream{};
  st.zs.next_in = st.buffer;
  st.zs.avail_in = 0;
  st.crc = crc32(0L, Z_NULL, 0);
  st.length = 0;
  st.status = Z_OK;
  st.exhausted = false;
  st.members = 0;
  st.started = true;
  st.phase = GzPhase::Header;
  // No source, or one already at its end, counts as empty data and not as an error.
  if (!m_source || m_source->eof()) {
    st.phase = GzPhase::Done;
    return false;
  }
  // The negative value selects raw deflate data with a window of 2^15 = 32768 bytes, so zlib
  // neither expects a header nor checks a trailer.
  if (inflateInit2(&st.zs, -15) != Z_OK) {
    Report("xqigzstream init error", st.zs);
    st.phase = GzPhase::Failed;
    m_error = true;
    return false;
  }
  st.open = true;
  return true;
}

// Produces up to GzStep uncompressed bytes into the own window; 0 at the end
// of the data or on an error (then the error flag is set).
std::size_t xqigzstream::refill() {
  xqgzstate& st = *m_state;
  xqistream& src = *m_source;
  unsigned char* out = ownbuf();
  for (;;) {
    switch (st.phase) {
      case GzPhase::Done:
      case GzPhase::Failed:
        return 0;

      case GzPhase::PassThrough: {
        if (st.zs.avail_in == 0) {
          if (NextByte(st, src) < 0) {
            st.phase = GzPhase::Done;
            return 0;
          }
          // NextByte was called just to load a block; its byte goes back so that the block is
          // copied whole.
          GiveBack(st);
        }
        // After a put-back the buffer can hold 16385 bytes, while one step delivers at most 16384.
        // The odd byte then waits for the next call.
        const std::size_t n = st.zs.avail_in < GzStep ? st.zs.avail_in : GzStep;
        std::memcpy(out, st.zs.next_in, n);
        st.zs.next_in += n;
        st.zs.avail_in -= static_cast<uInt>(n);
        return n;
      }

      case GzPhase::Header: {
        const HeaderResult h = ReadHeader(st, src);
        if (h == HeaderResult::Member) {
          // The first member uses the state fresh from init. A later one needs the reset, because
          // inflate stays at its end after Z_STREAM_END.
          if (st.members > 0 && inflateReset(&st.zs) != Z_OK) {
            Report("xqigzstream fill error", st.zs);
            st.phase = GzPhase::Failed;
            m_error = true;
            return 0;
          }
          st.crc = crc32(0L, Z_NULL, 0);
          st.length = 0;
          st.phase = GzPhase::Body;
          break;
        }
        if (h == HeaderResult::Empty) {
          st.phase = GzPhase::Done;
          return 0;
        }
        if (h == HeaderResult::NoMagic) {
          if (st.members == 0) {
            // Not gzip data at all: delivered unchanged.
            st.phase = GzPhase::PassThrough;
            break;
          }
          // At least one whole member has been read, so its data stands and the rest of the source
          // is dropped without setting the error flag.
          ReportText("xqigzstream warning", "trailing garbage ignored");
          st.phase = GzPhase::Done;
          return 0;
        }
        ReportText("xqigzstream fill error",
                   h == HeaderResult::Bad ? "unknown compression method or flags" : "unexpected end of file");
        st.phase = GzPhase::Failed;
        m_error = true;
        return 0;
      }

      case GzPhase::Body: {
        if (st.zs.avail_in == 0) {
          if (NextByte(st, src) < 0) {
            // The source may end between members but not inside one, so here the end is an error.
            ReportText("xqigzstream fill error", "unexpected end of file");
            st.phase = GzPhase::Failed;
            m_error = true;
            return 0;
          }
          GiveBack(st);
        }
        st.zs.next_out = out;
        st.zs.avail_out = static_cast<uInt>(GzStep);
        st.status = inflate(&st.zs, Z_NO_FLUSH);
        const std::size_t produced = GzStep - st.zs.avail_out;
        // The checksum and length cover the uncompressed bytes, so they are updated after each
        // step and before the trailer is compared.
        st.crc = crc32(st.crc, out, static_cast<uInt>(produced));
        st.length += static_cast<uint32_t>(produced);
        if (st.status == Z_STREAM_END) {
          uint32_t crc = 0, len = 0;
          // The trailer holds the checksum and then the length, low byte first, so 0x10, 0x27, 0,
          // 0 is a length of 10000. It is read byte by byte because it may cross from one block
          // into the next.
          for (int i = 0; i < 8; ++i) {
            const int b = NextByte(st, src);
            if (b < 0) {
              ReportText("xqigzstream fill error", "unexpected end of file");
              st.phase = GzPhase::Failed;
              m_error = true;
              // Bytes already decoded are still delivered. The error flag is set at once, and the
              // Failed phase makes the next call return 0.
              return produced;
            }
            if (i < 4)
              crc |= static_cast<uint32_t>(b) << (8 * i);
            else
              len |= static_cast<uint32_t>(b) << (8 * (i - 4));
          }
          // The length is compared modulo 2^32: a member of 4294967301 bytes matches a stored 5.
          if (crc != static_cast<uint32_t>(st.crc) || len != st.length) {
            ReportText("xqigzstream fill error", crc != static_cast<uint32_t>(st.crc) ? "incorrect data check"
                                                                                       : "incorrect length check");
            st.phase = GzPhase::Failed;
            m_error = true;
            return produced;
          }
          ++st.members;
          st.phase = GzPhase::Header;
        } else if (st.status != Z_OK && !(st.status == Z_BUF_ERROR && st.zs.avail_in == 0)) {
          // Z_BUF_ERROR with the input used up does not come here, since it only asks for more
          // bytes and the next round loads them.
          Report("xqigzstream fill error", st.zs);
          st.phase = GzPhase::Failed;
          m_error = true;
          return produced;
        }
        // A step that ends a member without output goes on into the next.
        if (produced > 0) return produced;
        // Returning 0 would be taken as the end of the data, so a step without output goes round
        // again.
        break;
      }
    }
  }
}

bool xqigzstream::fill() {
  if (!m_source || !m_state) {
    m_cur = m_end;
    m_eof = true;
    return false;
  }
  if (!m_state->started) init();
  // m_pos is the offset of the window's first byte, so it advances by the old window's length
  // before the window is replaced.
  m_pos += m_end - m_start;
  m_start = m_cur = ownbuf();
  // After a failed init or with an empty source no inflate state is open, and the stream simply
  // ends.
  const std::size_t n = m_state->open ? refill() : 0;
  m_end = m_start + n;
  if (n == 0) {
    m_eof = true;
    return false;
  }
  m_eof = false;
  return true;
}

// Moves by decoding, since compressed data cannot be entered at an arbitrary point. A target
// before the window restarts the source at 0; one after it is reached by filling and discarding.
// With full windows of 16384 bytes, target 40000 lies in the window that starts at 32768, at index
// 7232.
bool xqigzstream::do_seek(int64_t target) {
  if (!m_source || !m_state || target < 0) return false;
  if (target < m_pos) {
    if (!m_source->seek(0)) return false;
    clear();
    m_error = false;
    init();
    // init leaves the window and m_pos alone, so both are set here to match a stream at its start.
    m_start = m_cur = m_end = ownbuf();
    m_pos = 0;
    m_eof = false;
  }
  for (;;) {
    if (m_pos <= target && target - m_pos < m_end - m_start) {
      m_cur = m_start + (target - m_pos);
      m_eof = false;
      return true;
    }
    m_cur = m_end;
    // A target at the exact end of the data also fails, because no window contains it, and the
    // stream stays at its end.
    if (!fill()) return false;
  }
}

// Finds the size by decoding everything that is left and counting it, so a call can cost a whole
// pass and a second one to return to the old position.
uint64_t xqigzstream::size() {
  if (!m_source || !m_state) return 0;
  if (!m_state->started && !init()) return 0;
  const uint64_t here = tell();
  uint64_t total = static_cast<uint64_t>(m_pos + (m_end - m_start));
  if (m_state->open)
    for (std::size_t n; (n = refill()) > 0;) total += n;
  // refill has overwritten the window, so it is marked empty and placed at the end. A seek back to
  // an earlier position then sees a target before m_pos and decodes again from the start.
  m_start = m_cur = m_end = ownbuf();
  m_pos = static_cast<int64_t>(total);
  seek(static_cast<int64_t>(here));
  m_size = total;
  m_sizeknown = true;
  return total;
}

// ---------------------------------------------------------------- output

xqogzstream::xqogzstream() : xqowrapperstream(), m_state(new xqgzstate) {}

xqogzstream::xqogzstream(xqostream* target, bool owns) : xqowrapperstream(target, owns), m_state(new xqgzstate) {}

// The last bytes have to be compressed here, while the state exists: once this destructor is done,
// a base destructor no longer reaches this class's on_close.
xqogzstream::~xqogzstream() {
  if (m_target && m_state) {
    m_finishing = true;
    if (!flush()) m_error = true;
    clear(true);
    m_finishing = false;
  }
  delete m_state;
  m_state = nullptr;
}

bool xqogzstream::on_attach(xqostream*) { return true; }

// Bytes already compressed cannot be revisited, so each seek is refused.
bool xqogzstream::do_seek(int64_t) { return false; }

uint64_t xqogzstream::size() { return tell(); }

bool xqogzstream::init() {
  xqgzstate& st = *m_state;
  st.zs = z_stream{};
  st.zs.next_out = st.buffer;
  st.zs.avail_out = static_cast<uInt>(GzStep);
  st.crc = crc32(0L, Z_NULL, 0);
  st.length = 0;
  st.status = Z_OK;
  st.started = true;
  if (deflateInit2(&st.zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    Report("xqogzstream init error", st.zs);
    st.open = false;
    return false;
  }
  // The header takes the first ten bytes of the output buffer and deflate goes on behind it with
  // 16374 bytes of room, so both leave with the first drain.
  std::memcpy(st.buffer, GzHeader, sizeof GzHeader);
  st.zs.next_out = st.buffer + sizeof GzHeader;
  st.zs.avail_out = static_cast<uInt>(GzStep - sizeof GzHeader);
  st.open = true;
  return true;
}

// Writes the compressed bytes held in the output buffer to the target.
static bool DrainOutput(xqgzstate& st, xqostream& target) {
  const std::size_t n = GzStep - st.zs.avail_out;
  // After a short write the buffer position is left as it was and the caller gives up.
  if (n > 0 && target.write(st.buffer, n) < n) return false;
  st.zs.next_out = st.buffer;
  st.zs.avail_out = static_cast<uInt>(GzStep);
  return true;
}

bool xqogzstream::compress(std::size_t n) {
  xqgzstate& st = *m_state;
  if (n == 0) return true;
  st.zs.next_in = m_start;
  st.zs.avail_in = static_cast<uInt>(n);
  while (st.zs.avail_in > 0) {
    if (st.zs.avail_out == 0 && !DrainOutput(st, *m_target)) {
      ReportText("xqogzstream flush error", "short write");
      return false;
    }
    // deflate may hold data back, so input that is used up here need not have reached the target;
    // finish gets the remainder out.
    st.status = deflate(&st.zs, Z_NO_FLUSH);
    if (st.status != Z_OK) {
      Report("xqogzstream flush error", st.zs);
      return false;
    }
  }
  // deflate moved only next_in, so m_start still points to the uncompressed bytes that the trailer
  // has to cover.
  st.crc = crc32(st.crc, m_start, static_cast<uInt>(n));
  st.length += static_cast<uint32_t>(n);
  return true;
}

bool xqogzstream::flush() {
  if (!m_target || !m_state) return false;
  if (m_error) return false;
  if (!m_state->started) init();
  if (!m_state->open) return false;
  // A partly filled window is kept unless the stream is finishing, so a flush in the middle
  // returns true and writes nothing.
  if (m_cur != m_end && !m_finishing) return true;
  const std::size_t n = static_cast<std::size_t>(m_cur - m_start);
  m_pos += static_cast<int64_t>(n);
  const bool ok = compress(n);
  m_cur = m_start;
  if (!ok) {
    // No written byte is dropped silently: the stream fails for good.
    m_error = true;
    m_eof = true;
    m_end = m_start;
    return false;
  }
  return true;
}

bool xqogzstream::finish() {
  xqgzstate& st = *m_state;
  st.zs.avail_in = 0;
  bool done = false;
  // Each round empties the buffer before calling deflate. Once deflate leaves room or reports its
  // end, one more round drains the last bytes and the loop stops.
  for (;;) {
    const std::size_t n = GzStep - st.zs.avail_out;
    if (n > 0 && !DrainOutput(st, *m_target)) {
      st.status = Z_ERRNO;
      ReportText("xqogzstream clear error", "short write");
      return false;
    }
    if (done) break;
    st.status = deflate(&st.zs, Z_FINISH);
    if (n == 0 && st.status == Z_BUF_ERROR) st.status = Z_OK;
    done = st.zs.avail_out > 0 || st.status == Z_STREAM_END;
    if (st.status != Z_OK && st.status != Z_STREAM_END) {
      Report("xqogzstream clear error", st.zs);
      return false;
    }
  }
  unsigned char trailer[8];
  const uint32_t crc = static_cast<uint32_t>(st.crc);
  for (int i = 0; i < 4; ++i) {
    // Both values go out low byte first: the checksum 0x12345678 becomes 78 56 34 12.
    trailer[i] = static_cast<unsigned char>(crc >> (8 * i));
    trailer[4 + i] = static_cast<unsigned char>(st.length >> (8 * i));
  }
  if (m_target->write(trailer, sizeof trailer) < sizeof trailer) {
    ReportText("xqogzstream clear error", "short write");
    return false;
  }
  return st.status == Z_STREAM_END;
}

void xqogzstream::clear(bool withTarget) {
  xqgzstate& st = *m_state;
  if (st.open) {
    // After an error no more is written to the target, but the deflate state is still released
    // below.
    if (withTarget && m_target && !m_error && !finish()) m_error = true;
    const int rc = deflateEnd(&st.zs);
    // A member ended early (after an error) leaves deflate mid-stream.
    if (rc != Z_OK && !(rc == Z_DATA_ERROR && m_error)) {
      Report("xqogzstream clear error", st.zs);
      m_error = true;
    }
  }
  st.open = false;
  // The next target gets a member of its own.
  st.started = false;
}

void xqogzstream::on_close() {
  if (!m_target || !m_state) return;
  m_finishing = true;
  // flush also runs init if nothing was written before, so an empty stream still yields a member
  // with header and trailer. It must come before clear, which ends the member.
  if (!flush()) m_error = true;
  clear(true);
  m_finishing = false;
}

// Compares just the first two characters, so gz and gzip pass while .gz and GZ do not.
bool xqisgzext(const char* ext) { return ext && ext[0] == 'g' && ext[1] == 'z'; }

}  // namespace XqPlatform
