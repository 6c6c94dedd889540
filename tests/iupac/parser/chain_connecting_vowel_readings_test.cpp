// The vowel "a" after a chain stem stands before a counted ene or yne ending
// (buta-1,3-diene, cyclohexa-2,5-diene-1,4-dione); a saturated chain keeps
// its "ane" before a counted suffix (ethanedione). Run together with a
// counted ketone, aldehyde or amide suffix alone the vowel gives no chain's
// name: "ethadione" is a drug's name (3-ethyl-5,5-dimethyloxazolidine-2,4-
// dione), not glyoxal, "butadial" gave butanal, "butatriamide" butanamide
// and "methahexamide" (the drug, so written by the Polish translation of
// "metahexamid") formamide. These fail with a message; the other counted
// suffixes keep the saturated chain's reading. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ChainConnectingVowelReadings, VowelBeforeACountedSuffixAloneFails) {
  const char* message = "The vowel \"a\" after a chain stem comes before a counted ene or yne";
  const FailCase failures[] = {
      {"ethadione", message},         {"Ethadione", message},     {"ETHADIONE", message},
      {"ethadione dioxime", message}, {"butadione", message},     {"butadial", message},
      {"butatriamide", message},      {"methahexamide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ChainConnectingVowelReadings, CountedUnsaturationAndSaturatedSuffixesKeep) {
  const NameCase cases[] = {
      {"buta-1,3-diene", "C=CC=C"},
      {"butadiene", "C=CC=C"},
      {"cyclohexa-2,5-diene-1,4-dione", "C1(C=CC(C=C1)=O)=O"},
      {"hexa-2,4-dienedioic acid", "C(C=CC=CC(=O)O)(=O)O"},
      {"penta-2,4-dienal", "C(C=CC=C)=O"},
      {"pentadienal", "C(C=CC=C)=O"},
      {"buta-1,3-diyne", "C#CC#C"},
      {"hepta-1,6-dien-4-one", "C=CCC(CC=C)=O"},
      {"hexa-2,4-diyn-1-ol", "C(C#CC#CC)O"},
      {"octa-2,4,6-trienal", "C(C=CC=CC=CC)=O"},
      {"ethanedione", "C(C=O)=O"},
      {"ethane-1,2-diol", "C(CO)O"},
      {"butane-2,3-dione", "CC(C(C)=O)=O"},
      // Other counted suffixes after the vowel: the saturated chain, as
      // before (by hand; OPSIN reads none of these).
      {"ethadiol", "OCCO"},
      {"1,4-butadiol", "OCCCCO"},
      {"ethadiamine", "NCCN"},
      {"ethadiol diacetate", "CC(=O)OCCOC(C)=O"},
      // The drug names of the same ending (OPSIN's readings of their
      // systematic names).
      {"trimethadione", "CN1C(OC(C1=O)(C)C)=O"},
      {"dimethadione", "CC1(C(NC(O1)=O)=O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
