// Record framing: lengths, tags, statuses, skipping and counting, swapped
// reads and compression.
#include <gtest/gtest.h>

#include <string>

#include "binary_test_util.h"
#include "xqchem/xqbframing.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestcapture.h"

using namespace XqSystem;

namespace {

using XqTest::Bytes;

// EXPECT does not end the function, so the bytes are returned even after a failed write and the
// caller's comparison reports them.
std::string LengthBytes(unsigned long long v) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqBWriteDataLength(os, v));
  return os.str();
}

// The low seven bits come first, and the high bit marks the last byte. 300 is 2 * 128 + 44, giving
// 0x2C and then 0x80 | 2 = 0x82. A full 64-bit value fills nine groups of seven and leaves one bit
// for a tenth byte, 0x81.
TEST(BinaryFraming, LengthsAreSevenBitGroupsWithTheStopBitLast) {
  const struct {
    unsigned long long value;
    std::string bytes;
  } cases[] = {
      {0, Bytes({0x80})},
      {127, Bytes({0xFF})},
      {128, Bytes({0x00, 0x81})},
      {300, Bytes({0x2C, 0x82})},
      {1023, Bytes({0x7F, 0x87})},
      {4294967295ull, Bytes({0x7F, 0x7F, 0x7F, 0x7F, 0x8F})},
      {~0ull, Bytes({0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x81})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LengthBytes(c.value), c.bytes) << c.value;
    XqPlatform::xqisstream is(c.bytes);
    EXPECT_EQ(XqBReadDataLength(is), c.value);
    EXPECT_EQ(XqBDataLengthSize(c.value), static_cast<int>(c.bytes.size()));
  }
  // These arguments are 32-bit, unlike the 64-bit ones in the loop. 127 is the largest value that
  // fits one group, and 32 bits need five, as four hold only 28.
  EXPECT_EQ(XqBDataLengthSize(127u), 1);
  EXPECT_EQ(XqBDataLengthSize(128u), 2);
  EXPECT_EQ(XqBDataLengthSize(4294967295u), 5);
}

// Ten bytes are the longest length a 64-bit value needs, so the reader gives up there. The result
// 0 looks the same as a stored zero length; only the message tells them apart.
TEST(BinaryFraming, TenBytesWithoutStopBitWarnOnceAndReadZero) {
  XqTest::XqMessageCapture capture;
  XqPlatform::xqisstream is(std::string(10, '\x7F') + "x");
  EXPECT_EQ(XqBReadDataLength(is), 0u);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "data size corrupt in XqBinary file");
}

TEST(BinaryFraming, TagsByCodeAndByName) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqBWriteTag(os, "XqMolCT"));
  // XqMolCT has a code and takes one byte, 19. XqMolPDBData is spelled out: a 0x00, the length
  // 0x8C for 12 characters, then the name.
  EXPECT_TRUE(XqBWriteTag(os, "XqMolPDBData"));
  EXPECT_FALSE(XqBWriteTag(os, std::string(1024, 'a').c_str()));
  EXPECT_FALSE(XqBWriteTag(os, ""));
  // The two refused names, one too long and one empty, have left nothing on the stream.
  EXPECT_EQ(os.str(), Bytes({19, 0x00, 0x8C}) + "XqMolPDBData");

  char name[XqBTagBufferSize];
  unsigned char code = 0;
  XqPlatform::xqisstream is(os.str() + "x");
  ASSERT_TRUE(XqBReadTag(is, name, code));
  EXPECT_STREQ(name, "XqMolCT");
  EXPECT_EQ(code, 19);
  ASSERT_TRUE(XqBReadTag(is, name, code));
  EXPECT_STREQ(name, "XqMolPDBData");
  EXPECT_EQ(code, 0);

  // A code with no name assigned is still a successful read: the name comes back empty and the
  // code tells the caller what was there.
  XqPlatform::xqisstream unassigned(Bytes({5, 0x81}));
  ASSERT_TRUE(XqBReadTag(unassigned, name, code));
  EXPECT_STREQ(name, "");
  EXPECT_EQ(code, 5);

  XqTest::XqMessageCapture capture;
  // 0x00 promises a spelled-out name and 0x80 gives it length zero, which the reader rejects with
  // a message.
  XqPlatform::xqisstream empty(Bytes({0x00, 0x80, 0x81}));
  EXPECT_FALSE(XqBReadTag(empty, name, code));
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "error occurred while reading tag in XqBinary file (len = 0)");
}

TEST(BinaryFraming, ReturnTexts) {
  const char* expected[] = {"Success",        "No Parent Class", "Check Failed",
                            "Stream Failed",  "Incorrect Size",  "Continue",
                            "Read Tag Failed", "Corrupt Header", "End of Stream",
                            "Zero Size",      "Unknown Type",    "Incorrect Handler Type"};
  // The index is the status value itself, so the order of the texts is fixed by the status codes 0
  // to 11. 12 is the first value past them.
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(XqBGetReturnString(i), expected[i]);
  EXPECT_STREQ(XqBGetReturnString(12), "Unknown XqBReturn Error");
}

