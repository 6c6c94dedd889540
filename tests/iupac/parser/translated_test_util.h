// Tables of names in other languages checked against their structures: each
// name is case-folded and translated to English, then read by the parser.
#ifndef NOMCRAFT_TESTS_IUPAC_TRANSLATED_TEST_UTIL_H
#define NOMCRAFT_TESTS_IUPAC_TRANSLATED_TEST_UTIL_H

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnamecase.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqtranslate.h"

namespace XqTest {

inline void ExpectTranslatedStructures(const NameCase* begin, const NameCase* end,
                                       unsigned language) {
  for (const NameCase* c = begin; c != end; ++c) {
    const std::string folded = XqIUPAC::FoldNameCase(XqIUPAC::Utf8ToMarkup(c->name).c_str());
    const std::string english = XqIUPAC::TranslateToEnglish(folded.c_str(), language);
    XqChem::XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, english.c_str())) << c->name << ": " << english;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c->smiles)) << c->name << ": " << english;
  }
}

// Each name, translated as in ExpectTranslatedStructures, fails with a
// message that contains the case's text.
inline void ExpectTranslatedFailures(const FailCase* begin, const FailCase* end,
                                     unsigned language) {
  for (const FailCase* c = begin; c != end; ++c) {
    const std::string folded = XqIUPAC::FoldNameCase(XqIUPAC::Utf8ToMarkup(c->name).c_str());
    const std::string english = XqIUPAC::TranslateToEnglish(folded.c_str(), language);
    ExpectFailureWithText(english.c_str(), c->message);
  }
}

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_IUPAC_TRANSLATED_TEST_UTIL_H
