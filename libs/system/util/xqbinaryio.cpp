// Element transfer in big-endian order between host values and buffers or
// streams.
#include "xqsystem/xqbinaryio.h"

#include "xqbyteorder.h"
#include "xqplatform/xqfstream.h"
#include "xqplatform/xqstream.h"

#include <cstring>

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqistream;
using XqPlatform::xqostream;

namespace {

// Converts arrays of fixed-size elements between host order and big-endian order, in memory or
// through a stream. Each route makes the same choice: on a big-endian host, or for 1-byte
// elements, the data goes through as it is; sizes 2, 4 and 8 are reversed element by element;
// other sizes are moved unreversed and a message goes to xqstderr. The results are byte counts,
// and a null buffer or an element size of 0 gives 0.
bool Swappable(unsigned size) { return size == 2 || size == 4 || size == 8; }

void ReportBadSize(unsigned size) {
  XqPlatform::xqstderr << "Error: undefined block size - " << size << xqendl;
}

// Buffer to buffer, reversing each element when the host needs it.
unsigned Transfer(void* dst, const void* src, unsigned size, unsigned count) {
  if (dst == nullptr || src == nullptr || size == 0) return 0;
  // The product is formed in size_t, so where that has 64 bits it does not wrap at 32; the
  // returned count is narrowed to unsigned.
  const std::size_t bytes = static_cast<std::size_t>(size) * count;
  if (Detail::HostIsBigEndian() || size == 1) {
    std::memmove(dst, src, bytes);
  } else if (Swappable(size)) {
    auto* d = static_cast<unsigned char*>(dst);
    const auto* s = static_cast<const unsigned char*>(src);
    // Eight bytes hold the largest size Swappable accepts.
    unsigned char element[8];
    for (unsigned k = 0; k < count; ++k, d += size, s += size) {
      Detail::CopyReversed(element, s, size); // via a temporary: dst may alias src
      std::memcpy(d, element, size);
    }
  } else {
    std::memmove(dst, src, bytes);
    ReportBadSize(size);
  }
  return static_cast<unsigned>(bytes);
}

} // namespace

unsigned XqBinaryIOPack(void* destination, const void* source, unsigned elementSize,
                        unsigned count) {
  return Transfer(destination, source, elementSize, count);
}

unsigned XqBinaryIOUnpack(const void* source, void* destination, unsigned elementSize,
                          unsigned count) {
  // Reversing an element twice restores it, so unpacking is the same transfer as packing with the
  // arguments swapped.
  return Transfer(destination, source, elementSize, count);
}

unsigned XqBinaryIOWrite(xqostream& out, const void* source, unsigned elementSize,
                         unsigned count) {
  if (source == nullptr || elementSize == 0) return 0;
  const std::size_t bytes = static_cast<std::size_t>(elementSize) * count;
  if (Detail::HostIsBigEndian() || elementSize == 1) {
    out.write(source, bytes);
  } else if (Swappable(elementSize)) {
    const auto* s = static_cast<const unsigned char*>(source);
    unsigned char element[8];
    for (unsigned k = 0; k < count; ++k, s += elementSize) {
      Detail::CopyReversed(element, s, elementSize);
      out.write(element, elementSize);
    }
  } else {
    out.write(source, bytes);
    ReportBadSize(elementSize);
  }
  // This is the number of bytes asked for; the stream's own state is not consulted.
  return static_cast<unsigned>(bytes);
}

unsigned XqBinaryIORead(xqistream& in, void* destination, unsigned elementSize,
                        unsigned count) {
  if (destination == nullptr || elementSize == 0) return 0;
  const std::size_t bytes = static_cast<std::size_t>(elementSize) * count;
  std::size_t delivered = 0;
  if (Detail::HostIsBigEndian() || elementSize == 1) {
    delivered = in.read(destination, bytes);
  } else if (Swappable(elementSize)) {
    auto* d = static_cast<unsigned char*>(destination);
    unsigned char element[8];
    for (unsigned k = 0; k < count; ++k, d += elementSize) {
      const std::size_t got = in.read(element, elementSize);
      // Bytes of an incomplete element still count. Reading three 4-byte elements from a stream
      // with 10 bytes left stores two, leaves the third untouched and returns 10.
      delivered += got;
      if (got != elementSize) break; // a partial element is not stored
      Detail::CopyReversed(d, element, elementSize);
    }
  } else {
    delivered = in.read(destination, bytes);
    ReportBadSize(elementSize);
  }
  return static_cast<unsigned>(delivered);
}

} // namespace XqSystem
