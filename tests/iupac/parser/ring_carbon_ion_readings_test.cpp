// Ring carbons made cations or anions by "ylium" or "ide" on rings whose
// name needs an indicated hydrogen that the name leaves out. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// The ring takes the hydrogen where the neutral ring does (its default or
// lowest position), and a carbon ion there keeps one hydrogen:
// "1,3-dithiol-2-ylium" is 2H-1,3-dithiol-2-ylium, the CH+ between the
// sulfurs, not a carbon of two bonds.
TEST(RingCarbonIonReadings, IonTakesTheHydrogenTheRingLacks) {
  const NameCase cases[] = {
      {"1,3-dithiol-2-ylium", "S1[CH+]SC=C1"},
      {"1,3-benzodithiol-2-ylium", "S1[CH+]SC2=C1C=CC=C2"},
      {"1,3-benzodithiol-2-ylium tetrafluoroborate", "F[B-](F)(F)F.S1[CH+]SC2=C1C=CC=C2"},
      {"1,3-benzodioxol-2-ylium", "O1[CH+]OC2=C1C=CC=C2"},
      {"1,3-dithiol-4-ylium", "S1CS[C+]=C1"},
      {"1,3-dithiol-2-ide", "S1[CH-]SC=C1"},
      {"inden-1-ide", "[CH-]1C=CC2=CC=CC=C12"},
      {"inden-2-ylium", "C1[C+]=CC2=CC=CC=C12"},
      {"fluoren-9-ylium", "C1=CC=CC=2C3=CC=CC=C3[CH+]C12"},
      {"xanthen-9-ylium", "C1=CC=CC=2OC3=CC=CC=C3[CH+]C12"},
      {"pyran-4-ylium", "O1CC=[C+]C=C1"},
      // As before: the hydrogen named, or a ring that needs none.
      {"2H-1,3-dithiol-2-ylium", "S1[CH+]SC=C1"},
      {"1H-inden-1-ide", "[CH-]1C=CC2=CC=CC=C12"},
      {"pyridin-2-ylium", "N1=[C+]C=CC=C1"},
      {"1,3-dioxolan-2-ylium", "O1[CH+]OCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
