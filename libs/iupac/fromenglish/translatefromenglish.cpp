// The entry point of the translators from English: one selection on the code.
#include "xqiupac/wordtranslator.h"
#include "xqiupac/xqfromenglish.h"
#include "xqiupac/xqnamekeywords.h"

namespace XqIUPAC {

std::string TranslateFromEnglish(const char* text, int code) {
  // Compared unsigned, so negative codes fall through to the copy.
  const unsigned selector = static_cast<unsigned>(code);
  if (selector == LanguageBritishEnglish) return BritishSpelling(text, true);
  if (selector == LanguageOtherEnglish) return BritishSpelling(text, false);
  if (const WordTable* table = WordTableOf(selector)) return TranslateWords(*table, text);
  return std::string(text);
}

}  // namespace XqIUPAC
