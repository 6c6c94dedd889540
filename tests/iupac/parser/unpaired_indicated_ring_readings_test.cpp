// A Hantzsch-Widman monocycle named with an indicated hydrogen that leaves
// another ring atom without a double bond has no structure: it fails rather
// than read as a hydro ring the name does not name ("4H-1,3-dioxole" is no
// 1,3-dioxolane). The indicated hydrogens that serve, and the carbon between
// two ring chalcogens that takes its hydrogens by usage, stay. Expected
// structures are written by hand from the names' meaning.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnpairedIndicatedRingReadings, StrandedRingAtomFails) {
  const char* stranded = "The indicated hydrogen leaves a ring atom without a double bond";
  const FailCase failures[] = {
      {"4H-1,3-dioxole", stranded},
      {"2H-1,3-dioxine", stranded},
      {"2H-azete", stranded},
      {"2,2-dimethyl-4H-1,3-dioxole", stranded},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnpairedIndicatedRingReadings, ServingHydrogenStays) {
  const NameCase cases[] = {
      {"2H-1,3-dioxole", "C1OC=CO1"},
      {"1,3-dioxole", "C1OC=CO1"},
      {"4H-1,3-dioxine", "C1OCC=CO1"},
      {"4H-1,3-oxathiine", "C1SCC=CO1"},
      {"2H-oxete", "C1C=CO1"},
      {"2H-azirine", "C1C=N1"},
      {"2H-1,2-oxazete", "C1=CON1"},
      {"5H-tetrazole", "C1N=NN=N1"},
      {"6H-1,3-oxazine", "C1C=CN=CO1"},
      {"2H-1,2,3-benzotriazole", "c1ccc2n[nH]nc2c1"},
      {"4H-1,3-benzodioxine", "C1OCc2ccccc2O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
