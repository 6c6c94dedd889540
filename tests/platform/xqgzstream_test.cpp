// gzip streams against the real gzip tool.
#include <gtest/gtest.h>

#include <string>

#include "xqplatform/xqfstream.h"
#include "xqplatform/xqgzstream.h"
#include "xqplatform/xqmemstream.h"
#include "xqscratchdir.h"
#include "xqtestsupport.h"

using namespace XqPlatform;

namespace {

// Compressible but not trivial: numbered lines with scrambled digits.
std::string Sample(std::size_t n) {
  std::string s;
  // The fixed seed makes the sample identical on every run.
  uint32_t x = 12345;
  while (s.size() < n) {
    // Unsigned arithmetic wraps modulo 2^32. The low bits of such a generator repeat quickly, so
    // the text uses x >> 8.
    x = x * 1103515245u + 12345u;
    s += "line " + std::to_string(s.size()) + " value " + std::to_string(x >> 8) + "\n";
  }
  // The loop may overshoot, so the text is cut to exactly n bytes and its last line can be
  // incomplete.
  s.resize(n);
  return s;
}

// Reads the whole file through the gzip reader while the capture collects what is reported. The
// error state is taken after the read, and callers pass null for results they do not need.
std::string ReadGz(const std::string& path, bool* failed = nullptr, std::string* messages = nullptr) {
  XqTest::XqMessageCapture capture;
  xqigzstream in(new xqifstream(path), true);
  std::string out;
  in >> out;
  const std::string err = capture.TakeText();
  if (failed) *failed = in.error();
  if (messages) *messages = err;
  return out;
}

}  // namespace

using XqGzStream = ScratchDir;

