// Big-endian value serialisation: every multi-byte number is written most
// significant byte first, into memory buffers and onto byte streams.
//
// Element functions handle elements of 1, 2, 4 or 8 bytes; other sizes pass
// through unchanged with an "Error: undefined block size - " line on
// xqstderr. Readers return the bytes really delivered; readers of forms that
// carry a length take the size of their source and refuse (result 0) a
// length that runs past it.
#ifndef XQSYSTEM_XQBINARYIO_H
#define XQSYSTEM_XQBINARYIO_H

#include <cstddef>
#include <string>

namespace XqPlatform {
class xqistream;
class xqostream;
} // namespace XqPlatform

namespace XqSystem {

// ---- elements ----------------------------------------------------------------
// Each returns elementSize * count, or 0 when a pointer is null or the
// element size is 0. XqBinaryIORead returns the bytes the stream delivered.
unsigned XqBinaryIOPack(void* destination, const void* source, unsigned elementSize,
                        unsigned count);
unsigned XqBinaryIOUnpack(const void* source, void* destination, unsigned elementSize,
                          unsigned count);
unsigned XqBinaryIOWrite(XqPlatform::xqostream& out, const void* source, unsigned elementSize,
                         unsigned count);
unsigned XqBinaryIORead(XqPlatform::xqistream& in, void* destination, unsigned elementSize,
                        unsigned count);

// ---- counted strings: 4-byte length, then the bytes ------------------------------
unsigned XqBinaryIOPackString(void* destination, const std::string& text);
// length + 4; 0 (text unchanged) when fewer than 4 bytes are there or the
// length runs past sourceSize.
unsigned XqBinaryIOUnpackString(const void* source, std::size_t sourceSize, std::string& text);
unsigned XqBinaryIOWriteString(XqPlatform::xqostream& out, const std::string& text);
// length + 4; 0 (text unchanged) when the stream ends before all the bytes
// that the length announces.
unsigned XqBinaryIOReadString(XqPlatform::xqistream& in, std::string& text);

// ---- bit-packed unsigned values -------------------------------------------------
// Width 0-31: floor(bits * count / 8) + 1 bytes, values masked to their
// width; width 32 or more: 4-byte elements. 0 for count 0 or null values.
unsigned XqBinaryIOPackBits(void* destination, const unsigned* values, unsigned bits,
                            unsigned count);
unsigned XqBinaryIOUnpackBits(const void* source, unsigned* values, unsigned bits,
                              unsigned count);
unsigned XqBinaryIOWriteBits(XqPlatform::xqostream& out, const unsigned* values, unsigned bits,
                             unsigned count);
// Returns the bytes delivered; the values are set only when all arrived.
unsigned XqBinaryIOReadBits(XqPlatform::xqistream& in, unsigned* values, unsigned bits,
                            unsigned count);

// ---- quantised floats: maximum, minimum, then the levels bit-packed --------------
// Width 32 or more: the values as 4-byte singles. A width of 0 decodes every
// value as the minimum.
unsigned XqBinaryIOPackFloats(void* destination, const float* values, unsigned bits,
                              unsigned count);
unsigned XqBinaryIOUnpackFloats(const void* source, float* values, unsigned bits,
                                unsigned count);
unsigned XqBinaryIOWriteFloats(XqPlatform::xqostream& out, const float* values, unsigned bits,
                               unsigned count);
unsigned XqBinaryIOReadFloats(XqPlatform::xqistream& in, float* values, unsigned bits,
                              unsigned count);

// Smallest width b with 2^b - 1 >= the largest value (0 to 32).
unsigned XqBinaryIOBitsNeeded(const unsigned* values, unsigned count);
// Smallest width that resolves the value range in steps of `precision`.
unsigned XqBinaryIOBitsForPrecision(const float* values, unsigned count, float precision);

// Size of the packed bit form for a width below 32.
inline std::size_t XqBinaryIOBitsBytes(unsigned bits, unsigned count) {
  return static_cast<std::size_t>(bits) * count / 8 + 1;
}

// ---- records: 4-byte size, then the object's own bytes ----------------------------
class XqBinaryIO {
public:
  virtual ~XqBinaryIO() = default;
  virtual void BinaryWrite(XqPlatform::xqostream& out) const = 0;
  // Returns the number of bytes read.
  virtual unsigned BinaryRead(XqPlatform::xqistream& in) = 0;
  virtual unsigned BinarySize() const = 0;
};

XqPlatform::xqostream& operator<<(XqPlatform::xqostream& out, const XqBinaryIO& obj);
// Warns on xqstderr when the object reads another count than the size says.
XqPlatform::xqistream& operator>>(XqPlatform::xqistream& in, XqBinaryIO& obj);

} // namespace XqSystem

#endif
