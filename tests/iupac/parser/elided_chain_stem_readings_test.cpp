// A chain stem run straight into "amine", "amide", "amidine", "ol",
// "olate", "one" or "al", without the "an" of its ending: "hexamine" was
// read as hexan-1-amine, "propamidine" as propanimidamide, "chloropropamide"
// as 2-chloropropanamide and "hexone" as hexan-2-one, where those who write
// these words mean methenamine, the drugs of those names (German
// "Chlorpropamid" becomes "chloropropamide") and methyl isobutyl ketone.
// They fail with a message; the systematic spellings and the dictionary
// names read as before (expected structures are OPSIN's of the same names;
// pentamidine, chlorpropamide and tolbutamide, the drugs, and 1-pentol, the
// dictionary's row, by hand).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "translated_test_util.h"
#include "xqiupac/xqnamekeywords.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::ExpectTranslatedFailures;
using XqTest::ExpectTranslatedStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kElidedStem = "leaves out the \"an\" of its ending";

TEST(ElidedChainStemReadings, StemBeforeSuffixWithoutEndingFails) {
  const FailCase failures[] = {
      {"hexamine", kElidedStem},
      {"Hexamine mandelate", kElidedStem},
      {"calcium hexamine thiocyanate", kElidedStem},
      {"cyclopentamine", kElidedStem},
      {"propamidine", kElidedStem},
      {"hexamidine", kElidedStem},
      {"cyclopentolate", kElidedStem},
      {"sodium cyclopentolate", kElidedStem},
      {"pentol", kElidedStem},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ElidedChainStemReadings, WrittenEndingsAndDictionaryNamesRead) {
  const NameCase cases[] = {
      {"hexanamine", "C(CCCCC)N"},
      {"hexan-1-amine", "C(CCCCC)N"},
      {"hexylamine", "C(CCCCC)N"},
      {"cyclopentanamine", "C1(CCCC1)N"},
      {"propanimidamide", "C(CC)(=N)N"},
      {"cyclopentanol", "C1(CCCC1)O"},
      {"ethanolamine", "C(O)CN"},
      {"pentamidine", "NC(=N)C1=CC=C(C=C1)OCCCCCOC1=CC=C(C=C1)C(=N)N"},
      {"1-pentol", "C#CC(C)=CCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ElidedChainStemReadings, StemBeforeAmideKetoneOrAldehydeFails) {
  const FailCase failures[] = {
      {"propamide", kElidedStem},
      {"chloropropamide", kElidedStem},
      {"N-methylpropamide", kElidedStem},
      {"butamide", kElidedStem},
      {"hexone", kElidedStem},
      {"chloroethone", kElidedStem},
      {"1-phenylethone", kElidedStem},
      {"ethal", kElidedStem},
      {"trichloroethal", kElidedStem},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An "al" that runs on into more letters is no aldehyde ending: "decalone"
// and "hexalin" are words outside the vocabulary, and their failure says so
// rather than blaming a missing "an".
TEST(ElidedChainStemReadings, AlRunningOnIntoTheWordKeepsItsOwnFailure) {
  const FailCase failures[] = {
      {"decalone", "Unexpected token"},
      {"methyldecalone", "Unexpected token"},
      {"hexalin", "Unexpected token"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ElidedChainStemReadings, WrittenAmideKetoneAndAldehydeEndingsRead) {
  const NameCase cases[] = {
      {"propanamide", "CCC(N)=O"},
      {"2-chloropropanamide", "CC(Cl)C(N)=O"},
      {"N-methylpropanamide", "CCC(=O)NC"},
      {"prop-2-enamide", "C=CC(N)=O"},
      {"hexan-2-one", "CCCCC(C)=O"},
      {"but-3-en-2-one", "C=CC(C)=O"},
      {"1-phenylethanone", "CC(=O)c1ccccc1"},
      {"cyclohexanone", "O=C1CCCCC1"},
      {"ethanal", "CC=O"},
      {"trichloroethanal", "ClC(Cl)(Cl)C=O"},
      {"propenal", "C=CC=O"},
      {"chlorpropamide", "CCCNC(=O)NS(=O)(=O)c1ccc(Cl)cc1"},
      {"tolbutamide", "CCCCNC(=O)NS(=O)(=O)c1ccc(C)cc1"},
      // After a numeral stem the run-together amide has its use.
      {"N-vanillylnonamide", "COc1cc(CNC(=O)CCCCCCCC)ccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Drug names carried over from other languages, whose English form the
// translators give with a stem run into the ending: the German "chlor" before
// more of a name is "chloro", the Slovak "chloretón" becomes "chloroethone".
TEST(ElidedChainStemReadings, TranslatedDrugNamesWithElidedStemFail) {
  const FailCase german[] = {{"Chlorpropamid", kElidedStem}};
  ExpectTranslatedFailures(std::begin(german), std::end(german), XqIUPAC::LanguageGerman);
  const FailCase slovak[] = {{"chloretón", kElidedStem}};
  ExpectTranslatedFailures(std::begin(slovak), std::end(slovak), XqIUPAC::LanguageSlovak);
  // Polish "metahexamid" becomes "methahexamide": the chain stem, the vowel
  // and a count before the amide, which the counted suffixes refuse.
  const FailCase polish[] = {{"metahexamid", "The vowel \"a\" after a chain stem"}};
  ExpectTranslatedFailures(std::begin(polish), std::end(polish), XqIUPAC::LanguagePolish);
  // The systematic names of the same languages read as before.
  const NameCase germanNames[] = {
      {"Propanamid", "CCC(N)=O"},
      {"2-Chlorpropanamid", "CC(Cl)C(N)=O"},
      {"Propanon", "CC(C)=O"},
      {"Chlorbenzol", "Clc1ccccc1"},
  };
  ExpectTranslatedStructures(std::begin(germanNames), std::end(germanNames),
                             XqIUPAC::LanguageGerman);
}

}  // namespace
