// One oxime-type class word after a compound of several like carbonyl
// groups: every choice of the group it converts gives the same molecule when
// the groups are alike by symmetry, so the name reads as that monoxime;
// where the choices give different molecules the name fails. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(DioneOximeReadings, OneClassWordOnLikeCarbonyls) {
  const NameCase cases[] = {
      {"butane-2,3-dione oxime", "CC(C(C)=O)=NO"},
      {"2,3-butanedione oxime", "CC(C(C)=O)=NO"},
      {"pentane-2,4-dione oxime", "CC(CC(C)=O)=NO"},
      {"hexane-2,5-dione oxime", "CC(CCC(C)=O)=NO"},
      {"cyclohexane-1,2-dione oxime", "C1(C(CCCC1)=O)=NO"},
      {"cyclohexane-1,4-dione oxime", "C1(CCC(CC1)=O)=NO"},
      {"cyclohexane-1,3-dione oxime", "C1(CC(CCC1)=O)=NO"},
      {"butane-2,3-dione hydrazone", "CC(C(C)=O)=NN"},
      {"3-methylpentane-2,4-dione oxime", "CC(C(C)=O)C(C)=NO"},
      // Aldehyde ends of a dialdehyde were both converted.
      {"ethanedial oxime", "C(C=O)=NO"},
      {"propanedial oxime", "C(CC=O)=NO"},
      // Readings that were right keep them.
      {"butane-2,3-dione dioxime", "CC(C(C)=NO)=NO"},
      {"cyclohexane-1,2-dione dioxime", "C1(C(CCCC1)=NO)=NO"},
      {"hexane-2,5-dione dihydrazone", "CC(CCC(C)=NN)=NN"},
      {"ethanedial dioxime", "C(C=NO)=NO"},
      {"propanedial dioxime", "C(CC=NO)=NO"},
      {"2-oxopropanal oxime", "O=C(C=NO)C"},
      {"cyclohexanone oxime", "C1(CCCCC1)=NO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"2,3-Butanedione, oxime", "CC(C(C)=O)=NO"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// The configuration of the one C=N bond (OPSIN).
TEST(DioneOximeReadings, StereoOnTheOneOxime) {
  const NameCase cases[] = {
      {"(E)-butane-2,3-dione oxime", "C\\C(\\C(C)=O)=N/O"},
      {"(Z)-butane-2,3-dione oxime", "C/C(/C(C)=O)=N/O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Carbonyl groups that differ leave open which one the word converts (OPSIN
// takes the lowest locant, a guess this reader does not make).
TEST(DioneOximeReadings, UnlikeCarbonylsFail) {
  const FailCase cases[] = {
      {"1-phenylbutane-1,3-dione oxime", "leaves open the ketones it converts"},
      {"hexane-2,4-dione oxime", "leaves open the ketones it converts"},
      {"4-chlorobutane-2,3-dione oxime", "leaves open the ketones it converts"},
      {"heptane-2,4,6-trione oxime", "leaves open the ketones it converts"},
      {"heptane-2,4,6-trione dioxime", "leaves open the ketones it converts"},
      {"2-methylbutanedial oxime", "leaves open the aldehydes it converts"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A locant before the class word, a bracketed count of a substituted class
// word, and class words after trivial parents that take none: these are not
// read, and fail with a message rather than give another molecule.
TEST(DioneOximeReadings, UnreadFormsFail) {
  const char* const names[] = {
      "butane-2,3-dione 2-oxime",
      "2-oxopropanal 1-oxime",
      "cyclohexane-1,2-dione 1-oxime",
      "1-phenylpropane-1,2-dione 2-oxime",
      "pentane-2,4-dione bis(phenylhydrazone)",
      "glyoxal bis(phenylhydrazone)",
      // "benzil dioxime" reads (a count for each carbonyl group, in
      // class_word_context_readings_test.cpp), and "benzil monoxime" as
      // "benzil monooxime" does (MonoximeIsMonooxime).
  };
  ExpectFailures(std::begin(names), std::end(names));
}

// "monoxime": the o of mono is also the first letter of oxime; the word
// reads as "monooxime" does, and so fails where that fails.
TEST(DioneOximeReadings, MonoximeIsMonooxime) {
  const NameCase cases[] = {
      {"benzil monoxime", "C1(=CC=CC=C1)C(C(=O)C1=CC=CC=C1)=NO"},
      {"glyoxal monoxime", "C(C=O)=NO"},
      {"biacetyl monoxime", "C(C)(C(=O)C)=NO"},
      {"butane-2,3-dione monoxime", "CC(C(C)=O)=NO"},
      {"cyclohexane-1,2-dione monoxime", "C1(C(CCCC1)=O)=NO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"camphorquinone monoxime", "leaves open the groups it converts"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The dialdehydes named from a dicarboxylic acid's stem read their class
// words as glyoxal does: one word without a count converts one of the two
// alike aldehyde groups, a count both (OPSIN). Prefixes that make the
// groups unlike leave open which the word converts.
TEST(DioneOximeReadings, DialdehydeStemsAsGlyoxal) {
  const NameCase cases[] = {
      {"glutaraldehyde oxime", "O=CCCCC=NO"},
      {"succinaldehyde oxime", "O=CCCC=NO"},
      {"glutaraldehyde monoxime", "O=CCCCC=NO"},
      {"terephthalaldehyde oxime", "O=Cc1ccc(C=NO)cc1"},
      {"phthalaldehyde oxime", "O=Cc1ccccc1C=NO"},
      {"glutaraldehyde hydrazone", "O=CCCCC=NN"},
      // Readings that stay: a count for both groups, and glyoxal.
      {"glutaraldehyde dioxime", "ON=CCCCC=NO"},
      {"malonaldehyde dioxime", "ON=CCC=NO"},
      {"terephthalaldehyde dioxime", "ON=Cc1ccc(C=NO)cc1"},
      {"isophthalaldehyde dioxime", "ON=Cc1cccc(C=NO)c1"},
      {"glyoxal oxime", "O=CC=NO"},
      {"glyoxal dioxime", "ON=CC=NO"},
      {"succinaldehyde", "O=CCCC=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"2-methylsuccinaldehyde oxime", "leaves open the groups it converts"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
