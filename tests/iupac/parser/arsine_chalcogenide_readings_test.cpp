// Oxide, sulfide and selenide words after an arsine, stibine or bismuthine
// with one group: the compounds of these names are the trivalent R-As=O
// ("phenylarsine oxide" is arsenosobenzene), the chalcogen in place of the
// hydride's two hydrogens. With two groups and one hydrogen the name does
// not say whether the chalcogen bridges two groups or joins beside the
// hydrogen. Expected structures are by hand (OPSIN keeps the hydrogens,
// PhAsH2=O).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// These gave the hydrogens beside a fifth bond: c1ccccc1[AsH2]=O.
TEST(ArsineChalcogenideReadings, OneGroupTakesChalcogenForHydrogens) {
  const NameCase cases[] = {
      {"phenylarsine oxide", "O=[As]c1ccccc1"},
      {"(4-aminophenyl)arsine oxide", "Nc1ccc([As]=O)cc1"},
      {"(2-chlorovinyl)arsine oxide", "ClC=C[As]=O"},
      {"methylarsine oxide", "C[As]=O"},
      {"phenylarsine sulfide", "S=[As]c1ccccc1"},
      {"phenylarsine selenide", "[Se]=[As]c1ccccc1"},
      {"phenylstibine oxide", "O=[Sb]c1ccccc1"},
      {"phenylbismuthine oxide", "O=[Bi]c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Phosphine oxides keep their hydrogens (PhP(H)2=O, Ph2P(H)=O); three
// groups, or none, take the chalcogen beside them. These already read so.
TEST(ArsineChalcogenideReadings, OtherCentresKeepTheirHydrogens) {
  const NameCase cases[] = {
      {"phenylphosphine oxide", "O=[PH2]c1ccccc1"},
      {"phenylphosphine sulfide", "S=[PH2]c1ccccc1"},
      {"trimethylarsine oxide", "C[As](C)(C)=O"},
      {"triphenylbismuthine oxide", "O=[Bi](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"arsine oxide", "[AsH3]=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// These gave R2AsH=O; the names are used for the oxides (R2As)2O.
TEST(ArsineChalcogenideReadings, TwoGroupsAndHydrogenFail) {
  const char* open =
      "The oxide or other chalcogenide of an arsine, stibine or bismuthine with one "
      "hydrogen left names no one compound";
  const FailCase failures[] = {
      {"diphenylarsine oxide", open},
      {"dimethylarsine oxide", open},
      {"diphenylstibine oxide", open},
      {"dimethylarsine sulfide", open},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
