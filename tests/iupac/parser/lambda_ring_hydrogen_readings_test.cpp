// A ring heteroatom with a lambda mark whose indicated or added hydrogen the
// name writes ("1lambda4-thiopyran-4(1H)-one", "1-hydroxy-1lambda3,2-
// benziodoxol-3(1H)-one", the IBX and Dess-Martin names): at its stated
// bonding number the atom already holds that hydrogen, and gained one more
// (a five-bonded S of lambda4, an iodine of lambda3 with four bonds). A
// lambda atom short of its number, which takes a ring double bond in the
// bare ring (P of 1lambda5-phosphinine), still gains the hydrogen. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(LambdaRingHydrogenReadings, FullLambdaAtomKeepsItsBondingNumber) {
  const NameCase cases[] = {
      {"1lambda3,2-benziodoxol-3(1H)-one", "O=C1O[IH]c2ccccc21"},
      {"1-hydroxy-1λ3,2-benziodoxol-3(1H)-one", "O=C1OI(O)c2ccccc21"},
      {"1-chloro-1lambda3,2-benziodoxol-3(1H)-one", "O=C1OI(Cl)c2ccccc21"},
      {"1-oxo-1lambda5,2-benziodoxol-3(1H)-one", "O=C1O[IH](=O)c2ccccc21"},
      {"1-hydroxy-1-oxo-1λ5,2-benziodoxol-3(1H)-one", "O=C1OI(=O)(O)c2ccccc21"},
      {"1,1,1-triacetoxy-1lambda5,2-benziodoxol-3(1H)-one",
       "CC(=O)OI1(OC(C)=O)(OC(C)=O)OC(=O)c2ccccc21"},
      {"1lambda4-thiopyran-4(1H)-one", "O=C1C=C[SH2]C=C1"},
      {"1H-1lambda4-thiopyran-4-one", "O=C1C=C[SH2]C=C1"},
      {"1-oxo-1lambda4-thiopyran-4(1H)-one", "O=C1C=CS(=O)C=C1"},
      {"1,1-dioxo-1λ6-thiopyran-4(1H)-one", "O=C1C=CS(=O)(=O)C=C1"},
      {"1H-1lambda3-benziodole", "C1=C[IH]c2ccccc21"},
      {"1H-1lambda4-thiophene", "C1=C[SH2]C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A lambda atom that the bare ring gives a double bond, and a ring atom of
// its usual bonding number, gain the hydrogen as before.
TEST(LambdaRingHydrogenReadings, AtomShortOfItsNumberGainsTheHydrogen) {
  const NameCase cases[] = {
      {"1lambda5-phosphinin-4(1H)-one", "O=C1C=C[PH3]C=C1"},
      {"1-methyl-1lambda5-phosphinin-4(1H)-one", "C[PH2]1C=CC(=O)C=C1"},
      {"2-methyl-2lambda5-isophosphinolin-1(2H)-one", "C[PH2]1C=Cc2ccccc2C1=O"},
      {"1H-silole", "C1=C[SiH2]C=C1"},
      {"4H-pyran", "C1=COC=CC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
