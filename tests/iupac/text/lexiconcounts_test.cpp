// The sizes of the lexicons: a lost or doubled row changes them. The counts
// are those of the translators' descriptions, plus the rows added to mend
// translations (noted in the lexicon files).
#include <gtest/gtest.h>

#include <string>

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
      // The last addend of each European language: the words of salts,
      // esters, acid chlorides, anhydrides and amides (class words moved
      // behind the name, anion, group and metal words; the mends file lists
      // them).
      {"Spanish", SpanishLexicon(), 520 + 5 + 6 + 4, 585 + 7 + 8 + 4},
      // Italian, Portuguese, Russian and Slovak: the descriptors of alkyl groups
      // (tert-, sec-, trans-) and a few words beside them.
      {"Italian", ItalianLexicon(), 184 + 1 + 1 + 15 + 4, 184 + 1 + 1 + 17 + 4},
      {"French", FrenchLexicon(), 62 + 3 + 6 + 6, 77 + 4 + 8 + 12},
      {"Portuguese", PortugueseLexicon(), 8 + 3 + 5 + 2 + 14, 9 + 3 + 6 + 2 + 17},
      // German, Danish, Welsh and Polish: one more row keeps "trans" whole.
      // German, Swedish and Hungarian: the alcohol and ether class words
      // of one-word or hyphened names, and a Swedish row that keeps
      // "salpeter" whole.
      {"German", GermanLexicon(), 732 + 1 + 1 + 1 + 6, 732 + 94 + 1 + 1 + 1 + 8},
      {"Dutch", DutchLexicon(), 89 + 1 + 8, 90 + 1 + 8},
      {"Danish", DanishLexicon(), 107 + 1 + 1 + 1 + 14, 116 + 1 + 1 + 1 + 14},
      // 181 ordinary entries and three deferred ones; two keys have a Latin-1
      // spelling.
      {"Welsh", WelshLexicon(), 184 + 1, 186 + 1},
      // Chinese: one row beside the mended 砜, acetophenone, and the alkoxides of
      // the alkali metals (24 rows), the alcohol amines (4 rows), the words of
      // salts and anhydrides (5 rows), boric acid at the start of a name (1 row).
      {"Chinese", ChineseLexicon(), 767 + 1 + 1 + 24 + 4 + 5 + 1, 767 + 1 + 1 + 24 + 4 + 5 + 1},
      {"Swedish", SwedishLexicon(), 399 + 3 + 3 + 2, 399 + 3 + 3 + 2},
      {"Romanian", RomanianLexicon(), 132 + 1 + 11, 132 + 1 + 11},
      // Hungarian: seven more anion words after the hyphen of a salt or ester.
      {"Hungarian", HungarianLexicon(), 500 + 7 + 2 + 1, 755 + 19 + 4 + 1},
      {"Polish", PolishLexicon(), 544 + 1 + 9, 561 + 1 + 9},
      {"Russian", RussianLexicon(), 225 + 1 + 1 + 14 + 9, 225 + 1 + 1 + 14 + 9},
      {"Slovak", SlovakLexicon(), 245 + 1 + 6 + 5 + 8, 329 + 1 + 8 + 7 + 11},
      {"Irish", IrishLexicon(), 266, 366},
      {"Greek", GreekLexicon(), 84, 84},
  };
  for (const auto& s : sizes) {
    EXPECT_EQ(s.lexicon.entry_count, s.entries) << s.language;
    EXPECT_EQ(s.lexicon.spelling_count, s.spellings) << s.language;
  }
}

// Every row is reached by its own key: alone at the end of a component, or
// followed by a byte that starts no key where the row needs more text after it
// or another row of the key takes the end of the component, and after such a
// byte where another row of the key takes the start of the component.
TEST(Lexicons, EveryRowIsReachedByItsKey) {
  const Lexicon* lexicons[] = {
      &SpanishLexicon(), &ItalianLexicon(), &FrenchLexicon(),  &PortugueseLexicon(),
      &GermanLexicon(),  &DutchLexicon(),   &DanishLexicon(),  &WelshLexicon(),
      &ChineseLexicon(), &SwedishLexicon(), &RomanianLexicon(), &HungarianLexicon(),
      &PolishLexicon(),  &RussianLexicon(), &SlovakLexicon(),  &IrishLexicon(),
      &GreekLexicon()};
  for (const Lexicon* lexicon : lexicons) {
    for (int i = 0; i < lexicon->spelling_count; ++i) {
      const LexiconEntry& e = lexicon->entries[i];
      const bool shares_key_with_end_row =
          i > 0 && lexicon->entries[i - 1].condition == ConditionEnd &&
          lexicon->entries[i - 1].length == e.length &&
          std::string(lexicon->entries[i - 1].key, e.length) == std::string(e.key, e.length);
      const bool shares_key_with_start_row =
          i > 0 && lexicon->entries[i - 1].condition == ConditionStart &&
          lexicon->entries[i - 1].length == e.length &&
          std::string(lexicon->entries[i - 1].key, e.length) == std::string(e.key, e.length);
      const std::string after =
          (e.condition == ConditionNotEnd || shares_key_with_end_row) ? "\001" : "";
      const std::string before = shares_key_with_start_row ? "\001" : "";
      const std::string text = before + std::string(e.key, e.length) + after;
      const std::string expected = before + (e.deferred ? after + e.text : e.text + after);
      EXPECT_EQ(LexiconTranslate(text.c_str(), *lexicon), expected) << e.key;
    }
  }
}

TEST(Lexicons, JapaneseTrieHoldsTheDescribedKeysAndTexts) {
  const TrieSizes sizes = JapaneseTrieSizes();
  // 1826 keys, and the two binary anion words of salts ("塩化", "臭化").
  EXPECT_EQ(sizes.keys, 1826 + 2);
  // 1753 texts; the O,O key got a text of its own and two keys a trailing
  // blank, and one text gained its acid word; the two anion words.
  EXPECT_EQ(sizes.texts, 1753 + 3 + 2);
  // Beta and lambda are keys in the form the name markup gives them, "$b" and
  // "$l"; spelled as their six-byte escapes, which the markup never holds,
  // they would take two nodes more (16586). The two anion words take eight.
  EXPECT_EQ(sizes.nodes, 16584 + 8);
}

}  // namespace
