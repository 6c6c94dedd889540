// Class words of two groups joined to the groups before them, as German and
// other languages write ethers, sulfides and sulfones in one word: the run
// together groups read as they do with a blank before the class word.
// Expected structures are OPSIN's of the English names.

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "translated_test_util.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::ExpectTranslatedStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A plain alkyl run together with a vinyl or phenyl group before a joined
// class word is the other group, not a prefix of the group named twice.
TEST(TranslatedContextReadings, JoinedClassWordAfterRunTogetherGroups) {
  const NameCase cases[] = {
      {"methylvinylether", "COC=C"},
      {"ethylvinylether", "CCOC=C"},
      {"methylvinylsulfide", "CSC=C"},
      {"ethylphenylsulfide", "CCSc1ccccc1"},
      {"methylphenylsulfone", "CS(=O)(=O)c1ccccc1"},
      {"methylphenylsulfoxide", "CS(=O)c1ccccc1"},
      {"ethylvinylsulfone", "CCS(=O)(=O)C=C"},
      // Readings that were right before: two plain alkyls, a hyphen, a
      // symmetric ether, the same names with a blank.
      {"ethylmethylether", "CCOC"},
      {"methyl-tert-butylether", "COC(C)(C)C"},
      {"diethylether", "CCOCC"},
      {"ethylmethylsulfone", "CCS(C)(=O)=O"},
      {"ethylvinyl ether", "CCOC=C"},
      {"ethylphenyl sulfide", "CCSc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // With a longer chain the name is ambiguous joined as it is apart.
  const char* message = "An alkyl run together with the group before the class word";
  const FailCase failures[] = {
      {"methylpropylether", message},
      {"methylpropyl ether", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The German names of the same compounds reach the parser as one word.
TEST(TranslatedContextReadings, GermanJoinedEthersAndSulfones) {
  const NameCase cases[] = {
      {"Methylvinylether", "COC=C"},        {"Ethylvinylether", "CCOC=C"},
      {"Ethylphenylsulfid", "CCSc1ccccc1"}, {"Methylphenylsulfon", "CS(=O)(=O)c1ccccc1"},
      {"Methylvinylsulfid", "CSC=C"},
  };
  ExpectTranslatedStructures(std::begin(cases), std::end(cases), XqIUPAC::LanguageGerman);
}

// German and Swedish write the esters of methanoic, ethanoic and
// methanesulfonic acid as one word; the alkyl group is the ester's, not a
// longer chain of the anion (OPSIN of the English names written apart).
TEST(TranslatedContextReadings, EstersOfMethanoateAndEthanoateInOneWord) {
  const NameCase german[] = {
      {"Ethylethanoat", "CCOC(C)=O"},
      {"Methylmethanoat", "COC=O"},
      {"Isopropylethanoat", "CC(C)OC(C)=O"},
      {"Ethylmethansulfonat", "CCOS(C)(=O)=O"},
  };
  ExpectTranslatedStructures(std::begin(german), std::end(german), XqIUPAC::LanguageGerman);
  const NameCase swedish[] = {
      {"etyletanoat", "CCOC(C)=O"},
      {"metylmetanoat", "COC=O"},
      {"butyletanoat", "CCCCOC(C)=O"},
  };
  ExpectTranslatedStructures(std::begin(swedish), std::end(swedish), XqIUPAC::LanguageSwedish);
}

// The descriptor "trans-" passes whole through the translators whose
// "an" would otherwise apply inside it ("tranes-"); "cis-" beside it.
// Expected by hand: (E)-but-2-ene, (E)- and (Z)-1,2-dichloroethene.
TEST(TranslatedContextReadings, TransDescriptorPassesWhole) {
  const NameCase german[] = {
      {"trans-But-2-en", "C/C=C/C"},
      {"trans-1,2-Dichlorethen", "Cl/C=C/Cl"},
      {"cis-1,2-Dichlorethen", "Cl/C=C\\Cl"},
  };
  ExpectTranslatedStructures(std::begin(german), std::end(german), XqIUPAC::LanguageGerman);
  const NameCase danish[] = {{"trans-but-2-en", "C/C=C/C"},
                             {"trans-1,2-dichlorethen", "Cl/C=C/Cl"}};
  ExpectTranslatedStructures(std::begin(danish), std::end(danish), XqIUPAC::LanguageDanish);
  const NameCase polish[] = {{"trans-but-2-en", "C/C=C/C"},
                             {"trans-1,2-dichloroeten", "Cl/C=C/Cl"}};
  ExpectTranslatedStructures(std::begin(polish), std::end(polish), XqIUPAC::LanguagePolish);
  const NameCase welsh[] = {{"trans-but-2-en", "C/C=C/C"}};
  ExpectTranslatedStructures(std::begin(welsh), std::end(welsh), XqIUPAC::LanguageWelsh);
}

}  // namespace
