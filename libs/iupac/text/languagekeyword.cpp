// Language keywords of the "-language" option.
#include "xqiupac/xqnamekeywords.h"

#include <iterator>

#include "keywordtable.h"
#include "xqsystem/xqconvert.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {
namespace {

// In code order, and within one language from the full name to the codes.
// "english" is the program's word for the default, American English.
constexpr Text::KeywordEntry kLanguages[] = {
    {"american", LanguageAmericanEnglish}, {"us", LanguageAmericanEnglish},
    {"english", LanguageAmericanEnglish},
    {"british", LanguageBritishEnglish},   {"uk", LanguageBritishEnglish},
    {"chinese", LanguageChinese},          {"zh", LanguageChinese},
    {"cn", LanguageChinese},               {"danish", LanguageDanish},
    {"dk", LanguageDanish},                {"da", LanguageDanish},
    {"dutch", LanguageDutch},              {"nl", LanguageDutch},
    {"french", LanguageFrench},            {"fr", LanguageFrench},
    {"german", LanguageGerman},            {"de", LanguageGerman},
    {"greek", LanguageGreek},              {"el", LanguageGreek},
    {"hungarian", LanguageHungarian},      {"hu", LanguageHungarian},
    {"irish", LanguageIrish},              {"ie", LanguageIrish},
    {"ga", LanguageIrish},                 {"italian", LanguageItalian},
    {"it", LanguageItalian},               {"japanese", LanguageJapanese},
    {"jp", LanguageJapanese},              {"ja", LanguageJapanese},
    {"polish", LanguagePolish},            {"pl", LanguagePolish},
    {"portuguese", LanguagePortuguese},    {"pt", LanguagePortuguese},
    {"romanian", LanguageRomanian},        {"ro", LanguageRomanian},
    {"russian", LanguageRussian},          {"ru", LanguageRussian},
    {"slovak", LanguageSlovak},            {"sk", LanguageSlovak},
    {"spanish", LanguageSpanish},          {"es", LanguageSpanish},
    {"swedish", LanguageSwedish},          {"se", LanguageSwedish},
    {"sv", LanguageSwedish},               {"welsh", LanguageWelsh},
    {"cy", LanguageWelsh},
};

}  // namespace

// The keyword is lower-cased before the lookup because the table's keywords are all lower case and
// FindKeyword compares exactly: "German" and "DE" both reach LanguageGerman. An unknown or empty
// keyword gives a warning and the default.
int XqGetIUPACLanguage(const std::string& keyword) {
  const int found = Text::FindKeyword(XqSystem::XqToLowerAscii(keyword), kLanguages);
  // FindKeyword returns a row index, not a language code, so the code is read from the row. Row 0
  // ("american") is a valid hit, hence the test for >= 0.
  if (found >= 0) return kLanguages[found].value;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unknown language string passed to XqGetIUPACLanguage: %s", keyword.c_str());
  // The return value alone does not tell an unknown keyword from "us"; only the warning above
  // does.
  return LanguageAmericanEnglish;
}

// Lists the spellings in table order, so a language appears once for each of its keywords, as with
// "danish", "dk" and "da". The pointers refer to string literals, which outlive the vector and
// must not be freed.
std::vector<const char*> XqIUPACLanguageKeywords() {
  std::vector<const char*> keywords;
  keywords.reserve(std::size(kLanguages));
  for (const Text::KeywordEntry& entry : kLanguages) keywords.push_back(entry.keyword.data());  // literals: zero-terminated
  return keywords;
}

}  // namespace XqIUPAC
