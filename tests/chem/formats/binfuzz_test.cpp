// CDX, ISIS sketch and old binary files, random and mutated, through the
// readers and back through the writers, and through the binary-format
// tokenizer: the same checks as the libFuzzer target, run briefly by every
// test build (the sanitizer build included). Besides not crashing, no check
// may make an allocation that a length or count of the file asks for beyond
// the bytes present: the largest single allocation stays small.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "binarybytes_util.h"
#include "binfuzz_checks.h"
#include "xqchem/xqbframing.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestallocwatch.h"
#include "xqtestcapture.h"
#include "xqtestfiles.h"
#include "xqtestmutate.h"

namespace {

// Far above what a check of a few kilobytes needs (stream windows of 64 KiB
// included), far below what a length field can ask for.
constexpr std::size_t kLargestAllowed = 1u << 20;

std::string Fixture(const char* name) {
  return XqTest::ReadSourceFile(std::string("tests/chem/formats/data/") + name);
}

enum Check : char { CDX = 0, Sketch = 1, OldBinary = 2, OldBinaryMC = 3, XqBRecords = 4 };

unsigned CheckBytes(Check check, const std::string& bytes) {
  std::string input(1, static_cast<char>(check));
  input += bytes;
  XqTest::StartAllocationWatch();
  const unsigned n =
      XqTest::CheckBinaryFormatRead(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  EXPECT_LE(XqTest::StopAllocationWatch(), kLargestAllowed) << "check " << int(check) << " of " << bytes.size() << " bytes";
  return n;
}

// Byte runs that keep mutated files close to real ones: object and property
// tags, escaped lengths, sketch tags, big counts.
const char* const kPieces[] = {"\x04\x80", "\x05\x80", "\x03\x80", "\x02\x80", "\x01\x80",
                               "\x02\x02", "\x04\x06", "\x05\x06", "\x01\x06", "\x21\x04",
                               "\x2b\x04", "\x03\x04", "\xff\xff", "\xff\xff\xff\x7f", "\x80",
                               "\xff",     "\x03\x03", "\x21",     "\x20",     "\x0c",
                               "\x27\x06", "\x13\x02", "\x14\x02", "\x7f\xff\xff\xff", "\x01",
                               "\x27\x10", "\x4e\x20", "VjCD0100"};

std::string Mutate(const std::string& bytes, std::mt19937& random) {
  return XqTest::MutateRecordText(bytes, random, kPieces);
}

using BinaryFormatFuzz = XqTest::XqQuietTest;

}  // namespace

// The watch sees a large block (so that the bound below means something in
// this build, sanitizer or not).
TEST_F(BinaryFormatFuzz, WatchSeesLargeAllocations) {
  XqTest::StartAllocationWatch();
  std::string* big = new std::string(3u << 20, 'x');
  EXPECT_GE(XqTest::StopAllocationWatch(), 3u << 20);
  delete big;
}

TEST_F(BinaryFormatFuzz, SeedFilesRead) {
  EXPECT_EQ(CheckBytes(CDX, Fixture("sample.cdx")), 1u);
  EXPECT_EQ(CheckBytes(Sketch, Fixture("sample.skc")), 1u);
  // Three records: one conformer, three driven ones, two sets.
  EXPECT_EQ(CheckBytes(OldBinary, Fixture("sample.bin")), 6u);
  EXPECT_EQ(CheckBytes(OldBinaryMC, Fixture("sample.bin")), 3u);
  // Every record of the binary file, as the framing counts them.
  const std::string xqb = Fixture("sample.xqb");
  XqPlatform::xqisstream counting(xqb);
  int records = 0;
  ASSERT_EQ(XqSystem::XqBCountRecords(counting, records), XqSystem::XqBSuccess);
  EXPECT_GE(records, 5);
  EXPECT_EQ(CheckBytes(XqBRecords, xqb), static_cast<unsigned>(records));
}

TEST_F(BinaryFormatFuzz, MutatedSeeds) {
  const struct {
    Check check;
    const char* file;
  } seeds[] = {{CDX, "sample.cdx"},           {Sketch, "sample.skc"},
               {OldBinary, "sample.bin"},     {OldBinaryMC, "sample.bin"},
               {XqBRecords, "sample.xqb"}};
  std::mt19937 random(20261212);
  for (const auto& seed : seeds) {
    const std::string bytes = Fixture(seed.file);
    ASSERT_FALSE(bytes.empty()) << seed.file;
    for (int i = 0; i < 3000; ++i) CheckBytes(seed.check, Mutate(bytes, random));
  }
}

TEST_F(BinaryFormatFuzz, RandomBytesBehindHeaders) {
  const std::string heads[] = {
      std::string("VjCD0100\x04\x03\x02\x01", 12) + std::string(16, '\0') + std::string("\x00\x80\x01\x00\x00\x00", 6),
      std::string("\x01\x03\x00\x00", 4), std::string("\x01\x00\x03\x00", 4), std::string(), std::string()};
  std::mt19937 random(7);
  for (int i = 0; i < 10000; ++i) {
    const Check check = static_cast<Check>(i % 5);
    std::string bytes = heads[check];
    XqTest::AppendRandomPieces(bytes, random, random() % 400, 4, 256, kPieces);
    CheckBytes(check, bytes);
  }
}

// Shapes that random bytes rarely hit: bonds of an atom to itself, repeated
// ids, extreme elements and counts. Read, perceived and written without harm.
TEST_F(BinaryFormatFuzz, HostileShapes) {
  using XqTest::Bytes;
  auto cdx = [](uint32_t begin, uint32_t end, unsigned element, unsigned hydrogens) {
    Bytes b;
    b.Text("VjCD0100").U8(4).U8(3).U8(2).U8(1).Text(std::string(16, '\0'));
    b.U16(0x8000).U32(1).U16(0x8001).U32(2).U16(0x8003).U32(3);
    for (uint32_t id : {10u, 11u, 10u}) {
      b.U16(0x8004).U32(id).U16(0x0402).U16(2).U16(element).U16(0x042B).U16(2).U16(hydrogens);
      b.U16(0x0421).U16(1).U8(0x80).U16(0x0420).U16(2).U16(65535).U16(0);
    }
    for (uint32_t id : {20u, 21u, 20u})
      b.U16(0x8005).U32(id).U16(0x0604).U16(4).U32(begin).U16(0x0605).U16(4).U32(end)
          .U16(0x0600).U16(2).U16(0x80).U16(0);
    b.U16(0).U16(0).U16(0);
    return b.str();
  };
  for (unsigned element : {0u, 1u, 6u, 118u, 255u, 32767u}) {
    CheckBytes(CDX, cdx(10, 10, element, 0));
    CheckBytes(CDX, cdx(10, 11, element, 65535));
    CheckBytes(CDX, cdx(10, 99, element, 3));
  }
  auto sketch = [](int i, int j, unsigned element) {
    Bytes b;
    b.U8(1).U8(3).U8(0).U8(0);
    for (int k = 0; k < 3; ++k)
      b.U8(3).U16(3).U8(33).U8(23).U16(4).U16(element).U8(27).U16(3).U8(255).U8(29).U16(3).U8(255);
    b.U8(3).U16(3).U8(32).U8(39).U16(6).U16(static_cast<unsigned>(i)).U16(static_cast<unsigned>(j));
    b.U8(40).U16(3).U8(3).U8(41).U16(3).U8(1);
    return b.str();
  };
  for (unsigned element : {0u, 1u, 6u, 103u, 104u, 65535u}) {
    CheckBytes(Sketch, sketch(0, 0, element));
    CheckBytes(Sketch, sketch(0, 2, element));
    CheckBytes(Sketch, sketch(2, 32767, element));
  }
  auto v1 = [](unsigned element, unsigned first, unsigned second) {
    Bytes body(true);
    body.U8(0).U32((3u << 16) | 3u).U8(element).U8(element).U8(element);
    body.U8(first).U8(second).U8(5).U8(1).U8(2).U8(3).U8(2).U8(3).U8(1);
    for (int k = 0; k < 6; ++k) body.U32(k < 3 ? 0 : 0x7FFFFFFF);
    body.U32(1).U32(2);
    body.U32(0xFFFFFFFF).U32(0).U32(0x12345678);
    body.U32(1).U8(1).U8(first).U8(second).U8(3).U8(0).U8(7).U8(0).U8(200);
    return Bytes(true).U32(static_cast<uint32_t>(body.size())).Append(body).str();
  };
  for (unsigned element : {0u, 1u, 6u, 200u, 255u}) {
    for (Check check : {OldBinary, OldBinaryMC}) {
      CheckBytes(check, v1(element, 1, 1));
      CheckBytes(check, v1(element, 1, 2));
      CheckBytes(check, v1(element, 2, 2));
    }
  }
}
