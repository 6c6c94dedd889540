// An oxime-type class word after a ketone of several groups: a count before
// the word ("dioxime", "dihydrazone") converts one ketone group per copy, and
// a count that differs from the ketone groups fails, since it leaves open
// which ketones the word converts. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(DioneClassWordReadings, CountedClassWordOnEachKetone) {
  const NameCase cases[] = {
      {"butane-2,3-dione dioxime", "CC(C(C)=NO)=NO"},
      {"2,3-butanedione dioxime", "CC(C(C)=NO)=NO"},
      {"cyclohexane-1,2-dione dioxime", "C1(C(CCCC1)=NO)=NO"},
      {"cyclohexane-1,4-dione dioxime", "C1(CCC(CC1)=NO)=NO"},
      {"2,4-pentanedione dioxime", "CC(CC(C)=NO)=NO"},
      {"pentane-2,4-dione dioxime", "CC(CC(C)=NO)=NO"},
      {"hexane-2,5-dione dioxime", "CC(CCC(C)=NO)=NO"},
      {"3-methylpentane-2,4-dione dioxime", "CC(C(C)=NO)C(C)=NO"},
      {"4-chlorobutane-2,3-dione dioxime", "ClCC(C(C)=NO)=NO"},
      {"1-phenylpropane-1,2-dione dioxime", "C1(=CC=CC=C1)C(C(C)=NO)=NO"},
      {"heptane-2,4,6-trione trioxime", "CC(CC(CC(C)=NO)=NO)=NO"},
      {"butane-2,3-dione dihydrazone", "CC(C(C)=NN)=NN"},
      {"cyclohexane-1,2-dione dihydrazone", "C1(C(CCCC1)=NN)=NN"},
      {"butane-2,3-dione dithioxime", "CC(C(C)=NS)=NS"},
      // Readings that were right keep them.
      {"propanone oxime", "CC(C)=NO"},
      {"butan-2-one oxime", "CC(CC)=NO"},
      {"cyclohexanone oxime", "C1(CCCCC1)=NO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"2,3-Butanedione, dioxime", "CC(C(C)=NO)=NO"},
      {"1,2-Cyclohexanedione, dioxime", "C1(C(CCCC1)=NO)=NO"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// One class word for two ketone groups was read as a class word on each,
// another molecule than the monoxime meant; it reads only where the ketones
// are alike (dione_oxime_readings_test.cpp). A count above the ketone groups
// has no ketone to take it (OPSIN: "Insufficient carbonyl groups").
TEST(DioneClassWordReadings, CountOtherThanTheKetonesFails) {
  const FailCase cases[] = {
      {"1-phenylbutane-1,3-dione oxime", "leaves open the ketones it converts"},
      {"heptane-2,4,6-trione dioxime", "leaves open the ketones it converts"},
      {"cyclohexanone dioxime", "names 2 groups for 1 ketone group"},
      {"butan-2-one dioxime", "names 2 groups for 1 ketone group"},
      {"butane-2,3-dione trioxime", "names 3 groups for 2 ketone group"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
