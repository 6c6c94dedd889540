// The Japanese translator: the trie translator over the Japanese tables.
#include "lexicon.h"
#include "xqiupac/xqtranslate.h"

namespace XqIUPAC {
namespace {

#include "xqiupac/text/japaneselexicon.inc"

}  // namespace

std::string JapaneseToEnglish(const char* markup) {
  return FixElision(TrieTranslate(markup, kJapaneseNodes, kJapaneseTexts).c_str());
}

Text::TrieSizes Text::JapaneseTrieSizes() {
  return {kJapaneseKeyCount, kJapaneseNodeCount, kJapaneseTextCount};
}

}  // namespace XqIUPAC
