// Buffered byte streams: the base classes of every stream of the toolkit.
//
// Each stream owns a 65536-byte window inside the object. A concrete stream
// only supplies what lies behind the window (fill or flush, seek, size, open,
// close); reading, writing, lines, tokens and typed conversion are done once
// here, on the window. Streams never throw and never print: a failure is a
// false result, a short count or the end flag.
#ifndef XQPLATFORM_XQSTREAM_H
#define XQPLATFORM_XQSTREAM_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace XqPlatform {

class xqistream;
class xqostream;

class xqstream {
 public:
  static constexpr std::size_t BufferSize = 65536;

  xqstream() noexcept;
  xqstream(const xqstream& other) noexcept;
  xqstream& operator=(const xqstream& other) noexcept;
  virtual ~xqstream();

  // Moves to an absolute position outside the window; the base class cannot.
  virtual bool do_seek(int64_t target);
  // Total size of the source or target; 0 when unknown to the base class.
  virtual uint64_t size();
  // Read/write position: position of the window start plus the offset in it.
  virtual uint64_t tell();

  // At the end: the window is exhausted and the source has nothing more.
  bool eof() const noexcept { return m_cur == m_end && m_eof; }
  bool good() const noexcept { return !eof(); }
  // Inside the window this only moves the read/write point.
  bool seek(int64_t target);
  // Bytes moved by the last read() or write().
  std::size_t lastcount() const noexcept { return m_lastcount; }
  // A read, write or data error happened on the present source or target
  // (not merely the end of the data). Opening anew clears it.
  bool error() const noexcept { return m_error; }
  // The cached total size and whether it is valid.
  bool sizeknown() const noexcept { return m_sizeknown; }
  uint64_t cachedsize() const noexcept { return m_size; }

 protected:
  unsigned char* ownbuf() noexcept { return m_buf; }
  const unsigned char* ownbuf() const noexcept { return m_buf; }
  // Window emptied on the own buffer, position and size forgotten.
  void resetwindow() noexcept;

  unsigned char* m_cur;    // next byte to read, or next free byte to write
  unsigned char* m_start;  // first byte of the window
  unsigned char* m_end;    // input: one past the data; output: write limit
  std::size_t m_lastcount;
  int64_t m_pos;           // position of the byte at m_start
  uint64_t m_size;         // cached total size
  bool m_sizeknown;
  bool m_eof;              // input: no data beyond the window; output: closed or failed
  bool m_error = false;

 private:
  unsigned char m_buf[BufferSize];
};

// Manipulator function types.
using xqimanip = xqistream& (*)(xqistream&);
using xqsmanip = xqstream& (*)(xqstream&);
using xqomanip = xqostream& (*)(xqostream&);

class xqistream : public xqstream {
 public:
  xqistream() noexcept = default;
  xqistream(const xqistream&) noexcept = default;
  xqistream& operator=(const xqistream&) noexcept = default;
  ~xqistream() override;

  virtual bool do_open(const char* name);
  virtual bool do_close();
  // Replaces the window with the next bytes of the source; false at the end.
  virtual bool fill();

  virtual xqistream& operator>>(xqostream& out);
  virtual xqistream& operator>>(double& v);
  virtual xqistream& operator>>(float& v);
  // long and unsigned long behave as the 32-bit int and unsigned int.
  virtual xqistream& operator>>(unsigned long& v);
  virtual xqistream& operator>>(unsigned int& v);
  virtual xqistream& operator>>(unsigned short& v);
  virtual xqistream& operator>>(long& v);
  virtual xqistream& operator>>(int& v);
  virtual xqistream& operator>>(short& v);
  // Appends every remaining byte of the stream.
  virtual xqistream& operator>>(std::string& s);
  virtual xqistream& operator>>(char& c);
  virtual xqistream& operator>>(signed char& c);
  virtual xqistream& operator>>(unsigned char& c);
  // Consumes one byte: true when there was one, false at the end.
  virtual xqistream& operator>>(bool& b);
  virtual xqistream& operator>>(xqsmanip f);
  virtual xqistream& operator>>(xqimanip f);

