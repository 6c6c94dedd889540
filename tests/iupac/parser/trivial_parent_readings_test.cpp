// Trivially named parents in the contexts chemists write them: the ring
// nitrogen of isatin and isatoic anhydride as the N of "N-methyl", the
// azelaic acid stem before an ending that begins with its "a", glycerin
// run together with a carbon group, and the Chinese alcohol amines.
// Expected structures are OPSIN's unless a comment says they were worked by
// hand.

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

// The N of isatin and of isatoic acid and its anhydride is the ring (or
// carbamic) nitrogen; the ring locants read as before.
TEST(TrivialParentReadings, RingNitrogenTakesLocantN) {
  const NameCase cases[] = {
      {"N-methylisatin", "CN1C(=O)C(=O)c2ccccc12"},
      {"1-methylisatin", "CN1C(=O)C(=O)c2ccccc12"},
      {"N-acetylisatin", "CC(=O)N1C(=O)C(=O)c2ccccc12"},
      {"5-bromo-1-methylisatin", "CN1C(=O)C(=O)c2cc(Br)ccc12"},
      {"5-bromoisatin", "O=C1Nc2ccc(Br)cc2C1=O"},
      {"N-methylisatoic anhydride", "CN1C(=O)OC(=O)c2ccccc12"},
      {"N-benzylisatoic anhydride", "O=C1OC(=O)N(Cc2ccccc2)c2ccccc12"},
      {"N-methylisatoic acid", "CN(C(=O)O)c1ccccc1C(=O)O"},
      {"6-chloroisatoic anhydride", "ClC1=CC=CC2=C1C(=O)OC(N2)=O"},
      {"isatoic anhydride", "O=C1Nc2ccccc2C(=O)O1"},
      // The pyridine dicarboxylic stems have no NH: N-methylphthalimide and
      // the imides keep their own nitrogen.
      {"N-methylphthalimide", "CN1C(=O)c2ccccc2C1=O"},
      {"N-methylsuccinimide", "CN1C(=O)CCC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// AZELA keeps its "a" before "ic" and shares it with an ending that begins
// with "a" (azel-ate, azel-amide).
TEST(TrivialParentReadings, AzelaicStemBeforeEndingsWithA) {
  const NameCase cases[] = {
      {"diethyl azelate", "CCOC(=O)CCCCCCCC(=O)OCC"},
      {"disodium azelate", "[Na+].[Na+].[O-]C(=O)CCCCCCCC([O-])=O"},
      {"azelamide", "NC(=O)CCCCCCCC(N)=O"},
      {"azelaldehyde", "O=CCCCCCCCC=O"},
      {"azelamic acid", "NC(=O)CCCCCCCC(=O)O"},
      {"azelaic acid", "OC(=O)CCCCCCCC(=O)O"},
      {"azelaoyl dichloride", "ClC(=O)CCCCCCCC(Cl)=O"},
      {"azelaic anhydride", "O=C1CCCCCCCC(=O)O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A carbon group run together with glycerin without a locant of its own is
// the glyceryl ether in cosmetic names (ethylhexylglycerin) and a C-alkyl
// glycerol in others: the name fails. Written locants and other prefixes
// read (by hand: 2-methylpropane-1,2,3-triol).
TEST(TrivialParentReadings, CarbonGroupRunTogetherWithGlycerin) {
  const FailCase fails[] = {
      {"ethylhexylglycerin", "run together with glycerin or glycerol"},
      {"2-ethylhexylglycerin", "run together with glycerin or glycerol"},
      {"methylglycerin", "run together with glycerin or glycerol"},
      {"methylglycerol", "run together with glycerin or glycerol"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
  const NameCase cases[] = {
      {"2-methylglycerol", "CC(O)(CO)CO"},
      {"glycerin", "OCC(O)CO"},
      {"nitroglycerin", "[O-][N+](=O)OCC(CO[N+]([O-])=O)O[N+]([O-])=O"},
      {"3-(2-ethylhexyloxy)propane-1,2-diol", "CCCCC(CC)COCC(O)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The Chinese alcohol amines are the amino alcohols, not alkyl amines
// (OPSIN's structures of ethanolamine, diethanolamine, triethanolamine and
// aminomethanol).
TEST(TrivialParentReadings, ChineseAlcoholAmines) {
  const NameCase cases[] = {
      {"乙醇胺", "NCCO"},
      {"二乙醇胺", "OCCNCCO"},
      {"三乙醇胺", "OCCN(CCO)CCO"},
      {"甲醇胺", "NCO"},
  };
  ExpectTranslatedStructures(std::begin(cases), std::end(cases), XqIUPAC::LanguageChinese);
}

}  // namespace
