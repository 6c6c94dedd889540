// Swap-aware number reads and the "gz" compression of whole payloads.
#include <algorithm>
#include <cstring>

#include "xqchem/xqbframing.h"
#include "xqplatform/xqgzstream.h"
#include "xqplatform/xqmemstream.h"

namespace XqSystem {

namespace {

// A tail shorter than one group keeps its order: with byteCount 12 and group 8, only bytes 0 to 7
// are turned round.
void ReverseGroups(unsigned char* p, unsigned byteCount, unsigned group) {
  for (unsigned at = 0; at + group <= byteCount; at += group) std::reverse(p + at, p + at + group);
}

// byteCount counts bytes, not elements, so three 4-byte values need 12. A short read returns false
// before any swapping, and dst must not be used then.
bool ReadArray(xqistream& is, void* dst, unsigned byteCount, bool swap, unsigned group) {
  if (is.read(dst, byteCount) != byteCount) return false;
  if (swap) ReverseGroups(static_cast<unsigned char*>(dst), byteCount, group);
  return true;
}

bool IsGz(const char* method) { return method && std::strcmp(method, "gz") == 0; }

}  // namespace

bool XqBReadSwapped8(xqistream& is, void* dst, bool swap) { return ReadArray(is, dst, 8, swap, 8); }
bool XqBReadSwapped4(xqistream& is, void* dst, bool swap) { return ReadArray(is, dst, 4, swap, 4); }
bool XqBReadSwappedArray8(xqistream& is, void* dst, unsigned byteCount, bool swap) {
  return ReadArray(is, dst, byteCount, swap, 8);
}
bool XqBReadSwappedArray4(xqistream& is, void* dst, unsigned byteCount, bool swap) {
  return ReadArray(is, dst, byteCount, swap, 4);
}
bool XqBReadSwappedArray2(xqistream& is, void* dst, unsigned byteCount, bool swap) {
  return ReadArray(is, dst, byteCount, swap, 2);
}

// out is cleared before data is read, so data must not point into out. It is filled only at the
// end, so a failure leaves it empty.
bool XqCompress(std::string& out, const void* data, int length, const char* method) {
  out.clear();
  if (!IsGz(method) || length < 0) return false;
  XqPlatform::xqosstream sink;
  {
    XqPlatform::xqogzstream gz(&sink, false);
    if (length > 0 && gz.write(data, static_cast<std::size_t>(length)) != static_cast<std::size_t>(length))
      return false;
    if (!gz.close()) return false;
  }
  out = sink.str();
  return true;
}

bool XqCompress(std::string& out, const std::string& data, const char* method) {
  return XqCompress(out, data.data(), static_cast<int>(data.size()), method);
}

bool XqDecompress(std::string& out, const char* data, int length, const char* method) {
  if (!IsGz(method) || length < 0) {
    out.clear();
    return false;
  }
  XqPlatform::xqisstream source(data, static_cast<std::size_t>(length), false);
  XqPlatform::xqigzstream gz(&source, false);
  char piece[2048];
  // A piece shorter than the buffer ends the loop: 5000 bytes come as 2048, 2048 and 904. An error
  // can also cut a read short, so the stream's error state decides the result.
  for (;;) {
    const std::size_t got = gz.read(piece, sizeof piece);
    out.append(piece, got);
    if (got < sizeof piece) break;
  }
  return !gz.error();
}

bool XqDecompress(std::string& out, const std::string& data, const char* method) {
  return XqDecompress(out, data.data(), static_cast<int>(data.size()), method);
}

}  // namespace XqSystem
