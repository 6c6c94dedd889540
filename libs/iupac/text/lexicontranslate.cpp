// The translation loop shared by the word-replacing translators.
#include "lexicon.h"

namespace XqIUPAC::Text {
namespace {

// Whether key matches the text at pos; the text ends at its zero byte, which
// no key holds, so a comparison never runs past it.
bool KeyMatches(const char* text, const LexiconEntry& entry) {
  for (unsigned i = 0; i < entry.length; ++i)
    if (text[i] != entry.key[i]) return false;
  return true;
}

bool ConditionHolds(unsigned char condition, char after) {
  const bool end = after == '\0' || after == ';';
  switch (condition) {
    case ConditionEnd: return end;
    case ConditionNotEnd: return !end;
    default: return true;
  }
}

const LexiconEntry* FindEntry(const char* text, const Lexicon& lexicon) {
  const unsigned char first = static_cast<unsigned char>(*text);
  for (unsigned i = lexicon.index[first]; i < lexicon.index[first + 1]; ++i) {
    const LexiconEntry& entry = lexicon.entries[i];
    if (KeyMatches(text, entry) && ConditionHolds(entry.condition, text[entry.length]))
      return &entry;
  }
  return nullptr;
}

}  // namespace

std::string LexiconTranslate(const char* markup, const Lexicon& lexicon) {
  std::string output;
  std::string tail;
  const char* p = markup;
  while (*p) {
    if (*p == ';') {
      output += tail;
      output += "; ";
      tail.clear();
      ++p;
      if (*p == ' ') ++p;
      continue;
    }
    if (const LexiconEntry* entry = FindEntry(p, lexicon)) {
      (entry->deferred ? tail : output) += entry->text;
      p += entry->length;
    } else {
      output += *p++;
    }
  }
  output += tail;
  return output;
}

}  // namespace XqIUPAC::Text
