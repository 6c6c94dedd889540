// The lexicon of a word-replacing translator and the loop that runs it.
#ifndef XQIUPAC_TEXT_LEXICON_H
#define XQIUPAC_TEXT_LEXICON_H

#include <string>

namespace XqIUPAC::Text {

// When an entry applies, by the character after its key or by its place.
enum LexiconCondition : unsigned char {
  ConditionNone = 0,
  ConditionEnd = 1,     // the end of the text or ';'
  ConditionNotEnd = 2,  // anything else
  ConditionStart = 3,   // the key begins the text or a component after ';'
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

// A trie over the key bytes, its top level starting at node 0. A node lists
// the rows of the keys that end at it (rows first to first + rows - 1, the
// row with a condition before the one without); child and sibling are node
// indexes, 0 for none.
struct LexiconNode {
  unsigned char character;
  unsigned char rows;
  unsigned short child;
  unsigned short sibling;
  unsigned short first;
};

struct Lexicon {
  const LexiconEntry* entries;  // one row per spelling
  const LexiconNode* nodes;
  int entry_count;     // entries of the lexicon file
  int spelling_count;  // rows of the table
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
