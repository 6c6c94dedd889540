// An unlocated "-ium" after a mancude ring whose indicated hydrogen is on a
// nitrogen: the added hydron goes to a ring nitrogen without hydrogen, as
// the ring takes it, never onto the NH (which would saturate that nitrogen
// and break the ring's aromatic bonds). A group named on such a nitrogen
// marks the cation's place ("1,3-dimethyl-1H-1,2,3-triazolium" is the
// 3-ium); without one, several unlike nitrogens leave the place open and the
// name fails. Expected structures are written by hand from the names'
// meaning (OPSIN saturates the NH of these names).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The nitrogen that carries a group and has no hydrogen in the named ring
// is the cation.
TEST(IndicatedHydrogenCationReadings, GroupOnNitrogenMarksTheCation) {
  const NameCase cases[] = {
      {"1,3-dimethyl-1H-1,2,3-triazolium", "Cn1cc[n+](C)n1"},
      {"1,3-dimethyl-1H-benzotriazolium", "Cn1n[n+](C)c2ccccc21"},
      {"1,3-dimethyl-1H-tetrazolium", "Cn1cn[n+](C)n1"},
      {"1,4-dimethyl-1H-1,2,4-triazolium", "Cn1c[n+](C)cn1"},
      {"1,2-dimethyl-1H-1,2,4-triazolium", "Cn1cnc[n+]1C"},
      {"1,4-dimethyl-1H-tetrazolium", "Cn1nn[n+](C)c1"},
      {"1,2-dimethyl-1H-pyrazolium", "Cn1ccc[n+]1C"},
      {"1,3-dimethyl-1H-benzimidazolium", "Cn1c[n+](C)c2ccccc21"},
      {"2,3,5-triphenyl-2H-tetrazolium chloride",
       "c1ccc(cc1)-c1nn(-c2ccccc2)[n+](-c2ccccc2)n1.[Cl-]"},
      // Readings that were right stay.
      {"1,3-dimethyl-1H-imidazolium", "Cn1cc[n+](C)c1"},
      {"1-ethyl-3-methyl-1H-imidazolium chloride", "CCn1cc[n+](C)c1.[Cl-]"},
      {"1,3-dimethyl-1H-1,2,3-triazol-3-ium", "Cn1cc[n+](C)n1"},
      {"2,3,5-triphenyltetrazolium chloride", "c1ccc(cc1)-c1nn(-c2ccccc2)[n+](-c2ccccc2)n1.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"1H-1,2,4-Triazolium, 1,4-dimethyl-", "Cn1c[n+](C)cn1"},
      {"1H-1,2,3-Triazolium, 1,3-dimethyl-", "Cn1cc[n+](C)n1"},
      {"1H-Imidazolium, 1-butyl-3-methyl-, chloride", "CCCCn1cc[n+](C)c1.[Cl-]"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// One free nitrogen, or free nitrogens all alike: the protonated ring.
TEST(IndicatedHydrogenCationReadings, OneFreeNitrogenTakesTheHydron) {
  const NameCase cases[] = {
      {"1H-pyrazolium", "c1c[nH][nH+]c1"},
      {"1H-indazolium", "c1ccc2[nH][nH+]cc2c1"},
      {"1H-benzimidazolium", "c1ccc2[nH]c[nH+]c2c1"},
      {"1H-imidazolium", "c1c[nH+]c[nH]1"},
      {"1-methyl-1H-imidazolium", "Cn1cc[nH+]c1"},
      {"2H-1,2,3-triazolium", "c1c[nH+][nH]n1"},
      {"4H-1,2,4-triazolium", "c1[nH]c[nH+]n1"},
      // Located endings and rings without an indicated hydrogen on a
      // nitrogen stay as they read.
      {"1H-1,2,4-triazol-4-ium", "c1[nH]nc[nH+]1"},
      {"1H-tetrazol-4-ium", "c1[nH]nn[nH+]1"},
      {"3-methyl-1,3-thiazolium", "C[n+]1ccsc1"},
      // The charge on N1, one of the cation's two like Kekule forms.
      {"1,4-dimethyl-1,2,4-triazolium", "Cn1cn[n+](C)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Several unlike nitrogens without hydrogen and no group to choose: the
// name does not say which takes the hydron.
TEST(IndicatedHydrogenCationReadings, UnlikeFreeNitrogensFail) {
  const char* open = "does not say which of its nitrogens without hydrogen takes the added hydron";
  const FailCase failures[] = {
      {"1H-1,2,3-triazolium", open},
      {"1H-1,2,4-triazolium", open},
      {"1H-tetrazolium", open},
      {"2H-tetrazolium", open},
      {"1H-benzotriazolium", open},
      {"1-methyl-1H-1,2,4-triazolium", open},
      {"1-methyl-1H-tetrazolium", open},
      {"1-methyl-1H-1,2,3-triazolium", open},
      {"1H-1,2,4-triazolium chloride", open},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
