// Unlocated copies of a ring group on a bare chain name no one molecule where
// the chain takes them more than one way: "diphenylethane" is
// 1,1-diphenylethane as well as bibenzyl, "diphenylbutadiene" the 1,1- as
// well as the 1,4-diene, "diphenylhexatriene" DPH (1,6) or another. Copies
// that fit one way, and located names, read. Expected structures are by hand:
// each is the one placement of its name (OPSIN reads the two-way names as the
// 1,1 compounds).
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kMessage =
    "Unlocated ring groups on the chain: their positions on the parent are not defined";

TEST(RingGroupChainReadings, CopiesThatFitMoreThanOneWayFail) {
  const FailCase failures[] = {
      {"diphenylethane", kMessage},
      {"DIPHENYLETHANE", kMessage},
      {"diphenylethylene", kMessage},
      {"diphenylethene", kMessage},
      {"diphenylpropane", kMessage},
      {"triphenylethane", kMessage},
      {"tetraphenylethane", kMessage},
      {"diphenylbutadiene", kMessage},
      {"diphenylhexatriene", kMessage},
      {"di(2-pyridyl)ethane", kMessage},
      {"bis(4-chlorophenyl)ethane", kMessage},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingGroupChainReadings, CasInvertedCopiesThatFitMoreThanOneWayFail) {
  const std::string name = XqIUPAC::UninvertCasName("Ethane, diphenyl-");
  ASSERT_FALSE(name.empty());
  XqTest::ExpectFailureWithText(name.c_str(), kMessage);
}

TEST(RingGroupChainReadings, CopiesThatFitOneWayAndLocatedNamesRead) {
  const NameCase cases[] = {
      {"diphenylmethane", "c1ccccc1Cc1ccccc1"},
      {"triphenylmethane", "c1ccccc1C(c1ccccc1)c1ccccc1"},
      {"diphenylacetylene", "c1ccccc1C#Cc1ccccc1"},
      {"triphenylethylene", "c1ccccc1C=C(c1ccccc1)c1ccccc1"},
      {"tetraphenylethylene", "c1ccccc1C(c1ccccc1)=C(c1ccccc1)c1ccccc1"},
      {"pentaphenylethane", "c1ccccc1C(c1ccccc1)C(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"hexaphenylethane", "c1ccccc1C(c1ccccc1)(c1ccccc1)C(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"1,2-diphenylethane", "c1ccccc1CCc1ccccc1"},
      {"1,1-diphenylethylene", "c1ccccc1C(=C)c1ccccc1"},
      {"1,1,2,2-tetraphenylethane", "c1ccccc1C(c1ccccc1)C(c1ccccc1)c1ccccc1"},
      {"1,4-diphenylbuta-1,3-diene", "c1ccccc1C=CC=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
