// Counted strings: a 4-byte big-endian length, then the bytes.
#include "xqsystem/xqbinaryio.h"

#include "xqplatform/xqstream.h"

#include <cstring>

namespace XqSystem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;

namespace {

// Bytes of a string read per step, so that a length taken from the data is
// never allocated in one go before the bytes are really there.
constexpr std::size_t kReadChunk = 65536;

} // namespace

unsigned XqBinaryIOPackString(void* destination, const std::string& text) {
  if (destination == nullptr) return 0;
  const unsigned length = static_cast<unsigned>(text.size());
  auto* d = static_cast<unsigned char*>(destination);
  XqBinaryIOPack(d, &length, 4, 1);
  std::memcpy(d + 4, text.data(), length);
  return length + 4;
}

unsigned XqBinaryIOUnpackString(const void* source, std::size_t sourceSize, std::string& text) {
  if (source == nullptr || sourceSize < 4) return 0;
  const auto* s = static_cast<const unsigned char*>(source);
  unsigned length = 0;
  XqBinaryIOUnpack(s, &length, 4, 1);
  if (length > sourceSize - 4) return 0; // runs past the source
  text.assign(reinterpret_cast<const char*>(s + 4), length);
  return length + 4;
}

unsigned XqBinaryIOWriteString(xqostream& out, const std::string& text) {
  const unsigned length = static_cast<unsigned>(text.size());
  XqBinaryIOWrite(out, &length, 4, 1);
  out.write(text.data(), length);
  return 4 + length;
}

unsigned XqBinaryIOReadString(xqistream& in, std::string& text) {
  unsigned length = 0;
  if (XqBinaryIORead(in, &length, 4, 1) != 4) return 0;
  std::string bytes;
  std::size_t remaining = length;
  while (remaining > 0) {
    const std::size_t step = remaining < kReadChunk ? remaining : kReadChunk;
    const std::size_t old = bytes.size();
    bytes.resize(old + step);
    const std::size_t got = in.read(bytes.data() + old, step);
    if (got != step) return 0; // the stream ended first
    remaining -= step;
  }
  text.swap(bytes);
  return length + 4;
}

} // namespace XqSystem
