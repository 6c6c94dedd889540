// A parent multiplied after a link may carry its own locants after the
// multiplier and a hyphen ("1,1'-iminodi-2-propanol"), as the parent word
// does standing alone ("2-propanol"): the name reads as the one with the
// locant inside the word ("1,1'-iminodipropan-2-ol"). Expected structures
// are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MultipliedParentLocantReadings, LocantAfterTheMultiplier) {
  const NameCase cases[] = {
      // Diisopropanolamine, triisopropanolamine and their N-methyl relative.
      {"1,1'-iminodi-2-propanol", "CC(O)CNCC(C)O"},
      {"1,1',1''-nitrilotri-2-propanol", "CC(O)CN(CC(C)O)CC(C)O"},
      {"1,1'-(methylimino)di-2-propanol", "CN(CC(C)O)CC(C)O"},
      // Dipropylene glycol isomers.
      {"1,1'-oxydi-2-propanol", "CC(O)COCC(C)O"},
      {"2,2'-oxydi-1-propanol", "CC(CO)OC(C)CO"},
      {"2,2'-oxydi-2-propanol", "CC(C)(O)OC(C)(C)O"},
      {"3,3'-oxydi-1-propanol", "OCCCOCCCO"},
      {"2,2'-thiodi-1-ethanol", "OCCSCCO"},
      {"1,1'-oxydi-2-propanone", "CC(=O)COCC(C)=O"},
      {"4,4'-oxydi-2-butanone", "CC(=O)CCOCCC(C)=O"},
      // Two locants, an amine ending, a double bond, a ring parent.
      {"3,3'-oxydi-1,2-propanediol", "OCC(O)COCC(O)CO"},
      {"3,3'-iminodi-1-propanamine", "NCCCNCCCN"},
      {"3,3'-thiodi-1-propene", "C=CCSCC=C"},
      {"4,4'-methylenedi-1-naphthol", "Oc1ccc(Cc2ccc(O)c3ccccc23)c2ccccc12"},
      // After bis without brackets.
      {"2,2'-methylenebis-1-propanol", "CC(CO)CC(C)CO"},
      // In a salt and in an ester.
      {"1,1'-iminodi-2-propanol hydrochloride", "CC(O)CNCC(C)O.Cl"},
      {"1,1'-(methylimino)di-2-propanol hydrochloride", "CN(CC(C)O)CC(C)O.Cl"},
      // OPSIN gives the diol beside two acetic acids; the ester of both
      // hydroxy groups is meant (by hand, as "2,2'-oxydiethanol diacetate").
      {"2,2'-oxydi-1-propanol diacetate", "CC(=O)OCC(C)OC(C)COC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The CAS inverted forms put the parent's locant in front.
  const NameCase cas[] = {
      {"2-Propanol, 1,1'-iminobis-", "CC(O)CNCC(C)O"},
      {"2-Propanol, 1,1',1''-nitrilotris-", "CC(O)CN(CC(C)O)CC(C)O"},
      {"1-Propanol, 2,2'-oxybis-", "CC(CO)OC(C)CO"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(MultipliedParentLocantReadings, RefusedAsWithoutTheHyphen) {
  // Without locants on the link the place of the link on a chain of three
  // carbons is not settled; a located prefix after the multiplier makes a
  // substituent, not a parent. Refused as the forms with the locant inside
  // the word are (by hand: OPSIN reads the first two with the link on C1).
  const FailCase failures[] = {
      {"oxydi-2-propanol",
       "The link of multiplied parents needs locants on a parent of more than two carbons"},
      {"iminodi-2-propanol",
       "The link of multiplied parents needs locants on a parent of more than two carbons"},
      {"1,1'-oxydi-2-chloroethane", "1,1'-OXYDI-2-CHLOROETHANE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
