// Floats quantised to a given number of bits between their minimum and
// maximum: two 4-byte singles, then the levels bit-packed.
#include "xqsystem/xqbinaryio.h"

#include "xqplatform/xqstream.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace XqSystem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;

namespace {

// Stores floats with loss, as integer levels from 0 to 2^bits - 1 spread evenly between the
// smallest and the largest value. The maximum is written first, then the minimum, then the levels
// through the bit packer; decoding takes the same steps backwards and needs the same width and
// count. Widths of 32 or more skip the quantising and the range, and transfer the floats whole.
double LevelCount(unsigned bits) { return static_cast<double>((std::uint64_t{1} << bits) - 1); }

void Range(const float* values, unsigned count, float& maximum, float& minimum) {
  // Needs at least one value; the callers return early when count is 0.
  maximum = minimum = values[0];
  for (unsigned k = 1; k < count; ++k) {
    if (values[k] > maximum) maximum = values[k];
    if (values[k] < minimum) minimum = values[k];
  }
}

std::vector<unsigned> Levels(const float* values, unsigned count, unsigned bits, float maximum,
                             float minimum) {
  std::vector<unsigned> levels(count, 0u);
  // With equal values the span is 0 and could not be divided by; level 0 decodes to the minimum,
  // which is the common value.
  if (maximum == minimum) return levels;
  const double m = LevelCount(bits);
  // Taken in double because the difference of two finite floats, such as 3e38 and -3e38, can
  // exceed the float range.
  const double span = static_cast<double>(maximum) - minimum;
  // Adding 0.5 before the cast rounds to the nearest level. With 2 bits and a range of 1 to 3, the
  // value 2.5 gives 3 * 1.5 / 2 + 0.5 = 2.75, so level 2, which Decode turns into 1 + 2 * 2 / 3,
  // about 2.33.
  for (unsigned k = 0; k < count; ++k)
    levels[k] = static_cast<unsigned>(m * (static_cast<double>(values[k]) - minimum) / span + 0.5);
  return levels;
}

void Decode(const unsigned* levels, float* values, unsigned count, unsigned bits, float maximum,
            float minimum) {
  // For width 0 this is 0, so the choice below also avoids dividing by it.
  const double m = LevelCount(bits);
  for (unsigned k = 0; k < count; ++k) {
    // A width of 0 has a single level: every value is the minimum.
    values[k] = bits == 0 ? minimum
                          : static_cast<float>(minimum + (static_cast<double>(maximum) - minimum) *
                                                             levels[k] / m);
  }
}

} // namespace

unsigned XqBinaryIOPackFloats(void* destination, const float* values, unsigned bits,
                              unsigned count) {
  if (count == 0 || values == nullptr || destination == nullptr) return 0;
  if (bits >= 32) return XqBinaryIOPack(destination, values, 4, count);
  float maximum, minimum;
  Range(values, count, maximum, minimum);
  auto* d = static_cast<unsigned char*>(destination);
  // The range is written before Levels reads the values, so destination must not overlap them.
  XqBinaryIOPack(d, &maximum, 4, 1);
  XqBinaryIOPack(d + 4, &minimum, 4, 1);
  const std::vector<unsigned> levels = Levels(values, count, bits, maximum, minimum);
  return 8 + XqBinaryIOPackBits(d + 8, levels.data(), bits, count);
}

unsigned XqBinaryIOUnpackFloats(const void* source, float* values, unsigned bits,
                                unsigned count) {
  if (count == 0 || values == nullptr || source == nullptr) return 0;
  if (bits >= 32) return XqBinaryIOUnpack(source, values, 4, count);
  const auto* s = static_cast<const unsigned char*>(source);
  float maximum = 0, minimum = 0;
  XqBinaryIOUnpack(s, &maximum, 4, 1);
  XqBinaryIOUnpack(s + 4, &minimum, 4, 1);
  std::vector<unsigned> levels(count);
  const unsigned packed = XqBinaryIOUnpackBits(s + 8, levels.data(), bits, count);
  Decode(levels.data(), values, count, bits, maximum, minimum);
  return 8 + packed;
}

unsigned XqBinaryIOWriteFloats(xqostream& out, const float* values, unsigned bits,
                               unsigned count) {
  if (count == 0 || values == nullptr) return 0;
  if (bits >= 32) return XqBinaryIOWrite(out, values, 4, count);
  float maximum, minimum;
  Range(values, count, maximum, minimum);
  XqBinaryIOWrite(out, &maximum, 4, 1);
  XqBinaryIOWrite(out, &minimum, 4, 1);
  const std::vector<unsigned> levels = Levels(values, count, bits, maximum, minimum);
  return 8 + XqBinaryIOWriteBits(out, levels.data(), bits, count);
}

unsigned XqBinaryIOReadFloats(xqistream& in, float* values, unsigned bits, unsigned count) {
  if (count == 0 || values == nullptr) return 0;
  if (bits >= 32) return XqBinaryIORead(in, values, 4, count);
  float maximum = 0, minimum = 0;
  unsigned got = XqBinaryIORead(in, &maximum, 4, 1);
  got += XqBinaryIORead(in, &minimum, 4, 1);
  // Without both ends of the range no level can be decoded, so values stays untouched.
  if (got != 8) return got;
  std::vector<unsigned> levels(count);
  const unsigned packed = XqBinaryIOReadBits(in, levels.data(), bits, count);
  // Levels are decoded only when all packed bytes arrived; otherwise values is unchanged and the
  // return value is short.
  if (packed == XqBinaryIOBitsBytes(bits, count))
    Decode(levels.data(), values, count, bits, maximum, minimum);
  return got + packed;
}

unsigned XqBinaryIOBitsForPrecision(const float* values, unsigned count, float precision) {
  if (count == 0 || values == nullptr) return 0;
  float maximum, minimum;
  Range(values, count, maximum, minimum);
  // The number of steps of the wanted precision that fit in the range, rounded to nearest. A range
  // of 0 to 10 at precision 0.1 gives 100 steps; 6 bits reach 63 and 7 bits reach 127, so the
  // result is 7.
  const double levels =
      std::trunc((static_cast<double>(maximum) - minimum) / precision + 0.5);
  for (unsigned bits = 0; bits < 32; ++bits)
    if (LevelCount(bits) >= levels) return bits;
  // No smaller width is fine enough, and the float functions take 32 as whole floats.
  return 32;
}

} // namespace XqSystem
