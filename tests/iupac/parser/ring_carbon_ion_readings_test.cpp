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

// A ring carbon made an ion whose indicated hydrogen is named: the CH2 that
// loses a hydride keeps one hydrogen (4H-1,3-dioxin-2-ylium: C2 lies between
// the oxygens and has two hydrogens on the neutral ring). OPSIN's.
TEST(RingCarbonIonReadings, NamedHydrogenRingKeepsOneOnTheIon) {
  const NameCase cases[] = {
      {"4H-1,3-dioxin-2-ylium", "O1[CH+]OCC=C1"},
      {"4H-1,3-dioxin-2-ylium tetrafluoroborate", "F[B-](F)(F)F.O1[CH+]OCC=C1"},
      {"4H-1,3-dithiin-2-ylium", "S1[CH+]SCC=C1"},
      {"4H-1,3-dioxin-2-ide", "O1[CH-]OCC=C1"},
      // As before: a saturated ring, or a substituted ion carbon.
      {"1,3-dithiolan-2-ylium", "S1[CH+]SCC1"},
      {"2-methyl-1,3-dioxolan-2-ylium", "C[C+]1OCCO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A cycloalkene ion without locants: the charge goes to C1, the carbon that
// loses a hydride or a proton from its CH2, and the double bonds take the
// places after it, as in cyclopentadienylium. Chemists mean the aromatic
// cyclopropenyl and tropylium cations by these names; OPSIN reads the vinyl
// ions (C1=C+), so the expected structures are written by hand.
TEST(RingCarbonIonReadings, CycloalkeneIonsKeepTheirHydrogen) {
  const NameCase cases[] = {
      {"cyclopropenylium", "[CH+]1C=C1"},
      {"cyclopropenylium bromide", "[Br-].[CH+]1C=C1"},
      {"cycloheptatrienylium", "[CH+]1C=CC=CC=C1"},
      {"cycloheptatrienylium tetrafluoroborate", "F[B-](F)(F)F.[CH+]1C=CC=CC=C1"},
      {"triphenylcyclopropenylium", "[C+]1(c2ccccc2)C(c2ccccc2)=C1c1ccccc1"},
      {"triphenylcyclopropenylium perchlorate",
       "[O-]Cl(=O)(=O)=O.[C+]1(c2ccccc2)C(c2ccccc2)=C1c1ccccc1"},
      {"1,2,3-triphenylcyclopropenylium", "[C+]1(c2ccccc2)C(c2ccccc2)=C1c1ccccc1"},
      {"tri-tert-butylcyclopropenylium", "CC(C)(C)[C+]1C(C(C)(C)C)=C1C(C)(C)C"},
      {"methylcycloheptatrienylium", "C[C+]1C=CC=CC=C1"},
      {"cyclopentenylium", "[CH+]1C=CCC1"},
      {"cyclononatetraenide", "[CH-]1C=CC=CC=CC=C1"},
      {"cycloheptatrienide", "[CH-]1C=CC=CC=C1"},
      // As before: the ions with their locants, cyclopentadienylium, tropylium.
      {"cyclohepta-2,4,6-trien-1-ylium", "[CH+]1C=CC=CC=C1"},
      {"cycloprop-2-en-1-ylium", "[CH+]1C=C1"},
      {"cyclopropa-1,2-dien-1-ylium", "[C+]1=C=C1"},
      {"cyclopentadienylium", "[CH+]1C=CC=C1"},
      {"cyclopentadienide", "[CH-]1C=CC=C1"},
      {"tropylium bromide", "[Br-].[CH+]1C=CC=CC=C1"},
      {"cyclopropene", "C1=CC1"},
      {"cyclohexenone", "O=C1C=CCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
