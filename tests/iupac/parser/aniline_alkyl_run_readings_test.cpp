// Two unlocated alkyl groups run together before aniline are the two groups
// of its nitrogen, as before "amine" ("methylethylamine"): on the group
// named second the first would make a branched group whose branch the name
// does not place ("methylbutyl" may be 1-, 2- or 3-methylbutyl), where
// chemists writing "methylbutylaniline" mean N-butyl-N-methylaniline.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(AnilineAlkylRunReadings, RunNamesTheNitrogensTwoGroups) {
  const NameCase cases[] = {
      {"methylbutylaniline", "CN(C1=CC=CC=C1)CCCC"},
      {"methylethylaniline", "CN(C1=CC=CC=C1)CC"},
      {"methylpropylaniline", "CN(C1=CC=CC=C1)CCC"},
      {"ethylbutylaniline", "C(C)N(C1=CC=CC=C1)CCCC"},
      {"ethylpropylaniline", "C(C)N(C1=CC=CC=C1)CCC"},
      {"methylhexylaniline", "CN(C1=CC=CC=C1)CCCCCC"},
      {"methylbutylaniline hydrochloride", "Cl.CN(C1=CC=CC=C1)CCCC"},
      {"METHYLETHYLANILINE", "CN(C1=CC=CC=C1)CC"},
      {"methylbutyl-aniline", "CN(C1=CC=CC=C1)CCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AnilineAlkylRunReadings, OtherRunsReadAsBefore) {
  const NameCase cases[] = {
      {"ethylmethylaniline", "C(C)N(C1=CC=CC=C1)C"},
      {"dimethylaniline", "CN(C1=CC=CC=C1)C"},
      {"diethylaniline", "C(C)N(C1=CC=CC=C1)CC"},
      {"methylaniline", "CNC1=CC=CC=C1"},
      {"methylisopropylaniline", "CN(C1=CC=CC=C1)C(C)C"},
      // Located, the group is one: N-(2-methylbutyl)aniline.
      {"2-methylbutyl-aniline", "CCC(C)CNC1=CC=CC=C1"},
      {"methylpropylamine", "CNCCC"},
      {"methylethylamine", "CNCC"},
      {"ethylisopropylamine", "C(C)NC(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
