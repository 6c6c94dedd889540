// Whole-word lookup of a lower-cased keyword in a small constant table.
#ifndef XQIUPAC_TEXT_KEYWORD_TABLE_H
#define XQIUPAC_TEXT_KEYWORD_TABLE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace XqIUPAC::Text {

struct KeywordEntry {
  std::string_view keyword;
  int value;
};

// Index into the table of the first keyword equal to word, or -1.
template <std::size_t N>
int FindKeyword(const std::string& word, const KeywordEntry (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].keyword == word) return static_cast<int>(i);
  return -1;
}

}  // namespace XqIUPAC::Text

#endif  // XQIUPAC_TEXT_KEYWORD_TABLE_H
