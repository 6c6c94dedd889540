// A chain stem run straight into "amine", "amidine", "ol" or "olate",
// without the "an" of its ending: "hexamine" was read as hexan-1-amine and
// "propamidine" as propanimidamide, where those who write these words mean
// methenamine and the drugs of those names. They fail with a message; the
// systematic spellings and the dictionary names read as before (expected
// structures are OPSIN's of the same names; pentamidine, the drug, and
// 1-pentol, the dictionary's row, by hand).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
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

}  // namespace
