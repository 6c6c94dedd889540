// Translation of names in other languages into the English that the name
// parser reads. Every function takes a name in folded name markup and returns
// a new string; none fails or keeps state.
#ifndef XQIUPAC_XQTRANSLATE_H
#define XQIUPAC_XQTRANSLATE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqIUPAC {

// The English name of a name in the language of a LanguageCode; English
// codes (0 to 2, and anything above 20) give the markup unchanged.
std::string TranslateToEnglish(const char* markup, unsigned language);

std::string ChineseToEnglish(const char* markup);
std::string DanishToEnglish(const char* markup);
std::string DutchToEnglish(const char* markup);
std::string FrenchToEnglish(const char* markup);
std::string GermanToEnglish(const char* markup);
std::string GreekToEnglish(const char* markup);
std::string HungarianToEnglish(const char* markup);
std::string IrishToEnglish(const char* markup);
std::string ItalianToEnglish(const char* markup);
std::string JapaneseToEnglish(const char* markup);
std::string PolishToEnglish(const char* markup);
std::string PortugueseToEnglish(const char* markup);
std::string RomanianToEnglish(const char* markup);
std::string RussianToEnglish(const char* markup);
std::string SlovakToEnglish(const char* markup);
std::string SpanishToEnglish(const char* markup);
std::string SwedishToEnglish(const char* markup);
std::string WelshToEnglish(const char* markup);

// French, Spanish, Italian, Portuguese and Romanian name an ester or a salt
// anion first and its group or metal after "de", "di" or "d'" ("acetate
// d'ethyl", "benzoate de sodium" as the translators give them); Polish,
// Russian and Slovak put the group's genitive or adjective right after the
// anion ("acetate ethyl", "chloride sodium"). Each component of that form in
// the translated text, both parts single words and the anion an "-ate" or
// "-ite" (or, after a blank, an "-ide"), is put in the English order ("ethyl
// acetate"). Japanese runs the acid word together with its group or metal
// ("acetic acidethyl", "nitrous acidsodium"): before a word in "-yl" or
// "-ium" the "-ic" or "-ous" acid becomes the "-ate" or "-ite" after it
// ("ethyl acetate"), and its binary anion words stand first as in Polish
// ("chloride sodium"), as in Chinese. Other texts and languages are returned
// unchanged.
std::string PutGroupBeforeAnion(std::string english, unsigned language);

// Resolves the elision marks "e?", "a?" and "an?" of a translated text by the
// letter that follows, and normalises its blanks and semicolons.
std::string FixElision(const char* text);

// The position of the letter that decides an elision, from pos on: the first
// lower-case letter, or the end of the text, a blank, an apostrophe, ')', ';'
// or ']'. Locant-like digit groups ("4a", "2)", "2H)") are passed over.
std::size_t SkipToLetter(const char* text, std::size_t pos);

// One node of a translation trie. A node whose character is '$' and that has
// no child matches only at the end of a component.
struct TrieNode {
  std::uint16_t character;
  std::uint16_t result;   // 1-based number of the English text; 0 for none
  std::uint16_t child;    // index of the first child; 0 for none
  std::uint16_t sibling;  // index of the next sibling; 0 for none
};

// Longest-key translation over a trie whose top level starts at node 0;
// texts[result - 1] is the English text of a result. Before FixElision.
std::string TrieTranslate(const char* markup, const TrieNode* nodes, const char* const* texts);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQTRANSLATE_H
