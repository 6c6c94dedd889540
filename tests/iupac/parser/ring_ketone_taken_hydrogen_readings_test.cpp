// A ketone on a ring word whose default position for the ring's hydrogen a
// group holds ("1-phenyl-3-methyl-5-pyrazolone": the phenyl on N1 of
// pyrazole) needs an added hydrogen that the name leaves out. Where more
// than one ring position can take it (N2 or C4 there: the NH tautomer or
// edaravone) the name fails with a message that names them, not with the
// Kekule step's text; written with the added hydrogen or as the pyrazoline
// it reads. Expected structures are OPSIN's; the must-fail names are worked
// out by hand (OPSIN reads the pyrazolones by the usage of "pyrazolone" as
// 2-pyrazolin-5-one, and puts the hydrogen of the others on a nitrogen or on
// C3).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingKetoneTakenHydrogenReadings, AddedHydrogenWithTwoPlacesFails) {
  const char* message = "The ring ketone needs its added hydrogen";
  const FailCase failures[] = {
      {"1-phenyl-3-methyl-5-pyrazolone", "2H or 4H can take it"},
      {"3-methyl-1-phenyl-5-pyrazolone", "2H or 4H can take it"},
      {"1-phenyl-3-methylpyrazol-5-one", "2H or 4H can take it"},
      {"1-ethylpyrazol-5-one", message},
      {"1-methylimidazol-2-one", "3H or 5H can take it"},
      {"1-methylpyrrol-2-one", "3H or 5H can take it"},
      {"1-methylindol-2-one", "3H or 4H can take it"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingKetoneTakenHydrogenReadings, WrittenHydrogenReadsAsBefore) {
  const NameCase cases[] = {
      {"3-methyl-1-phenyl-1H-pyrazol-5(4H)-one", "CC1=NN(C(=O)C1)c1ccccc1"},
      {"1-phenyl-3-methyl-2-pyrazolin-5-one", "CC1=NN(C(=O)C1)c1ccccc1"},
      {"5-methyl-2-phenyl-2,4-dihydro-3H-pyrazol-3-one", "CC1=NN(C(=O)C1)c1ccccc1"},
      {"1-phenyl-1H-pyrazol-5(4H)-one", "O=C1CC=NN1c1ccccc1"},
      // The default N1 open: its hydrogen lets the rest pair.
      {"2-methylpyrazol-3-one", "CN1NC=CC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
