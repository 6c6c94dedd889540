// The word table of each language code.
#include "translators.h"

namespace XqIUPAC {

const WordTable* WordTableOf(unsigned code) {
  switch (code) {
    case 6: return &kFrenchWords;
    case 14: return &kPortugueseWords;
    case 15: return &kRomanianWords;
    case 18: return &kSpanishWords;
    case 5: return &kDutchWords;
    case 4: return &kDanishWords;
    case 8: return &kGreekWords;
    case 17: return &kSlovakWords;
    case 10: return &kIrishWords;
    case 20: return &kWelshWords;
    case 11: return &kItalianWords;
    case 7: return &kGermanWords;
    case 19: return &kSwedishWords;
    case 9: return &kHungarianWords;
    case 16: return &kRussianWords;
    case 13: return &kPolishWords;
    case 3: return &kChineseWords;
    case 12: return &kJapaneseWords;
    default: return nullptr;
  }
}

}  // namespace XqIUPAC
