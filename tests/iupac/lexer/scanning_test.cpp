// Positions, PeekToken, MatchKeyword, Expect, ScanFor and the syntax-error
// report of the name lexer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "xqiupac/xqnamelexer.h"
#include "xqtestsupport.h"

namespace XqIUPAC {
namespace {


// A position outside the text, computed without pointer arithmetic.
const char* Offset(const char* p, std::intptr_t delta) {
  // Pointer arithmetic beyond an array is undefined in C++, so the sum is done on integers. A
  // delta of -1 wraps around as an unsigned value and still yields the address before p.
  return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) + delta);
}

// A saved pointer can be returned to more than once: going back to just after the "2" gives the
// "-" again as 6.
TEST(LexerPositionTest, SetPositionRestoresASavedPosition) {
  NameLexer lexer("2-METHYLPROPANE");
  const char* start = lexer.GetPosition();
  EXPECT_EQ(lexer.NextToken(), 11);
  EXPECT_EQ(lexer.GetNumber(), 2);
  const char* afterNumber = lexer.GetPosition();
  EXPECT_EQ(afterNumber, start + 1);
  EXPECT_EQ(lexer.NextToken(), 6);
  lexer.SetPosition(afterNumber);
  EXPECT_EQ(lexer.NextToken(), 6);
  lexer.SetPosition(start);
  EXPECT_EQ(lexer.GetPosition(), start);
}

// In "AB" the NUL at offset 2 is the last valid position. Anything beyond is pulled back to it and
// anything before the text to the start, so NextToken can go on from there.
TEST(LexerPositionTest, PositionsOutsideTheTextAreClamped) {
  NameLexer lexer("AB");
  const char* start = lexer.GetPosition();
  lexer.SetPosition(start + 2);  // the NUL
  EXPECT_EQ(lexer.GetPosition(), start + 2);
  lexer.SetPosition(start + 3);  // one past the NUL
  EXPECT_EQ(lexer.GetPosition(), start + 2);
  lexer.SetPosition(Offset(start, 100));
  EXPECT_EQ(lexer.GetPosition(), start + 2);
  EXPECT_EQ(lexer.NextToken(), 7);
  lexer.SetPosition(Offset(start, -1));
  EXPECT_EQ(lexer.GetPosition(), start);
}

// These names are empty once normalised. Reading 7 does not move the cursor, so a caller may ask
// again at the end.
TEST(LexerPositionTest, EndIsSticky) {
  for (const char* name : {"", " \t ", " "}) {
    NameLexer lexer(name);
    const char* start = lexer.GetPosition();
    EXPECT_EQ(lexer.NextToken(), 7) << name;
    EXPECT_TRUE(lexer.IsAtEnd());
    EXPECT_EQ(lexer.NextToken(), 7);
    EXPECT_EQ(lexer.GetPosition(), start);
  }
}

// The number and the at-end flag keep what the peeked token set. A caller that still needs an
// earlier number must save it before peeking.
TEST(LexerPositionTest, PeekTokenRestoresOnlyTheCursor) {
  NameLexer lexer("12");
  EXPECT_EQ(lexer.PeekToken(), 11);
  EXPECT_EQ(lexer.GetNumber(), 12);
  EXPECT_EQ(*lexer.GetPosition(), '1');

  NameLexer empty("");
  // The flag follows from reading the end token, not from the cursor standing on the NUL.
  EXPECT_FALSE(empty.IsAtEnd());
  EXPECT_EQ(empty.PeekToken(), 7);
  EXPECT_TRUE(empty.IsAtEnd());
}

// A result of 0 means equal, and the cursor then stands right behind the word. ";", a blank and
// the end of the text all finish a word.
TEST(MatchKeywordTest, AcceptsAWholeWord) {
  NameLexer lexer("BENZENE;WATER");
  const char* start = lexer.GetPosition();
  EXPECT_EQ(lexer.MatchKeyword("BENZENE"), 0);
  EXPECT_EQ(lexer.GetPosition(), start + 7);
  EXPECT_EQ(*lexer.GetPosition(), ';');

  NameLexer atEnd("BENZENE");
  EXPECT_EQ(atEnd.MatchKeyword("BENZENE"), 0);
  EXPECT_EQ(*atEnd.GetPosition(), '\0');

  NameLexer beforeBlank("BENZENE OXIDE");
  EXPECT_EQ(beforeBlank.MatchKeyword("BENZENE"), 0);
  EXPECT_EQ(*beforeBlank.GetPosition(), ' ');
}

// The result is the text's byte minus the keyword's at the first difference, or 1 when the keyword
// is used up but the word goes on. A "-" does not finish the word. Since 'F' - 'E' is also 1, that
// value alone does not tell a longer word from one that sorts after.
TEST(MatchKeywordTest, ReportsTheOrderWithoutMoving) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"BENZENES", 1},         // the keyword is only a prefix of the word
      {"BENZENE-1-OL", 1},
      {"BENZAL", 'A' - 'E'},   // the text sorts first
      {"BENZ", -69},           // the text ends first: NUL minus "E"
      {"BENZF", 'F' - 'E'},    // the text sorts after
  };
  for (const Case& c : cases) {
    NameLexer lexer(c.text);
    const char* start = lexer.GetPosition();
    EXPECT_EQ(lexer.MatchKeyword("BENZENE"), c.expected) << c.text;
    EXPECT_EQ(lexer.GetPosition(), start) << c.text;
  }
}

