// One unlocated group on the chain of a trivially named diacid: between
// the two acid groups every place keeps the chain, so "methylglutaric acid"
// (2- or 3-methyl), "hydroxyglutaric acid" and "aminoadipic acid" name no
// place, in the acid, its esters, salts, nitrile and acyl halide alike.
// Located groups and chains whose free carbons are alike (succinic) or one
// (malonic) keep their readings; a carbon group in a name of one word
// ("methylglutarate") is left to the one-word ester rules.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kDiacidChainGroupOpen =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons";

TEST(DiacidChainPrefixReadings, UnlocatedGroupFails) {
  const FailCase cases[] = {
      {"hydroxyglutaric acid", kDiacidChainGroupOpen},
      {"methylglutaric acid", kDiacidChainGroupOpen},
      {"phenylglutaric acid", kDiacidChainGroupOpen},
      {"aminoadipic acid", kDiacidChainGroupOpen},
      {"methyladipic acid", kDiacidChainGroupOpen},
      {"oxoglutaric acid", kDiacidChainGroupOpen},  // 2-oxo or 3-oxo (acetonedicarboxylic)
      {"oxopimelic acid", kDiacidChainGroupOpen},
      // Its ester, salt, nitrile and acyl halide.
      {"diethyl hydroxyglutarate", kDiacidChainGroupOpen},
      {"disodium methylglutarate", kDiacidChainGroupOpen},
      {"methylglutaronitrile", kDiacidChainGroupOpen},
      {"chloroglutaryl dichloride", kDiacidChainGroupOpen},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(DiacidChainPrefixReadings, NamedPlacesStay) {
  const NameCase cases[] = {
      {"3-hydroxyglutaric acid", "O=C(O)CC(O)CC(=O)O"},
      {"3-methylglutaric acid", "CC(CC(=O)O)CC(=O)O"},
      {"2-aminoadipic acid", "NC(CCCC(=O)O)C(=O)O"},
      {"2-oxoglutaric acid", "O=C(O)CCC(=O)C(=O)O"},
      {"diethyl 2-hydroxyglutarate", "CCOC(=O)CCC(O)C(=O)OCC"},
      {"bromosuccinic acid", "O=C(O)CC(Br)C(=O)O"},  // C2 and C3 are alike
      {"hydroxymalonic acid", "O=C(O)C(O)C(=O)O"},   // one free carbon
      {"oxomalonic acid", "O=C(O)C(=O)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
