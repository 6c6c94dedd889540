// The KOI8-R and Japanese tables checked against the C library's iconv.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <string>

#include "xqiupac/xqnamemarkup.h"

namespace {

using namespace XqIUPAC;

// Converts text between two iconv encodings; empty on failure.
std::string Iconv(const char* from, const char* to, const std::string& text) {
  // iconv_open takes the target encoding first, the reverse of this helper's own parameter order.
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = text;
  // One input byte gets 32 bytes of room, well above the four that its UTF-32 form takes.
  std::string out(16 * text.size() + 16, '\0');
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  size_t in_left = in.size();
  size_t out_left = out.size();
  const size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  // Input left unread counts as a failure too, so a partly converted text never reaches a
  // comparison. The descriptor is already closed here, so both ways out release it.
  if (done == static_cast<size_t>(-1) || in_left != 0) return {};
  out.resize(out.size() - out_left);
  return out;
}

std::string Escape(unsigned code) {
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", code);
  return text;
}

// Holds for codes from 0x80 to 0xFFFF; there is no one-byte form. 0x03B2 gives 0xC0 | 0x0E = CE,
// then 0x80 | 0x32 = B2.
std::string Utf8Of(unsigned code) {
  std::string out;
  if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (code & 0x3F));
  return out;
}

TEST(CharsetTables, Koi8rUpperHalfMatchesIconv) {
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
    // Naming the byte order keeps iconv from writing a byte order mark, so one character is
    // exactly four bytes.
    const std::string utf32 = Iconv("KOI8-R", "UTF-32LE", std::string(1, static_cast<char>(byte)));
    ASSERT_EQ(utf32.size(), 4u) << "iconv cannot convert KOI8-R byte " << byte;
    // The two low bytes hold the whole code, as KOI8-R has no character above 0xFFFF. The casts
    // stop bytes from 0x80 up from being sign-extended.
    const unsigned code = static_cast<unsigned char>(utf32[0]) | static_cast<unsigned char>(utf32[1]) << 8;
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(Koi8rToMarkup(text.c_str()), Escape(code)) << std::hex << byte;
  }
}

TEST(CharsetTables, JapaneseCharactersMatchIconv) {
  std::vector<unsigned> characters = {0x30FC, 0x03B2, 0x4E73, 0x4E9C, 0x5869, 0x5B89, 0x5C3F, 0x606F,
                                      0x6C34, 0x70AD, 0x767D, 0x76AE, 0x77F3, 0x785D, 0x786B, 0x7A92,
                                      0x7D20, 0x81ED, 0x904E, 0x9152, 0x9162, 0x916A, 0x9178, 0x91D1,
                                      0x9244, 0x925B, 0x9280, 0x9285, 0x9999, 0x9EC4};
  for (unsigned katakana = 0x30A1; katakana <= 0x30F6; ++katakana) characters.push_back(katakana);
  for (unsigned code : characters) {
    const std::string escape = Escape(code);
    const std::string sjis = Iconv("UTF-8", "SHIFT_JIS", Utf8Of(code));
    const std::string euc = Iconv("UTF-8", "EUC-JP", Utf8Of(code));
    // A failed conversion comes back empty and stops the test here, before it could be blamed on
    // the table.
    ASSERT_EQ(sjis.size(), 2u) << escape;
    ASSERT_EQ(euc.size(), 2u) << escape;
    EXPECT_EQ(MarkupToShiftJis(escape.c_str()), sjis) << escape;
    EXPECT_EQ(MarkupToEucJp(escape.c_str()), euc) << escape;
  }
}

// Several of these are neighbours of characters that do convert: 0x03B1 stands before beta, 0x30A0
// before the first katakana and 0x9179 after 0x9178. A lookup that took the nearest entry instead
// of an equal one would fail here.
TEST(CharsetTables, OtherJapaneseCharactersStayEscapes) {
  // Hiragana, the katakana middle dot and kanji outside the chemical set.
  for (unsigned code : {0x3042u, 0x30FBu, 0x30A0u, 0x4E00u, 0x9178u + 1, 0x03B1u}) {
    const std::string escape = Escape(code);
    EXPECT_EQ(MarkupToShiftJis(escape.c_str()), escape);
    EXPECT_EQ(MarkupToEucJp(escape.c_str()), escape);
  }
}

}  // namespace
