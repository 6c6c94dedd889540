// Indicated hydrogen in contexts. A ring ketone whose ring keeps its written
// indicated hydrogen yet cannot pair takes the added hydrogen the name
// leaves out, as a ring word without one does ("3H-indol-2-one" is
// 1H-indol-2(3H)-one). Ring groups named alone ("pyrrol-2-yl"): a ring that
// needs an indicated hydrogen gets none placed in a group that names no
// compound, so the name must write it ("1H-pyrrol-2-yl"); the failure says
// so. Expected structures are OPSIN's or worked by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kWriteHydrogen = "does not say where its ring's indicated hydrogen goes";

TEST(IndicatedHydrogenContextReadings, GroupAloneWithoutIndicatedHydrogenFailsSayingWhy) {
  const FailCase cases[] = {
      {"pyrrol-2-yl", kWriteHydrogen},
      {"fluoren-9-yl", kWriteHydrogen},
      {"inden-1-yl", kWriteHydrogen},
      {"inden-2-yl", kWriteHydrogen},
      {"indol-3-yl", kWriteHydrogen},
      {"indol-3-yloxy", kWriteHydrogen},
      {"pyran-2-yl", kWriteHydrogen},
      {"chromen-2-yl", kWriteHydrogen},
      {"imidazol-4-yl", kWriteHydrogen},
      // The ring carbon had no hydrogen for the free valence: that is said.
      {"naphthalen-4a-yl", "has no hydrogen left for it"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(IndicatedHydrogenContextReadings, GroupWithItsHydrogenOrInACompoundIsRead) {
  const NameCase cases[] = {
      {"1H-pyrrol-2-yl", "*c1ccc[nH]1"},
      {"9H-fluoren-9-yl", "*C1c2ccccc2-c2ccccc21"},
      {"1H-inden-1-yl", "*C1C=Cc2ccccc21"},
      {"1H-inden-3-yl", "*C1=CCc2ccccc21"},
      {"2H-pyran-2-yl", "*C1C=CC=CO1"},
      {"1H-indol-1-yl", "*n1ccc2ccccc21"},
      {"pyridin-2-yl", "*c1ccccn1"},
      {"pyrrol-2-ylmethanol", "OCc1ccc[nH]1"},
      {"fluoren-9-ylmethanol", "OCC1c2ccccc2-c2ccccc21"},
      {"2-(indol-3-yl)ethanamine", "NCCc1c[nH]c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(IndicatedHydrogenContextReadings, KetoneWithWrittenHydrogenTakesTheAddedOne) {
  const NameCase cases[] = {
      {"3H-indol-2-one", "O=C1Cc2ccccc2N1"},
      {"2H-pyrazol-3-one", "O=c1cc[nH][nH]1"},
      {"4H-pyrazol-3-one", "O=C1CC=NN1"},
      {"2H-indazol-3-one", "O=c1[nH][nH]c2ccccc12"},
      {"1H-benzimidazol-2-one", "O=c1[nH]c2ccccc2[nH]1"},
      {"2H-indol-3-one", "O=C1CNc2ccccc12"},
      {"2-methyl-2H-indazol-3-one", "CN1Nc2ccccc2C1=O"},
      // Of a ring nitrogen and a carbon, the nitrogen takes it, as on a ring
      // word without indicated hydrogen (uracil; the NH tautomer).
      {"3H-pyrimidine-2,4-dione", "O=c1cc[nH]c(=O)[nH]1"},
      {"5-methyl-2-phenyl-2H-pyrazol-3-one", "CC1=CC(=O)N(N1)c1ccccc1"},
      // Rings that pair with the written hydrogen keep it as written.
      {"1H-quinolin-2-one", "O=c1ccc2ccccc2[nH]1"},
      {"3H-quinazolin-4-one", "O=c1[nH]cnc2ccccc12"},
      {"2H-pyran-2-one", "O=c1cccco1"},
      {"4H-pyran-4-one", "O=c1ccocc1"},
      {"2H-chromen-2-one", "O=c1ccc2ccccc2o1"},
      {"6H-pyran-3-one", "O=C1COCC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(IndicatedHydrogenContextReadings, KetoneWithSeveralPlacesForTheAddedHydrogenFails) {
  const FailCase cases[] = {
      // 2H-pyran-3(4H)-one or 2H-pyran-3(6H)-one.
      {"2H-pyran-3-one", "more than one ring position can take it"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
