// The entry point of the translators from English: one selection on the code.
#include "xqiupac/wordtranslator.h"
#include "xqiupac/xqfromenglish.h"

namespace XqIUPAC {

std::string TranslateFromEnglish(const char* text, int code) {
  // Compared unsigned, so negative codes fall through to the copy.
  const unsigned selector = static_cast<unsigned>(code);
  if (selector == 1) return BritishSpelling(text, true);
  if (selector == 2) return BritishSpelling(text, false);
  if (const WordTable* table = WordTableOf(selector)) return TranslateWords(*table, text);
  return std::string(text);
}

}  // namespace XqIUPAC
