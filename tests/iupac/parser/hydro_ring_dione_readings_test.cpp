// Two unlocated ketones after hydro prefixes with locants on a ring take
// the one pair of places the ring's double bonds leave them, on the atoms
// the prefixes leave first ("5,6-dihydropyrimidinedione" is dihydrouracil,
// 5,6-dihydropyrimidine-2,4(1H,3H)-dione), on atoms the prefixes saturate
// where no such pair fits. Where more than one pair fits the name fails,
// and so do unlocated hydro prefixes before an unlocated dione. Expected
// structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HydroRingDioneReadings, KetonesTakeThePairThatFits) {
  const NameCase cases[] = {
      {"5,6-dihydropyrimidinedione", "O=C1CCNC(=O)N1"},
      {"Pyrimidinedione, 5,6-dihydro-", "O=C1CCNC(=O)N1"},
      {"1-methyl-5,6-dihydropyrimidinedione", "CN1CCC(=O)NC1=O"},
      {"6-methyl-5,6-dihydropyrimidinedione", "CC1CC(=O)NC(=O)N1"},
      {"5-fluoro-5,6-dihydropyrimidinedione", "FC1CNC(=O)NC1=O"},
      {"1,4-dihydroquinoxalinedione", "O=c1[nH]c2ccccc2[nH]c1=O"},
      {"Quinoxalinedione, 1,4-dihydro-", "O=c1[nH]c2ccccc2[nH]c1=O"},
      {"6-chloro-1,4-dihydroquinoxalinedione", "O=c1[nH]c2ccc(Cl)cc2[nH]c1=O"},
      {"1,4-dihydroquinoxalinedithione", "S=c1[nH]c2ccccc2[nH]c1=S"},
      {"2,3-dihydrophthalazinedione", "O=c1[nH][nH]c(=O)c2ccccc12"},
      {"5-amino-2,3-dihydrophthalazinedione", "Nc1cccc2c1c(=O)[nH][nH]c2=O"},
      // by hand: OPSIN reads the 1,2-dione with its ketone on a carbon the
      // prefixes name, and the 1,3-dione of the isoquinoline.
      {"2,3-dihydronaphthalenedione", "O=C1CCC(=O)c2ccccc12"},
      {"Naphthalenedione, 2,3-dihydro-", "O=C1CCC(=O)c2ccccc12"},
      {"2,3-dihydroisoquinolinedione", "O=C1CNC(=O)c2ccccc12"},
      // by hand (OPSIN fails): C2 taken, the ketones go on C1 and C3.
      {"2-phenyl-1,3-dihydroindenedione", "O=C1C(c2ccccc2)C(=O)c2ccccc12"},
      // Ketones on the atoms the prefixes saturate, as before.
      {"1,2,3,4-tetrahydroquinoxalinedione", "O=c1[nH]c2ccccc2[nH]c1=O"},
      {"1,2,3,4-tetrahydroisoquinolinedione", "O=C1Cc2ccccc2C(=O)N1"},
      // Uracil in its 2,4-dioxo-1,2,3,4-tetrahydro form, not the 5,6-dione.
      {"1,2,3,4-tetrahydropyrimidinedione", "O=c1cc[nH]c(=O)[nH]1"},
      // Located ketones.
      {"5,6-dihydropyrimidine-2,4(1H,3H)-dione", "O=C1CCNC(=O)N1"},
      {"2,3-dihydronaphthalene-1,4-dione", "O=C1CCC(=O)c2ccccc12"},
      {"1,3-dihydroindene-1,3-dione", "O=C1CC(=O)c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(HydroRingDioneReadings, KetonesThatFitMoreThanOnePairFail) {
  constexpr const char* pairs =
      "Hydro prefixes with locants and two ketones without them on a ring: the ketones fit "
      "more than one pair of places";
  constexpr const char* unlocated = "Hydro prefixes and a ketone on a ring, neither with locants";
  const FailCase failures[] = {
      // The 1,2- or the 1,3-dione.
      {"1,3-dihydroindenedione", pairs},
      {"Indenedione, 1,3-dihydro-", pairs},
      {"2,3-dihydroindenedione", pairs},
      // The 3,4- or the 3,6-dione (maleic hydrazide).
      {"1,2-dihydropyridazinedione", pairs},
      {"1,4-dihydropyrazinedione", pairs},
      {"3,4-dihydropyrimidinedione", pairs},
      {"tetrahydroquinolinedione", unlocated},
      {"dihydronaphthalenedione", unlocated},
      {"dihydropyridinedione", unlocated},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
