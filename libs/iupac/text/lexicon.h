// The lexicon of a word-replacing translator and the loop that runs it.
#ifndef XQIUPAC_TEXT_LEXICON_H
#define XQIUPAC_TEXT_LEXICON_H

#include <string>

namespace XqIUPAC::Text {

// When an entry applies, by the character after its key.
enum LexiconCondition : unsigned char {
  ConditionNone = 0,
  ConditionEnd = 1,     // the end of the text or ';'
  ConditionNotEnd = 2,  // anything else
};

// One spelling of one lexicon entry. The key is the markup (or Latin-1 byte)
// text that the entry consumes; deferred entries write to the tail.
struct LexiconEntry {
  const char* key;
  unsigned char length;
  unsigned char condition;
  unsigned char deferred;
  const char* text;
};

// Entries grouped by the first byte of their key (index[b] to index[b + 1]),
// longest key first within a group.
struct Lexicon {
  const LexiconEntry* entries;
  const unsigned short* index;
  int entry_count;     // entries of the lexicon file
  int spelling_count;  // rows of the table, one per spelling
};

// The translation loop: longest applicable key first, other characters copied,
// the tail appended at each ';' and at the end; the result before FixElision.
std::string LexiconTranslate(const char* markup, const Lexicon& lexicon);

const Lexicon& ChineseLexicon();
const Lexicon& DanishLexicon();
const Lexicon& DutchLexicon();
const Lexicon& FrenchLexicon();
const Lexicon& GermanLexicon();
const Lexicon& GreekLexicon();
const Lexicon& HungarianLexicon();
const Lexicon& IrishLexicon();
const Lexicon& ItalianLexicon();
const Lexicon& PolishLexicon();
const Lexicon& PortugueseLexicon();
const Lexicon& RomanianLexicon();
const Lexicon& RussianLexicon();
const Lexicon& SlovakLexicon();
const Lexicon& SpanishLexicon();
const Lexicon& SwedishLexicon();
const Lexicon& WelshLexicon();

// The sizes of the Japanese trie tables.
struct TrieSizes {
  int keys;
  int nodes;
  int texts;
};
TrieSizes JapaneseTrieSizes();

}  // namespace XqIUPAC::Text

#endif  // XQIUPAC_TEXT_LEXICON_H
