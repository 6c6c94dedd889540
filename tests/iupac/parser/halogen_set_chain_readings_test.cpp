// Unlocated halogens of two or more elements, or on a chain with a double or
// triple bond, name no one molecule where the chain takes them more than one
// way: "tetrafluoropropene" is HFO-1234yf (2,3,3,3) as well as HFO-1234ze
// (1,3,3,3), "chlorodifluoroethane" 1-chloro-1,1-difluoro (HCFC-142b) as well
// as 1-chloro-1,2-difluoro. Sets that fit one way read, and so do the
// refrigerant names whose usage is the even spread of a perhaloethane of two
// halogens (CFC-113, CFC-114), the trihalomethyl of a trifluoro name and the
// 1,2-dihaloethylenes. Expected structures are OPSIN's unless marked "by hand".
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kMessage =
    "Unlocated halogens on the chain: their positions on the parent are not defined";

TEST(HalogenSetChainReadings, SetsOnAnUnsaturatedChainThatFitMoreThanOneWayFail) {
  const FailCase failures[] = {
      {"tetrafluoropropene", kMessage},       {"Tetrafluoropropene", kMessage},
      {"TETRAFLUOROPROPENE", kMessage},       {"pentafluoropropene", kMessage},
      {"tetrachloropropene", kMessage},       {"dichloropropene", kMessage},
      {"dichlorodifluoroethylene", kMessage}, {"chlorofluoroethylene", kMessage},
      {"chlorodifluoroethene", kMessage},     {"difluoroethylene", kMessage},
      {"dichlorobutadiene", kMessage},        {"dichloropropyne", kMessage},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(HalogenSetChainReadings, MixedSetsOnAnAlkaneThatFitMoreThanOneWayFail) {
  const FailCase failures[] = {
      {"chlorodifluoroethane", kMessage},
      {"dichlorofluoroethane", kMessage},
      {"bromochloroethane", kMessage},
      {"chlorofluoroethane", kMessage},
      {"dichlorotrifluoroethane", kMessage},
      {"chlorotetrafluoroethane", kMessage},
      {"dichlorodifluoroethane", kMessage},
      {"bromochlorotetrafluoroethane", kMessage},
      {"bromochloropropane", kMessage},
      {"dibromochloropropane", kMessage},
      {"dichloropentafluoropropane", kMessage},
      {"dichlorohexafluoropropane", kMessage},
      {"DICHLOROTRIFLUOROETHANE", kMessage},
      // 1,1 (HFC-152a) as well as 1,2.
      {"difluoroethane", kMessage},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(HalogenSetChainReadings, CasInvertedSetsThatFitMoreThanOneWayFail) {
  for (const char* cas :
       {"Propene, tetrafluoro-", "Ethane, chlorodifluoro-", "1-Propene, dichloro-"}) {
    const std::string name = XqIUPAC::UninvertCasName(cas);
    EXPECT_FALSE(name.empty()) << cas;
    XqTest::ExpectFailureWithText(name.c_str(), kMessage);
  }
}

TEST(HalogenSetChainReadings, SetsThatFitOneWayRead) {
  const NameCase cases[] = {
      {"hexafluoropropene", "FC(C(=C(F)F)F)(F)F"},
      {"tetrafluoroethylene", "FC(=C(F)F)F"},
      {"chlorotrifluoroethylene", "ClC(=C(F)F)F"},
      {"bromotrifluoroethylene", "BrC(=C(F)F)F"},
      {"trichlorofluoromethane", "ClC(F)(Cl)Cl"},
      {"bromochlorodifluoromethane", "BrC(F)(F)Cl"},
      {"pentachloroethane", "ClC(C(Cl)(Cl)Cl)Cl"},
      {"chloropentafluoroethane", "ClC(C(F)(F)F)(F)F"},
      {"tetrachloroethylene", "ClC(=C(Cl)Cl)Cl"},
      {"trichloroethylene", "ClC=C(Cl)Cl"},
      {"TRICHLOROETHENE", "ClC=C(Cl)Cl"},
      {"hexachlorobutadiene", "ClC(=C(C(=C(Cl)Cl)Cl)Cl)Cl"},
      {"difluoroacetylene", "FC#CF"},
      // The trihalomethyl of a trifluoro name: 3,3,3-trifluoropropene,
      // HCFC-133a and halothane.
      {"trifluoropropene", "FC(C=C)(F)F"},
      {"chlorotrifluoroethane", "ClCC(F)(F)F"},
      {"bromochlorotrifluoroethane", "BrC(C(F)(F)F)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(HalogenSetChainReadings, UsageReadingsStay) {
  const NameCase cases[] = {
      // by hand: the unlettered refrigerants, the even spread: CFC-114
      // (1,2-dichloro-1,1,2,2-tetrafluoroethane), CFC-113, CFC-112 and
      // Halon 2402 (OPSIN puts the heavier halogens on one carbon).
      {"dichlorotetrafluoroethane", "ClC(F)(F)C(F)(F)Cl"},
      {"DICHLOROTETRAFLUOROETHANE", "ClC(F)(F)C(F)(F)Cl"},
      {"trichlorotrifluoroethane", "ClC(F)(F)C(F)(Cl)Cl"},
      {"tetrachlorodifluoroethane", "ClC(F)(Cl)C(F)(Cl)Cl"},
      {"dibromotetrafluoroethane", "BrC(F)(F)C(F)(F)Br"},
      // 1,2 by usage, as dichloroethane.
      {"dichloroethylene", "ClC=CCl"},
      {"dichloroethene", "ClC=CCl"},
      {"dibromoethylene", "BrC=CBr"},
      // by hand: only the 1,2 compound has a cis or trans form.
      {"cis-difluoroethylene", "F/C=C\\F"},
      {"trans-difluoroethylene", "F/C=C/F"},
      {"(E)-difluoroethylene", "F/C=C/F"},
      {"dichloroethane", "ClCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethane, dichlorotetrafluoro-", "ClC(F)(F)C(F)(F)Cl"},
      {"Ethene, dichloro-", "ClC=CCl"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(HalogenSetChainReadings, LocatedSetsRead) {
  const NameCase cases[] = {
      {"2,3,3,3-tetrafluoroprop-1-ene", "FC(=C)C(F)(F)F"},
      {"(E)-1,3,3,3-tetrafluoroprop-1-ene", "F/C=C/C(F)(F)F"},
      {"1-chloro-1,1-difluoroethane", "ClC(C)(F)F"},
      {"2,2-dichloro-1,1,1-trifluoroethane", "ClC(C(F)(F)F)Cl"},
      {"1,1-difluoroethane", "FC(C)F"},
      {"1,1-dichloro-2,2-difluoroethene", "ClC(=C(F)F)Cl"},
      {"1,2-dibromo-3-chloropropane", "BrCC(CCl)Br"},
      {"1,3-dichloropropene", "ClC=CCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
