// The word-substitution engine shared by the translators from English: one
// pass over the text, a longest-match choice of rows from a constant word
// table, and (for some languages) a component buffer into whose front a class
// word moves.
#ifndef XQIUPAC_WORDTRANSLATOR_H
#define XQIUPAC_WORDTRANSLATOR_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqIUPAC {

// One row of a word table. Rows are sorted by key (bytes, unsigned), and of
// two rows with one key the row with the at-end condition comes first.
struct WordRow {
  const char* key;
  const char* output;
  std::uint8_t keyLength;
  std::uint8_t outputLength;
  bool atEnd;      // applies only before the terminating zero or ';'
  bool classWord;  // the output goes in front of the component
};

struct WordTable {
  const WordRow* rows;
  std::size_t count;
  bool componentBuffer;  // appends go to the component, flushed at ';' and the end
};

// The row that applies at text, or null. Descends the sorted table once,
// character by character; never reads past the terminating zero.
const WordRow* ChooseWordRow(const WordTable& table, const char* text);

// Translates a zero-terminated text with the table.
std::string TranslateWords(const WordTable& table, const char* text);

// The word table of a language code from 3 to 20, or null.
const WordTable* WordTableOf(unsigned code);

}  // namespace XqIUPAC

#endif  // XQIUPAC_WORDTRANSLATOR_H
