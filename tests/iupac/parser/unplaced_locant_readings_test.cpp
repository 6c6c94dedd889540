// Locant lists that name fewer or other places than the name needs: one
// locant before a stem with two or more unsaturation bonds
// ("2-hexadienedioic acid"), a locant inside brackets that hold one group
// placed by the locant before them ("N-(2-acetamido)iminodiacetic acid"),
// and a locant before the chain stem of an anion word that names no acid
// carbon ("sodium 2-hexanoate"). Each would be dropped or guessed; the
// names fail instead. Expected structures are worked by hand from the
// names.

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnplacedLocantReadings, OneLocantPerUnsaturationBond) {
  const NameCase cases[] = {
      {"2,4-hexadienedioic acid", "OC(=O)C=CC=CC(=O)O"},
      {"hexa-2,4-dienedioic acid", "OC(=O)C=CC=CC(=O)O"},
      {"2,4-hexadien-1-ol", "OCC=CC=CC"},
      {"1,3-cyclohexadiene", "C1=CC=CCC1"},
      {"4-(2,4-hexadienyl)benzoic acid", "CC=CC=CCc1ccc(cc1)C(=O)O"},
      {"1-hexen-5-yne", "C=CCCC#C"},
      {"2,4-Hexadienoic acid, ethyl ester", "CCOC(=O)C=CC=CC"},
      // Triple bonds that fill the chain have one place only.
      {"1-butadiyn-1-ol", "OC#CC#C"},
      {"1-butadiynyl acetate", "CC(=O)OC#CC#C"},
      // More locants than bonds list the suffix's carbons too.
      {"1,4-butenediol", "OCC=CCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"2-hexadienedioic acid", "the locants and the multiplier must agree"},
      {"2-hexadien-1-ol", "the locants and the multiplier must agree"},
      {"2-hexadienal", "the locants and the multiplier must agree"},
      {"ethyl 2-hexadienoate", "the locants and the multiplier must agree"},
      {"9,12-octadecatrienoic acid", "the locants and the multiplier must agree"},
      {"1-cyclohexadiene-1-carboxylic acid", "the locants and the multiplier must agree"},
      {"4-(2-hexadienyl)benzoic acid", "the locants and the multiplier must agree"},
      {"2-Hexadien-1-ol, acetate", "the locants and the multiplier must agree"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnplacedLocantReadings, LocantInsideBracketsOfOneGroup) {
  const NameCase cases[] = {
      {"N-(carbamoylmethyl)iminodiacetic acid", "NC(=O)CN(CC(=O)O)CC(=O)O"},
      {"N-(2-chloroethyl)glycine", "ClCCNCC(=O)O"},
      {"4-(2-butylthio)benzoic acid", "CCC(C)Sc1ccc(cc1)C(=O)O"},
      {"(4-amino)benzoic acid", "Nc1ccc(cc1)C(=O)O"},
      // Locant 1 names the atom the group is bound by.
      {"N-(1-propanoyl)glycine", "CCC(=O)NCC(=O)O"},
      // Phenethyl is 2-phenylethyl: the 2 restates its phenyl's place
      // (DrugBank writes "1-(2-Phenethyl)-4-phenyl-4-acetoxypiperidine").
      {"1-(2-phenethyl)piperidine", "C1CCN(CC1)CCc1ccccc1"},
      {"1-(2-Phenethyl)-4-phenyl-4-acetoxypiperidine", "CC(=O)OC1(CCN(CC1)CCc1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"N-(2-acetamido)iminodiacetic acid", "names no place of the group"},
      {"N-(3-propanamido)glycine", "names no place of the group"},
      {"4-(2-acetamido)benzoic acid", "names no place of the group"},
      {"N-(2-acetyl)glycine", "names no place of the group"},
      {"N,N-bis(2-chloro)glycine", "names no place of the group"},
      {"Glycine, N-(2-acetamido)-", "names no place of the group"},
      {"N-(3-phenethyl)acetamide", "names no place of the group"},
      {"4-(2-benzyl)phenol", "names no place of the group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnplacedLocantReadings, LocantBeforeAnionWordStem) {
  const NameCase cases[] = {
      {"sodium 2-ethylhexanoate", "CCCCC(CC)C(=O)[O-].[Na+]"},
      {"ethyl 2-methylbutanoate", "CCC(C)C(=O)OCC"},
      // The locants before the alcohol are its own.
      {"1-methyl-4-phenyl-4-piperidinol propionate", "CN1CCC(CC1)(c1ccccc1)OC(=O)CC"},
      // After an alcohol the locant names its hydroxy group.
      {"1-methyl-4-phenyl-4-piperidinol 4-propanoate", "CN1CCC(CC1)(c1ccccc1)OC(=O)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"sodium 2-hexanoate", "name no end of the chain"},
      {"ethyl 2-hexanoate", "name no end of the chain"},
      {"2-hexanoate", "name no end of the chain"},
      {"methyl 3-pentanoate", "name no end of the chain"},
      {"2-Hexanoic acid, sodium salt", "name no end of the chain"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
