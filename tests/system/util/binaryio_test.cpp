// Big-endian elements, counted strings, bit-packed and quantised arrays and
// size-prefixed records, on buffers and on memory streams.
#include "xqsystem/xqbinaryio.h"

#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqplatform/xqmemstream.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace XqSystem;
using XqPlatform::xqisstream;
using XqPlatform::xqosstream;

namespace {

// Converts to unsigned bytes so that values from 0x80 up, such as 0xFF, compare equal to the
// expected numbers even where char is signed.
std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::string Written(xqosstream& out) { return out.str(); }

} // namespace

TEST(BinaryIOElements, PackIsMostSignificantFirst) {
  unsigned char buf[16] = {};
  const unsigned one = 1;
  // The last two arguments are the element size and the element count; the result is the number of
  // bytes, here 4 * 1.
  EXPECT_EQ(XqBinaryIOPack(buf, &one, 4, 1), 4u);
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + 4), (std::vector<unsigned char>{0, 0, 0, 1}));
  // 258 is 1 * 256 + 2, so the two bytes differ and a wrong byte order would show.
  const unsigned short s258 = 258;
  EXPECT_EQ(XqBinaryIOPack(buf, &s258, 2, 1), 2u);
  EXPECT_EQ(buf[0], 0x01);
  EXPECT_EQ(buf[1], 0x02);
  const double d = 1.0; // IEEE 3FF0000000000000
  EXPECT_EQ(XqBinaryIOPack(buf, &d, 8, 1), 8u);
  EXPECT_EQ(buf[0], 0x3F);
  EXPECT_EQ(buf[1], 0xF0);
  EXPECT_EQ(buf[7], 0x00);
  const unsigned char raw[3] = {9, 8, 7};
  // Single-byte elements have no order to change, so three of them come out as they went in.
  EXPECT_EQ(XqBinaryIOPack(buf, raw, 1, 3), 3u);
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + 3), (std::vector<unsigned char>{9, 8, 7}));

  unsigned back = 0;
  const unsigned char be[4] = {0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(XqBinaryIOUnpack(be, &back, 4, 1), 4u);
  // The first byte, 0x12, becomes the most significant one, whatever the byte order of the host.
  EXPECT_EQ(back, 0x12345678u);
  // A null pointer or an element size of 0 transfers nothing and is reported by a count of 0.
  EXPECT_EQ(XqBinaryIOPack(buf, nullptr, 4, 1), 0u);
  EXPECT_EQ(XqBinaryIOUnpack(be, nullptr, 4, 1), 0u);
  EXPECT_EQ(XqBinaryIOPack(buf, &one, 0, 1), 0u);
}

TEST(BinaryIOElements, OddElementSizePassesThroughWithError) {
  const unsigned char src[6] = {1, 2, 3, 4, 5, 6};
  unsigned char dst[6] = {};
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // Size 3 has no byte swapping, so the 3 * 2 bytes are copied in source order and counted in
  // full. The error message is the one sign that something was unusual.
  EXPECT_EQ(XqBinaryIOPack(dst, src, 3, 2), 6u);
  EXPECT_EQ(std::memcmp(src, dst, 6), 0);
  EXPECT_EQ(capture.Text(), "Error: undefined block size - 3\n");
}

TEST(BinaryIOElements, StreamRoundTripAndShortRead) {
  xqosstream out;
  const int values[3] = {1, -2, 0x01020304};
  EXPECT_EQ(XqBinaryIOWrite(out, values, 4, 3), 12u);
  const std::string bytes = Written(out);
  ASSERT_EQ(bytes.size(), 12u);
  EXPECT_EQ(Bytes(bytes.substr(8)), (std::vector<unsigned char>{1, 2, 3, 4}));
  // In two's complement -2 is 0xFFFFFFFE, so the sign shows in the leading bytes.
  EXPECT_EQ(Bytes(bytes.substr(4, 4)), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFE}));

  xqisstream in(bytes);
  int back[3] = {};
  EXPECT_EQ(XqBinaryIORead(in, back, 4, 3), 12u);
  EXPECT_EQ(back[1], -2);
  EXPECT_EQ(back[2], 0x01020304);

  // Only 6 of the 12 requested bytes are there: the count says so.
  xqisstream shortIn(bytes.substr(0, 6));
  int partial[3] = {7, 7, 7};
  // Six bytes hold one whole int and half of the next. The result counts the bytes taken from the
  // stream, including the two that do not complete an element, so dividing it by 4 gives the
  // number of elements stored.
  EXPECT_EQ(XqBinaryIORead(shortIn, partial, 4, 3), 6u);
  EXPECT_EQ(partial[0], 1);
  EXPECT_EQ(partial[1], 7); // an incomplete element is not stored
}

