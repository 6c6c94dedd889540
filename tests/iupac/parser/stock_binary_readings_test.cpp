// Binary compounds of a non-metal named with its oxidation number are
// covalent molecules, as the names with counts write them: "phosphorus(V)
// chloride" is PCl5, "selenium(IV) oxide" SeO2, never a molecule charged +3
// nor the ions P5+ and Cl-. An odd number over a chalcogenide gives two
// atoms of the element (As2O3), whose bonds the name does not give: such a
// name fails. Metals keep their salts. Expected structures are OPSIN's
// unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(StockBinaryReadings, HalidesBondToTheNonMetal) {
  const NameCase cases[] = {
      {"phosphorus(V) chloride", "ClP(Cl)(Cl)(Cl)Cl"},
      {"phosphorus(III) chloride", "ClP(Cl)Cl"},
      {"sulfur(VI) fluoride", "FS(F)(F)(F)(F)F"},
      {"sulfur(II) chloride", "ClSCl"},
      {"selenium(VI) fluoride", "F[Se](F)(F)(F)(F)F"},
      {"tellurium(IV) chloride", "Cl[Te](Cl)(Cl)Cl"},
      {"iodine(V) fluoride", "FI(F)(F)(F)F"},
      {"xenon(II) fluoride", "F[Xe]F"},
      {"boron(III) fluoride", "FB(F)F"},
      {"silicon(IV) chloride", "Cl[Si](Cl)(Cl)Cl"},
      {"arsenic(III) chloride", "Cl[As](Cl)Cl"},
      {"antimony(V) chloride", "Cl[Sb](Cl)(Cl)(Cl)Cl"},
      // The count that the number gives may be written.
      {"phosphorus(V) pentachloride", "ClP(Cl)(Cl)(Cl)Cl"},
      // The names with counts: as before.
      {"phosphorus pentachloride", "ClP(Cl)(Cl)(Cl)Cl"},
      {"sulfur hexafluoride", "FS(F)(F)(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(StockBinaryReadings, EvenNumbersOverAChalcogenideGiveOneCentre) {
  const NameCase cases[] = {
      {"selenium(IV) oxide", "O=[Se]=O"},
      {"selenium(IV) sulfide", "S=[Se]=S"},
      {"sulfur(IV) oxide", "O=S=O"},
      {"sulfur(VI) oxide", "O=S(=O)=O"},
      {"carbon(IV) oxide", "O=C=O"},
      {"carbon(IV) sulfide", "S=C=S"},
      {"silicon(IV) oxide", "O=[Si]=O"},
      {"xenon(VI) oxide", "O=[Xe](=O)=O"},
      // NO2, as "nitrogen dioxide" reads.
      {"nitrogen(IV) oxide", "[O-][N+]=O"},
      {"nitrogen(IV) dioxide", "[O-][N+]=O"},
      {"selenium(IV) disulfide", "S=[Se]=S"},
      {"selenium disulfide", "S=[Se]=S"},
      // Metals keep their salts (by hand, the balanced ions).
      {"iron(III) oxide", "[Fe+3].[Fe+3].[O-2].[O-2].[O-2]"},
      {"bismuth(III) oxide", "[Bi+3].[Bi+3].[O-2].[O-2].[O-2]"},
      {"lead(II) oxide", "[Pb+2].[O-2]"},
      {"tin(IV) chloride", "[Sn+4].[Cl-].[Cl-].[Cl-].[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// OPSIN reads these as charged molecules ([As+]=O).
TEST(StockBinaryReadings, OddNumbersOverAChalcogenideFail) {
  const char* message = "over a chalcogenide gives a molecule of two";
  const FailCase failures[] = {
      {"arsenic(III) oxide", message},   {"antimony(III) oxide", message},
      {"arsenic(V) oxide", message},     {"phosphorus(V) oxide", message},
      {"nitrogen(V) oxide", message},    {"nitrogen(III) oxide", message},
      {"chlorine(VII) oxide", message},  {"boron(III) oxide", message},
      {"arsenic(III) sulfide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
