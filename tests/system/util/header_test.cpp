// Headers: construction from the command line, entries, dates, history and
// class identity.
#include "xqsystem/xqheader.h"

#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqsystem/xqiter.h"
#include "xqsystem/xqversion.h"

#include <ctime>
#include <memory>
#include <vector>

using namespace XqSystem;

namespace {

// Reaches the construction that takes the settings text directly, since the
// parameter interface is not part of this library's tests.
class TestHeader : public XqHeader {
public:
  // Fixes program, version and comment, so the tests vary only the arguments, the settings and the
  // previous header. A null previous header means no history is recorded.
  TestHeader(int argc, char** argv, const char* settings, const XqHeader* previous = nullptr)
      : XqHeader(argc, argv, "prog", "2.0", "a comment", std::string(settings), previous) {}
};

// Gives a header whose only entry is its program name, which serves as a label when the tests
// check the order of the history.
XqHeader Named(const char* program) {
  XqHeader h;
  h.SetProgram(program);
  return h;
}

// Lists the program names in the order the history iterator yields them, which is newest first.
std::vector<std::string> HistoryPrograms(const XqHeader& h) {
  std::vector<std::string> programs;
  for (XqIter<XqHeader> it(h.GetHistory()); it; ++it) programs.push_back(it->GetProgram());
  return programs;
}

// Lists entry names in stored order, so a test can check the order of the entries as well as their
// presence.
std::vector<std::string> Keys(XqBase& object) {
  std::vector<std::string> keys;
  for (XqIter<XqBaseData> it(object.GetData()); it; ++it) keys.push_back(XqTagNameFor(it->GetTag()));
  return keys;
}

} // namespace

TEST(Header, BuiltFromTheCommandLine) {
  // A writable array, because argv is char** and a string literal cannot be passed as char*.
  char arg0[] = "/usr/bin/prog";
  char* argv1[] = {arg0, nullptr};
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  TestHeader h(1, argv1, "#Interface settings\n");
  EXPECT_EQ(capture.Text(), "");
  // The program path in argv[0] is left out of the command line, so a call without further
  // arguments gives an empty string.
  EXPECT_EQ(h.GetCommandLine(), "");
  EXPECT_EQ(h.GetProgram(), "prog");
  EXPECT_EQ(h.GetVersion(), "2.0");
  EXPECT_EQ(h.GetComment(), "a comment");
  EXPECT_EQ(h.GetInterfaceSettings(), "#Interface settings\n");
  EXPECT_EQ(h.GetXqVersion(), 20100330);
  EXPECT_EQ(h.GetXqRelease(), "1.7.2");
  EXPECT_EQ(h.GetPlatform(), XqChemGetPlatform());
  // The order is part of the expectation: the six date and time entries stand between the comment
  // and the release.
  EXPECT_EQ(Keys(h), (std::vector<std::string>{"program", "version", "commandline", "itf",
                                               "comment", "day", "month", "year", "hour",
                                               "minutes", "seconds", "xq_release", "xq_version",
                                               "platform"}));
}

// One argument "a b" and two arguments "a" and "b" give the same text, so the original argument
// boundaries cannot be recovered from the command line entry.
TEST(Header, ArgumentsAreJoinedWithoutQuoting) {
  char a0[] = "prog", a1[] = "-in", a2[] = "a b", a3[] = "a", a4[] = "b";
  char* two[] = {a0, a1, a2, nullptr};
  char* three[] = {a0, a1, a3, a4, nullptr};
  TestHeader h2(3, two, "");
  TestHeader h3(4, three, "");
  EXPECT_EQ(h2.GetCommandLine(), "-in a b");
  EXPECT_EQ(h3.GetCommandLine(), h2.GetCommandLine());
}