// The cast fixes the expected value whatever the sign of plain char: -23 - 69 = -92. Taken as
// unsigned it would be 233 - 69 = 164, and the order would turn round.
TEST(MatchKeywordTest, ComparesBytesAsSignedCharacters) {
  NameLexer lexer("CAF\xe9");
  // 0xE9 is negative as a signed character, so the text sorts first.
  EXPECT_EQ(lexer.MatchKeyword("CAFE"), static_cast<signed char>('\xe9') - 'E');
  EXPECT_LT(lexer.MatchKeyword("CAFE"), 0);
}

TEST(MatchKeywordTest, OneBlankOfTheKeywordMatchesBlanks) {
  NameLexer lexer("AQUA  REGIA");  // the normalisation leaves one blank
  EXPECT_EQ(lexer.MatchKeyword("AQUA REGIA"), 0);
  EXPECT_EQ(*lexer.GetPosition(), '\0');

  NameLexer salt("AQUA REGIA SALT");
  EXPECT_EQ(salt.MatchKeyword("AQUA REGIA"), 0);
  EXPECT_EQ(*salt.GetPosition(), ' ');

  NameLexer noBlank("AQUAREGIA");
  // The blank is compared like any other character here: 82 - 32 = 50.
  EXPECT_EQ(noBlank.MatchKeyword("AQUA REGIA"), 'R' - ' ');
  EXPECT_EQ(*noBlank.GetPosition(), 'A');
}

TEST(ExpectTest, AcceptsTheExpectedToken) {
  XqTest::XqMessageCapture capture;
  NameLexer lexer("1-");
  EXPECT_TRUE(lexer.Expect(11));
  EXPECT_EQ(capture.TakeText(), "");
  EXPECT_EQ(*lexer.GetPosition(), '-');
}

TEST(ExpectTest, ReportsAWrongToken) {
  XqTest::XqMessageCapture capture;
  NameLexer lexer("1-");
  const char* start = lexer.GetPosition();
  // The code is given here in hexadecimal, as the message prints it: 0x14 is 20, and the 11 that
  // was found appears as 000b.
  EXPECT_FALSE(lexer.Expect(0x14));
  EXPECT_EQ(capture.TakeText(),
            "Warning: Expected token 0014 but found 000b!\n\nWarning: 1-\nWarning: ^\n");
  EXPECT_EQ(lexer.GetPosition(), start);
}

// "2", "-" and METH take 1 + 1 + 4 characters, so the caret is indented by 6. The token found,
// 0a3e, is 2622, the YL; the cursor is put back in front of it before the report.
TEST(ExpectTest, PutsTheCaretUnderTheUnexpectedToken) {
  XqTest::XqMessageCapture capture;
  NameLexer lexer("2-METHYL;X");
  lexer.NextToken();
  lexer.NextToken();
  lexer.NextToken();  // METH
  EXPECT_FALSE(lexer.Expect(6));
  EXPECT_EQ(capture.TakeText(),
            "Warning: Expected token 0006 but found 0a3e!\n\n"
            "Warning: 2-METHYL;X\nWarning: " + std::string(6, ' ') + "^\n");
  EXPECT_EQ(*lexer.GetPosition(), 'Y');
}

// The report returns false, so a parsing function can pass its result straight on as a failure.
TEST(ReportSyntaxErrorTest, PrintsTheTextAndACaret) {
  XqTest::XqMessageCapture capture;
  NameLexer lexer("ABC");
  EXPECT_FALSE(lexer.ReportSyntaxError());
  EXPECT_EQ(capture.TakeText(), "Warning: ABC\nWarning: ^\n");
}

// A text of 2048 characters is still printed and one more silences both lines; the result is false
// either way.
TEST(ReportSyntaxErrorTest, StaysSilentForVeryLongNames) {
  XqTest::XqMessageCapture capture;
  const std::string longest(2048, 'X');
  NameLexer printed(longest.c_str());
  EXPECT_FALSE(printed.ReportSyntaxError());
  EXPECT_EQ(capture.TakeText(), "Warning: " + longest + "\nWarning: ^\n");

  const std::string tooLong(2049, 'X');
  NameLexer silent(tooLong.c_str());
  EXPECT_FALSE(silent.ReportSyntaxError());
  EXPECT_EQ(capture.TakeText(), "");
}

// The scan reads real tokens up to and including the ";" and then restores the cursor. GetNumber
// gives 1 at the end because that is the last number on the way, after the 2.
TEST(ScanForTest, FindsATokenWithinTheComponent) {
  NameLexer lexer("2-METHYL-1-PROPANOL;WATER");
  const char* start = lexer.GetPosition();
  EXPECT_TRUE(lexer.ScanFor(1652));   // OL
  EXPECT_EQ(lexer.GetPosition(), start);
  EXPECT_FALSE(lexer.ScanFor(2548));  // after the ";"
  EXPECT_EQ(lexer.GetPosition(), start);
  EXPECT_TRUE(lexer.ScanFor(21));     // the separator itself is found
  EXPECT_EQ(lexer.GetPosition(), start);
  EXPECT_EQ(lexer.GetNumber(), 1);    // numbers read on the way stay
}

// Looking for a blank that is not there runs to the end and leaves the at-end flag set, though the
// cursor returns. In "ETH!OL" the scan stops at "!", so the OL behind it is not found, but the 0
// read there can itself be looked for.
TEST(ScanForTest, StopsAtTheEndAndAtUnreadableText) {
  NameLexer lexer("ETHANOL");
  EXPECT_FALSE(lexer.ScanFor(22));
  EXPECT_TRUE(lexer.IsAtEnd());
  EXPECT_TRUE(lexer.ScanFor(7));
  NameLexer bad("ETH!OL");
  EXPECT_FALSE(bad.ScanFor(1652));
  EXPECT_TRUE(bad.ScanFor(0));
  EXPECT_EQ(*bad.GetPosition(), 'E');
}

}  // namespace
}  // namespace XqIUPAC
