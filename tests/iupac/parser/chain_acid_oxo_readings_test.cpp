// An unlocated oxo group on a trivially named chain acid: "oxovaleric acid"
// is the 2-, 3- or 4-oxo acid (levulinic acid is the 4-), "oxobutyric acid"
// the 2- or the 3-, so the name fails as "hydroxybutyric acid" does.
// Located and Greek-lettered oxo groups and chains with one free carbon
// keep their readings. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kChainAcidOxoOpen =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons";

TEST(ChainAcidOxoReadings, UnlocatedOxoFails) {
  const FailCase cases[] = {
      {"oxovaleric acid", kChainAcidOxoOpen},    {"oxobutyric acid", kChainAcidOxoOpen},
      {"oxocaproic acid", kChainAcidOxoOpen},    {"ethyl oxobutyrate", kChainAcidOxoOpen},
      {"methyl oxovalerate", kChainAcidOxoOpen}, {"oxobutyryl chloride", kChainAcidOxoOpen},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(ChainAcidOxoReadings, NamedPlacesStay) {
  const NameCase cases[] = {
      {"4-oxovaleric acid", "CC(=O)CCC(=O)O"},
      {"alpha-oxobutyric acid", "CCC(=O)C(=O)O"},
      {"ethyl 3-oxobutyrate", "CCOC(=O)CC(C)=O"},
      {"oxoacetic acid", "O=CC(=O)O"},  // one free carbon
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
