// An alcohol named by its ol ending, then carboxylate words: the esters of
// its hydroxy groups, also when the alcohol holds an amine ("2-(dimethyl-
// amino)ethanol benzoate" is the benzoate ester, as drug names write the
// esters of amino alcohols). Trivial names and the usual acids of salts keep
// the salt reading. Expected structures are OPSIN's unless a comment says
// they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AminoAlcoholEsters, CarboxylateWordsEsterifyTheOlEnding) {
  const NameCase cases[] = {
      // amylocaine
      {"1-(Dimethylamino)-2-methyl-2-butanol benzoate", "CCC(C)(CN(C)C)OC(=O)c1ccccc1"},
      {"1-(Dimethylamino)-2-methyl-2-butanol 4-nitrobenzoate",  // by hand: OPSIN fails
       "CCC(C)(CN(C)C)OC(=O)c1ccc(cc1)N(=O)=O"},
      {"1-Methyl-4-phenyl-4-piperidinol propionate", "CCC(=O)OC1(CCN(C)CC1)c1ccccc1"},
      {"4-phenyl-4-piperidinol propionate", "CCC(=O)OC1(CCNCC1)c1ccccc1"},
      {"2-(dimethylamino)ethanol acetate", "CC(=O)OCCN(C)C"},
      {"2-(dimethylamino)ethanol 2,2-dimethylpropanoate", "CC(C)(C)C(=O)OCCN(C)C"},
      {"2-(diethylamino)ethanol 4-aminobenzoate",  // procaine; by hand: OPSIN fails
       "CCN(CC)CCOC(=O)c1ccc(N)cc1"},
      {"2-aminoethanol acetate", "CC(=O)OCCN"},
      {"3-quinuclidinol benzoate", "O=C(OC1CN2CCC1CC2)c1ccccc1"},
      {"quinuclidin-3-ol benzoate", "O=C(OC1CN2CCC1CC2)c1ccccc1"},
      {"1-methylpiperidin-4-ol benzoate", "CN1CCC(CC1)OC(=O)c1ccccc1"},
      {"4-pyridinemethanol acetate", "CC(=O)OCc1ccncc1"},
      {"2-(dimethylamino)ethyl alcohol acetate", "CC(=O)OCCN(C)C"},
      {"4-aminophenol acetate", "CC(=O)Oc1ccc(N)cc1"},
      // One word for each hydroxy group of a diol.
      {"2-(2-(2-amino-9H-purin-9-yl)ethyl)-1,3-propanediol diacetate",
       "CC(=O)OCC(COC(C)=O)CCn1cnc2cnc(N)nc21"},
      {"3-(dimethylamino)propane-1,2-diol diacetate", "CC(=O)OCC(CN(C)C)OC(C)=O"},
      {"3-amino-1,2-propanediol dibenzoate", "NCC(COC(=O)c1ccccc1)OC(=O)c1ccccc1"},
      // Without an amine, as before.
      {"2-methyl-2-butanol benzoate", "CCC(C)(C)OC(=O)c1ccccc1"},
      {"2-butanol acetate", "CCC(C)OC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const NameCase inverted[] = {
      {"Ethanol, 2-(dimethylamino)-, benzoate", "CN(C)CCOC(=O)c1ccccc1"},
      {"2-Butanol, 1-(dimethylamino)-2-methyl-, benzoate", "CCC(C)(CN(C)C)OC(=O)c1ccccc1"},
      {"4-Piperidinol, 1-methyl-4-phenyl-, 4-propanoate", "CCC(=O)OC1(CCN(C)CC1)c1ccccc1"},
      {"Benzoic acid, 2-(dimethylamino)ethyl ester", "CN(C)CCOC(=O)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

// by hand (ephedrine from OPSIN's reading of its systematic name): a
// trivial name, the acids that amines' salts are usually made
// with, and acid words that do not match the hydroxy groups keep the salt
// reading of the base beside its acids.
TEST(AminoAlcoholEsters, SaltsOfTheAmineStaySalts) {
  const NameCase cases[] = {
      {"ephedrine acetate", "CN[C@H]([C@H](O)C1=CC=CC=C1)C.CC(=O)O"},
      {"2-(dimethylamino)ethanol maleate", "CN(C)CCO.OC(=O)/C=C\\C(=O)O"},
      {"2-(dimethylamino)ethanol methanesulfonate", "CN(C)CCO.CS(=O)(=O)O"},
      {"2-(dimethylamino)ethanol 2,2,2-trifluoroacetate", "CN(C)CCO.OC(=O)C(F)(F)F"},
      {"2-(dimethylamino)ethanol diacetate", "CN(C)CCO.CC(=O)O.CC(=O)O"},
      {"3-(dimethylamino)-1,2-propanediol acetate", "CN(C)CC(O)CO.CC(=O)O"},
      {"2-(2-(2-amino-9H-purin-9-yl)ethyl)-1,3-propanediol acetate",
       "OCC(CO)CCn1cnc2cnc(N)nc21.CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const FailCase failures[] = {
      {"2-(dimethylamino)ethanol sulfate", "does not say how many molecules of the base"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
