// Anion endings on hydrides of two heteroatoms, and the oxide of a nitrogen
// whose bonding number is given. Expected structures are OPSIN's where it
// reads the name as a chemist means it, else worked out by hand (noted).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// An unlocated "-ide" takes a hydron from an atom that still has one: each
// O of HO-OH gives one, so the dianion is -O-O- (the peroxide ion).
TEST(HydrideAnionReadings, UnlocatedIdeEndingsTakeHydronsWhereLeft) {
  const NameCase cases[] = {
      {"dioxidanediide", "[O-][O-]"},
      {"disulfanediide", "[S-][S-]"},
      {"diselanediide", "[Se-][Se-]"},
      // Unchanged: located endings, and one-atom hydrides.
      {"dioxidane-1,2-diide", "[O-][O-]"},
      {"hydrazine-1,2-diide", "[NH-][NH-]"},
      {"ethane-1,1-diide", "[CH-2]C"},
      {"methanediide", "[CH2-2]"},
      {"oxidanide", "[OH-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A lambda-5 nitrogen already has five bonds (2 ring bonds and 3 H): its
// oxide replaces two hydrogens by =O (by hand; OPSIN gives an N+ with three
// H beside O-, a six-bonded nitrogen). A nitrogen of standard bonding number
// keeps the N+-O- form.
TEST(HydrideAnionReadings, OxideOfALambdaFiveNitrogenIsDoublyBonded) {
  const NameCase cases[] = {
      {"1lambda5-azinane 1-oxide", "O=[NH]1CCCCC1"},
      {"1λ5-azinane 1-oxide", "O=[NH]1CCCCC1"},
      {"piperidine 1-oxide", "[O-][NH+]1CCCCC1"},
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
      {"trimethylamine oxide", "C[N+](C)(C)[O-]"},
      {"4-methylmorpholine 4-oxide", "C[N+]1([O-])CCOCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
