// The translators from English, one per language, and their word tables.
#ifndef XQIUPAC_FROMENGLISH_TRANSLATORS_H
#define XQIUPAC_FROMENGLISH_TRANSLATORS_H

#include "xqiupac/wordtranslator.h"

namespace XqIUPAC {

// A const object at namespace scope is private to its source file unless it was first declared
// extern. Each language source includes these declarations before defining its table, which gives
// the table external linkage and lets the selection by language code take its address from another
// source file.
extern const WordTable kDutchWords;
extern const WordTable kDanishWords;
extern const WordTable kGreekWords;
extern const WordTable kSlovakWords;
extern const WordTable kIrishWords;
extern const WordTable kWelshWords;
extern const WordTable kItalianWords;
extern const WordTable kGermanWords;
extern const WordTable kSwedishWords;
extern const WordTable kHungarianWords;
extern const WordTable kRussianWords;
extern const WordTable kPolishWords;
extern const WordTable kChineseWords;
extern const WordTable kJapaneseWords;
extern const WordTable kFrenchWords;
extern const WordTable kPortugueseWords;
extern const WordTable kRomanianWords;
extern const WordTable kSpanishWords;

}  // namespace XqIUPAC

#endif  // XQIUPAC_FROMENGLISH_TRANSLATORS_H
