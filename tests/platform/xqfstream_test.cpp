// File streams: writing, reading, seeking, sizes, descriptors and failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "xqplatform/xqfstream.h"
#include "xqscratchdir.h"

using namespace XqPlatform;

using XqFileStream = ScratchDir;

namespace {

std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  // The multiples of 7 repeat every 256 bytes, and i / 251 shifts them so that neighbouring
  // stretches differ: byte 0 is 0 and byte 256 is 1. A block read from the wrong place therefore
  // shows up in the comparison. Zero bytes and newlines occur too.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return s;
}

}  // namespace

TEST_F(XqFileStream, DestructorWritesEverything) {
  const std::string data = Pattern(100000);
  {
    xqofstream out(Path("f.bin"));
    ASSERT_TRUE(out.good());
    // Nothing here flushes or closes, so whatever is still buffered must be written when the scope
    // ends, before the file is read back.
    for (char c : data) out << c;
  }
  EXPECT_EQ(ReadFile(Path("f.bin")), data);
}

TEST_F(XqFileStream, MissingFolderFailsQuietly) {
  xqofstream out("/nonexistent/dir/f");
  EXPECT_FALSE(out.good());
  EXPECT_EQ(out.write("abc", 3), 0u);
  out << "more" << 12 << xqendl;
  EXPECT_FALSE(out.flush());
  // The failed open must not have created anything either.
  EXPECT_NE(access("/nonexistent/dir/f", F_OK), 0);

  xqifstream in("/nonexistent/dir/f");
  EXPECT_FALSE(in.good());
  char buf[8];
  EXPECT_FALSE(in.getline(buf, sizeof buf));
}

TEST_F(XqFileStream, FullDeviceFailsVisibly) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  xqofstream out("/dev/full");
  ASSERT_TRUE(out.good());
  // The device opens normally and refuses only the actual write, so the failure is expected at the
  // flush and not at the open.
  out << "some bytes";
  EXPECT_FALSE(out.flush());
  EXPECT_FALSE(out.good());
  EXPECT_TRUE(out.error());
  // The error is sticky: later output does not revive the stream, and both flush and close go on
  // failing.
  out << "later";
  EXPECT_FALSE(out.flush());
  EXPECT_FALSE(out.close());
  EXPECT_TRUE(out.error());
  EXPECT_FALSE(out.good());

  // A full window on the way out fails the close as well.
  xqofstream out2("/dev/full");
  out2.write(Pattern(1000).data(), 1000);
  EXPECT_FALSE(out2.close());
  EXPECT_TRUE(out2.error());
}

TEST_F(XqFileStream, ReadSeekAndSize) {
  const std::string data = Pattern(65536);
  WriteFile(Path("in.bin"), data);
  xqifstream in(Path("in.bin"));
  ASSERT_TRUE(in.good());
  std::string got(65536, '\0');
  ASSERT_EQ(in.read(got.data(), got.size()), 65536u);
  EXPECT_EQ(got, data);
  EXPECT_EQ(in.tell(), 65536u);
  char c;
  // Reading at the end returns 0 and sets eof without counting as an error, and the position stays
  // put.
  EXPECT_EQ(in.read(&c, 1), 0u);
  EXPECT_EQ(in.tell(), 65536u);
  EXPECT_TRUE(in.eof());
  EXPECT_FALSE(in.error());
  EXPECT_EQ(in.size(), 65536u);

  // The last valid target is 65535, one before the size. The refused seek must leave the stream
  // usable for the next one.
  EXPECT_FALSE(in.seek(65536));
  ASSERT_TRUE(in.seek(0));
  in >> c;
  EXPECT_EQ(c, data[0]);

  ASSERT_TRUE(in.seek(40000));
  // Asking for the size must not disturb the position just set.
  EXPECT_EQ(in.size(), 65536u);
  EXPECT_EQ(in.tell(), 40000u);
  in >> c;
  EXPECT_EQ(c, data[40000]);
}

TEST_F(XqFileStream, LargerFileAcrossWindows) {
  const std::string data = Pattern(200001);
  WriteFile(Path("big.bin"), data);
  xqifstream in(Path("big.bin"));
  // The target 131077 lies five bytes into the third 65536-byte stretch. One character moves the
  // position to 131078, and the string read then takes all remaining 68923 bytes, without stopping
  // at whitespace.
  ASSERT_TRUE(in.seek(131072 + 5));
  char c;
  in >> c;
  EXPECT_EQ(c, data[131077]);
  EXPECT_EQ(in.size(), 200001u);
  std::string rest;
  in >> rest;
  EXPECT_EQ(rest, data.substr(131078));
  EXPECT_EQ(in.tell(), 200001u);
}

TEST_F(XqFileStream, EmptyFile) {
  WriteFile(Path("empty"), "");
  xqifstream in(Path("empty"));
  char buf[4];
  EXPECT_FALSE(in.getline(buf, sizeof buf));
  EXPECT_EQ(in.size(), 0u);
}

TEST_F(XqFileStream, StandardInputIsNeverClosed) {
  xqifstream in;
  ASSERT_TRUE(in.open(0, true));
  in.close();
  // F_GETFD gives -1 for a closed descriptor, so any other result shows that 0 survived the close.
  EXPECT_NE(fcntl(0, F_GETFD), -1);
  EXPECT_FALSE(in.open(Path("whatever").c_str()));
  EXPECT_EQ(in.size(), 0u);
  EXPECT_FALSE(in.do_seek(10));
  EXPECT_EQ(in.fd(), 0);
}

TEST_F(XqFileStream, DescriptorsOneAndTwoStayOpen) {
  {
    xqofstream out(1);
    // Descriptor 1 has to survive both this close and the destructor that follows.
    out.close();
  }
  EXPECT_NE(fcntl(1, F_GETFD), -1);
  EXPECT_TRUE(xqstdout.good());
  EXPECT_TRUE(xqstderr.good());
  EXPECT_EQ(xqstdin.fd(), 0);
}

TEST_F(XqFileStream, ReopenTruncatesAndAppendAppends) {
  {
    xqofstream out(Path("t.txt"));
    out << "first line" << xqendl;
    // Opening again without a close ends the first use and truncates the file, so "first line"
    // must be gone afterwards.
    ASSERT_TRUE(out.open(Path("t.txt")));
    out << "second";
  }
  EXPECT_EQ(ReadFile(Path("t.txt")), "second");
  {
    xqofstream out;
    ASSERT_TRUE(out.openappend(Path("t.txt")));
    out << "+more";
    EXPECT_TRUE(out.close());
  }
  EXPECT_EQ(ReadFile(Path("t.txt")), "second+more");
}

TEST_F(XqFileStream, GetlineOverFileWithCrLfAcrossWindows) {
  // The carriage return is the last byte of the first window.
  std::string data(65535, 'a');
  data += "\r\nnext\n";
  WriteFile(Path("crlf.txt"), data);
  xqifstream in(Path("crlf.txt"));
  // The buffer must hold the 65535 characters and a terminator.
  std::string line(70000, '\0');
  ASSERT_TRUE(in.getline(line.data(), line.size()));
  EXPECT_EQ(std::string(line.c_str()), std::string(65535, 'a'));
  ASSERT_TRUE(in.getline(line.data(), line.size()));
  EXPECT_STREQ(line.c_str(), "next");
  // The final newline ends "next" and does not start another, empty line.
  EXPECT_FALSE(in.getline(line.data(), line.size()));
}
