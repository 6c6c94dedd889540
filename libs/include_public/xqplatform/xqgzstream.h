// gzip streams: decompress from, or compress into, any stream of the family.
//
// The gzip member format (header, CRC-32, length trailer) is written and
// checked here; zlib does the raw deflate and inflate. Compression errors are
// printed on xqstderr and fail the stream (error() true).
#ifndef XQPLATFORM_XQGZSTREAM_H
#define XQPLATFORM_XQGZSTREAM_H

#include "xqplatform/xqmemstream.h"

namespace XqPlatform {

struct xqgzstate;

// Delivers the uncompressed bytes of a gzip source: every member in turn. A
// source that does not begin with the gzip magic is passed through unchanged.
class xqigzstream : public xqiwrapperstream {
 public:
  xqigzstream();
  xqigzstream(xqistream* source, bool owns);
  ~xqigzstream() override;

  // Seeking backwards restarts decompression from the start of the source.
  bool do_seek(int64_t target) override;
  // Uncompressed size: costs a full decompression (and one more to return).
  uint64_t size() override;
  bool fill() override;
  void on_close() override;
  bool on_attach(xqistream* source) override;

 private:
  bool init();
  void clear();
  std::size_t refill();

  xqgzstate* m_state;
};

// Compresses everything written into one gzip member on the target. The
// member is completed by close(), by attaching another target, or by the
// destructor. Compressed data moves when the 64 KB window is full and when
// the member is finished; xqendl and xqflush do not push it out.
class xqogzstream : public xqowrapperstream {
 public:
  xqogzstream();
  xqogzstream(xqostream* target, bool owns);
  ~xqogzstream() override;

  bool do_seek(int64_t target) override;
  // Uncompressed bytes written so far.
  uint64_t size() override;
  bool flush() override;
  void on_close() override;
  bool on_attach(xqostream* target) override;

 private:
  bool init();
  bool compress(std::size_t n);
  bool finish();
  void clear(bool withTarget);

  xqgzstate* m_state;
  bool m_finishing = false;
};

// True when the text (a file-name extension) begins with "gz".
bool xqisgzext(const char* ext);

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQGZSTREAM_H
