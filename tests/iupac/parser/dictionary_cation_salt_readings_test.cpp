// A metal named beside a dictionary compound that is itself a cation
// (thiamine, carbachol, pyridostigmine): no anion balances either, and the
// name fails rather than give a molecule with a net charge. The salts with
// their anion words read as before. Expected structures are worked out by
// hand; OPSIN reads none of these trivial names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(DictionaryCationSaltReadings, MetalBesideCationFails) {
  const char* message = "The cations of the name have no anion to balance them";
  const FailCase failures[] = {
      {"sodium thiamine", message},
      {"potassium pralidoxime", message},
      {"calcium pyridostigmine", message},
      {"SODIUM CARBACHOL", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"thiamine chloride", "Cc1ncc(C[n+]2csc(CCO)c2C)c(N)n1.[Cl-]"},
      {"pyridostigmine bromide", "CN(C)C(=O)Oc1ccc[n+](C)c1.[Br-]"},
      {"pentamethonium bromide", "C[N+](C)(C)CCCCC[N+](C)(C)C.[Br-].[Br-]"},
      {"carbachol", "C[N+](C)(C)CCOC(N)=O"},
      {"sodium chloride", "[Na+].[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
