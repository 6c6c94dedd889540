// Ester groups without locants before "ester" after an acid of two acid
// groups (the CAS form "acid mono-X ester"): where the two acid groups
// differ the name does not say which one the group takes, and it fails as
// "monomethyl itaconate" does; before, the group went to the first acid
// group ("itaconic acid monomethyl ester" gave the 1-methyl ester). Acids
// whose acid groups are alike, the diesters of one group and every located
// ester read as before. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AcidEsterSideReadings, OneGroupOnUnlikeAcidGroupsNamesNoPlace) {
  const char* const kText =
      "One group before \"ester\" on an acid whose acid groups differ: which of them carries the "
      "ester is not named";
  const FailCase cases[] = {
      {"itaconic acid monomethyl ester", kText},
      {"ITACONIC ACID MONOMETHYL ESTER", kText},
      {"itaconic acid methyl ester", kText},
      {"itaconic acid monobenzyl ester", kText},
      {"itaconic acid mono-tert-butyl ester", kText},
      {"itaconic acid monomethyl ester sodium salt", kText},
      {"malic acid monoethyl ester", kText},
      {"2-hydroxysuccinic acid monomethyl ester", kText},
      {"2-methylsuccinic acid monomethyl ester", kText},
      {"2-methylbutanedioic acid monomethyl ester", kText},
      {"2,2-dimethylsuccinic acid monomethyl ester", kText},
      {"2-chlorosuccinic acid monoethyl ester", kText},
      {"2-methylglutaric acid monomethyl ester", kText},
      {"citraconic acid monomethyl ester", kText},
      {"mesaconic acid monomethyl ester", kText},
      {"4-nitrophthalic acid monomethyl ester", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Two different groups: which acid group takes which is not named either.
TEST(AcidEsterSideReadings, TwoGroupsOnUnlikeAcidGroupsNameNoPlace) {
  const char* const kText = "Two groups before \"ester\" on an acid whose acid groups differ";
  const FailCase cases[] = {
      {"itaconic acid ethyl methyl ester", kText},
      {"2-methylsuccinic acid ethyl methyl ester", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(AcidEsterSideReadings, AlikeAcidGroupsAndLocatedEstersKept) {
  const NameCase cases[] = {
      {"succinic acid monomethyl ester", "COC(=O)CCC(=O)O"},
      {"succinic acid ethyl methyl ester", "COC(=O)CCC(=O)OCC"},
      {"malonic acid monoethyl ester", "CCOC(=O)CC(=O)O"},
      {"glutaric acid monomethyl ester", "COC(=O)CCCC(=O)O"},
      {"3-methylglutaric acid monomethyl ester", "COC(=O)CC(C)CC(=O)O"},
      {"phthalic acid monobutyl ester", "CCCCOC(=O)c1ccccc1C(=O)O"},
      {"terephthalic acid monomethyl ester", "COC(=O)c1ccc(cc1)C(=O)O"},
      {"fumaric acid monoethyl ester", "CCOC(=O)/C=C/C(=O)O"},
      {"maleic acid monomethyl ester", "COC(=O)/C=C\\C(=O)O"},
      {"tartaric acid monoethyl ester", "CCOC(=O)C(O)C(O)C(=O)O"},
      {"phosphoric acid monoethyl ester", "CCOP(=O)(O)O"},
      {"sulfuric acid monomethyl ester", "COS(=O)(=O)O"},
      {"itaconic acid dimethyl ester", "COC(=O)C(=C)CC(=O)OC"},
      {"2-methylsuccinic acid dimethyl ester", "COC(=O)C(C)CC(=O)OC"},
      {"2-methylbutanedioic acid 4-methyl ester", "COC(=O)CC(C)C(=O)O"},
      {"3-nitrophthalic acid 1-methyl ester", "COC(=O)c1cccc(N(=O)=O)c1C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The CAS index forms, put back in reading order as the program does.
TEST(AcidEsterSideReadings, CasIndexForms) {
  const char* const kText = "One group before \"ester\" on an acid whose acid groups differ";
  for (const char* name : {"Butanedioic acid, methylene-, monomethyl ester",
                           "Butanedioic acid, 2-methyl-, monomethyl ester",
                           "1,2-Benzenedicarboxylic acid, 4-nitro-, monomethyl ester"}) {
    const std::string reordered = XqIUPAC::UninvertCasName(name);
    EXPECT_FALSE(reordered.empty()) << name;
    ExpectFailureWithText(reordered.c_str(), kText);
  }
  const NameCase cases[] = {
      {"Butanedioic acid, monoethyl ester", "CCOC(=O)CCC(=O)O"},
      {"1,2-Benzenedicarboxylic acid, monobutyl ester", "CCCCOC(=O)c1ccccc1C(=O)O"},
      {"Butanedioic acid, methylene-, 1-methyl ester", "COC(=O)C(=C)CC(=O)O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
