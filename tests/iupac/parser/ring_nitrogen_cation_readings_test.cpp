// Azoles named as cations with "-ium" and no indicated hydrogen: the hydron
// goes to a ring nitrogen without one, and the ring's own hydrogen to
// another nitrogen (imidazolium is 1H-imidazol-3-ium). Expected structures
// are OPSIN's unless a comment says otherwise; where the name leaves the
// hydrogen's place open the reading fails with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingNitrogenCationReadings, ProtonatedAzoles) {
  const NameCase cases[] = {
      {"imidazolium", "[NH+]1=CNC=C1"},
      {"imidazolium chloride", "[Cl-].[NH+]1=CNC=C1"},
      {"imidazolium nitrate", "[O-]N(=O)=O.[NH+]1=CNC=C1"},
      {"pyrazolium", "[NH+]=1NC=CC1"},
      {"pyrazolium chloride", "[Cl-].[NH+]=1NC=CC1"},
      {"1,2,4-triazolium", "[NH+]=1NC=NC1"},
      {"tetrazolium", "[NH+]=1NN=NC1"},
      {"benzimidazolium", "[NH+]1=CNC2=C1C=CC=C2"},
      // by hand: the hydron on N1, the ring's hydrogen then on N3.
      {"imidazol-1-ium", "[NH+]1=CNC=C1"},
      {"imidazol-3-ium", "[NH+]1=CNC=C1"},
      {"pyrazol-2-ium", "N1[NH+]=CC=C1"},
      // As before: the hydrogen named, or groups on the nitrogens (the
      // charge written on the nitrogen where the comparison's Kekule form
      // puts it: the same cation).
      {"1H-imidazol-3-ium", "N1C=[NH+]C=C1"},
      {"1-methylimidazolium chloride", "[Cl-].CN1C=[NH+]C=C1"},
      {"1-ethyl-3-methylimidazolium chloride", "[Cl-].CCN1C=[N+](C=C1)C"},
      {"1-butyl-3-methylimidazolium tetrafluoroborate", "F[B-](F)(F)F.CCCCN1C=[N+](C=C1)C"},
      {"1,3-dimethylbenzimidazolium iodide", "[I-].C[N+]1=CN(C2=C1C=CC=C2)C"},
      {"thiazolium", "S1C=[NH+]C=C1"},
      {"oxazolium", "O1C=[NH+]C=C1"},
      {"3-methylthiazolium", "C[N+]1=CSC=C1"},
      {"3-methylthiazolium iodide", "[I-].C[N+]1=CSC=C1"},
      {"2-methylpyrazolium", "CN1[NH+]=CC=C1"},
      {"pyridinium", "[NH+]1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A group on a ring nitrogen that leaves no nitrogen for the hydron: the
// charge is that nitrogen's, and no hydrogen is added (tetrazolium red,
// 2,3,5-triphenyl-2H-tetrazol-3-ium chloride; OPSIN's reading of the full
// name, its reading of the short one has a hydrogen too many).
TEST(RingNitrogenCationReadings, ChargeOnSubstitutedNitrogen) {
  const NameCase cases[] = {
      {"2,3,5-triphenyltetrazolium chloride",
       "[Cl-].C1(=CC=CC=C1)N1N=C(N=[N+]1C1=CC=CC=C1)C1=CC=CC=C1"},
      {"2,3,5-triphenyl-2H-tetrazol-3-ium chloride",
       "[Cl-].C1(=CC=CC=C1)N1N=C(N=[N+]1C1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Pyrrole has one nitrogen, which already holds the ring's hydrogen: the
// hydron of "pyrrolium" may join it or a carbon (2H-pyrrol-1-ium), and the
// name does not say which.
TEST(RingNitrogenCationReadings, OneNitrogenRingCationFails) {
  const char* message = "The ring cation needs an indicated hydrogen";
  const FailCase failures[] = {
      {"pyrrolium", message},
      {"pyrrolium chloride", message},
      {"indolium", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// 1,2,3-Dithiazole keeps its hydrogen on carbon 5: a hydron on N3 beside it
// would give the CH2 ring C1C=[NH+]SS1, which is 5H-1,2,3-dithiazol-3-ium
// and not the conjugated cation (C2H2NS2+) that "dithiazolium" names.
TEST(RingNitrogenCationReadings, CationWithTheRingHydrogenOnCarbonFails) {
  const char* message = "The ring cation needs an indicated hydrogen";
  const FailCase failures[] = {
      {"1,2,3-dithiazolium", message},
      {"4,5-dichloro-1,2,3-dithiazolium chloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {{"5H-1,2,3-dithiazol-3-ium", "C1C=[NH+]SS1"}};
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
