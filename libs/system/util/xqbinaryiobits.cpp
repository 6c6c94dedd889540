// Bit-packed arrays of small unsigned values: bit j of value k is bit
// k * width + j of the byte sequence, counted from each byte's least
// significant bit.
#include "xqsystem/xqbinaryio.h"

#include "xqplatform/xqstream.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace XqSystem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;

namespace {

// Packs unsigned values back to back at a fixed bit width, with no padding between them, and
// unpacks them again. The buffer and stream functions share PackInto and UnpackFrom, the stream
// ones by way of a temporary vector that holds the whole packed form. Neither width nor count is
// stored, so the reading side has to pass the same two numbers as the writing side.
std::uint64_t WidthMask(unsigned bits) { return (std::uint64_t{1} << bits) - 1; }

void PackInto(unsigned char* dst, const unsigned* values, unsigned bits, unsigned count) {
  // The bytes must start at 0 because the values are ORed in below.
  std::memset(dst, 0, XqBinaryIOBitsBytes(bits, count));
  if (bits == 0) return;
  const std::uint64_t mask = WidthMask(bits);
  std::size_t bitPos = 0;
  for (unsigned k = 0; k < count; ++k, bitPos += bits) {
    // Bits above the width are dropped. A value of up to 31 bits shifted by up to 7 needs 38,
    // hence the 64-bit type. With width 5, the values 3 and 17 give 3 and 17 << 5 = 0x220, so the
    // bytes become 0x23 0x02.
    std::uint64_t v = (values[k] & mask) << (bitPos % 8);
    for (std::size_t byte = bitPos / 8; v != 0; ++byte, v >>= 8)
      dst[byte] |= static_cast<unsigned char>(v & 0xFF);
  }
}

void UnpackFrom(const unsigned char* src, unsigned* values, unsigned bits, unsigned count) {
  // Width 0 stores nothing, and the calculation of the last byte below would go negative for the
  // first value.
  if (bits == 0) {
    for (unsigned k = 0; k < count; ++k) values[k] = 0;
    return;
  }
  const std::uint64_t mask = WidthMask(bits);
  std::size_t bitPos = 0;
  for (unsigned k = 0; k < count; ++k, bitPos += bits) {
    const std::size_t first = bitPos / 8;
    const std::size_t last = (bitPos + bits - 1) / 8;
    std::uint64_t v = 0;
    // Gathers the bytes from last down to first, so the lowest byte ends up lowest in v. For value
    // 1 of the bytes 0x23 0x02 at width 5, v is 0x0223, and shifting by 5 and masking gives 17.
    for (std::size_t byte = last + 1; byte-- > first;) v = (v << 8) | src[byte];
    values[k] = static_cast<unsigned>((v >> (bitPos % 8)) & mask);
  }
}

} // namespace

unsigned XqBinaryIOPackBits(void* destination, const unsigned* values, unsigned bits,
                            unsigned count) {
  if (count == 0 || values == nullptr || destination == nullptr) return 0;
  // From width 32 on the layout changes to big-endian 4-byte elements, so pack and unpack must
  // switch at the same width.
  if (bits >= 32) return XqBinaryIOPack(destination, values, 4, count);
  PackInto(static_cast<unsigned char*>(destination), values, bits, count);
  return static_cast<unsigned>(XqBinaryIOBitsBytes(bits, count));
}

unsigned XqBinaryIOUnpackBits(const void* source, unsigned* values, unsigned bits,
                              unsigned count) {
  if (count == 0 || values == nullptr || source == nullptr) return 0;
  if (bits >= 32) return XqBinaryIOUnpack(source, values, 4, count);
  UnpackFrom(static_cast<const unsigned char*>(source), values, bits, count);
  return static_cast<unsigned>(XqBinaryIOBitsBytes(bits, count));
}

unsigned XqBinaryIOWriteBits(xqostream& out, const unsigned* values, unsigned bits,
                             unsigned count) {
  if (count == 0 || values == nullptr) return 0;
  if (bits >= 32) return XqBinaryIOWrite(out, values, 4, count);
  std::vector<unsigned char> packed(XqBinaryIOBitsBytes(bits, count));
  PackInto(packed.data(), values, bits, count);
  out.write(packed.data(), packed.size());
  return static_cast<unsigned>(packed.size());
}

unsigned XqBinaryIOReadBits(xqistream& in, unsigned* values, unsigned bits, unsigned count) {
  if (count == 0 || values == nullptr) return 0;
  if (bits >= 32) return XqBinaryIORead(in, values, 4, count);
  std::vector<unsigned char> packed(XqBinaryIOBitsBytes(bits, count));
  const std::size_t got = in.read(packed.data(), packed.size());
  // After a short read the values stay as they were, and the smaller return value tells the
  // caller.
  if (got == packed.size()) UnpackFrom(packed.data(), values, bits, count);
  return static_cast<unsigned>(got);
}

unsigned XqBinaryIOBitsNeeded(const unsigned* values, unsigned count) {
  if (count == 0 || values == nullptr) return 0;
  unsigned largest = 0;
  for (unsigned k = 0; k < count; ++k)
    if (values[k] > largest) largest = values[k];
  // Finds the smallest width whose mask reaches the largest value: for 5 the masks 0, 1 and 3 are
  // too small and 7 fits, giving 3. All zeros need width 0.
  unsigned bits = 0;
  while (bits < 32 && WidthMask(bits) < largest) ++bits;
  return bits;
}

} // namespace XqSystem
