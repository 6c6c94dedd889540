// A ketone on a Hantzsch-Widman ring that pairs bare (1,3-oxazole,
// 1,3-thiazole, 1,3,5-triazine) and is named without indicated hydrogen
// needs an added hydrogen the name leaves out. It is read as on the ring
// words: the ring nitrogen that serves takes it, of several the lactam
// nitrogen; where several ring positions serve and give other compounds, the
// name leaves the compound open and fails, as "oxazol-5-one" does. Positions
// alike by the ring's symmetry (N1 or N3 of 1,3,5-triazin-2-one, of
// pyrimidin-2-one) give one compound. Expected structures worked by hand
// from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOpen = "more than one ring position can take it";

TEST(HantzschWidmanKetoneHydrogenReadings, SeveralPlacesForTheAddedHydrogenFail) {
  const FailCase cases[] = {
      // C2 (2H, N3=C4) or C4 (4H, C2=N3).
      {"1,3-oxazol-5-one", kOpen},
      {"1,3-thiazol-5-one", kOpen},
      // The ring word fails the same way.
      {"oxazol-5-one", kOpen},
      // N2 or N4, both beside the ketone, unlike.
      {"1,2,4-triazin-3-one", kOpen},
      // With a group on the ring: C2 or C4 still.
      {"2-methyl-1,3-oxazol-5-one", kOpen},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(HantzschWidmanKetoneHydrogenReadings, OnePlaceOrAlikePlacesAreRead) {
  const NameCase cases[] = {
      // The one ring nitrogen that serves.
      {"1,3-oxazol-2-one", "O=c1[nH]cco1"},
      {"1,3-thiazol-2-one", "O=c1[nH]ccs1"},
      {"1,2-oxazol-5-one", "O=c1cc[nH]o1"},
      {"1,3,4-oxadiazol-2-one", "O=c1[nH]nco1"},
      // The one carbon that serves.
      {"1,3-thiazol-4-one", "O=C1CSC=N1"},
      // N1 and N3 alike.
      {"1,3,5-triazin-2-one", "O=c1[nH]cncn1"},
      {"pyrimidin-2-one", "O=c1[nH]cccn1"},
      {"4,6-dimethylpyrimidin-2-one", "Cc1cc(C)[nH]c(=O)n1"},
      {"1,3,5-triazine-2,4,6-trione", "O=c1[nH]c(=O)[nH]c(=O)[nH]1"},
      // A ring that pairs with its ketone takes no added hydrogen.
      {"1,3-oxazin-6-one", "O=c1ccnco1"},
      {"4H-1,3-oxazin-4-one", "O=c1ccocn1"},
      // Written hydrogens keep their reading.
      {"1,3-oxazol-5(4H)-one", "O=C1CN=CO1"},
      {"1,3-thiazol-2(3H)-one", "O=c1[nH]ccs1"},
      {"2,4-dihydro-3H-1,2,4-triazol-3-one", "O=c1[nH]cn[nH]1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Each ring ketone accounts for one added hydrogen. An indicated hydrogen
// that leaves two ring atoms apart from any double bond beside the ketone
// names no ring of that form: read, the ring came out saturated with an NH
// the name does not give. Rings where one added hydrogen serves, and diones
// with one for each ketone, keep their readings.
TEST(HantzschWidmanKetoneHydrogenReadings, MoreAddedHydrogensThanKetonesFail) {
  const char* more = "leaves more ring positions without a double bond than its added hydrogen";
  const FailCase failures[] = {
      {"3H-1,2-oxazol-5-one", more},
      {"3H-1,2-thiazol-5-one", more},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"3H-1,2-oxathiol-5-one", "O=C1CCSO1"},
      {"3H-pyrazol-3-one", "O=C1C=CN=N1"},
      {"pyrimidine-2,4-dione", "O=c1cc[nH]c(=O)[nH]1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
