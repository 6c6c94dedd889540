// Names in other languages read through their translator into English and
// the name parser, as the program reads them: the descriptors of alkyl
// groups and double bonds (tert-, sec-, iso, trans-, cis-) in the spellings
// of Russian, Italian, Portuguese and Slovak, the Russian alcohols and
// ethers named by their alkyl adjectives ("этиловый спирт") and one-word
// halides ("метилхлорид"), Slovak words a shorter word took apart
// ("glycín"), and the esters that German and Swedish write as one word
// ("2-Chlorethylacetat").
// Expected structures are OPSIN's for the English name of the compound.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnamecase.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqtranslate.h"

namespace {

using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

struct LanguageCase {
  const char* language;  // the keyword of -language
  const char* name;      // UTF-8, as a chemist of the language writes it
  const char* smiles;
};

// The English text the program parses for a name in a language.
std::string English(const LanguageCase& c) {
  const int language = XqIUPAC::XqGetIUPACLanguage(c.language);
  const std::string folded = XqIUPAC::FoldNameCase(XqIUPAC::Utf8ToMarkup(c.name).c_str());
  return XqIUPAC::TranslateToEnglish(folded.c_str(), static_cast<unsigned>(language));
}

void ExpectLanguageStructures(const LanguageCase* begin, const LanguageCase* end) {
  for (const LanguageCase* c = begin; c != end; ++c) {
    const std::string english = English(*c);
    XqChem::XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, english.c_str()) &&
                XqIUPAC::ReadOneWordEsterOfLanguage(*mol, english.c_str(),
                                                    XqIUPAC::XqGetIUPACLanguage(c->language)))
        << c->name << " (" << english << ")";
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c->smiles)) << c->name << " (" << english << ")";
  }
}

