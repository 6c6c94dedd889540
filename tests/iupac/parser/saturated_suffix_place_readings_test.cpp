// A suffix without a locant after a saturated ring word or a hydro-prefixed
// monocycle whose free places are not alike ("tetrahydrofuranol": the 2- and
// the 3-ol; "indanol": 1- and 2-indanol) fails with a message, as a bare
// name, beside other prefixes, in an ester or salt, as an acyl group and in
// CAS inverted names; so does an unlocated ketone where the ring's CH2s are
// not alike ("oxolanone"). Located suffixes, rings whose places are alike,
// located prefixes that leave one place, cycloalkanes, lactams of rings with
// an NH and trivial names keep their readings. Expected structures are
// OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOpen = "A suffix without a locant after a saturated or hydro-prefixed ring";

TEST(SaturatedSuffixPlaceReadings, UnlocatedSuffixOnUnlikePlacesFails) {
  const FailCase failures[] = {
      // Hydro-prefixed monocycles: 2 and 3, or 2, 3 and 4.
      {"tetrahydrofuranol", kOpen},
      {"tetrahydrofuranamine", kOpen},
      {"tetrahydrofurancarbonitrile", kOpen},
      {"tetrahydrofurancarbaldehyde", kOpen},
      {"tetrahydrothiophenecarboxylic acid", kOpen},
      {"tetrahydropyranol", kOpen},
      {"tetrahydro-2H-pyrancarboxylic acid", kOpen},
      {"tetrahydropyranthiol", kOpen},
      {"dihydrofuranol", kOpen},
      // Saturated heterocycles by their own names.
      {"oxolanol", kOpen},
      {"oxolan-ol", kOpen},
      {"oxanecarboxylic acid", kOpen},
      {"oxanamine", kOpen},
      {"thiolanol", kOpen},
      {"oxetanol", kOpen},
      {"oxepanol", kOpen},
      // The acetal place between the oxygens is one of several.
      {"1,3-dioxolanol", kOpen},
      {"1,3-dioxanol", kOpen},
      // Partly saturated fused ring words and decalin, whose first place is
      // no bridgehead.
      {"indanol", kOpen},
      {"indanamine", kOpen},
      {"indanecarboxylic acid", kOpen},
      {"decalinol", kOpen},
      // Unlocated prefixes leave the place as open; located ones that leave
      // two places do not settle it (the 3- and the 4-ol).
      {"methyltetrahydrofuranol", kOpen},
      {"2,2-dimethyltetrahydropyranol", kOpen},
      {"2,2,6,6-tetramethyloxanol", kOpen},
      {"3-methyloxolanol", kOpen},
      // Esters, salts and acyl groups.
      {"ethyl tetrahydrofurancarboxylate", kOpen},
      {"methyl tetrahydropyrancarboxylate", kOpen},
      {"ethyl oxolanecarboxylate", kOpen},
      {"sodium tetrahydrofurancarboxylate", kOpen},
      {"tetrahydrofurancarbonyl chloride", kOpen},
      {"tetrahydrofuranamine hydrochloride", kOpen},
      // Ketones where the ring's CH2s are not alike.
      {"oxolanone", kOpen},
      {"thiolanone", kOpen},
      {"oxetanone", kOpen},
      {"oxepanone", kOpen},
      {"1,3-dioxolanone", kOpen},
      {"indanone", kOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas :
       {"2H-Pyran-ol, tetrahydro-", "Furan-ol, tetrahydro-", "Furancarboxylic acid, tetrahydro-",
        "2H-Pyrancarboxylic acid, tetrahydro-, methyl ester",
        "Thiophenecarboxylic acid, tetrahydro-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kOpen);
}

TEST(SaturatedSuffixPlaceReadings, NamedOrAlikePlacesRead) {
  const NameCase cases[] = {
      // Located suffixes.
      {"oxolan-3-ol", "OC1CCOC1"},
      {"tetrahydrofuran-3-ol", "OC1CCOC1"},
      {"tetrahydro-2H-pyran-4-carboxylic acid", "OC(=O)C1CCOCC1"},
      {"methyl oxane-4-carboxylate", "COC(=O)C1CCOCC1"},
      {"2,3-dihydro-1H-inden-2-ol", "OC1Cc2ccccc2C1"},
      {"indan-1-ol", "OC1CCc2ccccc21"},
      {"chroman-4-ol", "OC1CCOc2ccccc21"},
      {"tetrahydrofuran-3,4-diol", "OC1COCC1O"},
      {"oxolan-2-one", "O=C1CCCO1"},
      {"2-indanone", "O=C1Cc2ccccc2C1"},
      // Located prefixes that leave one place.
      {"5-methyltetrahydrofuran-3-ol", "CC1CC(O)CO1"},
      {"3,3-dimethyloxetanol", "CC1(C)COC1O"},
      {"2-methyloxolanone", "CC1OCCC1=O"},
      {"Indanone, 2-methyl-", "CC1Cc2ccccc2C1=O"},
      // All free places alike.
      {"1,4-dioxanemethanol", "OCC1COCCO1"},
      {"1,4-dioxanecarboxylic acid", "OC(=O)C1COCCO1"},
      {"oxiranemethanol", "OCC1CO1"},
      {"thiiranol", "OC1CS1"},
      {"oxiranone", "O=C1CO1"},
      {"cyclohexanol", "OC1CCCCC1"},
      {"cyclohexanecarboxylic acid", "OC(=O)C1CCCCC1"},
      {"cyclopentanone", "O=C1CCCC1"},
      // Trivial names with a conventional place.
      {"flavanone", "O=C1CC(Oc2ccccc21)c1ccccc1"},
      {"tetralone", "O=C1CCCc2ccccc21"},
      // The lactam of a ring with an NH keeps its reading.
      {"pyrrolidinone", "O=C1CCCN1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
