// Colours: text forms, packed values, real components and the byte form.
#include "xqsystem/xqcolor.h"

#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqplatform/xqmemstream.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace XqSystem;

namespace {

std::vector<int> Rgba(const XqColor& c) {
  return {c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha()};
}

// Common start of the SetText warnings. It is compared literally, so it has to follow the wording
// of the message exactly.
const char kPrefix[] = "XqColor::SetText(const std::string &text) - ";

} // namespace

TEST(Color, TextForms) {
  // The flag adds alpha as a fourth pair of digits; a default colour is opaque white.
  EXPECT_EQ(XqColor().GetText(false), "#ffffff");
  EXPECT_EQ(XqColor().GetText(true), "#ffffffff");
  const XqColor c(171, 205, 239, 18);
  EXPECT_EQ(c.GetText(false), "#abcdef");
  EXPECT_EQ(c.GetText(true), "#abcdef12");
  EXPECT_EQ(XqColor(255, 128, 0, 128).GetText(true), "#ff800080");
  // Components below 16 keep their leading zero, so the text has a fixed length: 1 gives 01 and 15
  // gives 0f.
  EXPECT_EQ(XqColor(0, 1, 15, 16).GetText(true), "#00010f10");
}

TEST(Color, SetTextValid) {
  XqColor c(1, 2, 3, 4);
  c.SetText("#FF8000");
  // Six digits leave alpha unspecified and set it to 255, replacing the earlier 4. Upper-case
  // digits are accepted as well.
  EXPECT_EQ(Rgba(c), (std::vector<int>{255, 128, 0, 255}));
  c.SetText("#ff800040");
  // The fourth pair is alpha: hexadecimal 40 is 64.
  EXPECT_EQ(Rgba(c), (std::vector<int>{255, 128, 0, 64}));
  EXPECT_EQ(Rgba(XqColor(std::string("#102030"))), (std::vector<int>{16, 32, 48, 255}));
}

TEST(Color, SetTextInvalidUnderNonStrictHandler) {
  // A text with the right length and a leading # but bad digits does change the colour: bad colour
  // digits give opaque white, bad alpha digits give white with alpha 0. Any other malformed text,
  // including an empty one, leaves the colour at 1, 2, 3, 4.
  struct Case { const char* text; std::vector<int> rgba; const char* message; };
  const Case cases[] = {
      {"#gg0000", {255, 255, 255, 255}, "Invalid paramater '#gg0000'"},
      {"#000000zz", {255, 255, 255, 0}, "Invalid paramater '#000000zz'"},
      {"#ff80", {1, 2, 3, 4}, "Invalid paramater '#ff80'"},
      {"ff8000a", {1, 2, 3, 4}, "Invalid paramater 'ff8000a'"},
      {"", {1, 2, 3, 4}, "Empty paramater"},
  };
  for (const Case& c : cases) {
    XqColor color(1, 2, 3, 4);
    XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
    // The handler is global and its counts carry over between cases, so the test compares the
    // difference and not an absolute number.
    const unsigned errors = XqGlobalErrorHandler.GetCount(5);
    color.SetText(c.text);
    EXPECT_EQ(Rgba(color), c.rgba) << c.text;
    EXPECT_EQ(capture.Text(), std::string("Warning: ") + kPrefix + c.message + "\n");
    EXPECT_EQ(XqGlobalErrorHandler.GetCount(5), errors + 1);
  }
}

TEST(ColorDeathTest, SetTextInvalidUnderStrictHandlerIsFatal) {
  // The statement runs in a child process, so neither the exit nor the strict setting affects the
  // other tests. The expected output is a regular expression, which is why the parentheses are
  // escaped.
  EXPECT_EXIT(
      {
        XqGlobalErrorHandler.SetStrict(true);
        XqColor c;
        c.SetText("#gg0000");
      },
      testing::ExitedWithCode(1),
      "Fatal: XqColor::SetText\\(const std::string &text\\) - Invalid paramater '#gg0000'");
}