TEST(BinaryIOStrings, PackAndUnpack) {
  unsigned char buf[16] = {};
  // Four bytes of big-endian length plus three characters make 7; no terminating zero is written.
  EXPECT_EQ(XqBinaryIOPackString(buf, "abc"), 7u);
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + 7),
            (std::vector<unsigned char>{0, 0, 0, 3, 0x61, 0x62, 0x63}));
  // Starts longer than the unpacked text, so leftovers would show if the string were not replaced
  // as a whole.
  std::string s = "a much longer text";
  EXPECT_EQ(XqBinaryIOUnpackString(buf, 7, s), 7u);
  EXPECT_EQ(s, "abc");
  // An empty string still takes its four length bytes, so a result of 0 can be kept for failure.
  EXPECT_EQ(XqBinaryIOPackString(buf, ""), 4u);
  EXPECT_EQ(XqBinaryIOUnpackString(buf, 4, s), 4u);
  EXPECT_EQ(s, "");
}

TEST(BinaryIOStrings, LengthPastTheSourceIsRefused) {
  const unsigned char claims10[7] = {0, 0, 0, 10, 'a', 'b', 'c'};
  std::string s = "keep";
  // The length claims 4 + 10 = 14 bytes but the buffer has 7. The target must stay untouched, so
  // the length has to be checked before the string is changed.
  EXPECT_EQ(XqBinaryIOUnpackString(claims10, sizeof claims10, s), 0u);
  EXPECT_EQ(s, "keep");
  const unsigned char huge[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  // Adding 4 to this length in 32 bits would wrap round to 3 and seem to fit, so the check has to
  // compare the length with the bytes left after the prefix.
  EXPECT_EQ(XqBinaryIOUnpackString(huge, sizeof huge, s), 0u);
  // Three bytes cannot even hold the length prefix.
  EXPECT_EQ(XqBinaryIOUnpackString(huge, 3, s), 0u);
  EXPECT_EQ(s, "keep");

  // The size is passed explicitly because the data begins with zero bytes, at which a C string
  // would end.
  xqisstream in(std::string(reinterpret_cast<const char*>(claims10), sizeof claims10));
  EXPECT_EQ(XqBinaryIOReadString(in, s), 0u);
  EXPECT_EQ(s, "keep");
  xqisstream hugeIn(std::string("\xFF\xFF\xFF\xFFxyz"));
  EXPECT_EQ(XqBinaryIOReadString(hugeIn, s), 0u);
  EXPECT_EQ(s, "keep");
}

TEST(BinaryIOStrings, StreamRoundTrip) {
  xqosstream out;
  // 70000 is more than 65535, so the length needs more than its two low bytes.
  const std::string big(70000, 'q');
  EXPECT_EQ(XqBinaryIOWriteString(out, "abc"), 7u);
  EXPECT_EQ(XqBinaryIOWriteString(out, big), 70004u);
  const std::string bytes = Written(out);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\0\0\0\3abc", 7));
  xqisstream in(bytes);
  std::string a, b;
  EXPECT_EQ(XqBinaryIOReadString(in, a), 7u);
  // The second read works only if the first one left the stream exactly 7 bytes in, at the start
  // of the next length.
  EXPECT_EQ(XqBinaryIOReadString(in, b), 70004u);
  EXPECT_EQ(a, "abc");
  EXPECT_EQ(b, big);
}

TEST(BinaryIOBits, PackedLayout) {
  unsigned char buf[8];
  const unsigned v3[3] = {1, 2, 3};
  // The buffer is filled with a bit pattern first, so that bits the packer fails to clear become
  // visible.
  std::memset(buf, 0xAA, sizeof buf);
  EXPECT_EQ(XqBinaryIOPackBits(buf, v3, 3, 3), 2u);
  // Values fill each byte from its lowest bit: 1 + (2 << 3) + (3 << 6) has the low eight bits
  // 0xD1. The value 3 has its two low bits in the first byte, and its top bit, which is 0, falls
  // into the second.
  EXPECT_EQ(buf[0], 0xD1);
  EXPECT_EQ(buf[1], 0x00);

  const unsigned v8[4] = {0x11, 0x22, 0x33, 0x44};
  std::memset(buf, 0xAA, sizeof buf);
  // The size is bits * count / 8 + 1, so 32 bits give 5 bytes. The extra byte is written, as zero,
  // even when the values end exactly on a byte boundary.
  EXPECT_EQ(XqBinaryIOPackBits(buf, v8, 8, 4), 5u);
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + 5),
            (std::vector<unsigned char>{0x11, 0x22, 0x33, 0x44, 0x00}));

  // A value wider than the width is masked and does not spill into the next.
  const unsigned wide[2] = {0xF, 0};
  // 0xF is cut to its two low bits, 3, and the following 0 keeps bits 2 and 3 clear. Four bits in
  // all give 4 / 8 + 1 = 1 byte.
  EXPECT_EQ(XqBinaryIOPackBits(buf, wide, 2, 2), 1u);
  EXPECT_EQ(buf[0], 0x03);

  // With no values the result is 0, not the one byte that the size formula would give.
  EXPECT_EQ(XqBinaryIOPackBits(buf, v3, 3, 0), 0u);
  EXPECT_EQ(XqBinaryIOPackBits(buf, nullptr, 3, 3), 0u);
}

