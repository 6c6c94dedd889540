// The translator of each language, and the dispatcher by LanguageCode.
#include "lexicon.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqtranslate.h"

namespace XqIUPAC {
namespace {

// Turns name markup in one of several languages into English by running it through that language's
// lexicon and passing the result to FixElision. The per-language functions below differ only in
// the lexicon they hand to this shared helper, so the order of the two steps is fixed in one
// place. A caller with a language code enters through the switch at the end, which picks the
// function. The string made by the lexicon step lives until the whole expression ends, so the
// pointer given to FixElision stays valid during that call.
std::string Translate(const char* markup, const Text::Lexicon& lexicon) {
  return FixElision(Text::LexiconTranslate(markup, lexicon).c_str());
}

}  // namespace

std::string ChineseToEnglish(const char* m) { return Translate(m, Text::ChineseLexicon()); }
std::string DanishToEnglish(const char* m) { return Translate(m, Text::DanishLexicon()); }
std::string DutchToEnglish(const char* m) { return Translate(m, Text::DutchLexicon()); }
std::string FrenchToEnglish(const char* m) { return Translate(m, Text::FrenchLexicon()); }
std::string GermanToEnglish(const char* m) { return Translate(m, Text::GermanLexicon()); }
std::string GreekToEnglish(const char* m) { return Translate(m, Text::GreekLexicon()); }
std::string HungarianToEnglish(const char* m) { return Translate(m, Text::HungarianLexicon()); }
std::string IrishToEnglish(const char* m) { return Translate(m, Text::IrishLexicon()); }
std::string ItalianToEnglish(const char* m) { return Translate(m, Text::ItalianLexicon()); }
std::string PolishToEnglish(const char* m) { return Translate(m, Text::PolishLexicon()); }
std::string PortugueseToEnglish(const char* m) { return Translate(m, Text::PortugueseLexicon()); }
std::string RomanianToEnglish(const char* m) { return Translate(m, Text::RomanianLexicon()); }
std::string RussianToEnglish(const char* m) { return Translate(m, Text::RussianLexicon()); }
std::string SlovakToEnglish(const char* m) { return Translate(m, Text::SlovakLexicon()); }
std::string SpanishToEnglish(const char* m) { return Translate(m, Text::SpanishLexicon()); }
std::string SwedishToEnglish(const char* m) { return Translate(m, Text::SwedishLexicon()); }
std::string WelshToEnglish(const char* m) { return Translate(m, Text::WelshLexicon()); }

// Maps a language code to its translator and returns that translator's result unchanged. With
// LanguageGerman, for example, the markup goes through GermanToEnglish and so through the German
// lexicon. A further language needs a case of its own here, because a code without one takes the
// default branch.
std::string TranslateToEnglish(const char* markup, unsigned language) {
  switch (language) {
    case LanguageChinese: return ChineseToEnglish(markup);
    case LanguageDanish: return DanishToEnglish(markup);
    case LanguageDutch: return DutchToEnglish(markup);
    case LanguageFrench: return FrenchToEnglish(markup);
    case LanguageGerman: return GermanToEnglish(markup);
    case LanguageGreek: return GreekToEnglish(markup);
    case LanguageHungarian: return HungarianToEnglish(markup);
    case LanguageIrish: return IrishToEnglish(markup);
    case LanguageItalian: return ItalianToEnglish(markup);
    case LanguageJapanese: return JapaneseToEnglish(markup);
    case LanguagePolish: return PolishToEnglish(markup);
    case LanguagePortuguese: return PortugueseToEnglish(markup);
    case LanguageRomanian: return RomanianToEnglish(markup);
    case LanguageRussian: return RussianToEnglish(markup);
    case LanguageSlovak: return SlovakToEnglish(markup);
    case LanguageSpanish: return SpanishToEnglish(markup);
    case LanguageSwedish: return SwedishToEnglish(markup);
    case LanguageWelsh: return WelshToEnglish(markup);
    // An unknown code is not reported: the markup comes back as given, copied into a new string.
    // The copy needs a non-null, zero-terminated pointer.
    default: return markup;
  }
}

}  // namespace XqIUPAC
