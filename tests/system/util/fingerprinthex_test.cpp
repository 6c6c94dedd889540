// Fingerprint text: writing, reading, closing letters and line breaks.
#include "xqsystem/xqbitvector.h"

#include "bitvector_make.h"
#include <gtest/gtest.h>

#include "xqtestsupport.h"

using namespace XqSystem;

using XqTest::Make;

// Compares the text form of bit vectors with literals, then reads such text back. A hex digit
// holds four bits, the lowest bit first, and a closing letter tells how many bits of the last
// digit are fill. Reading takes the vector's size from the digit count less that fill, so both
// directions depend on the same letter table.
TEST(FingerprintHex, Writing) {
  std::string out = "old";
  EXPECT_TRUE(XqFP::XqToHex(out, XqBitVector(0), 0));
  EXPECT_EQ(out, "J");
  EXPECT_TRUE(Make(8, {0}).ToHex(out));
  EXPECT_EQ(out, "10J");
  // Bits 0 to 3 make F and bit 4 makes 1; the second digit then has three fill bits, hence I.
  EXPECT_TRUE(Make(5, {0, 1, 2, 3, 4}).ToHex(out));
  EXPECT_EQ(out, "F1I");
  EXPECT_TRUE(Make(6, {5}).ToHex(out));
  EXPECT_EQ(out, "02H");
  EXPECT_TRUE(Make(7, {6}).ToHex(out));
  EXPECT_EQ(out, "04G");
  EXPECT_TRUE(Make(8, {1, 4, 7}).ToHex(out)); // 0010 then 1001 (lowest bit first)
  EXPECT_EQ(out, "29J");
  // A line length of 2 breaks after every second digit, even when only the closing letter follows.
  EXPECT_TRUE(XqFP::XqToHex(out, XqBitVector(16), 2));
  EXPECT_EQ(out, "00\n00\nJ");
}

TEST(FingerprintHex, Reading) {
  struct Case { const char* text; XqBitVector expected; };
  const Case cases[] = {
      {"J", XqBitVector(0)},
      {"", XqBitVector(0)},
      {"10J", Make(8, {0})},
      {"F1I", Make(5, {0, 1, 2, 3, 4})},
      {"01N", Make(8, {0})},
      {"1", Make(4, {0})},
      {"1I", Make(1, {0})},
      {"1g", Make(4, {0})},
      {"1\n0J", Make(8, {0})},
      {"a0J", Make(8, {1, 3})},
  };
  for (const Case& c : cases) {
    // Starting from a longer vector with a bit set shows that reading replaces both size and
    // contents.
    XqBitVector v = Make(50, {49});
    EXPECT_TRUE(v.FromHex(std::string(c.text))) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
}

TEST(FingerprintHex, InvalidTextLeavesTheVectorUnchanged) {
  XqBitVector v = Make(12, {3, 11});
  const XqBitVector before(v);
  EXPECT_FALSE(v.FromHex(std::string("I")));
  EXPECT_EQ(v, before);
  EXPECT_FALSE(XqFP::XqFromHex(v, "xyzM")); // three fill bits, nothing read
  EXPECT_EQ(v, before);
  v.FromHex("1I");
  EXPECT_EQ(v, Make(1, {0}));
}

TEST(FingerprintHex, RoundTrip) {
  // The sizes lie around multiples of 4 and 32; with 7 digits per line, those from 31 up also need
  // line breaks skipped on reading.
  for (unsigned size : {1u, 31u, 32u, 33u, 100u, 257u}) {
    XqBitVector v(size);
    for (unsigned i = 0; i < size; i += 3) v.SetBitOn(i);
    std::string text;
    XqFP::XqToHex(text, v, 7);
    XqBitVector back;
    EXPECT_TRUE(XqFP::XqFromHex(back, text));
    EXPECT_EQ(back, v) << size;
  }
}

TEST(FingerprintHex, ClosingLetters) {
  const char forward[4] = {'J', 'G', 'H', 'I'};
  const char reversed[4] = {'N', 'K', 'L', 'M'};
  for (unsigned k = 0; k < 4; ++k) {
    EXPECT_EQ(XqFP::XqMakeHex(k, false), forward[k]);
    EXPECT_EQ(XqFP::XqMakeHex(k, true), reversed[k]);
  }
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // Values above 3 have no letter, so Z comes back with a warning.
  EXPECT_EQ(XqFP::XqMakeHex(4, false), 'Z');
  EXPECT_EQ(capture.Text(), "Warning: XqFP::XqMakeHex, invalid num_extra_bits 4\n");
}