TEST(BinaryIOBits, RoundTripsAcrossWidths) {
  std::vector<unsigned> values;
  // Unsigned multiplication wraps modulo 2^32, which spreads set bits over the whole word in a
  // repeatable way.
  for (unsigned k = 0; k < 37; ++k) values.push_back(k * 2654435761u);
  // Mixes widths that line up with bytes and widths that straddle them; 40 checks that a width
  // above 32 is handled like 32.
  for (unsigned bits : {1u, 3u, 7u, 8u, 13u, 24u, 31u, 32u, 40u}) {
    std::vector<unsigned char> buf(4 * values.size() + 8);
    const unsigned n = XqBinaryIOPackBits(buf.data(), values.data(), bits, 37);
    // From 32 bits up each value takes four whole bytes, with no extra byte: 4 * 37 = 148. For 13
    // bits it is 481 / 8 + 1 = 61.
    EXPECT_EQ(n, bits >= 32 ? 4u * 37u : bits * 37u / 8u + 1u);
    // The filler differs from the expected values, so an element that was not written would be
    // noticed.
    std::vector<unsigned> back(37, 0xDEAD);
    EXPECT_EQ(XqBinaryIOUnpackBits(buf.data(), back.data(), bits, 37), n);
    for (unsigned k = 0; k < 37; ++k) {
      // Shifting a 32-bit value by 32 or more is undefined in C++, so the full mask is chosen
      // separately.
      const unsigned mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
      EXPECT_EQ(back[k], values[k] & mask) << "bits=" << bits << " k=" << k;
    }
    xqosstream out;
    EXPECT_EQ(XqBinaryIOWriteBits(out, values.data(), bits, 37), n);
    const std::string bytes = out.str();
    // The stream form must match the buffer form byte for byte, so data written by one can be read
    // by the other.
    EXPECT_EQ(Bytes(bytes), std::vector<unsigned char>(buf.begin(), buf.begin() + n));
    xqisstream in(bytes);
    std::vector<unsigned> read(37);
    EXPECT_EQ(XqBinaryIOReadBits(in, read.data(), bits, 37), n);
    EXPECT_EQ(read, back);
  }
}

TEST(BinaryIOBits, WidthNeeded) {
  const unsigned a[3] = {0, 5, 7};
  const unsigned b[1] = {8};
  const unsigned c[1] = {4294967295u};
  const unsigned z[2] = {0, 0};
  // The largest value decides: 7 is binary 111 and needs 3 bits, 8 needs 4. Zeros alone need none,
  // and neither does an empty array.
  EXPECT_EQ(XqBinaryIOBitsNeeded(a, 3), 3u);
  EXPECT_EQ(XqBinaryIOBitsNeeded(b, 1), 4u);
  EXPECT_EQ(XqBinaryIOBitsNeeded(c, 1), 32u);
  EXPECT_EQ(XqBinaryIOBitsNeeded(z, 2), 0u);
  EXPECT_EQ(XqBinaryIOBitsNeeded(a, 0), 0u);
  const float f[3] = {0.0f, 0.5f, 1.0f};
  // The range 1.0 divided by the precision 0.01 gives 100 levels, which fit in 7 bits because 100
  // is below 128.
  EXPECT_EQ(XqBinaryIOBitsForPrecision(f, 3, 0.01f), 7u);  // L = 100
  EXPECT_EQ(XqBinaryIOBitsForPrecision(f, 3, 1.0f), 1u);   // L = 1
  EXPECT_EQ(XqBinaryIOBitsForPrecision(f, 0, 1.0f), 0u);
}

