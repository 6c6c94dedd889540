// "Anhydride" after multiplied acid parents ("2,2'-oxydiacetic anhydride")
// names the ring that the two acid groups close with one oxygen (diglycolic
// anhydride, 1,4-dioxane-2,6-dione), which the reader does not build: such
// names fail with a message instead of joining each parent to a copy of
// itself. Anhydrides of one acid and the ring anhydrides of multiplied
// phthalic acids still read. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MultipliedAcidAnhydrideReadings, AnhydrideOfMultipliedAcidsFails) {
  const char* ring = "The anhydride of multiplied acids";
  const FailCase failures[] = {
      {"2,2'-oxydiacetic anhydride", ring},
      {"2,2'-thiodiacetic anhydride", ring},
      {"2,2'-iminodiacetic anhydride", ring},
      {"3,3'-thiodipropanoic anhydride", ring},
      {"4,4'-oxydibenzoic anhydride", ring},
      {"4,4'-methylenedibenzoic anhydride", ring},
      {"2,2'-[ethane-1,2-diylbis(oxy)]diacetic anhydride", ring},
      {"4,4'-oxybis(benzoic anhydride)", ring},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The phthalic anhydrides keep their own rings (4,4'-oxydiphthalic
// anhydride, ODPA, worked by hand: OPSIN does not read it).
TEST(MultipliedAcidAnhydrideReadings, AnhydridesOfOneAcidStillRead) {
  const NameCase cases[] = {
      {"acetic anhydride", "CC(=O)OC(=O)C"},
      {"benzoic anhydride", "C(C1=CC=CC=C1)(=O)OC(C1=CC=CC=C1)=O"},
      {"4-hydroxybenzoic anhydride", "OC1=CC=C(C(=O)OC(C2=CC=C(C=C2)O)=O)C=C1"},
      {"chloroacetic anhydride", "ClCC(=O)OC(=O)CCl"},
      {"4,4'-oxydiphthalic anhydride", "O=C1OC(=O)c2cc(Oc3ccc4C(=O)OC(=O)c4c3)ccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
