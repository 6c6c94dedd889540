// Salts, esters, acid chlorides, anhydrides and acids named in other
// languages, read as the program reads them: the translator's English, put in
// the English word order where the language names the anion first ("acétate
// d'éthyle", "octan etylu"), then the parser and, for the languages that
// write esters as one word ("ethylacetaat", "этилацетат"), the one-word ester
// reading. Expected structures are OPSIN's for the English name in the
// comment (nitro groups written with the five-bond nitrogen the toolkit
// keeps).
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnamecase.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqnametostructure.h"
#include "xqiupac/xqtranslate.h"

namespace {

using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;
using XqTest::XqMessageCapture;

struct LanguageCase {
  const char* language;  // the keyword of -language
  const char* name;      // UTF-8, as a chemist of the language writes it
  const char* smiles;
};

// Reads a name of a language as the conversion program does.
bool ReadName(XqChem::XqMolBase& mol, const char* languageKeyword, const char* name,
              std::string& english) {
  const int language = XqIUPAC::XqGetIUPACLanguage(languageKeyword);
  const std::string folded = XqIUPAC::FoldNameCase(XqIUPAC::Utf8ToMarkup(name).c_str());
  english = XqIUPAC::PutGroupBeforeAnion(
      XqIUPAC::TranslateToEnglish(folded.c_str(), static_cast<unsigned>(language)),
      static_cast<unsigned>(language));
  return XqIUPAC::NameToStructure(mol, english.c_str()) &&
         XqIUPAC::ReadOneWordEsterOfLanguage(mol, english.c_str(), language);
}

void ExpectLanguageStructures(const LanguageCase* begin, const LanguageCase* end) {
  for (const LanguageCase* c = begin; c != end; ++c) {
    std::string english;
    XqChem::XqGraphMol mol;
    EXPECT_TRUE(ReadName(*mol, c->language, c->name, english)) << c->name << " (" << english << ")";
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c->smiles)) << c->name << " (" << english << ")";
  }
}

