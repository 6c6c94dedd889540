// An unlocated conjunctive chain on a saturated heteromonocycle: where the
// ring's free places are all alike the chain has one place
// ("oxiranemethanol", the CAS name of glycidol, is oxiran-2-ylmethanol);
// where they differ the name leaves it open and fails ("oxetanemethanol":
// 2 or 3). Expected structures are written by hand from the names' meaning.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(ConjunctiveSaturatedRingReadings, AlikePlacesTakeTheChain) {
  const NameCase cases[] = {
      {"oxiranemethanol", "OCC1CO1"},
      {"Oxiranemethanol", "OCC1CO1"},
      {"oxiraneethanol", "OCCC1CO1"},
      {"thiiranemethanol", "OCC1CS1"},
      {"1,4-dioxanemethanol", "OCC1COCCO1"},
      {"1,3,5-trioxanemethanol", "OCC1OCOCO1"},
      // Readings that were right stay.
      {"2-oxiranemethanol", "OCC1CO1"},
      {"oxiranecarboxylic acid", "OC(=O)C1CO1"},
      {"pyrazinemethanol", "OCc1cnccn1"},
      {"cyclohexanemethanol", "OCC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Oxiranemethanol, 2-methyl-", "CC1(CO)CO1"},
      // The nitro group as the reader writes it.
      {"Oxiranemethanol, 4-nitrobenzoate", "O=C(OCC1CO1)c1ccc(cc1)N(=O)=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Unlike free places: the chain's place is open.
TEST(ConjunctiveSaturatedRingReadings, UnlikePlacesFail) {
  const char* const names[] = {"oxetanemethanol", "oxolanemethanol", "1,3-dioxolanemethanol"};
  ExpectFailures(std::begin(names), std::end(names));
}

}  // namespace
