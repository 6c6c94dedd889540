// Unlocated copies of a carbon group on a short chain name no one molecule
// where the chain takes them more than one way: "dimethylethylene" is
// isobutylene as well as but-2-ene, "dibenzylethane" 1,4-diphenylbutane as
// well as the 1,1 compound, "diphenylethanol" the 1,1-, 1,2- and 2,2-diphenyl
// alcohols, "diphenylethane-1,2-diol" hydrobenzoin as well as the 1,1-diol.
// Copies that fit one way, and located names, read. Expected structures are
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

constexpr const char* kRingGroups =
    "Unlocated ring groups on the chain: their positions on the parent are not defined";
constexpr const char* kAlkylGroups =
    "Unlocated alkyl groups on the chain: their positions are not defined";

TEST(CarbonGroupCopiesReadings, AlkylCopiesOnEthyleneThatFitMoreThanOneWayFail) {
  const FailCase failures[] = {
      {"dimethylethylene", kAlkylGroups},    {"DIMETHYLETHYLENE", kAlkylGroups},
      {"diethylethylene", kAlkylGroups},     {"dipropylethylene", kAlkylGroups},
      {"ethylmethylethylene", kAlkylGroups}, {"dimethylallene", kAlkylGroups},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(CarbonGroupCopiesReadings, RingGroupCopiesBesideAnOxygenGroupThatFitMoreThanOneWayFail) {
  const FailCase failures[] = {
      {"dibenzylethane", kRingGroups},          {"dibenzylethylene", kRingGroups},
      {"dibenzylpropane", kRingGroups},         {"diphenylethanol", kRingGroups},
      {"DIPHENYLETHANOL", kRingGroups},         {"diphenylethan-1-ol", kRingGroups},
      {"diphenylethane-1,2-diol", kRingGroups}, {"diphenylethanediol", kRingGroups},
      {"diphenylpropan-1-ol", kRingGroups},     {"diphenylethanethiol", kRingGroups},
      {"triphenylethanol", kRingGroups},        {"diphenylbutan-2-ol", kRingGroups},
      {"dicyclohexylethanol", kRingGroups},     {"bis(4-chlorophenyl)ethanol", kRingGroups},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(CarbonGroupCopiesReadings, CasInvertedNames) {
  const FailCase failures[] = {
      {"Ethane, dibenzyl-", kRingGroups},
      {"Ethanol, diphenyl-", kRingGroups},
      {"1,2-Ethanediol, diphenyl-", kRingGroups},
  };
  for (const FailCase& c : failures) {
    const std::string name = XqIUPAC::UninvertCasName(c.name);
    ASSERT_FALSE(name.empty()) << c.name;
    XqTest::ExpectFailureWithText(name.c_str(), c.message);
  }
  const std::string located = XqIUPAC::UninvertCasName("1,2-Ethanediol, 1,2-diphenyl-");
  ASSERT_FALSE(located.empty());
  const NameCase cases[] = {{located.c_str(), "OC(c1ccccc1)C(O)c1ccccc1"}};
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(CarbonGroupCopiesReadings, CopiesThatFitOneWayAndLocatedNamesRead) {
  const NameCase cases[] = {
      {"methylethylene", "CC=C"},
      {"trimethylethylene", "CC=C(C)C"},
      {"tetramethylethylene", "CC(C)=C(C)C"},
      {"1,2-dibenzylethane", "c1ccccc1CCCCc1ccccc1"},
      {"1,1-diphenylethanol", "CC(O)(c1ccccc1)c1ccccc1"},
      {"2,2-diphenylethanol", "OCC(c1ccccc1)c1ccccc1"},
      {"1,2-diphenylethane-1,2-diol", "OC(c1ccccc1)C(O)c1ccccc1"},
      {"diphenylethanone", "O=C(Cc1ccccc1)c1ccccc1"},
      {"diphenylacetaldehyde", "O=CC(c1ccccc1)c1ccccc1"},
      // by hand: four phenyls fill both carbons of the diol (benzopinacol).
      {"tetraphenylethane-1,2-diol", "OC(c1ccccc1)(c1ccccc1)C(O)(c1ccccc1)c1ccccc1"},
      {"tetraphenylethanediol", "OC(c1ccccc1)(c1ccccc1)C(O)(c1ccccc1)c1ccccc1"},
      // by hand: the ketone's carbon takes one phenyl, the other carbon two
      // (Ph3C-CHO would be no ethanone).
      {"triphenylethanone", "O=C(c1ccccc1)C(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