TEST(BinaryIOFloats, QuantisedLevels) {
  const float values[3] = {0.0f, 0.5f, 1.0f};
  unsigned char buf[16] = {};
  // The maximum and minimum take 8 bytes, followed by 3 * 8 / 8 + 1 = 4 bytes of levels. A level
  // is the position in the range times 255, rounded: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_EQ(XqBinaryIOPackFloats(buf, values, 8, 3), 8u + 4u);
  // maximum 1.0f = 3F800000, minimum 0 = 00000000, levels 0, 128, 255
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + 12),
            (std::vector<unsigned char>{0x3F, 0x80, 0, 0, 0, 0, 0, 0, 0, 128, 255, 0}));
  float back[3];
  EXPECT_EQ(XqBinaryIOUnpackFloats(buf, back, 8, 3), 12u);
  EXPECT_EQ(back[0], 0.0f);
  // The middle value returns as 128 / 255, about 0.502, and not as 0.5: quantising loses
  // precision, while the two ends of the range come back exactly.
  EXPECT_FLOAT_EQ(back[1], 128.0f / 255.0f);
  EXPECT_EQ(back[2], 1.0f);

  xqosstream out;
  EXPECT_EQ(XqBinaryIOWriteFloats(out, values, 8, 3), 12u);
  const std::string bytes = out.str();
  EXPECT_EQ(Bytes(bytes), std::vector<unsigned char>(buf, buf + 12));
  xqisstream in(bytes);
  float read[3];
  EXPECT_EQ(XqBinaryIOReadFloats(in, read, 8, 3), 12u);
  EXPECT_EQ(std::memcmp(read, back, sizeof read), 0);
}

TEST(BinaryIOFloats, EqualValuesAndWidthZero) {
  // Maximum and minimum coincide here, so the range is 0 and cannot be used as a divisor; the
  // common value must still come back exactly.
  const float same[3] = {2.5f, 2.5f, 2.5f};
  unsigned char buf[32] = {};
  float back[3] = {};
  EXPECT_EQ(XqBinaryIOPackFloats(buf, same, 4, 3), 8u + 2u);
  XqBinaryIOUnpackFloats(buf, back, 4, 3);
  for (float f : back) EXPECT_EQ(f, 2.5f);

  const float spread[3] = {-1.0f, 4.0f, 3.0f};
  // Width 0 leaves the two range floats and the one extra byte, 8 + 0 / 8 + 1 = 9. With no levels
  // stored, the reader can restore nothing but the minimum.
  EXPECT_EQ(XqBinaryIOPackFloats(buf, spread, 0, 3), 9u);
  EXPECT_EQ(XqBinaryIOUnpackFloats(buf, back, 0, 3), 9u);
  for (float f : back) EXPECT_EQ(f, -1.0f); // the minimum

  // At 32 bits there is no quantising and no range in front: three floats of four bytes, which
  // come back bit for bit.
  EXPECT_EQ(XqBinaryIOPackFloats(buf, spread, 32, 3), 12u);
  EXPECT_EQ(XqBinaryIOUnpackFloats(buf, back, 32, 3), 12u);
  EXPECT_EQ(std::memcmp(back, spread, sizeof back), 0);
}

namespace {

// Writes `size` bytes but reads `reads` of them back.
class FixedRecord : public XqBinaryIO {
public:
  // Giving different values for size and reads produces a record whose reader disagrees with its
  // prefix.
  FixedRecord(unsigned size, unsigned reads) : m_size(size), m_reads(reads) {}
  // Writes the payload alone; the size prefix is added by the stream operator.
  void BinaryWrite(XqPlatform::xqostream& out) const override {
    out.write(std::string(m_size, 'r').data(), m_size);
  }
  // Reports what the stream delivered, which operator>> compares with the size prefix.
  unsigned BinaryRead(XqPlatform::xqistream& in) override {
    std::string buf(m_reads, '\0');
    return static_cast<unsigned>(in.read(buf.data(), m_reads));
  }
  // This is the value that ends up in the size prefix, so it must equal the number of bytes
  // BinaryWrite produces.
  unsigned BinarySize() const override { return m_size; }

private:
  unsigned m_size;
  unsigned m_reads;
};

} // namespace

TEST(BinaryIORecords, SizePrefixAndMismatchWarning) {
  xqosstream out;
  out << FixedRecord(12, 12);
  const std::string bytes = out.str();
  EXPECT_EQ(bytes, std::string("\0\0\0\x0c", 4) + std::string(12, 'r'));

  {
    // The inner scope ends this capture before the next one begins, so each sees just its own
    // messages.
    XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
    xqisstream in(bytes);
    FixedRecord good(12, 12);
    in >> good;
    EXPECT_EQ(capture.Text(), "");
  }
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  xqisstream in(bytes);
  FixedRecord shortReader(12, 10);
  in >> shortReader;
  EXPECT_EQ(capture.Text(), "WARNING operator>>(xqistream& istr, XqBinaryIO& obj) \n"
                            "Record size (12) is not equal to number of bytes read (10)\n");
  // Four bytes of prefix and ten of payload were consumed. The last two bytes of the record are
  // still ahead, so a following read would start inside this record.
  EXPECT_EQ(in.tell(), 14u); // not repositioned
}
