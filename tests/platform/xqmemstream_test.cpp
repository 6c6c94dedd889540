// Memory, string, wrapper and progress streams.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "xqplatform/xqfstream.h"
#include "xqplatform/xqmemstream.h"
#include "xqscratchdir.h"

using namespace XqPlatform;

// Checks the in-memory streams by comparing what is read back with known bytes. Input streams run
// over a borrowed block or a private copy, and the tests tell the two apart by changing the source
// text afterwards. Output streams gather bytes in a buffer of their own, so a wrapper's target
// sees them only after a flush or at the wrapper's end. The last test counts a tracer's reports
// and its destruction to check ownership.
TEST(XqMemStream, BorrowedBlock) {
  const char block[] = "abcde";
  xqisstream in(block, 5, false);
  EXPECT_EQ(in.tell(), 0u);
  char buf[3];
  ASSERT_EQ(in.read(buf, 3), 3u);
  EXPECT_EQ(in.tell(), 3u);
  EXPECT_TRUE(in.seek(4));
  // Valid offsets are 0 to 4 here: the block's size itself is refused, and the refused call leaves
  // the offset at 4, where 'e' is read below.
  EXPECT_FALSE(in.seek(5));
  std::string out;
  EXPECT_TRUE(in.str(out));
  EXPECT_EQ(out, "abcde");
  char c;
  in >> c;
  EXPECT_EQ(c, 'e');
  EXPECT_EQ(in.read(&c, 1), 0u);
  EXPECT_TRUE(in.eof());
  EXPECT_TRUE(in.rewind());
  std::string all;
  in >> all;
  EXPECT_EQ(all, "abcde");
}

TEST(XqMemStream, EmptyAndClosed) {
  xqisstream fresh;
  std::string out = "x";
  EXPECT_FALSE(fresh.str(out));
  EXPECT_TRUE(out.empty());

  // An empty text counts as open but has nothing to read: str succeeds with an empty result, while
  // good and rewind fail, since even offset 0 lies outside it.
  xqisstream empty{std::string()};
  EXPECT_FALSE(empty.good());
  EXPECT_TRUE(empty.str(out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(empty.rewind());
  EXPECT_FALSE(empty.open(static_cast<const char*>(nullptr), 3, true));
}

TEST(XqMemStream, CopiesAndAssignment) {
  std::string text = "hello world";
  xqisstream borrowed(text.data(), text.size(), false);
  xqisstream owned(std::string("private"));
  char c;
  owned >> c;

  xqisstream copyOfOwned(owned);
  std::string rest;
  copyOfOwned >> rest;
  EXPECT_EQ(rest, "rivate");

  owned = borrowed;  // frees the private copy, then borrows
  // The change shows up through the stream, which proves that it reads the caller's buffer; the
  // text must therefore outlive it.
  text[0] = 'J';
  std::string seen;
  owned.str(seen);
  EXPECT_EQ(seen, "Jello world");

  xqisstream target(text.data(), text.size(), false);
  target = copyOfOwned;  // makes a private copy
  std::string s;
  target.str(s);
  EXPECT_EQ(s, "private");
  EXPECT_TRUE(target.eof());  // same read offset as the source: all read
}

TEST(XqStringStream, CollectsInOrder) {
  xqosstream os;
  std::string expected;
  for (int i = 0; i < 70000; ++i) {
    const char c = static_cast<char>('a' + i % 26);
    os << c;
    expected += c;
  }
  EXPECT_EQ(os.str(), expected);
  EXPECT_EQ(os.tell(), 70000u);

  xqosstream s2;
  EXPECT_TRUE(s2.str("abc"));
  s2 << "def";
  EXPECT_EQ(s2.str(), "abcdef");

  xqosstream s3;
  s3 << "xyz";
  s3.clear();  // unflushed bytes stay
  EXPECT_EQ(s3.str(), "xyz");

  // After close, insertions are dropped but the collected text stays readable; reset empties it
  // and lets bytes in again.
  s3.close();
  s3 << "lost";
  EXPECT_EQ(s3.str(), "xyz");
  s3.reset();
  s3 << "new";
  EXPECT_EQ(s3.str(), "new");
  EXPECT_FALSE(s3.open("name"));
  s3 << "!";
  EXPECT_EQ(s3.str(), "new!");
}

TEST(XqWrapperStream, OutputWrapperPassesBytesOnAtTheEnd) {
  xqosstream target;
  {
    xqowrapperstream wrap(&target, false);
    wrap << "pending";
    EXPECT_EQ(target.str(), "");
  }
  EXPECT_EQ(target.str(), "pending");

  auto* owned = new xqosstream;
  xqowrapperstream wrap2(owned, true);
  wrap2 << "abc";
  EXPECT_TRUE(wrap2.flush());
  EXPECT_EQ(owned->str(), "abc");
  EXPECT_TRUE(wrap2.close());  // deletes the owned target
  EXPECT_FALSE(wrap2.flush());
}

TEST(XqWrapperStream, OutputWrapperFailsOnClosedTarget) {
  xqosstream target;
  xqowrapperstream wrap(&target, false);
  target.close();
  wrap << "abc";
  EXPECT_FALSE(wrap.flush());
  EXPECT_TRUE(wrap.error());
}

TEST(XqWrapperStream, InputWrapperReadsAndSeeks) {
  std::string data(100000, '\0');
  // The pattern repeats every 251 bytes, which divides no power of two, so a window of such a size
  // delivered twice or skipped would shift the data and fail the comparison.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i % 251);
  auto* src = new xqisstream(data.data(), data.size(), false);
  xqiwrapperstream wrap(src, true);
  EXPECT_TRUE(wrap.open(src, true));  // the same source again: nothing happens
  EXPECT_EQ(wrap.size(), 100000u);
  std::string all;
  wrap >> all;
  EXPECT_EQ(all, data);
  EXPECT_EQ(wrap.tell(), 100000u);
  ASSERT_TRUE(wrap.seek(10));
  char c;
  wrap >> c;
  EXPECT_EQ(c, data[10]);

  xqiwrapperstream none;
  EXPECT_FALSE(none.good());
  EXPECT_EQ(none.size(), 0u);
  EXPECT_FALSE(none.open(nullptr, false));
}

namespace {

class RecordingTracer : public XqSystem::XqTracer {
 public:
  explicit RecordingTracer(std::vector<std::pair<unsigned, unsigned>>* log) : log_(log) {}
  ~RecordingTracer() override { ++destroyed; }
  void Update(unsigned done, unsigned total) override { log_->emplace_back(done, total); }
  static inline int destroyed = 0;

 private:
  std::vector<std::pair<unsigned, unsigned>>* log_;
};

}  // namespace

using XqProgressStream = ScratchDir;

TEST_F(XqProgressStream, ReportsBeforeEachLaterRefill) {
  WriteFile(Path("p.bin"), std::string(200000, 'p'));
  std::vector<std::pair<unsigned, unsigned>> log;
  const int before = RecordingTracer::destroyed;
  {
    XqSystem::xqprogressstream in(new xqifstream(Path("p.bin")), true, new RecordingTracer(&log), true);
    std::string all;
    in >> all;
    EXPECT_EQ(all.size(), 200000u);
  }
  // The pairs fit units of 256 bytes: 200000 / 256 gives 781, and 65536, 131072 and 196608 bytes
  // give 256, 512 and 768. The first fill reports nothing, and neither does reaching the end.
  EXPECT_EQ(log, (std::vector<std::pair<unsigned, unsigned>>{{256, 781}, {512, 781}, {768, 781}}));
  EXPECT_EQ(RecordingTracer::destroyed, before + 1);
}
