// The dispatch on the language code and British spelling.
#include <gtest/gtest.h>

#include <string>

#include "xqiupac/wordtranslator.h"
#include "xqiupac/xqfromenglish.h"

namespace {

using XqIUPAC::TranslateFromEnglish;

TEST(FromEnglishDispatch, EmptyTextGivesEmptyResultForEveryCode) {
  // The loop runs one step past each end of the codes 1 to 20, so the copying path, the spelling
  // path and the word tables must all cope with a text that holds only its terminating zero.
  for (int code = -1; code <= 21; ++code) EXPECT_EQ(TranslateFromEnglish("", code), "") << code;
}

TEST(FromEnglishDispatch, CodesOutsideTheTableCopyTheText) {
  // The last value spells the smallest 32-bit int, since 2147483648 does not fit an int literal. A
  // code this far out must still return the text, not index a table.
  for (int code : {0, 21, -1, 1000, -2147483647 - 1})
    EXPECT_EQ(TranslateFromEnglish("methyl chloride", code), "methyl chloride") << code;
}

struct SpellingCase {
  int code;
  const char* text;
  const char* expected;
};

TEST(FromEnglishDispatch, BritishSpelling) {
  // Code 1 respells "sulf" and the metal names, code 2 the metal names alone. "sulf" keeps its f
  // before "an" (sulfanyl, sulfane) but not before "am", and matching is case-sensitive, so
  // "Sulfur" stays.
  const SpellingCase cases[] = {
      {1, "sulfuric acid", "sulphuric acid"},
      {1, "methanesulfonic acid", "methanesulphonic acid"},
      {1, "sulfamic acid", "sulphamic acid"},
      {1, "sulfanyl", "sulfanyl"},
      {1, "sulfane", "sulfane"},
      {1, "sulfanilamide", "sulfanilamide"},
      {1, "Sulfur", "Sulfur"},
      {1, "x sulf", "x sulph"},
      {1, "x sulfa", "x sulpha"},
      {1, "aluminum sulfate", "aluminium sulphate"},
      {1, "cesium", "caesium"},
      {2, "sulfuric acid", "sulfuric acid"},
      {2, "aluminum chloride", "aluminium chloride"},
      {2, "cesium", "caesium"},
      {2, "sulf", "sulf"},
  };
  for (const SpellingCase& c : cases)
    EXPECT_EQ(TranslateFromEnglish(c.text, c.code), c.expected) << c.code << " " << c.text;
  // British forms, a capitalised word and keys cut short must all come back unchanged under both
  // codes.
  for (int code : {1, 2})
    for (const char* kept : {"aluminium", "caesium", "sulphate", "Aluminum", "alumin", "cesiu"})
      EXPECT_EQ(TranslateFromEnglish(kept, code), kept) << code << " " << kept;
}

TEST(FromEnglishDispatch, LanguageCodes) {
  EXPECT_EQ(TranslateFromEnglish("benzoic acid; water", 7), "benzoes\xE4" "ure; wasser");
  // The same name under codes 12 and 3 differs in its first escape, so swapped tables would fail
  // here.
  EXPECT_EQ(TranslateFromEnglish("acetic acid", 12), "\\u9162\\u9178");
  EXPECT_EQ(TranslateFromEnglish("acetic acid", 3), "\\u918b\\u9178");
  for (unsigned code = 3; code <= 20; ++code) EXPECT_NE(XqIUPAC::WordTableOf(code), nullptr) << code;
  // Codes 1 and 2 respell without a word table, and 0xFFFFFFFF is what -1 becomes as a 32-bit
  // unsigned value.
  for (unsigned code : {0u, 1u, 2u, 21u, 0xFFFFFFFFu}) EXPECT_EQ(XqIUPAC::WordTableOf(code), nullptr) << code;
}

TEST(FromEnglishDispatch, BritishSpellingEntryPoint) {
  EXPECT_EQ(XqIUPAC::BritishSpelling("sulfur", true), "sulphur");
  EXPECT_EQ(XqIUPAC::BritishSpelling("sulfur", false), "sulfur");
  // The text after the replaced word is scanned again.
  EXPECT_EQ(XqIUPAC::BritishSpelling("aluminumcesiumsulf", true), "aluminiumcaesiumsulph");
}

}  // namespace
