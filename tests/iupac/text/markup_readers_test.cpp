// Hexadecimal digits of escapes and the converters into name markup.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "exact_buffer.h"
#include "xqiupac/xqnamemarkup.h"

namespace {

using namespace XqIUPAC;
using XqTest::ExactBuffer;

TEST(HexDigits, DigitValues) {
  const std::string digits = "0123456789abcdef";
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(HexDigitValue(digits[i]), i) << digits[i];
    EXPECT_EQ(HexDigitValue(static_cast<char>(std::toupper(digits[i]))), i) << digits[i];
  }
  for (char c : std::string("gG/:@`xz \\u$\x80\xff")) EXPECT_EQ(HexDigitValue(c), -1) << int(c);
}

TEST(HexDigits, FourDigitCodes) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"00e9", 0x00e9}, {"03B1", 0x03b1}, {"ffff", 0xffff}, {"0000", 0},
                        {"30a2xyz", 0x30a2}, {"00g9", -1}, {"0 00", -1}, {"000x", -1}};
  for (const auto& c : cases) EXPECT_EQ(ParseHexCode4(c.text), c.value) << c.text;
  EXPECT_LT(ParseHexCode4("g000"), 0);
  EXPECT_LT(ParseHexCode4("-123"), 0);
}

TEST(HexDigits, ShortTextIsNotReadPastItsEnd) {
  for (const char* text : {"", "0", "00", "00e"}) {
    ExactBuffer buffer(text);
    EXPECT_EQ(ParseHexCode4(buffer.get()), -1) << text;
  }
}

struct ConversionCase {
  std::string input;
  std::string expected;
};

TEST(Utf8ToMarkup, Conversions) {
  const ConversionCase cases[] = {
      {"\xCE\xB1-pinene", "$a-pinene"},           // alpha
      {"\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xBB", "$b$g$d$l"},
      {"\xCE\xB5", "\\u03b5"},                    // epsilon has no "$" code here
      {"\xCE\x91", "\\u0391"},                    // capital alpha
      {"\xC3\xA9", "\\u00e9"},                    // e-acute in UTF-8
      {"\xE9", "\\u00e9"},                        // the same in Latin-1
      {"caf\xE9 au lait", "caf\\u00e9 au lait"},
      {"\xE3\x83\xA1", "\\u30e1"},                // katakana me
      {"\xE4\xB9\xB3\xE9\x85\xB8", "\\u4e73\\u9178"},
      {"\xF0\x9F\x98\x80", "\\u00f0\\u009f\\u0098\\u0080"},  // four-byte form: one escape a byte
      {"\xC1\x81", "\\u0041"},                    // over-long 'A' is taken as it stands
      {"\xC3", "\\u00c3"},                        // lead byte at the end
      {"\xE3\x83", "\\u00e3\\u0083"},             // cut three-byte form
      {"\x80z", "\\u0080z"},                      // stray continuation byte
      {"$b", "$b"},                               // markup passes through
      {"\\u00e9", "\\u00e9"},
      {"2,3-dichloro-propan", "2,3-dichloro-propan"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToMarkup(c.input.c_str()), c.expected) << c.input;
}

TEST(Utf8ToMarkup, CutSequencesAreNotReadPastTheEnd) {
  for (const char* text : {"\xE3", "\xE3\x83", "\xC3", "a\xCE"}) {
    ExactBuffer buffer(text);
    EXPECT_FALSE(Utf8ToMarkup(buffer.get()).empty());
  }
}

TEST(Koi8rToMarkup, Conversions) {
  const ConversionCase cases[] = {
      {"\xF0\xD2", "\\u041f\\u0440"},  // capital PE, small ER
      {"\xC1", "\\u0430"},
      {"\xE1", "\\u0410"},
      {"\xA3", "\\u0451"},
      {"\xB3", "\\u0401"},
      {"abc", "abc"},
      {"1-\xCD\xC5\xD4\xC9\xCC", "1-\\u043c\\u0435\\u0442\\u0438\\u043b"},  // "metil"
      {"$a", "$a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Koi8rToMarkup(c.input.c_str()), c.expected) << c.input;
}

}  // namespace
