// Renderers of name markup: ASCII, UTF-8, HTML, Shift-JIS and EUC-JP.
#include <gtest/gtest.h>

#include <string>

#include "exact_buffer.h"
#include "xqiupac/xqnamemarkup.h"

namespace {

using namespace XqIUPAC;
using XqTest::ExactBuffer;

// The markup is handed over as a C string, so a case cannot hold a zero byte; the zero code point
// is written as an escape instead.
struct RenderCase {
  std::string markup;
  std::string expected;
};

// Escapes and raw Latin-1 bytes fold by different sets. The escape for a-grave stays while the raw
// byte 0xE0 becomes "a"; for o-slash it is the other way round, and the raw byte 0xF8 turns into
// its escape. One change to a shared table would therefore break cases on one side.
TEST(MarkupToAscii, Folding) {
  const RenderCase cases[] = {
      {"\\u00e9thanol", "ethanol"},
      {"\\u00C9", "E"},                     // digits of either case
      {"\\u00e0", "\\u00e0"},               // a-grave has no folding escape
      {"\\u00cc\\u00ec", "\\u00cci"},
      {"\\u0142\\u00f3d\\u017a", "lodz"},
      {"\\u00f8\\u00d8", "oO"},
      {"\\u0119\\u0118", "eE"},
      {"\\u015b\\u0161\\u0163\\u0175\\u00ff\\u017c", "sstwyz"},
      {"\xE0", "a"},
      {"\xC7\xD1\xD8\xDD\xFF", "CNOYy"},
      {"\xF8", "\\u00f8"},                  // raw o-slash is not folded
      {"\xDF", "\\u00df"},
      {"\xD7\xF7", "\\u00d7\\u00f7"},
      {"$a^{5}", "$a^{5}"},
      {"\\u00g9", "\\u00g9"},
      {"\\x", "\\x"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkupToAscii(c.markup.c_str()), c.expected) << c.markup;
}

// Both "$c" and "$g" give gamma. The codes 0x07ff and 0x0800 lie on either side of the step from
// two UTF-8 bytes to three. Superscript braces are copied, as plain text has no form for them.
TEST(MarkupToUtf8, Rendering) {
  const RenderCase cases[] = {
      {"\\u00e9", "\xC3\xA9"},
      {"$l^{5}", "\xCE\xBB^{5}"},
      {"$a$b$c$g$d$l", "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB3\xCE\xB4\xCE\xBB"},
      {"$e$x$", "$e$x$"},
      {"\\u00g9", "\\u00g9"},
      {"\\u0041", "A"},
      {"\\u30A2", "\xE3\x82\xA2"},
      {"\\u07ff\\u0800", "\xDF\xBF\xE0\xA0\x80"},
      {"\xE9", "\xC3\xA9"},                // raw Latin-1
      {"\\ufoo", "\\ufoo"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkupToUtf8(c.markup.c_str()), c.expected) << c.markup;
}

// A real zero byte would cut the name short for whoever reads the result as a C string.
TEST(MarkupToUtf8, ZeroCodePointStaysAnEscape) {
  const std::string rendered = MarkupToUtf8("a\\u0000b");
  EXPECT_EQ(rendered, "a\\u0000b");
  EXPECT_EQ(rendered.find('\0'), std::string::npos);
}

// An escape keeps its four digits, in lower case, while a raw byte is written with two: "&#x00e9;"
// against "&#xe9;". A closing brace becomes a tag only while a superscript is open, so the last
// one in "^{2}^{3}}" is copied.
TEST(MarkupToHtml, Rendering) {
  const RenderCase cases[] = {
      {"$l^{5}-arsane", "&lambda;<sup>5</sup>-arsane"},
      {"a<b", "a&lt;b"},
      {"a>b&c\"d", "a&gt;b&amp;c&quot;d"},
      {"a}b", "a}b"},
      {"\\u00e9", "&#x00e9;"},
      {"\\u00E9", "&#x00e9;"},
      {"\xE9", "&#xe9;"},
      {"$a$b$c$g$d", "&alpha;&beta;&gamma;&gamma;&delta;"},
      {"$e$", "$e$"},
      {"^{2}^{3}}", "<sup>2</sup><sup>3</sup>}"},
      {"^{a^{b}c}", "<sup>a<sup>b</sup>c}"},  // no nesting
      {"x^y", "x^y"},
      {"\\u00g9", "\\u00g9"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkupToHtml(c.markup.c_str()), c.expected) << c.markup;
}

// In Shift-JIS the second byte skips 0x7F: 0x30df gives 83 7E and the next code, 0x30e0, gives 83
// 80. Codes past the gap are thus one higher than a plain offset from 0x30a1.
TEST(MarkupToJapanese, KatakanaAndTableCharacters) {
  const RenderCase sjis[] = {
      {"\\u30a2", "\x83\x41"},
      {"\\u30e0", "\x83\x80"},
      {"\\u30A1\\u30df\\u30f6", "\x83\x40\x83\x7E\x83\x96"},
      {"\\u30fc", "\x81\x5B"},
      {"\\u03b2", "\x83\xC0"},
      {"\\u9178", "\x8E\x5F"},
      {"\\u0041", "\\u0041"},
      {"\\u30a0\\u30f7", "\\u30a0\\u30f7"},  // just outside the katakana
      {"$b-\xE9", "$b-\\u00e9"},
      {"\\u30g2", "\\u30g2"},
  };
  for (const auto& c : sjis) EXPECT_EQ(MarkupToShiftJis(c.markup.c_str()), c.expected) << c.markup;
  // EUC-JP has no such gap: katakana is A5 followed by the low byte of the code, so 0x30e0 gives
  // A5 E0.
  const RenderCase euc[] = {
      {"\\u30a2", "\xA5\xA2"},
      {"\\u30e0", "\xA5\xE0"},
      {"\\u30f6", "\xA5\xF6"},
      {"\\u30fc", "\xA1\xBC"},
      {"\\u03b2", "\xA6\xC2"},
      {"\\u9178", "\xBB\xC0"},
      {"\\u0041", "\\u0041"},
      {"\xE9", "\\u00e9"},
  };
  for (const auto& c : euc) EXPECT_EQ(MarkupToEucJp(c.markup.c_str()), c.expected) << c.markup;
}

// A cut escape at the very end is copied unchanged; the exact-size buffer
// lets AddressSanitizer catch any read past the end.
TEST(MarkupRenderers, CutEscapeAtTheEndIsCopied) {
  using Renderer = std::string (*)(const char*);
  // All five share one signature, so a single loop can hold them to the same rule for incomplete
  // escapes.
  const Renderer renderers[] = {MarkupToAscii, MarkupToUtf8, MarkupToHtml, MarkupToShiftJis,
                                MarkupToEucJp};
  for (const char* text : {"\\u0", "x\\u", "\\u03", "\\u03b", "\\"}) {
    ExactBuffer buffer(text);
    for (Renderer render : renderers) EXPECT_EQ(render(buffer.get()), text);
  }
}

}  // namespace