  std::size_t read(void* dst, std::size_t n);
  bool skip(int64_t n);
  // One line without its line end; at most n - 1 characters are kept.
  bool getline(char* buf, std::size_t n);
  bool skipline();
  // One whitespace-delimited token into a buffer of n + 1 bytes.
  bool gettoken(char* buf, std::size_t n);
  // The next getline returns this text (owned by the caller) first.
  void setpendingline(const char* text) noexcept { m_pending = text; }

  bool open(const char* name);
  bool open(const std::string& name) { return open(name.c_str()); }
  void close();

  // One byte, or -1 at the end of the data.
  int get() {
    if (m_cur == m_end && !fill()) return -1;
    return *m_cur++;
  }
  // The next byte without consuming it (0 to 255), or -1 at the end.
  int peek() {
    if (m_cur == m_end && !fill()) return -1;
    return static_cast<unsigned char>(*m_cur);
  }

 protected:
  // Emptied window on the own buffer, position 0, size unknown, end flag set.
  void closedstate() noexcept;
  // Reads one numeric token (at most 65536 characters); false at the end.
  bool numbertoken(std::string& tok);
  bool readint32(int32_t& v);

  const char* m_pending = nullptr;
};

class xqostream : public xqstream {
 public:
  // A bare output stream is writable and counts what is flushed into it.
  xqostream() noexcept;
  xqostream(const xqostream&) noexcept = default;
  xqostream& operator=(const xqostream&) noexcept = default;
  ~xqostream() override;

  virtual bool do_open(const char* name);
  virtual void do_close();
  // Passes the bytes of the window to the target and makes it writable again.
  virtual bool flush();

  virtual xqostream& operator<<(xqistream& in);
  virtual xqostream& operator<<(double v);
  virtual xqostream& operator<<(float v);
  // long and unsigned long behave as the 32-bit int and unsigned int.
  virtual xqostream& operator<<(unsigned long v);
  virtual xqostream& operator<<(long v);
  virtual xqostream& operator<<(unsigned int v);
  virtual xqostream& operator<<(int v);
  virtual xqostream& operator<<(unsigned short v);
  virtual xqostream& operator<<(short v);
  virtual xqostream& operator<<(signed char c);
  virtual xqostream& operator<<(unsigned char c);
  virtual xqostream& operator<<(char c);
  virtual xqostream& operator<<(bool b);
  // Written up to its first NUL byte.
  virtual xqostream& operator<<(const std::string& s);
  virtual xqostream& operator<<(const signed char* s);
  virtual xqostream& operator<<(const unsigned char* s);
  virtual xqostream& operator<<(const char* s);
  virtual xqostream& operator<<(xqsmanip f);
  virtual xqostream& operator<<(xqomanip f);

  std::size_t write(const void* src, std::size_t n);
  bool open(const char* name);
  bool open(const std::string& name) { return open(name.c_str()); }
  // Flushes and closes; false when the final flush failed or an error had
  // already been seen on the target.
  bool close();

  // Puts one byte; it is dropped when no room can be made.
  void put(unsigned char c) {
    if (m_cur == m_end && !flush()) return;
    *m_cur++ = c;
  }

 protected:
  // Writable window on the own buffer.
  void writablestate() noexcept {
    m_start = m_cur = ownbuf();
    m_end = m_start + BufferSize;
    m_eof = false;
  }
  void putnumber(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
};

// A line feed, then a flush.
xqostream& xqendl(xqostream& os);
// One NUL byte.
xqostream& xqends(xqostream& os);
xqostream& xqflush(xqostream& os);

// std::endl, std::ends and std::flush map onto xqendl, xqends and xqflush;
// any other standard manipulator acts as xqendl.
xqostream& operator<<(xqostream& os, std::ostream& (*manip)(std::ostream&));

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQSTREAM_H