TEST(BinaryFraming, SkippingAndCounting) {
  // Starting at -1 shows that the count is set to 0 for an empty stream and not just left alone.
  int count = -1;
  XqPlatform::xqisstream empty(std::string{});
  EXPECT_EQ(XqBCountRecords(empty, count), XqBSuccess);
  EXPECT_EQ(count, 0);

  // Two whole records: code 25 with the two bytes "ab", and code 32 with one byte.
  const std::string two = Bytes({25, 0x82, 'a', 'b', 32, 0x81, 2});
  XqPlatform::xqisstream whole(two);
  EXPECT_EQ(XqBCountRecords(whole, count), XqBSuccess);
  EXPECT_EQ(count, 2);

  // Cut off inside the last payload: that record is not counted.
  XqPlatform::xqisstream cut(two + Bytes({25, 0x85, 'x'}));
  EXPECT_EQ(XqBCountRecords(cut, count), XqBEndOfStream);
  EXPECT_EQ(count, 2);

  // The same empty record gives two results: zero size when another byte follows it, end of stream
  // when it is the last thing there.
  XqPlatform::xqisstream zeroMiddle(Bytes({25, 0x80, 25, 0x81, 'a'}));
  EXPECT_EQ(XqBSkipRecord(zeroMiddle), XqBZeroSize);
  XqPlatform::xqisstream zeroEnd(Bytes({25, 0x80}));
  EXPECT_EQ(XqBSkipRecord(zeroEnd), XqBEndOfStream);
}

// The end can only be found by asking for a byte. If that byte were not put back, the get calls
// here would miss 7 and 9.
TEST(BinaryFraming, AtEndPutsBackTheByteItAskedFor) {
  XqPlatform::xqisstream empty(std::string{});
  EXPECT_TRUE(XqBAtEnd(empty));
  XqPlatform::xqisstream two(Bytes({7, 9}));
  EXPECT_FALSE(XqBAtEnd(two));
  EXPECT_EQ(two.get(), 7);
  EXPECT_FALSE(XqBAtEnd(two));
  EXPECT_EQ(two.get(), 9);
  EXPECT_TRUE(XqBAtEnd(two));
}

TEST(BinaryFraming, BytesLeftOfAMemoryStream) {
  XqPlatform::xqisstream three(std::string("abc"));
  EXPECT_EQ(XqBBytesLeft(three), 3u);
  EXPECT_EQ(three.get(), 'a');
  EXPECT_EQ(XqBBytesLeft(three), 2u);
  char rest[2];
  EXPECT_EQ(three.read(rest, 2), 2u);
  EXPECT_EQ(XqBBytesLeft(three), 0u);
}

TEST(BinaryFraming, HugeLengthNeitherAllocatesNorSucceeds) {
  // 2^40 announced, three bytes present.
  std::string record = Bytes({0x00, 0x85}) + "XqFoo";
  std::string length;
  // 2^40 takes six bytes: five zero groups cover 35 bits, and the last holds 2^5 with the stop
  // bit, 0xA0.
  XqBAppendDataLength(length, 1ull << 40);
  XqPlatform::xqisstream is(record + length + "abc");
  char name[XqBTagBufferSize];
  unsigned char code;
  ASSERT_TRUE(XqBReadTag(is, name, code));
  const uint64_t size = XqBReadDataLength(is);
  EXPECT_EQ(size, 1ull << 40);
  // The announced size comes from the input, so it must not be trusted as an amount to allocate.
  // With three bytes present the object is still built, but reports itself incomplete.
  XqUnknownXqBData unknown(is, 0, size, name, code);
  EXPECT_FALSE(unknown.IsComplete());
}

TEST(BinaryPrimitives, SwappedArrayLeavesATrailingPartAsRead) {
  XqPlatform::xqisstream is(Bytes({1, 2, 3, 4, 5}));
  unsigned char out[5];
  ASSERT_TRUE(XqBReadSwappedArray2(is, out, 5, true));
  // The pairs (1, 2) and (3, 4) are swapped; the fifth byte has no partner and stays as it is.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 5), Bytes({2, 1, 4, 3, 5}));
  XqPlatform::xqisstream shortStream(Bytes({1, 2, 3}));
  float f;
  // Three bytes cannot fill a four-byte value, so the read fails even with swapping off.
  EXPECT_FALSE(XqBReadSwapped4(shortStream, &f, false));
}

TEST(BinaryPrimitives, CompressionRoundTripAndCorruption) {
  // The old content shows that a refused call empties its output. The method name is
  // case-sensitive: "GZ" is refused where "gz" works.
  std::string out = "junk";
  EXPECT_FALSE(XqCompress(out, std::string("abc"), "GZ"));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(XqCompress(out, std::string("abc"), ""));
  EXPECT_FALSE(XqCompress(out, std::string("abc"), nullptr));

  std::string block;
  for (int i = 0; i < 5000; ++i) block += static_cast<char>('a' + i % 7);
  std::string packed;
  ASSERT_TRUE(XqCompress(packed, block, "gz"));
  std::string unpacked;
  ASSERT_TRUE(XqDecompress(unpacked, packed, "gz"));
  EXPECT_EQ(unpacked, block);

  std::string bad = packed;
  // A gzip stream ends in four CRC bytes and four size bytes, so size - 6 hits the third CRC byte.
  // The packed data itself stays intact, and only the checksum comparison can notice the change.
  bad[bad.size() - 6] ^= 0x5A;  // inside the CRC trailer
  std::string ignored;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(XqDecompress(ignored, bad, "gz"));
  // Dropping three bytes leaves the CRC whole but cuts the size field to one byte, so an
  // incomplete trailer must fail as well.
  std::string cut = packed.substr(0, packed.size() - 3);
  EXPECT_FALSE(XqDecompress(ignored, cut, "gz"));
}

}  // namespace
