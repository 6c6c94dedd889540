// Unlocated copies of one group on a bare ring, more than one to a ring
// atom: copies that take every hydrogen ("dodecafluorocyclohexane",
// "octadecafluorodecalin", whose count fills the fusion carbons too) or leave
// one on places all alike ("undecafluorocyclohexane") name one compound;
// fewer leave a choice of the carbons that keep their hydrogens
// ("decachlorocyclohexane": 1,1,2,2,3,3,4,4,5,5 or 1,1,2,2,3,3,4,4,5,6 and
// others) and fail saying so. One copy to each carbon keeps its reading
// (hexachlorocyclohexane, HCH). A parent that hydro prefixes saturate counts
// as the bare ring they make ("hexadecafluorodecahydronaphthalene" fails as
// "hexadecafluorodecalin" does), and a ring group as its ring, its
// attachment atom unlike the others ("nonafluorocyclohexyl"). Expected
// structures are OPSIN's, or by hand where OPSIN picks one of the compounds.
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

TEST(RingHydrogenCopiesReadings, HydroParentsReadAsTheirBareRings) {
  const NameCase cases[] = {
      {"octadecafluorodecahydronaphthalene", kPerfluorodecalin},
      {"perfluorodecahydronaphthalene", kPerfluorodecalin},
      {"decafluorotetrahydropyran", "FC1(F)OC(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"decafluorotetrahydrothiopyran", "FC1(F)SC(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"octachlorotetrahydrofuran", "ClC1(Cl)OC(Cl)(Cl)C(Cl)(Cl)C1(Cl)Cl"},
      {"octafluorotetrahydrothiophene", "FC1(F)SC(F)(F)C(F)(F)C1(F)F"},
      // Located copies keep their places.
      {"2,2,3,3,4,4,5,5-octafluorotetrahydro-2H-pyran", "FC1(F)COC(F)(F)C(F)(F)C1(F)F"},
      {"2,2,3,3,4,4-hexafluorotetrahydrofuran", "FC1(F)COC(F)(F)C1(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Naphthalene, octadecafluorodecahydro-", kPerfluorodecalin},
      {"2H-Pyran, decafluorotetrahydro-", "FC1(F)OC(F)(F)C(F)(F)C(F)(F)C1(F)F"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const FailCase failures[] = {
      {"hexadecafluorodecahydronaphthalene", kOpen},
      {"tetradecafluorodecahydronaphthalene", kOpen},
      {"dodecafluorohexahydroindane", kOpen},
      {"octafluorotetrahydropyran", kOpen},
      {"hexachlorotetrahydrofuran", kOpen},
      {"hexafluorotetrahydrothiophene", kOpen},
      // One hydrogen left on places not alike: C1, C2 or C4a; C2, C3 or
      // C4 of the oxane; C2 or C3 of the oxolane.
      {"heptadecafluorodecahydronaphthalene", kOpen},
      {"nonafluorotetrahydropyran", kOpen},
      {"heptachlorotetrahydrofuran", kOpen},
      // The ring NH takes its prefixes first, and keeps its message.
      {"decafluoropiperidine", "More unlocated groups before a ring with one NH"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Naphthalene, hexadecafluorodecahydro-", "Furan, hexachlorotetrahydro-",
                          "2H-Pyran, octafluorotetrahydro-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kOpen);
}

TEST(RingHydrogenCopiesReadings, RingGroupsFilledReadAndOpenFail) {
  const NameCase cases[] = {
      {"undecafluorocyclohexyl benzoate", "O=C(OC1(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F)c1ccccc1"},
      {"undecafluorocyclohexylbenzene", "FC1(c2ccccc2)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"nonafluorocyclopentyl acetate", "CC(=O)OC1(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"pentafluorocyclopropyl acetate", "CC(=O)OC1(F)C(F)(F)C1(F)F"},
      {"perfluorocyclohexyl acetate", "CC(=O)OC1(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"pentadecafluoro-1-adamantyl acetate",
       "CC(=O)OC12C(F)(F)C3(F)C(F)(F)C(F)(C(F)(F)C(F)(C3(F)F)C1(F)F)C2(F)F"},
      // The attachment atom without a hydrogen: the copies fill the others.
      {"2-(decafluorocyclohexylidene)acetic acid", "OC(=O)C=C1C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      // One copy to each place of an aryl group.
      {"pentachlorophenyl acetate", "CC(=O)Oc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzoic acid, undecafluorocyclohexyl ester",
       "O=C(OC1(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const FailCase failures[] = {
      {"nonafluorocyclohexyl benzoate", kOpen},
      {"octachlorocyclohexyl benzoate", kOpen},
      {"nonafluorocyclohexyl acetate", kOpen},
      {"nonafluorocyclohexylbenzene", kOpen},
      {"nonafluorocyclohexyloxybenzene", kOpen},
      {"nonafluorocyclohexylmethyl acetate", kOpen},
      {"heptafluorocyclopentyl acetate", kOpen},
      {"hexafluorocyclobutyl acetate", kOpen},
      {"2-(octafluorocyclohexylidene)acetic acid", kOpen},
      // One hydrogen left: on the attachment atom or another, places not
      // alike.
      {"decafluorocyclohexyl benzoate", kOpen},
      {"octafluorocyclopentyl acetate", kOpen},
      {"tetrafluorocyclopropyl acetate", kOpen},
      {"tetradecafluoro-1-adamantyl acetate", kOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas :
       {"Benzoic acid, nonafluorocyclohexyl ester", "Acetic acid, heptafluorocyclopentyl ester"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kOpen);
}

}  // namespace