// French, Spanish, Italian, Portuguese and Romanian: the anion word, "de"
// ("di", "d'") and the group or metal; the class words chloride and
// anhydride written first; the group endings "-yle", "-ilo", "-ile", "-ila".
TEST(LanguageSaltEsterReadings, RomanceAnionBeforeItsGroup) {
  const LanguageCase cases[] = {
      {"french", "acétate d'éthyle", "C(C)(=O)OCC"},              // ethyl acetate
      {"french", "benzoate de méthyle", "C(C1=CC=CC=C1)(=O)OC"},  // methyl benzoate
      {"french", "4-chlorobenzoate de sodium",
       "ClC1=CC=C(C(=O)[O-])C=C1.[Na+]"},                        // sodium 4-chlorobenzoate
      {"french", "acétate de propan-2-yle", "C(C)(=O)OC(C)C"},   // propan-2-yl acetate
      {"french", "acétate de 2-chloroéthyle", "C(C)(=O)OCCCl"},  // 2-chloroethyl acetate
      {"french", "formiate de méthyle", "C(=O)OC"},              // methyl formate
      {"french", "chlorure d'acétyle", "C(C)(=O)Cl"},            // acetyl chloride
      {"french", "chlorure de 4-nitrobenzoyle",
       "O=N(=O)C1=CC=C(C(=O)Cl)C=C1"},  // 4-nitrobenzoyl chloride
      {"french", "anhydride benzoïque",
       "C(C1=CC=CC=C1)(=O)OC(C1=CC=CC=C1)=O"},  // benzoic anhydride
      {"french", "acide cyclohexanecarboxylique",
       "C1(CCCCC1)C(=O)O"},  // cyclohexanecarboxylic acid
      {"french", "acétate de cuivre(II)",
       "C(C)(=O)[O-].[Cu+2].C(C)(=O)[O-]"},                              // copper(II) acetate
      {"french", "benzoate de méthyle; eau", "O.C(C1=CC=CC=C1)(=O)OC"},  // methyl benzoate; water
      {"spanish", "acetato de etilo", "C(C)(=O)OCC"},                    // ethyl acetate
      {"spanish", "benzoato de sodio", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},  // sodium benzoate
      {"spanish", "3-nitrobenzoato de potasio",
       "O=N(=O)C=1C=C(C(=O)[O-])C=CC1.[K+]"},                      // potassium 3-nitrobenzoate
      {"spanish", "acetato de bencilo", "C(C)(=O)OCC1=CC=CC=C1"},  // benzyl acetate
      {"spanish", "cloruro de propanoilo", "C(CC)(=O)Cl"},         // propanoyl chloride
      {"spanish", "anhídrido acético", "C(C)(=O)OC(C)=O"},         // acetic anhydride
      {"spanish", "formiato de sodio", "C(=O)[O-].[Na+]"},         // sodium formate
      {"italian", "acetato di etile", "C(C)(=O)OCC"},              // ethyl acetate
      {"italian", "benzoato di sodio", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},     // sodium benzoate
      {"italian", "etile butanoato", "C(CCC)(=O)OCC"},                      // ethyl butanoate
      {"italian", "cloruro di acetile", "C(C)(=O)Cl"},                      // acetyl chloride
      {"italian", "anidride propanoica", "C(CC)(=O)OC(CC)=O"},              // propanoic anhydride
      {"portuguese", "acetato de etila", "C(C)(=O)OCC"},                    // ethyl acetate
      {"portuguese", "benzoato de sódio", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},  // sodium benzoate
      {"portuguese", "ácido benzoico", "C(C1=CC=CC=C1)(=O)O"},              // benzoic acid
      {"romanian", "acetat de etil", "C(C)(=O)OCC"},                        // ethyl acetate
      {"romanian", "benzoat de sodiu", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},     // sodium benzoate
      {"romanian", "clorură de acetil", "C(C)(=O)Cl"},                      // acetyl chloride
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// The chloride and bromide class words with their count move behind the name
// whole ("trichlorure de phosphore", not "triphosphorus chloride").
TEST(LanguageSaltEsterReadings, RomanceCountedClassWords) {
  const LanguageCase cases[] = {
      {"french", "trichlorure de phosphore", "P(Cl)(Cl)Cl"},       // phosphorus trichloride
      {"french", "tétrachlorure de carbone", "C(Cl)(Cl)(Cl)Cl"},   // carbon tetrachloride
      {"french", "dichlorure d'éthylène", "C(CCl)Cl"},             // ethylene dichloride
      {"french", "dichlorure d'oxalyle", "C(C(=O)Cl)(=O)Cl"},      // oxalyl dichloride
      {"italian", "dicloruro di zolfo", "S(Cl)Cl"},                // sulfur dichloride
      {"italian", "tetracloruro di carbonio", "C(Cl)(Cl)(Cl)Cl"},  // carbon tetrachloride
      {"spanish", "tricloruro de fósforo", "P(Cl)(Cl)Cl"},         // phosphorus trichloride
      {"spanish", "dicloruro de azufre", "S(Cl)Cl"},               // sulfur dichloride
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// Polish, Russian and Slovak: the group's genitive or the metal's adjective
// after the anion word; Russian and Slovak esters written as one word.
TEST(LanguageSaltEsterReadings, SlavicAnionBeforeItsGroup) {
  const LanguageCase cases[] = {
      {"polish", "octan etylu", "C(C)(=O)OCC"},                      // ethyl acetate
      {"polish", "benzoesan sodu", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},  // sodium benzoate
      {"polish", "chlorek acetylu", "C(C)(=O)Cl"},                   // acetyl chloride
      {"polish", "bezwodnik octowy", "C(C)(=O)OC(C)=O"},             // acetic anhydride
      {"russian", "этилацетат", "C(C)(=O)OCC"},                      // ethyl acetate
      {"russian", "метилбензоат", "C(C1=CC=CC=C1)(=O)OC"},           // methyl benzoate
      {"russian", "ацетат натрия", "C(C)(=O)[O-].[Na+]"},            // sodium acetate
      {"russian", "хлорид натрия", "[Cl-].[Na+]"},                   // sodium chloride
      {"slovak", "etylacetát", "C(C)(=O)OCC"},                       // ethyl acetate
      {"slovak", "octan sodný", "C(C)(=O)[O-].[Na+]"},               // sodium acetate
      {"slovak", "chlorid draselný", "[Cl-].[K+]"},                  // potassium chloride
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// German, Dutch, Danish, Swedish and Hungarian: a metal run together with its
// anion (with or without a hyphen before a locant), one-word esters, and the
// anhydride word after the acid word, open-chain and cyclic.
TEST(LanguageSaltEsterReadings, GermanicSaltsEstersAndAnhydridesInOneWord) {
  const LanguageCase cases[] = {
      {"german", "Natriumbenzoat", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},        // sodium benzoate
      {"german", "Natriumphenylacetat", "C1(=CC=CC=C1)CC(=O)[O-].[Na+]"},  // sodium phenylacetate
      {"german", "Natrium-4-chlorbenzoat",
       "ClC1=CC=C(C(=O)[O-])C=C1.[Na+]"},                               // sodium 4-chlorobenzoate
      {"german", "Kaliumsorbat", "C(\\C=C\\C=C\\C)(=O)[O-].[K+]"},      // potassium sorbate
      {"german", "Essigsäureanhydrid", "C(C)(=O)OC(C)=O"},              // acetic anhydride
      {"german", "Butansäureanhydrid", "C(CCC)(=O)OC(CCC)=O"},          // butanoic anhydride
      {"german", "Phthalsäureanhydrid", "C1(C=2C(C(=O)O1)=CC=CC2)=O"},  // phthalic anhydride
      {"dutch", "ethylacetaat", "C(C)(=O)OCC"},                         // ethyl acetate
      {"dutch", "methylbenzoaat", "C(C1=CC=CC=C1)(=O)OC"},              // methyl benzoate
      {"dutch", "natriumacetaat", "C(C)(=O)[O-].[Na+]"},                // sodium acetate
      {"dutch", "natriumbenzoaat", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},     // sodium benzoate
      {"dutch", "natrium-4-chloorbenzoaat",
       "ClC1=CC=C(C(=O)[O-])C=C1.[Na+]"},                      // sodium 4-chlorobenzoate
      {"dutch", "azijnzuuranhydride", "C(C)(=O)OC(C)=O"},      // acetic anhydride
      {"danish", "ethylacetat", "C(C)(=O)OCC"},                // ethyl acetate
      {"danish", "methylbenzoat", "C(C1=CC=CC=C1)(=O)OC"},     // methyl benzoate
      {"danish", "natriumacetat", "C(C)(=O)[O-].[Na+]"},       // sodium acetate
      {"danish", "natriumchlorid", "[Cl-].[Na+]"},             // sodium chloride
      {"danish", "acetylchlorid", "C(C)(=O)Cl"},               // acetyl chloride
      {"danish", "benzoesyre", "C(C1=CC=CC=C1)(=O)O"},         // benzoic acid
      {"danish", "acetamid", "C(C)(=O)N"},                     // acetamide
      {"danish", "eddikesyreanhydrid", "C(C)(=O)OC(C)=O"},     // acetic anhydride
      {"swedish", "propansyraanhydrid", "C(CC)(=O)OC(CC)=O"},  // propanoic anhydride
      {"hungarian", "ecetsavanhidrid", "C(C)(=O)OC(C)=O"},     // acetic anhydride
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// Japanese: the acid word before the group or metal ("酢酸エチル", ethyl
// acetate), and the chloride and bromide words before theirs ("塩化ナトリウム").
TEST(LanguageSaltEsterReadings, JapaneseAcidBeforeItsGroup) {
  const LanguageCase cases[] = {
      {"japanese", "酢酸エチル", "C(C)(=O)OCC"},                           // ethyl acetate
      {"japanese", "安息香酸メチル", "C(C1=CC=CC=C1)(=O)OC"},              // methyl benzoate
      {"japanese", "安息香酸ナトリウム", "C(C1=CC=CC=C1)(=O)[O-].[Na+]"},  // sodium benzoate
      {"japanese", "プロパン酸エチル", "C(CC)(=O)OCC"},                    // ethyl propanoate
      {"japanese", "酢酸2-クロロエチル", "C(C)(=O)OCCCl"},                 // 2-chloroethyl acetate
      {"japanese", "亜硝酸ナトリウム", "N(=O)[O-].[Na+]"},                 // sodium nitrite
      {"japanese", "硫酸ナトリウム", "S(=O)(=O)([O-])[O-].[Na+].[Na+]"},   // sodium sulfate
      {"japanese", "リン酸トリエチル", "P(=O)(OCC)(OCC)OCC"},              // triethyl phosphate
      {"japanese", "塩化ナトリウム", "[Cl-].[Na+]"},                       // sodium chloride
      {"japanese", "塩化アセチル", "C(C)(=O)Cl"},                          // acetyl chloride
      {"japanese", "臭化ベンゾイル", "C(C1=CC=CC=C1)(=O)Br"},              // benzoyl bromide
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// Chinese: the chloride, bromide and hydroxide words before their metal or
// group ("氯化钠"), the anhydride word after the acid ("乙酸酐").
TEST(LanguageSaltEsterReadings, ChineseAnionWordBeforeItsMetal) {
  const LanguageCase cases[] = {
      {"chinese", "氯化钠", "[Cl-].[Na+]"},                       // sodium chloride
      {"chinese", "溴化钾", "[Br-].[K+]"},                        // potassium bromide
      {"chinese", "氢氧化钠", "[OH-].[Na+]"},                     // sodium hydroxide
      {"chinese", "四氯化碳", "C(Cl)(Cl)(Cl)Cl"},                 // carbon tetrachloride
      {"chinese", "氯化苄", "C(C1=CC=CC=C1)Cl"},                  // benzyl chloride
      {"chinese", "乙酸酐", "C(C)(=O)OC(C)=O"},                   // acetic anhydride
      {"chinese", "邻苯二甲酸酐", "C1(C=2C(C(=O)O1)=CC=CC2)=O"},  // phthalic anhydride
      {"chinese", "乙酸乙烯酯", "C(C)(=O)OC=C"},                  // vinyl acetate
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// A one-word name of a phenyl group before an open-chain acid reads both as
// the ester and as the substituted anion: it fails in every language that
// writes esters as one word, as the German one does.
TEST(LanguageSaltEsterReadings, PhenylBeforeAnOpenChainAnionFails) {
  const LanguageCase cases[] = {
      {"dutch", "fenylacetaat", ""},
      {"danish", "phenylacetat", ""},
      {"russian", "фенилацетат", ""},
  };
  for (const LanguageCase& c : cases) {
    std::string english;
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(ReadName(*mol, c.language, c.name, english)) << c.name << " (" << english << ")";
    EXPECT_NE(messages.Text().find("reads both as an ester"), std::string::npos)
        << c.name << ": " << messages.Text();
  }
}

}  // namespace
