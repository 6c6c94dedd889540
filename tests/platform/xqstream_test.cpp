// Lines, tokens, typed extraction and insertion on the base streams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xqplatform/xqmemstream.h"
#include "xqplatform/xqstream.h"

using namespace XqPlatform;

namespace {

// Tests text input and output on small streams with known bytes. Lines gathers what getline
// returns until it fails, and also checks that the failing call leaves an empty string in the
// buffer. ChunkedStream replaces fill to hand out tiny windows, so a line end can fall on a window
// edge. The other tests chain extractions or insertions and compare values, leftover bytes and
// stream state.
std::vector<std::string> Lines(const std::string& bytes, std::size_t n = 8192) {
  xqisstream in(bytes.data(), bytes.size(), false);
  std::vector<std::string> lines;
  std::vector<char> buf(n);
  while (in.getline(buf.data(), n)) lines.emplace_back(buf.data());
  EXPECT_EQ(buf[0], '\0');
  return lines;
}

// Delivers its bytes in windows of a fixed size, to place line ends on
// window edges.
class ChunkedStream : public xqistream {
 public:
  ChunkedStream(std::string data, std::size_t chunk) : data_(std::move(data)), chunk_(chunk) {}
  bool fill() override {
    // Adds the outgoing window's size before the pointers move; the empty window set at the end
    // makes further calls add 0.
    m_pos += m_end - m_start;
    const std::size_t n = std::min(chunk_, data_.size() - at_);
    if (n == 0) {
      m_cur = m_end = m_start;
      m_eof = true;
      return false;
    }
    std::copy_n(data_.data() + at_, n, ownbuf());
    at_ += n;
    m_start = m_cur = ownbuf();
    m_end = m_start + n;
    return true;
  }

 private:
  std::string data_;
  std::size_t chunk_;
  std::size_t at_ = 0;
};

}  // namespace

// CR LF, a lone CR and a lone LF each end a line. Bytes 0x01 and 0x08 are dropped, while the tab
// and 0xE9 are kept.
TEST(XqStreamLines, LineEndsAndControlBytes) {
  EXPECT_EQ(Lines(std::string("a\r\nb\rc\n")), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Lines(std::string("a\x01\x08\tb\xE9\n")), (std::vector<std::string>{"a\tb\xE9"}));
  // A last line without line end is still a line.
  EXPECT_EQ(Lines("x\ny"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Lines("\n\n"), (std::vector<std::string>{"", ""}));
}

// A buffer of 8192 holds 8191 characters and the terminator, so the last x is dropped and reading
// resumes after the line end.
TEST(XqStreamLines, LongLineIsCutAndRestSkipped) {
  const std::string bytes = std::string(8192, 'x') + "\nyz\n";
  const auto lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(8191, 'x'));
  EXPECT_EQ(lines[1], "yz");
  // Exactly n - 1 characters fit without losing the next line.
  EXPECT_EQ(Lines(std::string(4, 'q') + "\nr\n", 5), (std::vector<std::string>{"qqqq", "r"}));
}

// With windows of 3 the CR of the first pair ends one window and its LF starts the next; they must
// still count as one line end, while CR CR gives an empty line.
TEST(XqStreamLines, CarriageReturnAtWindowEdge) {
  for (std::size_t chunk : {1u, 2u, 3u, 4u}) {
    ChunkedStream in("ab\r\ncd\r\ref", chunk);
    char buf[16];
    std::vector<std::string> lines;
    while (in.getline(buf, sizeof buf)) lines.emplace_back(buf);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd", "", "ef"})) << "chunk " << chunk;
  }
}

TEST(XqStreamLines, PendingLineComesFirstAndIsCut) {
  xqisstream in(std::string("next\n"));
  in.setpendingline("pending line");
  char buf[5];
  ASSERT_TRUE(in.getline(buf, sizeof buf));
  EXPECT_STREQ(buf, "pend");
  ASSERT_TRUE(in.getline(buf, sizeof buf));
  EXPECT_STREQ(buf, "next");
  EXPECT_FALSE(in.getline(buf, sizeof buf));
}

TEST(XqStreamExtract, IntegersFromTokens) {
  // Each blank ends a token, so the second of the two yields an empty token, which reads as 0
  // instead of being skipped.
  xqisstream in(std::string("1  2"));
  int a = -5, b = -5, c = -5;
  in >> a >> b >> c;
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 2);
  int d = -5;
  in >> d;  // at the end
  EXPECT_EQ(d, 0);
}

// Short targets keep the low 16 bits: 70000 - 65536 = 4464. A long instead gives 0 for 5000000000,
// which does not fit 32 bits, and -1 read as unsigned long wraps to 4294967295.
TEST(XqStreamExtract, TruncationAndRange) {
  unsigned u = 0;
  xqisstream("-1") >> u;
  EXPECT_EQ(u, 4294967295u);
  short s = 0;
  xqisstream("70000") >> s;
  EXPECT_EQ(s, 4464);
  unsigned short us = 0;
  xqisstream("70000") >> us;
  EXPECT_EQ(us, 4464);
  // long behaves as the 32-bit int: out of range gives 0.
  long l = 7;
  xqisstream("5000000000") >> l;
  EXPECT_EQ(l, 0);
  unsigned long ul = 0;
  xqisstream("-1") >> ul;
  EXPECT_EQ(ul, 4294967295ul);
  int i = 7;
  xqisstream("12abc") >> i;
  EXPECT_EQ(i, 12);
  double dv = 0;
  float fv = 0;
  xqisstream("2.5 -0.25") >> dv >> fv;
  EXPECT_EQ(dv, 2.5);
  EXPECT_EQ(fv, -0.25f);
}

