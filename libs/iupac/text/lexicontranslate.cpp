// The translation loop shared by the word-replacing translators.
#include "lexicon.h"

#include <cstddef>

namespace XqIUPAC::Text {
namespace {

bool ConditionHolds(unsigned char condition, char after, bool atStart) {
  const bool end = after == '\0' || after == ';';
  switch (condition) {
    case ConditionEnd: return end;
    case ConditionNotEnd: return !end;
    case ConditionStart: return atStart;
    default: return true;
  }
}

// The row of the longest key at text whose condition holds: one walk down
// the trie, which looks no further than the longest key and one byte on.
const LexiconEntry* FindEntry(const char* text, bool atStart, const Lexicon& lexicon) {
  const LexiconEntry* best = nullptr;
  unsigned node = 0;
  for (std::size_t depth = 0; text[depth] != '\0'; ++depth) {
    const unsigned char c = static_cast<unsigned char>(text[depth]);
    while (lexicon.nodes[node].character != c) {
      node = lexicon.nodes[node].sibling;
      if (node == 0) return best;
    }
    const LexiconNode& n = lexicon.nodes[node];
    for (unsigned i = n.first; i < n.first + n.rows; ++i) {
      if (ConditionHolds(lexicon.entries[i].condition, text[depth + 1], atStart)) {
        best = &lexicon.entries[i];
        break;
      }
    }
    node = n.child;
    if (node == 0) break;
  }
  return best;
}

}  // namespace

std::string LexiconTranslate(const char* markup, const Lexicon& lexicon) {
  std::string output;
  std::string tail;
  const char* p = markup;
  bool atStart = true;
  while (*p) {
    if (*p == ';') {
      output += tail;
      output += "; ";
      tail.clear();
      ++p;
      if (*p == ' ') ++p;
      atStart = true;
      continue;
    }
    if (const LexiconEntry* entry = FindEntry(p, atStart, lexicon)) {
      (entry->deferred ? tail : output) += entry->text;
      p += entry->length;
    } else {
      output += *p++;
    }
    atStart = false;
  }
  output += tail;
  return output;
}

}  // namespace XqIUPAC::Text
