// The English word order of esters and salts whose language names the anion
// first: which translated texts are reordered and which stand.
#include <gtest/gtest.h>

#include <string>

#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqtranslate.h"

namespace {

using namespace XqIUPAC;

struct OrderCase {
  unsigned language;
  const char* text;  // as the translator gives it
  const char* want;
};

TEST(PutGroupBeforeAnion, PutsTheGroupOrMetalFirst) {
  const OrderCase cases[] = {
      {LanguageFrench, "acetate d'ethyl", "ethyl acetate"},
      {LanguageFrench, "4-chlorobenzoate de sodium", "sodium 4-chlorobenzoate"},
      {LanguageFrench, "acetate de propan-2-yl", "propan-2-yl acetate"},
      {LanguageFrench, "nitrite de sodium", "sodium nitrite"},
      {LanguageSpanish, "acetate de ethyl", "ethyl acetate"},
      {LanguageItalian, "benzoate di sodium", "sodium benzoate"},
      {LanguagePortuguese, "acetate de ethyl", "ethyl acetate"},
      {LanguageRomanian, "benzoate de sodium", "sodium benzoate"},
      {LanguagePolish, "acetate ethyl", "ethyl acetate"},
      {LanguagePolish, "chloride sodium", "sodium chloride"},
      {LanguageRussian, "acetate sodium", "sodium acetate"},
      {LanguageSlovak, "chloride potassium", "potassium chloride"},
      {LanguageJapanese, "acetic acidethyl", "ethyl acetate"},
      {LanguageJapanese, "4-chlorobenzoic acidmethyl", "methyl 4-chlorobenzoate"},
      {LanguageJapanese, "nitrous acidsodium", "sodium nitrite"},
      {LanguageJapanese, "acetic acid2-chloroethyl", "2-chloroethyl acetate"},
      {LanguageJapanese, "sulfuric acidsodium", "sodium sulfate"},
      {LanguageJapanese, "phosphoric acidtriethyl", "triethyl phosphate"},
      {LanguageJapanese, "acetic acidammonium", "ammonium acetate"},
      {LanguageJapanese, "chloride sodium", "sodium chloride"},
      {LanguageChinese, "tetrachloride carbon", "carbon tetrachloride"},
      // Each component of a mixture on its own.
      {LanguageSpanish, "acetic acid; acetate de sodium", "acetic acid; sodium acetate"},
      {LanguageFrench, "benzoate de methyl; water", "methyl benzoate; water"},
  };
  for (const OrderCase& c : cases)
    EXPECT_EQ(PutGroupBeforeAnion(c.text, c.language), c.want) << c.text;
}

TEST(PutGroupBeforeAnion, LeavesOtherTextsAsTheyStand) {
  const OrderCase cases[] = {
      // Not an anion word before the link.
      {LanguageFrench, "monoxyde de carbon", "monoxyde de carbon"},
      {LanguageSpanish, "acid de sodium", "acid de sodium"},
      // No link word where the Romance languages need one, or no group after it.
      {LanguageFrench, "acetate sodium", "acetate sodium"},
      {LanguageFrench, "acetate de", "acetate de"},
      {LanguageFrench, "acetate de ", "acetate de "},
      // More than one word on either side.
      {LanguageSpanish, "acetate de ethyl methyl", "acetate de ethyl methyl"},
      {LanguagePolish, "acetate ethyl methyl", "acetate ethyl methyl"},
      // A binary anion after a blank only: the Romance class words move by
      // their lexicon rows.
      {LanguageFrench, "chloride de sodium", "chloride de sodium"},
      // Already in the English order, or one word.
      {LanguagePolish, "sodium acetate", "sodium acetate"},
      {LanguageRussian, "ethylacetate", "ethylacetate"},
      // Japanese: no group or metal word after the acid word.
      {LanguageJapanese, "acetic acid", "acetic acid"},
      {LanguageJapanese, "acetic acidamide", "acetic acidamide"},
      {LanguageJapanese, "acetic acid-ethyl", "acetic acid-ethyl"},
      {LanguageJapanese, "acetic acid ethyl", "acetic acid ethyl"},
      {LanguageJapanese, "hydrochloric acid aniline", "hydrochloric acid aniline"},
      // Languages that name the group first.
      {LanguageGerman, "acetate de ethyl", "acetate de ethyl"},
      {LanguageAmericanEnglish, "acetate ethyl", "acetate ethyl"},
  };
  for (const OrderCase& c : cases)
    EXPECT_EQ(PutGroupBeforeAnion(c.text, c.language), c.want) << c.text;
}

}  // namespace
