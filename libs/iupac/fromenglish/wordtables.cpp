// The word table of each language code.
#include "translators.h"
#include "xqiupac/xqnamekeywords.h"

namespace XqIUPAC {

// Picks the word table for a language code by one switch and hands back the address of a constant
// table that lives for the whole program, so callers never free it. Codes outside the switch, the
// two English spellings among them, give null, which TranslateFromEnglish answers with a plain
// copy.
const WordTable* WordTableOf(unsigned code) {
  switch (code) {
    case LanguageFrench: return &kFrenchWords;
    case LanguagePortuguese: return &kPortugueseWords;
    case LanguageRomanian: return &kRomanianWords;
    case LanguageSpanish: return &kSpanishWords;
    case LanguageDutch: return &kDutchWords;
    case LanguageDanish: return &kDanishWords;
    case LanguageGreek: return &kGreekWords;
    case LanguageSlovak: return &kSlovakWords;
    case LanguageIrish: return &kIrishWords;
    case LanguageWelsh: return &kWelshWords;
    case LanguageItalian: return &kItalianWords;
    case LanguageGerman: return &kGermanWords;
    case LanguageSwedish: return &kSwedishWords;
    case LanguageHungarian: return &kHungarianWords;
    case LanguageRussian: return &kRussianWords;
    case LanguagePolish: return &kPolishWords;
    case LanguageChinese: return &kChineseWords;
    case LanguageJapanese: return &kJapaneseWords;
    default: return nullptr;
  }
}

}  // namespace XqIUPAC
