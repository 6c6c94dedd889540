// Language, naming-style and character-set keywords.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "xqiupac/xqnamekeywords.h"
#include "xqtestsupport.h"

namespace {

using XqIUPAC::XqGetIUPACCharset;
using XqIUPAC::XqGetIUPACLanguage;
using XqIUPAC::XqGetIUPACNamStyle;
using WarningCapture = XqTest::XqMessageCapture;

// The level each captured warning must carry as the first member of its pair.
constexpr unsigned kWarningLevel = 4;

struct KeywordCase {
  const char* keyword;
  int code;
};

// The full table: no keyword gives code 2.
TEST(LanguageKeyword, EveryKeywordGivesItsCodeSilently) {
  // Codes are written as plain numbers, so renumbering the language constants makes these rows
  // fail even if every name still compiles.
  const KeywordCase cases[] = {
      {"american", 0}, {"us", 0},        {"british", 1},    {"uk", 1},         {"chinese", 3},
      {"zh", 3},       {"cn", 3},        {"danish", 4},     {"dk", 4},         {"da", 4},
      {"dutch", 5},    {"nl", 5},        {"french", 6},     {"fr", 6},         {"german", 7},
      {"de", 7},       {"greek", 8},     {"el", 8},         {"hungarian", 9},  {"hu", 9},
      {"irish", 10},   {"ie", 10},       {"ga", 10},        {"italian", 11},   {"it", 11},
      {"japanese", 12}, {"jp", 12},      {"ja", 12},        {"polish", 13},    {"pl", 13},
      {"portuguese", 14}, {"pt", 14},    {"romanian", 15},  {"ro", 15},        {"russian", 16},
      {"ru", 16},      {"slovak", 17},   {"sk", 17},        {"spanish", 18},   {"es", 18},
      {"swedish", 19}, {"se", 19},       {"sv", 19},        {"welsh", 20},     {"cy", 20},
      // Any mix of cases.
      {"FRENCH", 6},   {"Fr", 6},        {"French", 6},     {"CY", 20},        {"JaPaNeSe", 12},
      // "english" is the program's word for the default.
      {"english", 0},  {"English", 0},
  };
  // One capture spans the whole loop, so the single emptiness check after it covers every keyword
  // in the table.
  WarningCapture capture;
  for (const auto& c : cases) EXPECT_EQ(XqGetIUPACLanguage(c.keyword), c.code) << c.keyword;
  EXPECT_THAT(capture.messages, testing::IsEmpty());
}

// A keyword is compared whole, apart from its case: a space before or after "fr" makes it unknown.
// The fallback code 0 is also the code of "american", so the warning is the sole sign that a
// lookup failed.
TEST(LanguageKeyword, UnknownKeywordWarnsWithTheKeywordAsGiven) {
  for (const std::string keyword : {"fr ", "Englisch", "inglese", "", " fr", "FRANCAIS"}) {
    // A new capture for each keyword keeps the count of one message tied to this lookup alone.
    WarningCapture capture;
    EXPECT_EQ(XqGetIUPACLanguage(keyword), 0) << '"' << keyword << '"';
    // This has to be an ASSERT: with no message captured, the lines below would index into an
    // empty vector.
    ASSERT_EQ(capture.messages.size(), 1u) << '"' << keyword << '"';
    EXPECT_EQ(capture.messages[0].first, kWarningLevel);
    EXPECT_EQ(capture.messages[0].second,
              "Unknown language string passed to XqGetIUPACLanguage: " + keyword);
  }
}

// Style record as byte 0 = 19 and the listed flags set.
std::vector<unsigned char> StyleBytes(std::initializer_list<int> flags) {
  // StyleBytes({6, 14, 18}) gives 20 bytes: 19 at index 0, ones at 6, 14 and 18, zeros elsewhere.
  // Flags must lie between 1 and 19, since 0 would overwrite the leading 19 and 20 would write
  // past the end.
  std::vector<unsigned char> bytes(20, 0);
  bytes[0] = 19;
  for (int flag : flags) bytes[flag] = 1;
  return bytes;
}

// Copies the record so that EXPECT_EQ compares bytes; two raw pointers would be compared by
// address. The record must have NamingStyleRecordSize readable bytes.
std::vector<unsigned char> RecordOf(const unsigned char* record) {
  return std::vector<unsigned char>(record, record + XqIUPAC::NamingStyleRecordSize);
}

TEST(NamingStyle, CasIndexRecordBytes) {
  WarningCapture capture;
  const std::vector<unsigned char> expected = {19, 0, 1, 0, 0, 1, 1, 0, 0, 1,
                                               1,  0, 0, 0, 0, 0, 1, 0, 0, 0};
  // These comparisons are of addresses: both spellings, in any case, must lead to the same record
  // and not merely to an equal one.
  const unsigned char* casidx = XqGetIUPACNamStyle("CASIDX");
  EXPECT_EQ(XqGetIUPACNamStyle("casindex"), casidx);
  EXPECT_EQ(XqGetIUPACNamStyle("CasIdx"), casidx);
  EXPECT_EQ(RecordOf(casidx), expected);
  EXPECT_THAT(capture.messages, testing::IsEmpty());
}

// The numbers in each row are the indexes of the set flags, so a flag that moves within the record
// fails here.
TEST(NamingStyle, EveryKeywordGivesItsRecord) {
  struct StyleCase {
    const char* keyword;
    std::vector<unsigned char> bytes;
  };
  const StyleCase cases[] = {
      {"corvane", StyleBytes({1, 6, 7, 14, 16})},
      {"traditional", StyleBytes({1, 3, 5, 6, 7, 8, 16})},
      {"systematic", StyleBytes({4, 6, 7})},
      {"iupac", StyleBytes({6, 14, 18})},
      {"cas", StyleBytes({2, 5, 6, 9, 16})},
      {"casindex", StyleBytes({2, 5, 6, 9, 10, 16})},
      {"casidx", StyleBytes({2, 5, 6, 9, 10, 16})},
      {"autonom", StyleBytes({5, 6, 7, 8, 13, 16})},
      {"iupac79", StyleBytes({6, 11, 14, 16})},
      {"iupac93", StyleBytes({6, 12, 14})},
      {"IUPAC93", StyleBytes({6, 12, 14})},
      {"acdname", StyleBytes({6, 15, 16})},
  };
  WarningCapture capture;
  for (const auto& c : cases) EXPECT_EQ(RecordOf(XqGetIUPACNamStyle(c.keyword)), c.bytes) << c.keyword;
  EXPECT_THAT(capture.messages, testing::IsEmpty());
  // Ten distinct records, one per style.
  std::vector<const unsigned char*> records;
  // Sorting the addresses puts equal ones side by side for std::unique. Of the twelve keywords,
  // "casindex" and "casidx" share a record, and so do "iupac93" and "IUPAC93", which leaves ten.
  for (const auto& c : cases) records.push_back(XqGetIUPACNamStyle(c.keyword));
  std::sort(records.begin(), records.end());
  EXPECT_EQ(std::unique(records.begin(), records.end()) - records.begin(), 10);
}

// The fallback is the very record "corvane" gives, so a caller gets a usable pointer, not null,
// for a misspelt style.
TEST(NamingStyle, UnknownKeywordWarnsAndGivesTheCorvaneRecord) {
  const unsigned char* corvane = XqGetIUPACNamStyle("corvane");
  for (const std::string keyword : {"bogus", "", "CAS "}) {
    WarningCapture capture;
    EXPECT_EQ(XqGetIUPACNamStyle(keyword), corvane) << '"' << keyword << '"';
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].first, kWarningLevel);
    EXPECT_EQ(capture.messages[0].second, "Unknown style passed to XqGetIUPACNamStyle: " + keyword);
  }
}