TEST(Header, NoArgumentsWarns) {
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  TestHeader h(0, nullptr, "");
  // The word appears twice because the message text itself begins with "Warning:" and the handler
  // puts its own in front.
  EXPECT_EQ(capture.Text(),
            "Warning: Warning: no command line arguments in XqHeader construction.\n");
  EXPECT_EQ(h.GetCommandLine(), "");
  // The warning does not stop the construction; the other entries are still written.
  EXPECT_TRUE(h.HasAnyData());
}

TEST(Header, PreviousHeaderGoesToHistory) {
  char a0[] = "prog";
  char* argv[] = {a0, nullptr};
  const XqHeader previous = Named("earlier");
  TestHeader h(1, argv, "", &previous);
  EXPECT_EQ(h.GetData<int>("history"), 1);
  EXPECT_EQ(HistoryPrograms(h), (std::vector<std::string>{"earlier"}));
  const std::vector<std::string> keys = Keys(h);
  // The 14 standard entries plus the stored header "0" and the "history" count. The stored header
  // comes before the count, so the count entry is created last.
  ASSERT_EQ(keys.size(), 16u);
  EXPECT_EQ(keys[14], "0");
  EXPECT_EQ(keys[15], "history");
}

TEST(Header, Dates) {
  XqHeader h;
  EXPECT_TRUE(h.SetDate(30, 3, 2010, 15, 6, 10));
  int d, m, y, hh, mm, ss;
  h.GetDate(d, m, y, hh, mm, ss);
  EXPECT_EQ((std::vector<int>{d, m, y, hh, mm, ss}), (std::vector<int>{30, 3, 2010, 15, 6, 10}));
  // Leaving out the time resets it to zero rather than keeping the 15:06:10 set before.
  EXPECT_TRUE(h.SetDate(30, 3, 2010));
  h.GetDate(d, m, y, hh, mm, ss);
  EXPECT_EQ((std::vector<int>{d, m, y, hh, mm, ss}), (std::vector<int>{30, 3, 2010, 0, 0, 0}));

  // The clock's hour, minute and second are stored one above their reading.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // The comparison only holds if the clock stayed within one second around SetCurrentDate. When
    // the second changes in between, the attempt is dropped and the next one starts; a matching
    // pair of readings ends the loop.
    const std::time_t before = std::time(nullptr);
    EXPECT_TRUE(h.SetCurrentDate());
    if (std::time(nullptr) != before) continue;
    std::tm local{};
    localtime_r(&before, &local);
    h.GetDate(d, m, y, hh, mm, ss);
    // tm_mon counts from 0 and tm_year from 1900, so both need an offset to match the stored
    // calendar values.
    EXPECT_EQ((std::vector<int>{d, m, y, hh, mm, ss}),
              (std::vector<int>{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                                local.tm_hour + 1, local.tm_min + 1, local.tm_sec + 1}));
    break;
  }
}

TEST(Header, SettersAndTypeMismatch) {
  XqHeader h;
  EXPECT_FALSE(h.HasAnyData());
  // Entries that are missing read as an empty string or zero, without failing.
  EXPECT_EQ(h.GetProgram(), "");
  EXPECT_EQ(h.GetXqVersion(), 0);
  EXPECT_TRUE(h.SetXqVersion(7));
  EXPECT_TRUE(h.HasAnyData());
  // The untyped setter creates "program" as an int. From then on the entry keeps that type, so the
  // string setter is refused and the string getter falls back to empty.
  EXPECT_TRUE(h.SetData("program", 5));
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  EXPECT_FALSE(h.SetProgram("text"));
  EXPECT_EQ(h.GetProgram(), "");
  // One warning comes from the refused write and one from the read.
  EXPECT_EQ(capture.Text(), "Warning: data type mismatch found when using generic data\n"
                            "Warning: data type mismatch found when using generic data\n");
}

