// Groups before the sulfamate anion. An unlocated group goes to the nitrogen,
// as on sulfamic acid: "sodium cyclohexylsulfamate" is sodium cyclamate, not
// an O-ester whose nitrogen lost a proton to balance the sodium. The ester
// stays where the name writes it apart ("methyl sulfamate") or with O.
// Expected structures are OPSIN's or worked by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(SulfamateSaltReadings, UnlocatedGroupsTakeTheNitrogen) {
  const NameCase cases[] = {
      {"sodium cyclohexylsulfamate", "[Na+].[O-]S(=O)(=O)NC1CCCCC1"},
      {"calcium cyclohexylsulfamate", "[Ca+2].[O-]S(=O)(=O)NC1CCCCC1.[O-]S(=O)(=O)NC1CCCCC1"},
      {"sodium methylsulfamate", "[Na+].CNS(=O)(=O)[O-]"},
      {"sodium phenylsulfamate", "[Na+].[O-]S(=O)(=O)Nc1ccccc1"},
      {"sodium dimethylsulfamate", "[Na+].CN(C)S(=O)(=O)[O-]"},
      {"sodium N-cyclohexylsulfamate", "[Na+].[O-]S(=O)(=O)NC1CCCCC1"},
      {"cyclohexylsulfamic acid", "OS(=O)(=O)NC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(SulfamateSaltReadings, EstersStayOnTheOxygen) {
  const NameCase cases[] = {
      {"methyl sulfamate", "COS(N)(=O)=O"},
      {"O-methylsulfamate", "COS(N)(=O)=O"},
      {"methyl cyclohexylsulfamate", "COS(=O)(=O)NC1CCCCC1"},
      {"ammonium sulfamate", "[NH4+].NS(=O)(=O)[O-]"},
      {"nickel sulfamate", "[Ni+2].NS(=O)(=O)[O-].NS(=O)(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
