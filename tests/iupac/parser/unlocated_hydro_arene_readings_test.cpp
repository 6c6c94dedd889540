// Unlocated hydro prefixes on a bare aromatic ring system of six-membered
// rings that they can saturate in more than one way: "dihydronaphthalene"
// gave the 1,2-isomer, though the 1,4-isomer is as common; "dihydroanthracene"
// and "dihydrophenanthrene" gave the 1,2-isomers, where usage means 9,10;
// "dihydropyridine" gave the 1,2-isomer beside the 1,4-dihydropyridines.
// The names fail; the hydro prefixes that fill the system, four on a fused
// system (its saturated end ring by usage) or on benzene, located ones, and
// rings with an indicated hydrogen or a five-membered ring keep their
// readings. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kHydroArene =
    "Unlocated hydro prefixes on an aromatic ring whose double bonds they can take in more than "
    "one way: which atoms take the hydrogens is not named";

TEST(UnlocatedHydroAreneReadings, HydroPlacesOpenFail) {
  const FailCase failures[] = {
      {"dihydroanthracene", kHydroArene},    {"dihydrophenanthrene", kHydroArene},
      {"dihydroacridine", kHydroArene},      {"octahydroanthracene", kHydroArene},
      {"hexahydronaphthalene", kHydroArene}, {"octahydronaphthalene", kHydroArene},
      {"dihydroquinoline", kHydroArene},     {"dihydropyridine", kHydroArene},
      {"tetrahydropyridine", kHydroArene},   {"dihydropyrazine", kHydroArene},
      {"dihydrobenzene", kHydroArene},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Anthracene, dihydro-").c_str(), kHydroArene);
}

TEST(UnlocatedHydroAreneReadings, NamedOrSingleWayPlacesStay) {
  const NameCase cases[] = {
      // Located hydro prefixes.
      {"9,10-dihydroanthracene", "c1ccc2c(c1)Cc1ccccc1C2"},
      {"9,10-dihydrophenanthrene", "c1ccc2c(c1)CCc1ccccc1-2"},
      {"1,4-dihydropyridine", "C1=CNC=CC1"},
      {"1,2,3,6-tetrahydropyridine", "C1=CCNCC1"},
      // Four on a fused system: its saturated end ring.
      {"tetrahydronaphthalene", "c1ccc2c(c1)CCCC2"},
      {"tetrahydroanthracene", "c1ccc2cc3c(cc2c1)CCCC3"},
      // The whole system, and four on benzene.
      {"decahydroquinoline", "C1CCC2NCCCC2C1"},
      {"hexahydropyridine", "C1CCNCC1"},
      {"tetrahydrobenzene", "C1=CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Anthracene, 9,10-dihydro-", "c1ccc2c(c1)Cc1ccccc1C2"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
