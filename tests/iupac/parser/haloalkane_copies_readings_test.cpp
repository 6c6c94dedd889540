// Four or more unlocated copies of one halogen on a bare alkane chain that
// the chain takes in more than one way name no one molecule:
// "tetrafluoroethane" is 1,1,1,2 (the propellant) as often as 1,1,2,2, and
// "pentafluoropropane" 1,1,1,3,3 as well as 1,1,2,3,3. Copies that fit one
// way (perhalo names, pentachloroethane) read as before, and so do
// tetrachloroethane and tetrabromoethane, 1,1,2,2 by usage. Expected structures
// are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HaloalkaneCopiesReadings, CopiesThatFitMoreThanOneWayFail) {
  const char* message =
      "Unlocated copies of one group on the chain: their positions on the parent are not defined";
  const FailCase failures[] = {
      {"tetrafluoroethane", message},  {"Tetrafluoroethane", message},
      {"pentafluoropropane", message}, {"hexafluoropropane", message},
      {"heptafluoropropane", message}, {"tetrachloropropane", message},
      {"octafluorobutane", message},   {"nonafluorobutane", message},
      {"PENTAFLUOROPROPANE", message}, {"tetrachlorohexadecane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(HaloalkaneCopiesReadings, CopiesThatFitOneWayOrLocatedRead) {
  const NameCase cases[] = {
      {"hexafluoroethane", "FC(F)(F)C(F)(F)F"},
      {"pentachloroethane", "ClC(Cl)C(Cl)(Cl)Cl"},
      {"octafluoropropane", "FC(F)(F)C(F)(F)C(F)(F)F"},
      {"decafluorobutane", "FC(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"tetrachloromethane", "ClC(Cl)(Cl)Cl"},
      {"tetrachloroethylene", "ClC(Cl)=C(Cl)Cl"},
      {"1,1,1,2-tetrafluoroethane", "FCC(F)(F)F"},
      // by hand: 1,1,2,2, the acetylene adducts, as before.
      {"tetrachloroethane", "ClC(Cl)C(Cl)Cl"},
      {"tetrabromoethane", "BrC(Br)C(Br)Br"},
      {"1,1,1,3,3-pentafluoropropane", "FC(F)CC(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
