// An unlocated alkyl group that carries a characteristic group, run together
// with an acyclic parent, never sits where it makes the chain longer than the
// parent names: "aminomethylpropanol" means 2-amino-2-methylpropan-1-ol by
// usage, never 1-aminobutan-2-ol (OPSIN reads the longer chain). Where the
// prefixes go the name does not say, so these fail; located and bracketed
// names and groups on rings keep their readings (expected structures by
// hand).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(SubstitutedAlkylChainLengthReadings, LengtheningGroupFails) {
  const char* lengthens =
      "An unlocated substituted alkyl group would make the chain longer than the parent";
  const FailCase failures[] = {
      {"aminomethylpropanol", lengthens},    {"aminomethyl propanol", lengthens},
      {"aminomethylpropan-1-ol", lengthens}, {"aminomethylbutanol", lengthens},
      {"hydroxymethylpropanol", lengthens},  {"methoxymethylpropanol", lengthens},
      {"aminoethylethanol", lengthens},      {"chloromethylbutane", lengthens},
      {"bromomethylbutane", lengthens},      {"chloromethylpropane", lengthens},
      {"aminomethylpentane", lengthens},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(SubstitutedAlkylChainLengthReadings, PlacedGroupsKeepTheirReadings) {
  const NameCase cases[] = {
      {"2-amino-2-methylpropan-1-ol", "CC(C)(N)CO"},
      {"2-(aminomethyl)propan-1-ol", "NCC(C)CO"},
      {"2-aminomethylpropanol", "NCC(C)CO"},
      {"1-chloro-2-methylbutane", "ClCC(C)CC"},
      {"aminomethylcyclohexane", "NCC1CCCCC1"},
      {"methylbutanol", "CC(CO)CC"},
      {"ethylhexanol", "CCCCC(CC)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
