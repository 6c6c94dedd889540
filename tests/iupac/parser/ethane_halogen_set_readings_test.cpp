// Unlocated halogens on ethane or an ethyl group name no one molecule where
// they fit more than one way: "trichlorofluoroethane" is more than one
// CFC-131 isomer (1,1,1-trichloro-2-fluoro, 1,1,2-trichloro-2-fluoro), and
// "tetrafluoroethyl" the 1,1,2,2- group of the ethers of commerce as well as
// the 1,2,2,2- group of desflurane. The trifluoromethyl readings of a lone
// halogen beside trifluoro (chlorotrifluoroethane, halothane), groups that
// fill whole carbons, and located names read. Expected structures are
// OPSIN's, except where marked by hand (OPSIN reads the two-way names as one
// of their molecules).
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kHalogens =
    "Unlocated halogens on the chain: their positions on the parent are not defined";
constexpr const char* kChainGroup =
    "Unlocated halogens that fill part of a carbon of a chain group: the carbons that carry "
    "them are not named";

TEST(EthaneHalogenSetReadings, SetsThatFitMoreThanOneWayFail) {
  const FailCase failures[] = {
      {"trichlorofluoroethane", kHalogens},          {"bromotrichloroethane", kHalogens},
      {"tribromofluoroethane", kHalogens},           {"tetrafluoroethyl methyl ether", kChainGroup},
      {"tetrafluoroethyl ethyl ether", kChainGroup}, {"tetrachloroethyl methyl ether", kChainGroup},
      {"tetrafluoroethyl acetate", kChainGroup},     {"tetrafluoroethoxybenzene", kChainGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const std::string name = XqIUPAC::UninvertCasName("Ethane, trichlorofluoro-");
  ASSERT_FALSE(name.empty());
  XqTest::ExpectFailureWithText(name.c_str(), kHalogens);
}

TEST(EthaneHalogenSetReadings, SetsThatFitOneWayAndLocatedNamesRead) {
  const NameCase cases[] = {
      {"chlorotrifluoroethane", "ClCC(F)(F)F"},
      {"bromochlorotrifluoroethane", "FC(F)(F)C(Cl)Br"},
      {"1,1,1-trichloro-2-fluoroethane", "ClC(Cl)(Cl)CF"},
      // by hand: five chlorines and a fluorine fill ethane one way.
      {"pentachlorofluoroethane", "ClC(Cl)(Cl)C(F)(Cl)Cl"},
      {"1,1,2,2-tetrafluoroethyl methyl ether", "COC(F)(F)C(F)F"},
      {"pentafluoroethyl methyl ether", "COC(F)(F)C(F)(F)F"},
      {"trifluoroethyl methyl ether", "COCC(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