TEST(LanguageWordReadings, RussianDescriptorsAndAlcohols) {
  const LanguageCase cases[] = {
      {"russian", "трет-бутилбензол", "CC(C)(C)c1ccccc1"},
      {"russian", "втор-бутилбензол", "CCC(C)c1ccccc1"},
      {"russian", "изопропилбензол", "CC(C)c1ccccc1"},
      {"russian", "изобутан", "CC(C)C"},
      {"russian", "транс-бут-2-ен", "C/C=C/C"},
      {"russian", "цис-бут-2-ен", "C/C=C\\C"},
      {"russian", "бут-2-ен", "CC=CC"},
      {"russian", "циклогексен", "C1=CCCCC1"},
      {"russian", "трет-бутиловый спирт", "CC(C)(C)O"},
      {"russian", "этиловый спирт", "CCO"},
      {"russian", "изопропиловый спирт", "CC(C)O"},
      {"russian", "бензиловый спирт", "OCc1ccccc1"},
      {"russian", "втор-бутанол", "CCC(C)O"},
      {"russian", "диэтиловый эфир", "CCOCC"},
      {"russian", "диизопропиловый эфир", "CC(C)OC(C)C"},
      {"russian", "метилизобутиловый эфир", "COCC(C)C"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// Russian one-word halides ("метилхлорид") and ethene: the halide word was
// read as a chloro prefix and "этен" as "etene".
TEST(LanguageWordReadings, RussianHalidesAndEthene) {
  const LanguageCase cases[] = {
      {"russian", "метилхлорид", "CCl"},
      {"russian", "трет-бутилхлорид", "CC(C)(C)Cl"},
      {"russian", "ацетилхлорид", "CC(=O)Cl"},
      {"russian", "этилбромид", "CCBr"},
      {"russian", "метилиодид", "CI"},
      {"russian", "транс-1,2-дихлорэтен", "Cl/C=C/Cl"},
      {"russian", "цис-1,2-дихлорэтен", "Cl/C=C\\Cl"},
      {"russian", "хлорэтен", "C=CCl"},
      {"russian", "этенилбензол", "C=Cc1ccccc1"},
      {"russian", "анилин гидрохлорид", "Nc1ccccc1.Cl"},
      {"russian", "пиридин гидробромид", "c1ccncc1.Br"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// Hungarian joins a cation or an ester's group to the anion with a hyphen.
TEST(LanguageWordReadings, HungarianAnionWordsAfterTheHyphen) {
  const LanguageCase cases[] = {
      {"hungarian", "nátrium-benzoát", "[Na+].[O-]C(=O)c1ccccc1"},
      {"hungarian", "kalcium-karbonát", "[Ca+2].[O-]C([O-])=O"},
      {"hungarian", "nátrium-szulfát", "[Na+].[Na+].[O-]S([O-])(=O)=O"},
      // By hand, nitrate in the five-bond nitrogen form our reader keeps.
      {"hungarian", "ezüst-nitrát", "[Ag+].[O-]N(=O)=O"},
      {"hungarian", "nátrium-hidroxid", "[Na+].[OH-]"},
      {"hungarian", "metil-formiát", "COC=O"},
      {"hungarian", "metil-szalicilát", "COC(=O)c1ccccc1O"},
      {"hungarian", "nátrium-acetát", "[Na+].CC([O-])=O"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// The alcohol and ether class words of one-word names (German, Swedish)
// and of hyphened ones (Hungarian); Dutch reads them so already.
TEST(LanguageWordReadings, AlcoholAndEtherClassWords) {
  const LanguageCase cases[] = {
      {"german", "Ethylalkohol", "CCO"},        {"german", "Benzylalkohol", "OCc1ccccc1"},
      {"german", "Isopropylalkohol", "CC(C)O"}, {"swedish", "etylalkohol", "CCO"},
      {"swedish", "dietyleter", "CCOCC"},       {"swedish", "etylmetyleter", "CCOC"},
      {"swedish", "salpetersyra", "ON(=O)=O"},  {"dutch", "ethylalcohol", "CCO"},
      {"dutch", "benzylalcohol", "OCc1ccccc1"}, {"hungarian", "etil-alkohol", "CCO"},
      {"hungarian", "dietil-éter", "CCOCC"},    {"hungarian", "etil-metil-éter", "CCOC"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// Slovak words that the tin word "cín" or "et" (eth) took apart.
TEST(LanguageWordReadings, SlovakWordsKeptWhole) {
  const LanguageCase cases[] = {
      {"slovak", "glycín", "NCC(=O)O"},
      {"slovak", "leucín", "CC(C)CC(N)C(=O)O"},
      {"slovak", "izoleucín", "CCC(C)C(N)C(=O)O"},
      {"slovak", "tetraetylolovo", "CC[Pb](CC)(CC)CC"},
      // Organotin names keep their tin.
      {"slovak", "tributylcín", "CCCC[Sn](CCCC)CCCC"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

TEST(LanguageWordReadings, ItalianPortugueseSlovakTert) {
  const LanguageCase cases[] = {
      {"italian", "terz-butilbenzene", "CC(C)(C)c1ccccc1"},
      {"italian", "2-terz-butilfenolo", "CC(C)(C)c1ccccc1O"},
      {"portuguese", "terc-butilbenzeno", "CC(C)(C)c1ccccc1"},
      {"slovak", "terc-butylbenzén", "CC(C)(C)c1ccccc1"},
      {"slovak", "sek-butylbenzén", "CCC(C)c1ccccc1"},
      // tert-butanol and sec-butanol, common in every language, through
      // the trivial-name dictionary.
      {"german", "tert-Butanol", "CC(C)(C)O"},
      {"french", "tert-butanol", "CC(C)(C)O"},
      {"polish", "tert-butanol", "CC(C)(C)O"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// German and Swedish write an ester as one word; a substituted alkyl group
// before acetate or formate is the ester's group, as an unsubstituted one is.
TEST(LanguageWordReadings, OneWordEstersOfSubstitutedAlkylGroups) {
  const LanguageCase cases[] = {
      {"german", "2-Chlorethylacetat", "CC(=O)OCCCl"},
      {"german", "2-Ethylhexylacetat", "CC(=O)OCC(CC)CCCC"},
      {"german", "2-Butoxyethylacetat", "CC(=O)OCCOCCCC"},
      {"swedish", "2-kloretylacetat", "CC(=O)OCCCl"},
      {"swedish", "2-metoxietylacetat", "CC(=O)OCCOC"},
      {"german", "Bis(2-ethylhexyl)phthalat", "CCCCC(CC)COC(=O)c1ccccc1C(=O)OCC(CC)CCCC"},
      {"german", "Di(2-ethylhexyl)adipat", "CCCCC(CC)COC(=O)CCCCC(=O)OCC(CC)CCCC"},
      // Unchanged: an unsubstituted alkyl, and groups that name the acid.
      {"german", "Ethylacetat", "CCOC(C)=O"},
      {"german", "Chloracetat", "ClCC(=O)[O-]"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
}

// Where the groups have one place on the anion, English reads the one word
// as the substituted anion ("vinylacetate" is but-3-enoate); German and
// Swedish mean the ester. A cation, or fewer groups than acid groups, keeps
// the anion; phenyl before an open-chain acid reads both ways and fails.
TEST(LanguageWordReadings, OneWordEstersWhoseGroupsHaveOnePlace) {
  const LanguageCase cases[] = {
      {"german", "Vinylacetat", "C=COC(C)=O"},
      {"german", "Diethylmalonat", "CCOC(=O)CC(=O)OCC"},
      {"german", "Ethylcarbamat", "CCOC(N)=O"},
      {"german", "Cyclohexylacetat", "CC(=O)OC1CCCCC1"},
      {"german", "Trimethylsilylacetat", "CC(=O)O[Si](C)(C)C"},
      {"swedish", "vinylacetat", "C=COC(C)=O"},
      {"swedish", "dietylmalonat", "CCOC(=O)CC(=O)OCC"},
      {"swedish", "etylkarbamat", "CCOC(N)=O"},
      {"german", "Methylmalonat", "CC(C(=O)[O-])C(=O)[O-]"},
      {"german", "Natriumacetat", "CC(=O)[O-].[Na+]"},
  };
  ExpectLanguageStructures(std::begin(cases), std::end(cases));
  // English keeps the substituted anion.
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, "vinylacetate"));
  EXPECT_TRUE(
      XqIUPAC::ReadOneWordEsterOfLanguage(*mol, "vinylacetate", XqIUPAC::LanguageAmericanEnglish));
  EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles("C=CCC(=O)[O-]"));
  for (const char* name : {"Phenylacetat", "Phenylbutyrat"}) {
    const LanguageCase c{"german", name, ""};
    const std::string english = English(c);
    XqChem::XqGraphMol read;
    EXPECT_FALSE(
        XqIUPAC::NameToStructure(*read, english.c_str()) &&
        XqIUPAC::ReadOneWordEsterOfLanguage(*read, english.c_str(), XqIUPAC::LanguageGerman))
        << name;
  }
}

}  // namespace
