// Keywords a user chooses for the naming engine: the language of input
// names, the naming style of generated names and the character set in which
// name markup is rendered.
#ifndef XQIUPAC_XQNAMEKEYWORDS_H
#define XQIUPAC_XQNAMEKEYWORDS_H

#include <string>
#include <vector>

namespace XqIUPAC {

// Language of an input name. Codes 3 to 20 follow the alphabetical order of
// the English names of the languages; 2 has no keyword and is read as English.
enum LanguageCode : int {
  LanguageAmericanEnglish = 0,
  LanguageBritishEnglish = 1,
  LanguageOtherEnglish = 2,
  LanguageChinese = 3,
  LanguageDanish = 4,
  LanguageDutch = 5,
  LanguageFrench = 6,
  LanguageGerman = 7,
  LanguageGreek = 8,
  LanguageHungarian = 9,
  LanguageIrish = 10,
  LanguageItalian = 11,
  LanguageJapanese = 12,
  LanguagePolish = 13,
  LanguagePortuguese = 14,
  LanguageRomanian = 15,
  LanguageRussian = 16,
  LanguageSlovak = 17,
  LanguageSpanish = 18,
  LanguageSwedish = 19,
  LanguageWelsh = 20
};

// Character set into which name markup is rendered.
enum CharsetCode : int {
  CharsetDefault = 0,
  CharsetAscii = 1,
  CharsetHtml = 2,
  CharsetUtf8 = 3,
  CharsetShiftJis = 4,
  CharsetEucJp = 5
};

// Size of a naming-style record: a count byte (always 19) and 19 flag bytes.
inline constexpr int NamingStyleRecordSize = 20;

// The LanguageCode of a keyword such as "french" or "fr" (any case). An
// unknown keyword warns and gives LanguageAmericanEnglish.
int XqGetIUPACLanguage(const std::string& keyword);

// Every language keyword XqGetIUPACLanguage knows, in lookup order: the legal
// values of a program's language option.
std::vector<const char*> XqIUPACLanguageKeywords();

// The read-only 20-byte naming-style record of a style keyword; never null.
// An unknown keyword warns and gives the record of "corvane".
const unsigned char* XqGetIUPACNamStyle(const std::string& keyword);

// The CharsetCode of a keyword. An unknown keyword warns and gives
// CharsetDefault.
int XqGetIUPACCharset(const std::string& keyword);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQNAMEKEYWORDS_H
