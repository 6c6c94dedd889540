// "-ium" without a locant after a ring whose locant 1 is a carbon
// (phenanthridine, beta-carboline, 2,6-naphthyridine, 2-azabicyclo[2.2.2]-
// octane): the hydron goes to the ring nitrogen that takes one, never to
// carbon 1 ("5-methylphenanthridinium" gave a CH2+ ring carbon beside a
// saturated nitrogen). Where no ring heteroatom takes it, or unlike
// nitrogens could, the name fails. Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingCarbonFirstCationReadings, HydronOnTheRingNitrogen) {
  const NameCase cases[] = {
      {"5-methylphenanthridinium", "C[n+]1cc2ccccc2c2ccccc21"},
      {"5-ethylphenanthridinium bromide", "CC[n+]1cc2ccccc2c2ccccc21.[Br-]"},
      {"3,8-diamino-5-ethyl-6-phenylphenanthridinium bromide",
       "CC[n+]1c(-c2ccccc2)c2cc(N)ccc2c2ccc(N)cc21.[Br-]"},
      {"5,6-dimethylphenanthridinium iodide", "Cc1c2ccccc2c2ccccc2[n+]1C.[I-]"},
      {"phenanthridinium chloride", "[Cl-].c1ccc2c(c1)c[nH+]c1ccccc12"},
      {"6-phenylphenanthridinium", "c1ccc(-c2[nH+]c3ccccc3c3ccccc23)cc1"},
      // The NH the ring's hydrogen goes to after the parse takes no hydron.
      {"beta-carbolinium", "c1ccc2c(c1)[nH]c1c[nH+]ccc12"},
      {"2-methyl-beta-carbolinium", "C[n+]1ccc2c(c1)[nH]c1ccccc12"},
      // Alike nitrogens.
      {"2,6-naphthyridinium", "c1cc2c[nH+]ccc2cn1"},
      {"4,7-phenanthrolinium", "c1cnc2ccc3[nH+]cccc3c2c1"},
      // By hand (OPSIN puts the charge on a ring carbon): the amine's
      // nitrogen of a von Baeyer or spiro ring.
      {"2-azabicyclo[2.2.2]octanium", "C1CC2CCC1C[NH2+]2"},
      {"8-methyl-8-azabicyclo[3.2.1]octanium", "C[NH+]1C2CCCC1CC2"},
      {"3,3-dimethyl-3-azaspiro[5.5]undecanium", "C[N+]1(C)CCC2(CCCCC2)CC1"},
      // By hand: the unlocated carbon group goes to the nitrogen, as in
      // dodecylisoquinolinium.
      {"methylphenanthridinium", "C[n+]1cc2ccccc2c2ccccc21"},
      // As before: a first atom that is the nitrogen.
      {"quinolinium", "c1ccc2[nH+]cccc2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingCarbonFirstCationReadings, NoNitrogenNamedFails) {
  const char* const noTaker = "No heteroatom of the ring takes the hydron of an unlocated \"-ium\"";
  const char* const unlike =
      "The ring cation does not say which of its nitrogens without hydrogen takes the added "
      "hydron";
  const FailCase failures[] = {
      // The ether oxygen of xanthene takes no hydron; xanthylium is the
      // cation's own name.
      {"xanthenium", noTaker},
      {"thioxanthenium", noTaker},
      // N2 or N8, N2 or N7.
      {"2,8-phenanthrolinium", unlike},
      {"2,7-phenanthrolinium", unlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
