// Rendering an English chemical name in British spelling or in another
// language, word by word.
//
// Results are byte strings: ASCII, Latin-1 bytes for accented letters that
// Latin-1 has, and "\u" escapes of the name markup (four lower-case digits)
// for every other character. They are not UTF-8.
#ifndef XQIUPAC_XQFROMENGLISH_H
#define XQIUPAC_XQFROMENGLISH_H

#include <string>

namespace XqIUPAC {

// Renders text (zero-terminated, every byte accepted) for a LanguageCode:
// 1 British spelling with "sulph", 2 British spelling keeping "sulf", 3 to 20
// the language of that code; every other code returns a copy of the text.
std::string TranslateFromEnglish(const char* text, int code);

// "aluminum" to "aluminium", "cesium" to "caesium" and, when sulph is set,
// "sulf" to "sulph" except before "an".
std::string BritishSpelling(const char* text, bool sulph);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQFROMENGLISH_H
