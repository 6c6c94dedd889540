// The sizes of the lexicons: a lost or doubled row changes them. The counts
// are those of the translators' descriptions, plus the rows added to mend
// translations (noted in the lexicon files).
#include <gtest/gtest.h>

#include "lexicon.h"

namespace {

using namespace XqIUPAC::Text;

struct LexiconSize {
  const char* language;
  const Lexicon& lexicon;
  int entries;
  int spellings;
};

TEST(Lexicons, HoldTheDescribedEntriesAndSpellings) {
  const LexiconSize sizes[] = {
      {"Spanish", SpanishLexicon(), 520, 585},
      {"Italian", ItalianLexicon(), 184 + 1, 184 + 1},
      {"French", FrenchLexicon(), 62, 77},
      {"Portuguese", PortugueseLexicon(), 8 + 3, 9 + 3},
      {"German", GermanLexicon(), 732, 732 + 94},
      {"Dutch", DutchLexicon(), 89 + 1, 90 + 1},
      {"Danish", DanishLexicon(), 107 + 1, 116 + 1},
      // 181 ordinary entries and three deferred ones; two keys have a Latin-1
      // spelling.
      {"Welsh", WelshLexicon(), 184, 186},
      {"Chinese", ChineseLexicon(), 767 + 1, 767 + 1},
      {"Swedish", SwedishLexicon(), 399, 399},
      {"Romanian", RomanianLexicon(), 132, 132},
      {"Hungarian", HungarianLexicon(), 500, 755},
      {"Polish", PolishLexicon(), 544, 561},
      {"Russian", RussianLexicon(), 225 + 1, 225 + 1},
      {"Slovak", SlovakLexicon(), 245 + 1, 329 + 1},
      {"Irish", IrishLexicon(), 266, 366},
      {"Greek", GreekLexicon(), 84, 84},
  };
  for (const auto& s : sizes) {
    EXPECT_EQ(s.lexicon.entry_count, s.entries) << s.language;
    EXPECT_EQ(s.lexicon.spelling_count, s.spellings) << s.language;
    EXPECT_EQ(s.lexicon.index[256], s.spellings) << s.language;
  }
}

TEST(Lexicons, KeepLongerKeysFirstWithinEachFirstByte) {
  for (const Lexicon* lexicon :
       {&SpanishLexicon(), &GermanLexicon(), &ChineseLexicon(), &HungarianLexicon(),
        &PolishLexicon(), &SwedishLexicon()}) {
    for (int b = 0; b < 256; ++b) {
      for (int i = lexicon->index[b]; i < lexicon->index[b + 1]; ++i) {
        const LexiconEntry& e = lexicon->entries[i];
        EXPECT_EQ(static_cast<unsigned char>(e.key[0]), b);
        if (i > lexicon->index[b]) {
          EXPECT_LE(e.length, lexicon->entries[i - 1].length);
        }
      }
    }
  }
}

TEST(Lexicons, JapaneseTrieHoldsTheDescribedKeysAndTexts) {
  const TrieSizes sizes = JapaneseTrieSizes();
  EXPECT_EQ(sizes.keys, 1826);
  // 1753 texts; the O,O key got a text of its own and two keys a trailing
  // blank, and one text gained its acid word.
  EXPECT_EQ(sizes.texts, 1753 + 3);
}

}  // namespace