// The token is too long to convert, so it yields 0 and the rest of its line goes with it, the 5
// included; the next read starts at 42.
TEST(XqStreamExtract, OverlongTokenCostsTheLine) {
  const std::string bytes = std::string(70000, '7') + " 5\n42\n";
  xqisstream in(bytes.data(), bytes.size(), false);
  int v = -1, w = -1;
  in >> v >> w;
  EXPECT_EQ(v, 0);
  EXPECT_EQ(w, 42);
}

TEST(XqStreamExtract, CharactersBoolAndString) {
  xqisstream in(std::string("xy"));
  char c = 0;
  bool b = false;
  in >> c >> b;
  EXPECT_EQ(c, 'x');
  EXPECT_TRUE(b);  // the 'y' was consumed
  in >> b >> c;
  EXPECT_FALSE(b);
  EXPECT_EQ(static_cast<unsigned char>(c), 0xFF);

  xqisstream rest(std::string("abc\0def", 7));
  char first;
  rest >> first;
  // Extraction appends: the 3 characters already there and the 6 left in the stream, embedded null
  // included, make 9.
  std::string s = "pre";
  rest >> s;
  EXPECT_EQ(s, std::string("prebc\0def", 9));
}

TEST(XqStreamInsert, TypedValues) {
  xqosstream os;
  os << true << false << 1.5 << static_cast<short>(-1) << static_cast<unsigned short>(65535)
     << std::string("a\0b", 3);
  EXPECT_EQ(os.str(), "101.500000-165535a");

  xqosstream more;
  more << 'c' << static_cast<unsigned char>('d') << static_cast<signed char>('e') << -7 << 8u << 2.25f
       << static_cast<long>(-3) << static_cast<unsigned long>(4) << "lit"
       << static_cast<const char*>(nullptr) << xqends << std::endl << std::ends << std::flush;
  // The explicit length 23 keeps the null bytes from xqends and std::ends in the expected text;
  // the null pointer adds nothing.
  EXPECT_EQ(more.str(), std::string("cde-782.250000-34lit\0\n\0", 23));
}

TEST(XqStreamInsert, HugeDoubleIsWrittenWhole) {
  xqosstream os;
  os << 1e300;
  const std::string text = os.str();
  // 1e300 has 301 digits before the point; the point and six decimals add 7.
  EXPECT_EQ(text.size(), 301u + 7u);
  EXPECT_EQ(text.substr(text.size() - 7), ".000000");
}

TEST(XqStreamBasics, ReadSkipSeekAndCopy) {
  const std::string data = "0123456789";
  xqisstream in(data.data(), data.size(), false);
  char buf[16];
  EXPECT_EQ(in.read(buf, 0), 0u);
  EXPECT_EQ(in.lastcount(), 0u);
  EXPECT_TRUE(in.skip(3));
  EXPECT_FALSE(in.skip(-1));
  EXPECT_EQ(in.read(buf, 4), 4u);
  EXPECT_EQ(std::string(buf, 4), "3456");
  EXPECT_EQ(in.read(buf, 10), 3u);
  EXPECT_EQ(in.lastcount(), 3u);
  EXPECT_TRUE(in.skip(0));
  EXPECT_FALSE(in.skip(1));
  EXPECT_TRUE(in.eof());

  ASSERT_TRUE(in.seek(1));
  xqosstream out;
  out << in;
  EXPECT_EQ(out.str(), "123456789");
  ASSERT_TRUE(in.seek(8));
  xqosstream out2;
  in >> out2;
  EXPECT_EQ(out2.str(), "89");
}

TEST(XqStreamBasics, BareOutputStreamCountsAndCloses) {
  xqostream sink;
  sink << "hello";
  EXPECT_TRUE(sink.flush());
  EXPECT_EQ(sink.tell(), 5u);
  sink.close();
  EXPECT_FALSE(sink.good());
  sink << "dropped";
  EXPECT_EQ(sink.write("x", 1), 0u);
  EXPECT_FALSE(sink.flush());
}

TEST(XqStreamBasics, CopiedStreamKeepsWindow) {
  xqosstream os;
  os << "abc";
  xqosstream copy(os);
  copy << "d";
  EXPECT_EQ(copy.str(), "abcd");
  EXPECT_EQ(os.str(), "abc");
}

TEST(XqStreamTokens, WhitespaceEndsTokens) {
  // The literal is split because the hex escape would otherwise take in the d. The byte 0x01 is
  // dropped inside the token, so "cd" comes out joined.
  xqisstream in(std::string("ab\tc\x01" "d e"));
  char buf[8];
  ASSERT_TRUE(in.gettoken(buf, 7));
  EXPECT_STREQ(buf, "ab");
  ASSERT_TRUE(in.gettoken(buf, 7));
  EXPECT_STREQ(buf, "cd");
  ASSERT_TRUE(in.gettoken(buf, 7));
  EXPECT_STREQ(buf, "e");
  EXPECT_FALSE(in.gettoken(buf, 7));
}
