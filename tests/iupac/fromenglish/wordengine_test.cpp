// The shared pass of the word-substitution translators, on a small table of
// its own and on every member that has a table.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "xqiupac/wordtranslator.h"
#include "xqiupac/xqfromenglish.h"

namespace {

using XqIUPAC::TranslateFromEnglish;
using XqIUPAC::TranslateWords;
using XqIUPAC::WordRow;
using XqIUPAC::WordTable;

// Sorted by key, the at-end twin first.
constexpr WordRow kRows[] = {
    {" cl", "CL ", 3, 3, true, true},
    {"ab", "[AB]", 2, 4, false, false},
    {"abcd", "[ABCD]", 4, 6, false, false},
    {"yl", "[YL-END]", 2, 8, true, false},
    {"yl", "[YL]", 2, 4, false, false},
    {"zz", "[ZZ-END]", 2, 8, true, false},
};
constexpr WordTable kBuffered = {kRows, std::size(kRows), true};
constexpr WordTable kPlain = {kRows, std::size(kRows), false};

struct Case {
  const char* text;
  const char* expected;
};

TEST(WordEngine, SemicolonsAndBlanks) {
  const Case cases[] = {
      {"", ""},
      {";", "; "},
      {"q;", "q; "},
      {"q;r", "q; r"},
      {"q; r", "q; r"},
      {"q;  r", "q;  r"},  // one blank swallowed, the next copied
      {";;", "; ; "},
  };
  for (const WordTable* table : {&kBuffered, &kPlain})
    for (const Case& c : cases) EXPECT_EQ(TranslateWords(*table, c.text), c.expected) << c.text;
}

TEST(WordEngine, LongestMatchAndConditions) {
  const Case cases[] = {
      {"abcd", "[ABCD]"},
      {"abc", "[AB]c"},    // the longer key breaks off: the prefix applies
      {"abcde", "[ABCD]e"},
      {"a", "a"},
      {"yl", "[YL-END]"},
      {"yl;", "[YL-END]; "},
      {"yl x", "[YL] x"},
      {"yl-x", "[YL]-x"},
      {"yl,x", "[YL],x"},
      {"zz", "[ZZ-END]"},
      {"zz ", "zz "},      // at-end row without twin: copied elsewhere
      {"zzz", "z[ZZ-END]"},
      {"YL", "YL"},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateWords(kPlain, c.text), c.expected) << c.text;
}

TEST(WordEngine, ClassWordMovesToTheFrontOfItsComponent) {
  const Case cases[] = {
      {"ab cl", "CL [AB]"},
      {"ab cl; yl cl", "CL [AB]; CL [YL]"},
      {"ab cl cl", "CL [AB] cl"},  // only the last class word moves
      {" cl", "CL "},
      {"ab cl x", "[AB] cl x"},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateWords(kBuffered, c.text), c.expected) << c.text;
  // Without a component buffer a class row appends in place.
  EXPECT_EQ(TranslateWords(kPlain, "ab cl"), "[AB]CL ");
}

TEST(WordEngine, MarkupEscapesAreCopiedWhole) {
  static constexpr WordRow rows[] = {
      {"0", "<0>", 1, 3, false, false},
      {"E", "<E>", 1, 3, false, false},
      {"d", "<d>", 1, 3, false, false},
      {"u", "<u>", 1, 3, false, false},
  };
  static constexpr WordTable table = {rows, std::size(rows), false};
  const Case cases[] = {
      {"\\u00E9", "\\u00E9"},
      {"\\u0dec", "\\u0dec"},
      {"x\\u00e9d", "x\\u00e9<d>"},
      {"\\u0de", "\\<u><0><d>e"},  // three digits: no escape
      {"\\x0d", "\\x<0><d>"},
      {"\\", "\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateWords(table, c.text), c.expected) << c.text;
}

// Every member with a table: the shared rules of the pass.
TEST(WordEngine, EveryMemberHandlesSemicolonsAndMarkup) {
  for (unsigned code = 3; code <= 20; ++code) {
    if (XqIUPAC::WordTableOf(code) == nullptr) continue;
    const int c = static_cast<int>(code);
    EXPECT_EQ(TranslateFromEnglish(";", c), "; ") << code;
    EXPECT_EQ(TranslateFromEnglish("%;&", c), "%; &") << code;
    EXPECT_EQ(TranslateFromEnglish("%; &", c), "%; &") << code;
    // The second blank is scanned: Japanese turns a lone blank into "=".
    EXPECT_EQ(TranslateFromEnglish("%;  &", c), code == 12 ? "%; =&" : "%;  &") << code;
    for (const char* markup : {"\\u00e9", "\\u03b1", "\\u1dec", "\\u0dec", "\\u00E9"})
      EXPECT_EQ(TranslateFromEnglish(markup, c), markup) << code;
    EXPECT_EQ(TranslateFromEnglish("\xff\x80%", c), "\xff\x80%") << code;
  }
  for (int code : {1, 2})
    for (const char* markup : {"\\u00e9", "\\u03b1", "\\u1dec", "\\u0dec", "\\u00E9"})
      EXPECT_EQ(TranslateFromEnglish(markup, code), markup) << code;
}

}  // namespace
