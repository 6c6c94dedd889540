// Prefixes written before a link of multiplied parents with an unprimed
// locant ("3-chloro-4,4'-oxydianiline") name the first parent only: the
// copies are made without them. Oxoacids after a link ("thiodiphosphoric
// acid") are refused rather than joined through a hydroxy oxygen. Expected
// structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MultipliedParentPrefixReadings, UnprimedPrefixNamesTheFirstParent) {
  const NameCase cases[] = {
      {"3-chloro-4,4'-oxydianiline", "ClC=1C=C(N)C=CC1OC1=CC=C(N)C=C1"},
      // OPSIN writes the nitro group charge-separated; the same molecule.
      {"3-nitro-4,4'-oxydianiline", "O=N(=O)C=1C=C(N)C=CC1OC1=CC=C(N)C=C1"},
      {"3-methyl-4,4'-methylenedianiline", "CC=1C=C(N)C=CC1CC1=CC=C(N)C=C1"},
      {"3-chloro-4,4'-sulfonyldianiline", "ClC=1C=C(N)C=CC1S(=O)(=O)C1=CC=C(N)C=C1"},
      {"2-chloro-4,4'-isopropylidenediphenol", "ClC1=C(C=CC(=C1)C(C)(C)C1=CC=C(C=C1)O)O"},
      {"2-chloro-2,2'-oxydiethanol", "ClC(CO)OCCO"},
      {"2,2-dimethyl-2,2'-iminodiethanol", "CC(CO)(NCCO)C"},
      // Bis-Tris.
      {"2,2-bis(hydroxymethyl)-2,2',2''-nitrilotriethanol", "OCC(CO)(N(CCO)CCO)CO"},
      // In a salt and in an ester (OPSIN gives the diol beside two acetic
      // acids; the ester of both hydroxy groups is meant, by hand).
      {"3-chloro-4,4'-oxydianiline dihydrochloride", "Cl.Cl.ClC=1C=C(N)C=CC1OC1=CC=C(N)C=C1"},
      {"2-chloro-2,2'-oxydiethanol diacetate", "CC(=O)OCCOC(Cl)COC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Prefixes inside the brackets of the CAS form are each copy's own.
  const NameCase cas[] = {
      {"Benzenamine, 4,4'-oxybis[3-chloro-", "O(C1=C(C=C(C=C1)N)Cl)C1=C(C=C(C=C1)N)Cl"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(MultipliedParentPrefixReadings, UnprefixedParentsStayAsTheyWere) {
  const NameCase cases[] = {
      {"4,4'-oxydianiline", "O(C1=CC=C(N)C=C1)C1=CC=C(N)C=C1"},
      {"2,2'-oxydiethanol", "O(CCO)CCO"},
      {"iminodiacetic acid", "N(CC(=O)O)CC(=O)O"},
      {"4,4'-methylenebis(2-chloroaniline)", "C(C1=CC(=C(N)C=C1)Cl)C1=CC(=C(N)C=C1)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedParentPrefixReadings, LinkBeforeOxoacidIsRefused) {
  // Meant: the link in place of the oxygen between the central atoms
  // ((HO)2P(=O)-S-P(=O)(OH)2 for thiodiphosphoric acid, diphosphoric acid
  // for oxydiphosphoric acid; by hand). The link on a hydroxy oxygen, a
  // peroxide or an O-S, O-N bond, is never meant.
  const char* refused = "A link of multiplied acids between their central atoms is not read";
  const FailCase failures[] = {
      {"thiodiphosphoric acid", refused},  {"thiodicarbonic acid", refused},
      {"thiodisulfuric acid", refused},    {"oxydiphosphoric acid", refused},
      {"iminodiphosphoric acid", refused}, {"oxydisulfuric acid", refused},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
