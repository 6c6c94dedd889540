// Memory, string, wrapper and progress streams.
#ifndef XQPLATFORM_XQMEMSTREAM_H
#define XQPLATFORM_XQMEMSTREAM_H

#include <cstddef>
#include <string>

#include "xqplatform/xqstream.h"

namespace XqPlatform {

// Reads a block of memory in place: the block itself is the window, so no
// byte passes through the stream's own buffer. The block is either the
// caller's (which must outlive the stream) or a private copy.
class xqisstream : public xqistream {
 public:
  xqisstream() noexcept;
  explicit xqisstream(const std::string& s);
  xqisstream(const char* data, std::size_t n, bool copy);
  xqisstream(const unsigned char* data, std::size_t n, bool copy);
  // A private block is copied again; a borrowed block is shared.
  xqisstream(const xqisstream& other);
  xqisstream& operator=(const xqisstream& other);
  ~xqisstream() override;

  uint64_t tell() override;
  // Run by close() before the block is released.
  virtual void on_close();

  using xqistream::open;
  bool open(const char* data, std::size_t n, bool copy);
  bool open(const unsigned char* data, std::size_t n, bool copy);
  bool open(const std::string& s);
  void close();
  // Back to the start of the block; false when there is no block.
  bool rewind();
  // The whole block, whatever has been read; false when it is empty.
  bool str(std::string& out) const;

 private:
  void attach(const unsigned char* data, std::size_t n, bool copy);
  void release() noexcept;

  bool m_owns = false;
  bool m_block = false;     // a block is attached
  bool m_nowindow = false;  // closed: no window at all
};

// Collects everything written to it in a std::string; one append per
// 64 KB window or explicit flush.
class xqosstream : public xqostream {
 public:
  xqosstream();
  explicit xqosstream(const char* s);
  xqosstream(const char* data, std::size_t n);
  xqosstream(const xqosstream& other) = default;
  xqosstream& operator=(const xqosstream& other) = default;
  ~xqosstream() override;

  uint64_t tell() override;
  bool do_open(const char* name) override;
  bool flush() override;
  // Drops the collected text; unflushed bytes and the position stay.
  virtual void clear();

  // Everything written so far, in order.
  std::string str();
  // Starts again with the given bytes as the text.
  bool str(const char* s);
  bool str(const char* data, std::size_t n);
  // Drops the text and the unflushed bytes; writable again.
  void reset();

 private:
  std::string m_text;
};

// Reads through another input stream, held by pointer and possibly owned.
class xqiwrapperstream : public xqistream {
 public:
  xqiwrapperstream() noexcept;
  xqiwrapperstream(xqistream* source, bool owns);
  xqiwrapperstream(const xqiwrapperstream&) = delete;
  xqiwrapperstream& operator=(const xqiwrapperstream&) = delete;
  ~xqiwrapperstream() override;

  bool do_seek(int64_t target) override;
  uint64_t size() override;
  bool do_close() override;
  bool fill() override;
  // Run by close() before the source is let go.
  virtual void on_close();
  // Run when a source is attached; false makes the attachment fail.
  virtual bool on_attach(xqistream* source);

  using xqistream::open;
  bool open(xqistream* source, bool owns);
  void close();
  xqistream* source() const noexcept { return m_source; }

 protected:
  xqistream* m_source = nullptr;
  bool m_owns = false;
};

// Writes through another output stream, held by pointer and possibly owned.
// A target that takes fewer bytes than offered, or whose flush fails, fails
// this stream (end and error flags set).
class xqowrapperstream : public xqostream {
 public:
  xqowrapperstream() noexcept;
  xqowrapperstream(xqostream* target, bool owns);
  xqowrapperstream(const xqowrapperstream&) = delete;
  xqowrapperstream& operator=(const xqowrapperstream&) = delete;
  ~xqowrapperstream() override;

  bool do_seek(int64_t target) override;
  uint64_t size() override;
  void do_close() override;
  bool flush() override;
  virtual void on_close();
  virtual bool on_attach(xqostream* target);

  using xqostream::open;
  bool open(xqostream* target, bool owns);
  // Passes the buffered bytes on, runs on_close, flushes and lets the target
  // go; false when any of it failed.
  bool close();
  xqostream* target() const noexcept { return m_target; }

 protected:
  xqostream* m_target = nullptr;
  bool m_owns = false;
};

}  // namespace XqPlatform

namespace XqSystem {

// Receives progress reports, in units of 256 bytes.
class XqTracer {
 public:
  virtual ~XqTracer();
  virtual void Update(unsigned done, unsigned total) = 0;
};

// An input wrapper that reports to a tracer after every refill how far the
// measured stream (the source, or the source of a wrapped wrapper such as a
// gzip stream) has been read.
class xqprogressstream : public XqPlatform::xqiwrapperstream {
 public:
  xqprogressstream(XqPlatform::xqistream* source, bool owns, XqTracer* tracer, bool ownsTracer);
  ~xqprogressstream() override;

  bool do_seek(int64_t target) override;
  bool fill() override;

  void settracer(XqTracer* tracer, bool owns);

 private:
  uint64_t m_count = 0;
  uint64_t m_total = 0;
  XqTracer* m_tracer = nullptr;
  bool m_ownsTracer = false;
  XqPlatform::xqiwrapperstream* m_inner = nullptr;
};

}  // namespace XqSystem

#endif  // XQPLATFORM_XQMEMSTREAM_H
