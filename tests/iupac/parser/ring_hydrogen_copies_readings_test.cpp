// Unlocated copies of one group on a bare ring, more than one to a ring
// atom: copies that take every hydrogen ("dodecafluorocyclohexane",
// "octadecafluorodecalin", whose count fills the fusion carbons too) or leave
// one on places all alike ("undecafluorocyclohexane") name one compound;
// fewer leave a choice of the carbons that keep their hydrogens
// ("decachlorocyclohexane": 1,1,2,2,3,3,4,4,5,5 or 1,1,2,2,3,3,4,4,5,6 and
// others) and fail saying so. One copy to each carbon keeps its reading
// (hexachlorocyclohexane, HCH). Expected structures are OPSIN's, or by hand
// where OPSIN picks one of the compounds.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOpen =
    "Unlocated copies of one group on a ring, more than one to a ring atom";
constexpr const char* kRingSuffix =
    "Unlocated prefix on a saturated ring with a characteristic group";

constexpr const char* kPerfluorocyclohexane = "FC1(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F";
constexpr const char* kPerfluorodecalin =
    "FC1(F)C(F)(F)C(F)(F)C2(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C2(F)C1(F)F";

TEST(RingHydrogenCopiesReadings, CopiesTakingEveryHydrogenRead) {
  const NameCase cases[] = {
      {"dodecafluorocyclohexane", kPerfluorocyclohexane},
      {"perfluorocyclohexane", kPerfluorocyclohexane},
      {"octafluorocyclobutane", "FC1(F)C(F)(F)C(F)(F)C1(F)F"},
      {"hexachlorocyclopropane", "ClC1(Cl)C(Cl)(Cl)C1(Cl)Cl"},
      {"dodecachlorocyclohexane", "ClC1(Cl)C(Cl)(Cl)C(Cl)(Cl)C(Cl)(Cl)C(Cl)(Cl)C1(Cl)Cl"},
      {"dodecamethylcyclohexane", "CC1(C)C(C)(C)C(C)(C)C(C)(C)C(C)(C)C1(C)C"},
      // The fusion carbons of decalin and the bridgeheads of a cage take
      // their share.
      {"octadecafluorodecalin", kPerfluorodecalin},
      {"perfluorodecalin", kPerfluorodecalin},
      {"hexadecafluoroadamantane", "FC1(F)C2(F)C(F)(F)C3(F)C(F)(F)C1(F)C(F)(F)C(F)(C2(F)F)C3(F)F"},
      {"tetradecafluorobicyclo[2.2.2]octane", "FC1(F)C(F)(F)C2(F)C(F)(F)C(F)(F)C1(F)C(F)(F)C2(F)F"},
      {"decafluorooxane", "FC1(F)OC(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"octafluorocyclopentene", "FC1=C(F)C(F)(F)C(F)(F)C1(F)F"},
      // One hydrogen left on places all alike.
      {"undecafluorocyclohexane", "FC1C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"nonafluorocyclopentane", "FC1C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"pentachlorocyclopropane", "ClC1C(Cl)(Cl)C1(Cl)Cl"},
      {"heptachlorocyclobutane", "ClC1C(Cl)(Cl)C(Cl)(Cl)C1(Cl)Cl"},
      // One to each carbon.
      {"hexachlorocyclohexane", "ClC1C(Cl)C(Cl)C(Cl)C(Cl)C1Cl"},
      {"hexamethylcyclohexane", "CC1C(C)C(C)C(C)C(C)C1C"},
      {"trichlorocyclopropane", "ClC1C(Cl)C1Cl"},
      // A ring ketone filled.
      {"octafluorocyclopentanone", "O=C1C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"decafluorocyclohexanone", "O=C1C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Cyclohexane, dodecafluoro-", kPerfluorocyclohexane},
      {"Cyclobutane, octafluoro-", "FC1(F)C(F)(F)C(F)(F)C1(F)F"},
      {"Decalin, octadecafluoro-", kPerfluorodecalin},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(RingHydrogenCopiesReadings, CopiesLeavingAChoiceOfHydrogensFail) {
  const FailCase failures[] = {
      // Two or more hydrogens left: on one carbon or spread.
      {"decachlorocyclohexane", kOpen},
      {"decafluorocyclohexane", kOpen},
      {"octachlorocyclohexane", kOpen},
      {"hexafluorocyclobutane", kOpen},
      {"tetrachlorocyclopropane", kOpen},
      {"octafluorocyclopentane", kOpen},
      {"decamethylcyclohexane", kOpen},
      {"hexamethylcyclobutane", kOpen},
      {"dodecafluorodecalin", kOpen},
      {"hexadecafluorodecalin", kOpen},
      {"dodecafluorobicyclo[2.2.2]octane", kOpen},
      {"octafluorooxane", kOpen},
      {"hexafluorocyclopentene", kOpen},
      // One hydrogen left on places not alike: C1, C2 or C4a of decalin,
      // a bridgehead or a CH2 of adamantane.
      {"heptadecafluorodecalin", kOpen},
      {"pentadecafluoroadamantane", kOpen},
      {"nonafluorooxane", kOpen},
      {"nonafluorocyclohexene", kOpen},
      // A ring ketone short of filled keeps its message.
      {"hexafluorocyclopentanone", kRingSuffix},
      {"octafluorocyclohexanone", kRingSuffix},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Cyclohexane, decachloro-", "Cyclobutane, hexafluoro-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kOpen);
}

}  // namespace
