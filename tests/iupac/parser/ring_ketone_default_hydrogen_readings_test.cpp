// A ketone on a ring word whose own hydrogen sits on a nitrogen by default,
// at a locant that only that hydrogen makes right: "5-pyrazolone" with no
// hydrogen on the ring would be numbered 3H-pyrazol-3-one, so the 5 keeps
// the hydrogen on N1 and the ketone needs an added hydrogen, which N2 or C4
// may take (a chemist means 2,4-dihydro-3H-pyrazol-3-one; OPSIN). The name
// leaves that open, as it does for 1-methylpyrazol-5-one: it fails, never
// reading the NH-less 3H-pyrazol-3-one. Other locants keep their readings.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingKetoneDefaultHydrogenReadings, KetoneBesideDefaultNitrogenFails) {
  const char* open = "beside the ring's own hydrogen that its locant keeps: 2H or 4H";
  const FailCase failures[] = {
      {"3-methyl-5-pyrazolone", open}, {"5-pyrazolone", open},   {"3-methylpyrazol-5-one", open},
      {"3-phenyl-5-pyrazolone", open}, {"imidazol-5-one", open},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingKetoneDefaultHydrogenReadings, OtherLocantsKeepTheirReadings) {
  const NameCase cases[] = {
      {"3-methyl-2-pyrazolin-5-one", "CC1=NNC(=O)C1"},
      {"3-methyl-1H-pyrazol-5(4H)-one", "CC1=NNC(=O)C1"},
      {"2,4-dihydro-3H-pyrazol-3-one", "O=C1CC=NN1"},
      {"4H-pyran-4-one", "O=C1C=COC=C1"},
      {"4-pyridone", "O=c1cc[nH]cc1"},
      {"4-thiazolone", "O=C1CSC=N1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
