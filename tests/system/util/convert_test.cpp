// Whole-string readers, radix writers and the string functions.
#include "xqsystem/xqconvert.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>

using namespace XqSystem;

TEST(StringToInt, WholeStringWithBlanksAndRange) {
  // The negative range reaches one further than the positive, so 2147483648 is valid only with a
  // minus sign. In radix 36 the letter z is 35, hence 35 * 36 + 35 = 1295 for "zz".
  struct Case { const char* text; int radix; bool ok; int value; };
  const Case cases[] = {
      {" -2147483648 ", 10, true, INT_MIN},
      {"\t2147483647\t", 10, true, INT_MAX},
      {"2147483648", 10, false, 0},
      {"-2147483649", 10, false, 0},
      {"12a", 10, false, 0},
      {"1A", 16, true, 26},
      {"1a", 16, true, 26},
      {"zz", 36, true, 35 * 36 + 35},
      {"102", 2, false, 0},
      {"+7", 10, true, 7},
      {"+", 10, false, 0},
      {"-", 10, false, 0},
      {"", 10, false, 0},
      {"   ", 10, false, 0},
      {"1 2", 10, false, 0},
      {"--1", 10, false, 0},
      {"7\n", 10, false, 0}, // only space and tab count as blanks
      {"10", 1, false, 0},
      {"10", 37, false, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a failed call must really write 0 and not just return
    // false.
    int v = 99;
    EXPECT_EQ(XqStringToInt(c.text, v, c.radix), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
}

TEST(StringToInt, SizedReaders) {
  unsigned u = 1;
  EXPECT_TRUE(XqStringToUInt("4294967295", u, 10));
  EXPECT_EQ(u, 4294967295u);
  // One above the largest value is refused and stored as 0, not wrapped or clamped.
  EXPECT_FALSE(XqStringToUInt("4294967296", u, 10));
  EXPECT_EQ(u, 0u);
  u = 1;
  // A minus sign is refused for unsigned targets and not wrapped to a large number; a plus sign is
  // accepted, as shown below.
  EXPECT_FALSE(XqStringToUInt("-1", u, 10));
  EXPECT_EQ(u, 0u);
  EXPECT_TRUE(XqStringToUInt("+ff", u, 16));
  EXPECT_EQ(u, 255u);

  short s = 1;
  // The limits are those of the target type, although 32768 would fit in an int.
  EXPECT_FALSE(XqStringToShort("32768", s, 10));
  EXPECT_EQ(s, 0);
  EXPECT_TRUE(XqStringToShort("-32768", s, 10));
  EXPECT_EQ(s, -32768);

  unsigned short us = 1;
  EXPECT_TRUE(XqStringToUShort("65535", us, 10));
  EXPECT_EQ(us, 65535);
  EXPECT_FALSE(XqStringToUShort("65536", us, 10));
  EXPECT_EQ(us, 0);
}

TEST(StringToInt, DigitsOfRadix) {
  // A digit is valid when its value is below the radix. Letters of either case count from 10, so f
  // is 15 and fits radix 16 while g does not.
  EXPECT_TRUE(XqIsDigitInRadix('7', 8));
  EXPECT_FALSE(XqIsDigitInRadix('8', 8));
  EXPECT_TRUE(XqIsDigitInRadix('f', 16));
  EXPECT_TRUE(XqIsDigitInRadix('F', 16));
  EXPECT_FALSE(XqIsDigitInRadix('g', 16));
  EXPECT_FALSE(XqIsDigitInRadix('a', 10));
}

TEST(StringToDouble, TrailingBlanksOnly) {
  double d = 9;
  EXPECT_TRUE(XqStringToDouble("1.5  ", d));
  EXPECT_EQ(d, 1.5);
  EXPECT_FALSE(XqStringToDouble("1.5x", d));
  EXPECT_EQ(d, 0.0);
  d = 9;
  // Blanks alone are accepted and read as 0.0, although the empty string below is refused. The
  // variable is set to 9 first to show that 0.0 is written in both cases.
  EXPECT_TRUE(XqStringToDouble("  ", d));
  EXPECT_EQ(d, 0.0);
  d = 9;
  EXPECT_FALSE(XqStringToDouble("", d));
  EXPECT_EQ(d, 0.0);
  EXPECT_TRUE(XqStringToDouble("\n-2e3\t", d)); // strtod skips any leading white space
  EXPECT_EQ(d, -2000.0);
  float f = 9;
  EXPECT_TRUE(XqStringToFloat("0.25", f));
  EXPECT_EQ(f, 0.25f);
  EXPECT_FALSE(XqStringToFloat("abc", f));
  EXPECT_EQ(f, 0.0f);
}

TEST(StringToBool, WordsAndUnchangedOnFailure) {
  struct Case { const char* text; bool ok; bool value; };
  const Case cases[] = {
      {"YeS", true, true}, {"yes", true, true}, {"NO", true, false}, {"True", true, true},
      {"false", true, false}, {"On", true, true}, {"OFF", true, false}, {"y", true, true},
      {"N", true, false}, {"t", true, true}, {"F", true, false}, {"0", true, false},
      {"1", true, true},
  };
  for (const Case& c : cases) {
    // Starts with the opposite of the expected value, so a success that stored nothing would be
    // caught.
    bool v = !c.value;
    EXPECT_EQ(XqStringToBool(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  // Blanks around the word are not trimmed here, unlike in the integer readers.
  for (const char* bad : {"2", "", " yes", "yes ", "ja"}) {
    // Failure is tried with both starting values, because a reader that stored a fixed result
    // would still pass one of them.
    bool v = true;
    EXPECT_FALSE(XqStringToBool(bad, v)) << '"' << bad << '"';
    EXPECT_TRUE(v);
    v = false;
    EXPECT_FALSE(XqStringToBool(bad, v));
    EXPECT_FALSE(v);
  }
}

TEST(NumberWriters, RadixDigits) {
  EXPECT_EQ(XqIntToString(255, 16), "ff");
  // The magnitude of INT_MIN does not fit in an int, so negating it as an int would overflow.
  EXPECT_EQ(XqIntToString(INT_MIN, 10), "-2147483648");
  EXPECT_EQ(XqIntToString(0, 10), "0");
  // Negative numbers are written as a minus sign and the digits of the magnitude, 101 for 5, not
  // in two's complement.
  EXPECT_EQ(XqIntToString(-5, 2), "-101");
  EXPECT_EQ(XqIntToString(35, 36), "z");
  // A radix outside 2 to 36 gives an empty string, which cannot be mistaken for a number because 0
  // is written as "0".
  EXPECT_EQ(XqIntToString(10, 1), "");
  EXPECT_EQ(XqIntToString(10, 37), "");
  EXPECT_EQ(XqUIntToString(4294967295u, 10), "4294967295");
  EXPECT_EQ(XqUIntToString(4294967295u, 16), "ffffffff");
  EXPECT_EQ(XqUIntToString(0u, 2), "0");
  EXPECT_EQ(XqUIntToString(7u, 0), "");
  EXPECT_EQ(XqUIntToString(7u, 40), "");

  std::string out = "x";
  EXPECT_TRUE(XqInt64ToString(INT64_MIN, out, 10));
  EXPECT_EQ(out, "-9223372036854775808");
  EXPECT_TRUE(XqUInt64ToString(UINT64_MAX, out, 16));
  EXPECT_EQ(out, "ffffffffffffffff");
  // On failure the previous text is cleared, so a caller that ignores the result does not see the
  // old digits.
  EXPECT_FALSE(XqUInt64ToString(1, out, 1));
  EXPECT_EQ(out, "");
}

TEST(NumberWriters, DoublesAndBools) {
  std::string out;
  EXPECT_TRUE(XqDoubleToString(1.5, out, 'f', 6));
  EXPECT_EQ(out, "1.500000");
  EXPECT_TRUE(XqDoubleToString(0.1, out, 'f', 12));
  EXPECT_EQ(out, "0.100000000000");
  // A negative precision counts as not given, as in printf, and the default of six digits applies.
  EXPECT_TRUE(XqDoubleToString(2.5, out, 'f', -1));
  EXPECT_EQ(out, "2.500000");
  EXPECT_TRUE(XqDoubleToString(1.0, out, 'e', 2));
  EXPECT_EQ(out, "1.00e+00");
  // Precision is capped at 99 digits.
  EXPECT_TRUE(XqDoubleToString(1.0, out, 'f', 500));
  // One digit and the point, followed by 99 decimals.
  EXPECT_EQ(out.size(), 2u + 99u);
  // The largest double with 99 decimals fits.
  EXPECT_TRUE(XqDoubleToString(-1.7976931348623157e308, out, 'f', 99));
  // Sign, 309 digits before the point, the point and 99 decimals make 410 characters, the longest
  // text this format can give under the cap.
  EXPECT_EQ(out.size(), 1u + 309u + 1u + 99u);
  // Letters that do not format a double are refused.
  EXPECT_FALSE(XqDoubleToString(1.0, out, 's', 2));
  // In a printf format both 's' and 'n' expect a pointer, so handing them a double would be
  // undefined behaviour.
  EXPECT_EQ(out, "");
  EXPECT_FALSE(XqDoubleToString(1.0, out, 'n', 2));
  EXPECT_EQ(XqBoolToString(true), "true");
  EXPECT_EQ(XqBoolToString(false), "false");
}

TEST(StringFunctions, CaseAndBlanks) {
  // Bytes above 127 stay as they are, even 0xC9 and 0xE9, which form an upper and lower case pair
  // in Latin-1.
  EXPECT_EQ(XqToLowerAscii("AbC-\xC9z"), "abc-\xC9z");
  EXPECT_EQ(XqToUpperAscii("aBc-\xE9z"), "ABC-\xE9Z");
  EXPECT_EQ(XqTrimBlanks(" \t a b \t"), "a b");
  // Blanks are space and tab; a newline is kept.
  EXPECT_EQ(XqTrimBlanks("\na\n"), "\na\n");
  EXPECT_EQ(XqTrimSpaces("  a b  "), "a b");
  // This one strips spaces alone, so the tabs stop it on both sides.
  EXPECT_EQ(XqTrimSpaces(" \ta\t "), "\ta\t");
  EXPECT_EQ(XqTrimSpaces("   "), "");
  // Each run of spaces and tabs becomes one space, but the ends differ: a leading run leaves one
  // space and a trailing run leaves none.
  EXPECT_EQ(XqCollapseBlanks("  a \t b  "), " a b");
  EXPECT_EQ(XqCollapseBlanks("a"), "a");
  EXPECT_EQ(XqCopyString("xyz"), "xyz");
}

TEST(StringFunctions, JoinEndsWithSeparator) {
  // The separator follows each item, including the last, so a caller that wants it between items
  // has to remove the final one.
  EXPECT_EQ(XqJoinStrings(std::vector<std::string>{"a", "b"}, ","), "a,b,");
  EXPECT_EQ(XqJoinStrings(std::list<std::string>{"a", "b"}, ", "), "a, b, ");
  EXPECT_EQ(XqJoinStrings(std::vector<std::string>{}, ","), "");
}

TEST(StringFunctions, Split) {
  // The old element shows that the container is emptied before the tokens are added.
  std::vector<std::string> v{"old"};
  // Empty tokens are dropped, so leading, doubled and trailing commas leave no trace.
  EXPECT_TRUE(XqSplitString(v, ",a,,b,", ","));
  EXPECT_EQ(v, (std::vector<std::string>{"a", "b"}));
  std::list<std::string> l{"old"};
  // Each character of the delimiter string separates on its own; it is not matched as a whole.
  EXPECT_TRUE(XqSplitString(l, "x y\tz", " \t"));
  EXPECT_EQ(l, (std::list<std::string>{"x", "y", "z"}));
  // With no delimiters the whole text is one token.
  EXPECT_TRUE(XqSplitString(v, "a b", ""));
  EXPECT_EQ(v, (std::vector<std::string>{"a b"}));
  // Text made of delimiters alone is a success with no tokens, so the return value does not tell
  // whether anything was found.
  EXPECT_TRUE(XqSplitString(v, ",,,", ","));
  EXPECT_TRUE(v.empty());
}

TEST(StringFunctions, SplitQuoted) {
  std::vector<std::string> v{"old"};
  EXPECT_TRUE(XqSplitStringQuoted(v, "x \"a b\" y", " ", "\""));
  // The quotes protect the space inside and remain part of the token; removing them is left to the
  // caller.
  EXPECT_EQ(v, (std::vector<std::string>{"x", "\"a b\"", "y"}));
  // An unclosed quote takes the rest of the text.
  EXPECT_TRUE(XqSplitStringQuoted(v, "x 'a b c", " ", "'\""));
  EXPECT_EQ(v, (std::vector<std::string>{"x", "'a b c"}));
  // The token runs on from the closing quote to the next delimiter.
  EXPECT_TRUE(XqSplitStringQuoted(v, "'a b'c d", " ", "'"));
  EXPECT_EQ(v, (std::vector<std::string>{"'a b'c", "d"}));
  // A lone quote as the last character is an ordinary token.
  EXPECT_TRUE(XqSplitStringQuoted(v, "a \"", " ", "\""));
  EXPECT_EQ(v, (std::vector<std::string>{"a", "\""}));
  EXPECT_TRUE(XqSplitStringQuoted(v, "", " ", "\""));
  EXPECT_TRUE(v.empty());
  // The previous call left the container empty, so it is filled again to show that the failing
  // call clears it.
  v = {"old"};
  // An empty delimiter string is refused here, whereas XqSplitString accepts it and returns the
  // text as one token.
  EXPECT_FALSE(XqSplitStringQuoted(v, "a b", "", "\""));
  EXPECT_TRUE(v.empty());
  std::list<std::string> l;
  // Runs of delimiters at the ends and between tokens produce no empty tokens, and a list works as
  // well as a vector.
  EXPECT_TRUE(XqSplitStringQuoted(l, "  p  \"q r\"  ", " ", "\""));
  EXPECT_EQ(l, (std::list<std::string>{"p", "\"q r\""}));
}