TEST(Header, HistoryOfHeadersWithoutHistory) {
  XqHeader h;
  {
    // Without history GetHistory still returns an iterator object, one that is simply not valid,
    // and the caller has to free it.
    std::unique_ptr<XqIterBase<XqHeader>> none(h.GetHistory());
    EXPECT_FALSE(none->IsValid());
  }
  h.AddToHistory(Named("first"));
  EXPECT_EQ(h.GetData<int>("history"), 1);
  // Each added header is stored under the count held before the addition, so "0" is the oldest.
  // Reading runs from the highest number down, hence "second" before "first".
  EXPECT_EQ(h.GetData<XqHeader>("0").GetProgram(), "first");
  h.AddToHistory(Named("second"));
  EXPECT_EQ(h.GetData<int>("history"), 2);
  EXPECT_EQ(h.GetData<XqHeader>("1").GetProgram(), "second");
  EXPECT_EQ(HistoryPrograms(h), (std::vector<std::string>{"second", "first"}));
}

TEST(Header, AddToHistoryReversesAndKeepsCountsConsistent) {
  XqHeader other = Named("other");
  other.AddToHistory(Named("A"));
  other.AddToHistory(Named("B"));
  ASSERT_EQ(other.GetData<int>("history"), 2);

  XqHeader h;
  // Adding a header that has a history of its own unrolls it. The entries of "other" are read
  // newest first, B then A, and appended in that order as "0" and "1"; "other" itself follows as
  // "2". The count becomes 3.
  h.AddToHistory(other);
  EXPECT_EQ(h.GetData<int>("history"), 3);
  EXPECT_EQ(h.GetData<XqHeader>("0").GetProgram(), "B");
  EXPECT_EQ(h.GetData<XqHeader>("1").GetProgram(), "A");
  const XqHeader& stored = h.GetData<XqHeader>("2");
  EXPECT_EQ(stored.GetProgram(), "other");
  // The stored copy gives up its numbered entries, since they now live in the outer header;
  // otherwise each addition would nest the same headers again.
  EXPECT_FALSE(stored.HasData("0"));
  EXPECT_FALSE(stored.HasData("1"));
  // The stored copy's count matches the entries it holds: none.
  EXPECT_EQ(stored.GetData<int>("history"), 0);
  EXPECT_TRUE(HistoryPrograms(stored).empty());
  // Reading back from "2" down to "0" gives other, A, B, so the unrolled part comes out oldest
  // first.
  EXPECT_EQ(HistoryPrograms(h), (std::vector<std::string>{"other", "A", "B"}));
  // The source header is untouched.
  EXPECT_EQ(other.GetData<int>("history"), 2);
  EXPECT_EQ(HistoryPrograms(other), (std::vector<std::string>{"B", "A"}));
}

TEST(Header, HistoryIteratorHoldsCopies) {
  XqHeader h;
  h.AddToHistory(Named("x"));
  std::unique_ptr<XqIterBase<XqHeader>> it(h.GetHistory());
  // Clearing the header must not affect an iterator already handed out, so the iterator cannot
  // point into the header's entries.
  h.Clear();
  ASSERT_TRUE(it->IsValid());
  EXPECT_EQ(it->Current().GetProgram(), "x");
}

TEST(Header, ClassIdentityAndCopies) {
  XqHeader h = Named("p");
  // A header reports the type id of its container base and even denies its own. Code that has to
  // recognize a header therefore needs dynamic_cast, as below.
  EXPECT_EQ(h.GetTypeId(), XqTypeId<XqContainer>());
  EXPECT_TRUE(h.IsTypeId(XqTypeId<XqContainer>()));
  EXPECT_TRUE(h.IsTypeId(XqTypeId<XqBase>()));
  EXPECT_FALSE(h.IsTypeId(XqTypeId<XqHeader>()));
  // Copying through the base reference shows that CreateCopy is virtual and keeps the header class
  // rather than cutting it down to a container.
  std::unique_ptr<XqBase> copy(static_cast<const XqBase&>(h).CreateCopy());
  EXPECT_EQ(copy->GetTypeId(), XqTypeId<XqContainer>());
  auto* asHeader = dynamic_cast<XqHeader*>(copy.get());
  ASSERT_NE(asHeader, nullptr);
  EXPECT_EQ(asHeader->GetProgram(), "p");

  XqContainer c;
  c.SetData("k", 3);
  std::unique_ptr<XqContainer> cc(c.CreateCopy());
  EXPECT_EQ(cc->GetData<int>("k"), 3);
  EXPECT_EQ(dynamic_cast<XqHeader*>(cc.get()), nullptr);
}