TEST(Color, PackedValues) {
  const XqColor c(171, 205, 239, 18);
  // Red is the lowest byte and alpha the highest.
  EXPECT_EQ(c.GetPacked(), 171u + 256u * 205u + 65536u * 239u + 16777216u * 18u);
  EXPECT_EQ(XqPackColor(171, 205, 239, 18), c.GetPacked());
  unsigned fromMemory;
  std::memcpy(&fromMemory, c.GetData(), 4);
  // The four bytes in memory are red, green, blue, alpha, so reading them as one integer gives the
  // packed value on a little-endian host.
  EXPECT_EQ(fromMemory, c.GetPacked());
  EXPECT_EQ(XqColor(c.GetPacked()), c);
  unsigned char out[4];
  XqUnpackColor(c.GetPacked(), out);
  EXPECT_EQ(XqColor(out), c);
  XqColor d;
  d.SetPacked(0x04030201u);
  // The lowest byte, 01, becomes red and the highest, 04, becomes alpha.
  EXPECT_EQ(Rgba(d), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(XqColor::GetSize(), 4u);
  // The copy belongs to the caller, which has to delete it.
  std::unique_ptr<XqColor> copy(c.CreateCopy());
  EXPECT_EQ(*copy, c);
  EXPECT_NE(*copy, XqColor());
}

TEST(Color, RealComponents) {
  // Components are multiplied by 255 and cut off, not rounded: 127.5 becomes 127. Alpha defaults
  // to opaque.
  EXPECT_EQ(Rgba(XqMakeColor(0.5, 1.0, 0.0)), (std::vector<int>{127, 255, 0, 255}));
  EXPECT_EQ(XqMakeColor(-0.1, 0, 0).GetRed(), 231); // -25 keeps its low 8 bits
  EXPECT_EQ(XqMakeColor(0, 0, 0, 0.5).GetAlpha(), 127);
  XqColor c(1, 2, 3, 4);
  XqSetColor(c, 1.0, 0.0, 1.0);
  // Without an alpha argument the existing alpha, 4, is kept, whereas XqMakeColor would set 255.
  EXPECT_EQ(Rgba(c), (std::vector<int>{255, 0, 255, 4}));
  XqSetColor(c, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Rgba(c), (std::vector<int>{0, 0, 0, 0}));
  float r, g, b, a;
  XqGetColor(XqColor(255, 0, 51, 255), r, g, b, a);
  EXPECT_FLOAT_EQ(r, 1.0f);
  EXPECT_EQ(g, 0.0f);
  // The way back divides by 255: 51 / 255 = 0.2.
  EXPECT_FLOAT_EQ(b, 0.2f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  double dr, dg, db;
  XqGetColor(XqColor(255, 0, 51), dr, dg, db);
  EXPECT_DOUBLE_EQ(dr, 1.0);
  EXPECT_DOUBLE_EQ(db, 0.2);
}

TEST(ColorBytes, PackAndUnpack) {
  char buf[16];
  // The byte form is a big-endian count of 4 followed by the four components, 8 bytes in all.
  EXPECT_EQ(XqColorPack(buf, XqColor(1, 2, 3, 4)), 8u);
  EXPECT_EQ(std::string(buf, 8), std::string("\0\0\0\4\1\2\3\4", 8));
  XqColor c;
  EXPECT_EQ(XqColorUnpack(buf, 8, c), 8u);
  EXPECT_EQ(c, XqColor(1, 2, 3, 4));
}

TEST(ColorBytes, BadCountsAreRefused) {
  const char count3[7] = {0, 0, 0, 3, 9, 9, 9};
  XqColor c(5, 6, 7, 8);
  {
    XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
    // The count is wrong but its data is present, so 4 + 3 = 7 bytes are consumed and a caller can
    // go on with what follows. The colour keeps its old value.
    EXPECT_EQ(XqColorUnpack(count3, sizeof count3, c), 7u);
    EXPECT_EQ(capture.Text(), "Warning: Bad XqColor in read.\n");
  }
  EXPECT_EQ(c, XqColor(5, 6, 7, 8));
  const char huge[8] = {'\x7f', '\xff', '\xff', '\xff', 1, 2, 3, 4};
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // The claimed data lies far outside the buffer, so nothing is consumed. A result of 0 thus
  // differs from the 7 above, where the item could be skipped.
  EXPECT_EQ(XqColorUnpack(huge, sizeof huge, c), 0u);
  EXPECT_EQ(XqColorUnpack(count3, 6, c), 0u); // count runs past the buffer
  EXPECT_EQ(c, XqColor(5, 6, 7, 8));
  EXPECT_EQ(capture.Text(), "Warning: Bad XqColor in read.\nWarning: Bad XqColor in read.\n");
}

TEST(ColorBytes, Streams) {
  XqPlatform::xqosstream out;
  EXPECT_EQ(XqColorWrite(out, XqColor(1, 2, 3, 4)), 8u);
  const std::string bytes = out.str();
  EXPECT_EQ(bytes, std::string("\0\0\0\4\1\2\3\4", 8));
  XqPlatform::xqisstream in(bytes);
  XqColor c;
  EXPECT_EQ(XqColorRead(in, c), 8u);
  EXPECT_EQ(c, XqColor(1, 2, 3, 4));

  // The length is given because of the embedded zeros. The text after the three counted bytes
  // shows where reading stops.
  XqPlatform::xqisstream bad(std::string("\0\0\0\3abcrest", 11));
  XqColor kept(9, 9, 9, 9);
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  EXPECT_EQ(XqColorRead(bad, kept), 7u);
  EXPECT_EQ(kept, XqColor(9, 9, 9, 9));
  // The bad item was skipped exactly, leaving the stream at "rest".
  EXPECT_EQ(bad.tell(), 7u);
  // A count far beyond the data consumes what is there and holds nothing.
  XqPlatform::xqisstream huge(std::string("\x7f\xff\xff\xff" "abc", 7));
  // Four count bytes and the three bytes available make 7. The buffer form returns 0 in the same
  // situation.
  EXPECT_EQ(XqColorRead(huge, kept), 7u);
  EXPECT_EQ(capture.Text(), "Warning: Bad XqColor in read.\nWarning: Bad XqColor in read.\n");
}
