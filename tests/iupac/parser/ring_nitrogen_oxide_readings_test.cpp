// The N-oxide, written "N-oxide" or "oxide", of an aromatic ring system whose
// N nitrogen is an NH or bears a group: the oxide is on the ring's one
// pyridine-like nitrogen ("benzimidazole N-oxide" is 1H-benzimidazole
// 3-oxide); an N+ beside O- on the NH would leave the ring no aromatic
// sextet. With two or more pyridine-like nitrogens the name does not say
// which takes it. Expected structures are OPSIN's unless marked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kWhichRingNitrogen =
    "Which ring nitrogen takes the oxide word is not named: give its locant";

// "benzimidazole N-oxide" gave the oxide on the NH, [NH+]([O-]), with a C=N
// beside it.
TEST(RingNitrogenOxideReadings, OxideGoesToPyridineLikeNitrogen) {
  const NameCase cases[] = {
      {"benzimidazole N-oxide", "[O-][n+]1c[nH]c2ccccc21"},
      {"benzimidazole oxide", "[O-][n+]1c[nH]c2ccccc21"},
      {"pyrazole N-oxide", "[O-][n+]1ccc[nH]1"},
      // By hand: the 7-oxide of 1H-pyrrolo[2,3-b]pyridine (OPSIN moves the
      // hydrogen to N7 and the oxide to N1); the methylated nitrogens keep
      // their three bonds (OPSIN puts the oxide on them, an sp3 N+).
      {"7-azaindole N-oxide", "[O-][n+]1cccc2cc[nH]c21"},
      {"1-methylbenzimidazole N-oxide", "Cn1c[n+]([O-])c2ccccc21"},
      {"1-methylpyrazole N-oxide", "Cn1ccc[n+]1[O-]"},
      // These already read so.
      {"2-methylbenzimidazole N-oxide", "Cc1[nH]c2ccccc2[n+]1[O-]"},
      {"imidazole N-oxide", "[O-][n+]1cc[nH]c1"},
      {"quinoline N-oxide", "[O-][n+]1cccc2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A numbered oxide stays where its locant puts it; the NH of a saturated
// ring, or of one that hydro prefixes saturated, and an amine's nitrogen on
// a ring take the oxide.
TEST(RingNitrogenOxideReadings, NamedOrOnlyNitrogenKeepsOxide) {
  const NameCase cases[] = {
      {"1H-benzimidazole 1-oxide", "[O-][NH+]1C=Nc2ccccc21"},
      {"1H-benzimidazole 3-oxide", "[O-][n+]1c[nH]c2ccccc21"},
      // By hand: the oxide its locant names.
      {"1H-indole 1-oxide", "[O-][NH+]1C=Cc2ccccc21"},
      {"9H-carbazole 9-oxide", "[O-][NH+]1c2ccccc2-c2ccccc21"},
      {"piperidine N-oxide", "[O-][NH+]1CCCCC1"},
      {"indoline N-oxide", "[O-][NH+]1CCc2ccccc21"},
      {"1,2,3,4-tetrahydroquinoline N-oxide", "[O-][NH+]1CCCc2ccccc21"},
      {"N,N-dimethylaniline oxide", "C[N+](C)([O-])c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Aromatic rings whose only nitrogen is an NH or bears a group: no nitrogen
// takes the oxide and keeps the aromatic sextet. These gave [NH+]([O-]) or
// a ring N+ with four bonds ("indole N-oxide" was read so before).
TEST(RingNitrogenOxideReadings, OxideOfPyrroleLikeOnlyNitrogenFails) {
  const char* undefined =
      "An N-oxide of an aromatic ring whose nitrogen is an NH or bears a group is not defined";
  const FailCase failures[] = {
      {"indole N-oxide", undefined},          {"carbazole N-oxide", undefined},
      {"pyrrole oxide", undefined},           {"1H-pyrrole N-oxide", undefined},
      {"1-methylpyrrole N-oxide", undefined}, {"9-methylcarbazole N-oxide", undefined},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Two pyridine-like nitrogens: the 2-oxide and the 4-oxide of 1H-1,2,4-
// triazole are both made; the names gave the oxide on the NH. A group that
// tells apart the nitrogens sharing the ring's unnamed hydrogen leaves two
// compounds too: "5-chlorobenzimidazole N-oxide" is the 5-chloro or the
// 6-chloro 1H-benzimidazole 3-oxide (it gave the 6-chloro one).
TEST(RingNitrogenOxideReadings, OpenRingNitrogenFails) {
  const FailCase failures[] = {
      {"1H-1,2,4-triazole N-oxide", kWhichRingNitrogen},
      {"1H-benzotriazole N-oxide", kWhichRingNitrogen},
      {"5-chlorobenzimidazole N-oxide", kWhichRingNitrogen},
      {"3-methylpyrazole N-oxide", kWhichRingNitrogen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The oxide word on the first of several unlike pyridine-like nitrogens:
// quinazoline 1-oxide and 3-oxide, cinnoline 1-oxide and 2-oxide,
// 2-methylpyrazine 1-oxide and 4-oxide are all made; the names gave the
// 1-oxide. Alike nitrogens give one compound and keep their reading.
TEST(RingNitrogenOxideReadings, UnlikeRingNitrogensLeaveTheOxideOpen) {
  const FailCase failures[] = {
      {"quinazoline oxide", kWhichRingNitrogen},        {"cinnoline N-oxide", kWhichRingNitrogen},
      {"1,2,4-triazine N-oxide", kWhichRingNitrogen},   {"pteridine oxide", kWhichRingNitrogen},
      {"2-methylpyrazine N-oxide", kWhichRingNitrogen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"pyrimidine N-oxide", "[O-][n+]1cccnc1"},
      {"quinoxaline oxide", "[O-][n+]1ccnc2ccccc21"},
      {"2-chloropyrimidine N-oxide", "[O-][n+]1cccnc1Cl"},
      {"quinazoline 3-oxide", "[O-][n+]1cnc2ccccc2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