TEST(XqGzEmpty, EmptyMemberIsTwentyBytes) {
  xqosstream target;
  {
    xqogzstream gz(&target, false);
    // Closing without any write must still produce a complete member.
    EXPECT_TRUE(gz.close());
  }
  const unsigned char expected[20] = {0x1f, 0x8b, 0x08, 0, 0, 0, 0, 0, 0, 0x0b, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The length is given explicitly because the array contains zero bytes, which would end a C
  // string early.
  EXPECT_EQ(target.str(), std::string(reinterpret_cast<const char*>(expected), 20));

  // It reads back as empty.
  const std::string member = target.str();
  xqigzstream in(new xqisstream(member), true);
  std::string out;
  in >> out;
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(in.error());
}

TEST(XqGzEmpty, DestructorCompletesMember) {
  xqosstream target;
  { xqogzstream gz(&target, false); }
  // The inner scope has ended, so the destructor has already run and the target can be checked.
  EXPECT_EQ(target.str().size(), 20u);
}

TEST_F(XqGzStream, WrittenDataPassesGzip) {
  const std::string data = Sample(200000);
  {
    xqogzstream gz(new xqofstream(Path("w.gz")), true);
    // The 200000 bytes go in as 200 writes of 1000; the minimum would shorten an uneven last
    // piece.
    for (std::size_t i = 0; i < data.size(); i += 1000) gz.write(data.data() + i, std::min<std::size_t>(1000, data.size() - i));
    gz << xqendl;  // no compressed byte moves before the window fills
    EXPECT_TRUE(gz.close());
  }
  // The tool's own test mode checks the checksum and length in the trailer, independently of our
  // reader.
  EXPECT_EQ(Run("gzip -t '" + Path("w.gz") + "'"), 0);
  ASSERT_EQ(Run("gzip -dc '" + Path("w.gz") + "' > '" + Path("w.out") + "'"), 0);
  EXPECT_EQ(ReadFile(Path("w.out")), data + "\n");
  // And it reads back through our own reader.
  EXPECT_EQ(ReadGz(Path("w.gz")), data + "\n");
}

TEST_F(XqGzStream, EndlDoesNotPushCompressedBytes) {
  xqosstream target;
  xqogzstream gz(&target, false);
  gz << "abc" << xqendl << xqflush;
  // This must be checked while gz is alive, since its destructor would complete the member and
  // fill the target.
  EXPECT_TRUE(target.str().empty());
}

TEST_F(XqGzStream, ReadsGzipMadeFiles) {
  const std::string a = Sample(150000), b = "second member\n";
  WriteFile(Path("a"), a);
  WriteFile(Path("b"), b);
  // With -N the header also carries the file name and time, which the reader has to skip. Joining
  // the two files gives two members in a row, which must read as one continuous text.
  ASSERT_EQ(Run("cd '" + dir_ + "' && gzip -N -k a && gzip -N -k b && cat a.gz b.gz > ab.gz"), 0);
  EXPECT_EQ(ReadGz(Path("a.gz")), a);
  // Starting from true makes the later check prove that the call really stored false.
  bool failed = true;
  std::string messages;
  EXPECT_EQ(ReadGz(Path("ab.gz"), &failed, &messages), a + b);
  EXPECT_FALSE(failed);
  EXPECT_EQ(messages, "");
}

TEST_F(XqGzStream, EmptyMemberDoesNotHideFollowingMembers) {
  WriteFile(Path("e"), "");
  WriteFile(Path("f"), "after the empty member\n");
  // Two empty members come first, so the reader must not take a member that yields no bytes for
  // the end of the data.
  ASSERT_EQ(Run("cd '" + dir_ + "' && gzip -k e f && cat e.gz e.gz f.gz > ef.gz"), 0);
  EXPECT_EQ(ReadGz(Path("ef.gz")), "after the empty member\n");
}

TEST_F(XqGzStream, TrailingGarbageIsIgnoredWithWarning) {
  WriteFile(Path("g"), "payload\n");
  ASSERT_EQ(Run("cd '" + dir_ + "' && gzip -k g && printf 'junk bytes' >> g.gz"), 0);
  bool failed = true;
  std::string messages;
  EXPECT_EQ(ReadGz(Path("g.gz"), &failed, &messages), "payload\n");
  EXPECT_FALSE(failed);
  EXPECT_NE(messages.find("trailing garbage ignored"), std::string::npos);
}

// Garbage that begins with the first magic byte as the very last byte of a
// 16384-byte source block, followed by a full block: the byte is put back in
// front of that block while the header is examined, which must stay inside
// the reader's buffer (the sanitizer build watches this).
TEST(XqGzGarbage, MagicByteAtBlockEdgeBeforeFullBlock) {
  XqTest::XqMessageCapture capture;
  // Incompressible data whose member is exactly 16383 bytes long.
  std::string data, member;
  // The compressed size cannot be set directly, so payload lengths are tried until a member of
  // 16383 bytes comes out. The assertion after the loop stops the test if no length fits.
  for (std::size_t n = 16300; n < 16400 && member.size() != 16383; ++n) {
    data.clear();
    uint32_t x = 7;
    for (std::size_t i = 0; i < n; ++i) {
      x = x * 1103515245u + 12345u;
      // The top byte of x varies enough that compression gains nothing.
      data += static_cast<char>(x >> 24);
    }
    xqosstream target;
    {
      xqogzstream gz(&target, false);
      gz.write(data.data(), data.size());
      ASSERT_TRUE(gz.close());
    }
    member = target.str();
  }
  ASSERT_EQ(member.size(), 16383u);
  // The member fills offsets 0 to 16382, so the magic byte lands on 16383, the end of the first
  // block. The 20000 following characters are more than enough to fill the next one.
  const std::string source = member + '\x1f' + std::string(20000, 'x');

  xqigzstream in(new xqisstream(source), true);
  std::string out;
  in >> out;
  const std::string messages = capture.TakeText();
  EXPECT_EQ(out, data);
  EXPECT_FALSE(in.error());
  EXPECT_NE(messages.find("trailing garbage ignored"), std::string::npos);
}

TEST_F(XqGzStream, PlainFilePassesThrough) {
  // A later block that begins with the magic changes nothing.
  std::string plain = Sample(40000);
  plain[16384] = '\x1f';
  plain[16385] = '\x8b';
  WriteFile(Path("plain.txt"), plain);
  EXPECT_EQ(ReadGz(Path("plain.txt")), plain);
  // A file holding only the first magic byte is too short to be gzip and must come back as plain
  // data.
  WriteFile(Path("one"), "\x1f");
  EXPECT_EQ(ReadGz(Path("one")), "\x1f");
}

TEST_F(XqGzStream, CorruptFilesFail) {
  const std::string data = Sample(100000);
  WriteFile(Path("c"), data);
  ASSERT_EQ(Run("cd '" + dir_ + "' && gzip -k c"), 0);
  const std::string gz = ReadFile(Path("c.gz"));

  WriteFile(Path("trunc.gz"), gz.substr(0, gz.size() / 2));
  bool failed = false;
  std::string messages;
  const std::string partial = ReadGz(Path("trunc.gz"), &failed, &messages);
  EXPECT_TRUE(failed);
  EXPECT_NE(messages.find("xqigzstream fill error"), std::string::npos);
  EXPECT_LT(partial.size(), data.size());
  // Whatever was decompressed before the cut must be a correct beginning of the original.
  EXPECT_EQ(partial, data.substr(0, partial.size()));

  std::string flipped = gz;
  // A gzip member ends with four checksum bytes and four length bytes, so this flips one bit in
  // the checksum while the compressed data stays intact.
  flipped[flipped.size() - 8] ^= 0x01;
  WriteFile(Path("crc.gz"), flipped);
  // Reset so that a result left from the previous case cannot satisfy the check.
  failed = false;
  messages.clear();
  ReadGz(Path("crc.gz"), &failed, &messages);
  EXPECT_TRUE(failed);
  EXPECT_NE(messages.find("xqigzstream fill error: incorrect data check"), std::string::npos);

  std::string badlen = gz;
  // The last byte belongs to the stored length. Data and checksum still agree, so only the length
  // comparison can detect this.
  badlen[badlen.size() - 1] ^= 0x01;
  WriteFile(Path("len.gz"), badlen);
  failed = false;
  ReadGz(Path("len.gz"), &failed, &messages);
  EXPECT_TRUE(failed);

  std::string baddata = gz;
  // Offset 20 lies beyond the header, which is 10 bytes plus the stored name "c" and its
  // terminator, so the damage hits the compressed data.
  for (std::size_t i = 20; i < 60; ++i) baddata[i] = '\xff';
  WriteFile(Path("data.gz"), baddata);
  failed = false;
  ReadGz(Path("data.gz"), &failed, &messages);
  EXPECT_TRUE(failed);
}

TEST_F(XqGzStream, SizeAndSeekDecompressAgain) {
  const std::string data = Sample(100000);
  xqosstream packed;
  {
    xqogzstream gz(&packed, false);
    gz << data;
  }
  // The member is complete only now, after the writer's destructor has run.
  const std::string member = packed.str();
  xqigzstream in(new xqisstream(member), true);
  char buf[30000];
  ASSERT_EQ(in.read(buf, sizeof buf), sizeof buf);
  // Only 30000 bytes have been read, yet the size must cover all 100000 and leave the position at
  // 30000, so that the next character is data[30000].
  EXPECT_EQ(in.size(), 100000u);
  EXPECT_EQ(in.tell(), 30000u);
  char c;
  in >> c;
  EXPECT_EQ(c, data[30000]);
  ASSERT_TRUE(in.seek(0));
  in >> c;
  EXPECT_EQ(c, data[0]);
  // Offset 99999 is the last byte; the size itself is refused as a target, as with plain files.
  ASSERT_TRUE(in.seek(99999));
  in >> c;
  EXPECT_EQ(c, data[99999]);
  EXPECT_FALSE(in.seek(100000));
}

TEST_F(XqGzStream, ShortTargetFailsFlushAndClose) {
  // Declared before the stream, the capture is destroyed after it and so is still in place during
  // the stream's destructor.
  XqTest::XqMessageCapture capture;
  if (Run("test -w /dev/full") != 0) GTEST_SKIP() << "no /dev/full";
  xqogzstream gz(new xqofstream("/dev/full"), true);
  const std::string data = Sample(300000);
  gz.write(data.data(), data.size());
  // The result of the write is not checked, because buffering decides when the full device is
  // noticed. By the close the failure must be visible.
  const bool closed = gz.close();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(gz.error());
}

TEST(XqGzExt, Extension) {
  EXPECT_TRUE(xqisgzext("gz"));
  EXPECT_TRUE(xqisgzext("gzip"));
  // A mere beginning of a known extension is not enough, and null counts as no match.
  EXPECT_FALSE(xqisgzext("g"));
  EXPECT_FALSE(xqisgzext("sdf"));
  EXPECT_FALSE(xqisgzext(nullptr));
}