TEST(Charset, EveryKeywordGivesItsCodeSilently) {
  const KeywordCase cases[] = {{"default", 0}, {"ascii", 1}, {"HTML", 2}, {"html", 2},
                               {"utf8", 3},    {"UTF8", 3},  {"sjis", 4}, {"eucjp", 5},
                               {"EucJp", 5}};
  WarningCapture capture;
  for (const auto& c : cases) EXPECT_EQ(XqGetIUPACCharset(c.keyword), c.code) << c.keyword;
  EXPECT_THAT(capture.messages, testing::IsEmpty());
}

// "utf-8" is unknown although "utf8" is a keyword, because punctuation is not skipped. Code 0 is
// shared with "default", so again the warning alone marks the failure.
TEST(Charset, UnknownKeywordWarnsAndGivesDefault) {
  for (const std::string keyword : {"latin1", "", "utf-8"}) {
    WarningCapture capture;
    EXPECT_EQ(XqGetIUPACCharset(keyword), 0) << '"' << keyword << '"';
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].first, kWarningLevel);
    EXPECT_EQ(capture.messages[0].second, "Unknown charset passed to XqGetIUPACCharset: " + keyword);
  }
}

// The whole line as the handler prints it on standard error.
TEST(KeywordWarnings, PrintedOnStandardError) {
  XqTest::XqMessageCapture capture;
  struct PrintedCase {
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*lookup)();
    const char* line;
  };
  const PrintedCase cases[] = {
      {[] { XqGetIUPACLanguage("Englisch"); },
       "Warning: Unknown language string passed to XqGetIUPACLanguage: Englisch\n"},
      {[] { XqGetIUPACNamStyle("bogus"); },
       "Warning: Unknown style passed to XqGetIUPACNamStyle: bogus\n"},
      {[] { XqGetIUPACCharset("latin1"); },
       "Warning: Unknown charset passed to XqGetIUPACCharset: latin1\n"},
  };
  for (const auto& c : cases) {
    c.lookup();
    // Each row expects its own line and nothing from the rows before it, so the text has to be
    // taken after every lookup.
    EXPECT_EQ(capture.TakeText(), c.line);
  }
}

}  // namespace