// A header kept as a generic-data value of another object: written by tag
// or by name, assigned in place on a later write, read back through the
// object or its list object.
TEST(Header, HeaderValuedGenericData) {
  XqContainer holder;
  // The tag is obtained from the name, so the later write by the name "stored header" reaches the
  // same record.
  const unsigned tag = XqTagIdFor("stored header");
  EXPECT_TRUE(holder.SetData(tag, Named("first")));
  EXPECT_EQ(holder.GetData<XqHeader>(tag).GetProgram(), "first");
  EXPECT_EQ(holder.GetImpl()->GetData<XqHeader>(tag).GetProgram(), "first");

  // A second write changes the stored header in place: still one record,
  // holding copies of the new header's entries only.
  XqHeader second = Named("second");
  second.SetComment("c");
  EXPECT_TRUE(holder.SetData("stored header", second));
  EXPECT_EQ(Keys(holder).size(), 1u);
  // This reference points at the stored header itself, so the checks after the change to the
  // source show that the record holds its own copies.
  const XqHeader& stored = holder.GetData<XqHeader>("stored header");
  EXPECT_EQ(stored.GetProgram(), "second");
  EXPECT_EQ(stored.GetComment(), "c");
  second.SetProgram("changed later");
  EXPECT_EQ(stored.GetProgram(), "second");
  XqIter<XqBaseData> record(holder.GetData());
  ASSERT_TRUE(record);
  // The record's data type is the header's id, unlike GetTypeId on a header, which gives the
  // container's.
  EXPECT_EQ(record->GetDataType(), XqTypeId<XqHeader>());

  // No record, or one of another type: the shared empty header.
  EXPECT_FALSE(holder.GetImpl()->GetData<XqHeader>(XqTagIdFor("no such header")).HasAnyData());
  holder.SetData("an int", 3);
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // A refused write leaves the old value in place: the int is still 3 below. The two warnings come
  // from this write and from the header read that follows; the int read matches its type and adds
  // none.
  EXPECT_FALSE(holder.SetData("an int", Named("x")));
  EXPECT_FALSE(holder.GetData<XqHeader>("an int").HasAnyData());
  EXPECT_EQ(holder.GetData<int>("an int"), 3);
  EXPECT_EQ(capture.Text(), "Warning: data type mismatch found when using generic data\n"
                            "Warning: data type mismatch found when using generic data\n");
}

TEST(Version, Constants) {
  // These constants are the same version and release that a header built from the command line is
  // expected to carry.
  EXPECT_EQ(XqChemGetVersion(), 20100330);
  EXPECT_STREQ(XqChemGetRelease(), "1.7.2");
  EXPECT_STREQ(XqChemGetReleaseNumber(), "1.7.2");
  EXPECT_STREQ(XqChemGetReleaseDebug(), "1.7.2 debug");
  EXPECT_EQ(XqChemGetBuildFlag(), 0);
#if defined(__linux__) && defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
  EXPECT_STREQ(XqChemGetArch(), "linux-x86_64");
  // The platform name ends in the compiler's major version, so the expected text is built from the
  // macro instead of being fixed.
  EXPECT_EQ(std::string(XqChemGetPlatform()), "linux-x86_64-gcc" + std::to_string(__GNUC__));
  EXPECT_STREQ(XqChemGetBuildKind(), "gcc static");
#endif
}
