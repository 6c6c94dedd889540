// An unlocated -yl on a saturated or partly saturated ring whose free places
// are not alike ("tetrahydrofuranyl": 2- or 3-yl; "quinuclidinyl": 2-, 3- or
// 4-yl), an unlocated ketone on a tetralin-built ring or a bridged parent with
// groups ("thiochromanone", "bornanone"), an unlocated suffix on a fully
// hydrogenated fused ring ("decahydronaphthalenol") and one on a ring with
// an NH whose first free place is a carbon ("thiazolidinol") fail with a message,
// bare, in esters, as substituents and in CAS inverted names. Located
// names, rings whose places are alike and the retained stems keep their
// readings. Expected structures are OPSIN's or by
// hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kGroup = "A ring group or suffix without a locant on a ring";
constexpr const char* kSaturated = "A suffix without a locant after a saturated or hydro-prefixed";
constexpr const char* kSkeleton = "A suffix without a locant after a von Baeyer";
constexpr const char* kHydroFused = "Unlocated group on a partly hydrogenated fused ring";
constexpr const char* kNHSuffix = "A suffix without a locant after a saturated ring with an NH";

TEST(SaturatedRingGroupReadings, UnlocatedPlaceOnUnlikePlacesFails) {
  const FailCase failures[] = {
      // Ring groups: hydro-prefixed, saturated ring words, fused and bridged.
      {"tetrahydrofuranyl acetate", kGroup},
      {"tetrahydrofuranylmethanol", kGroup},
      {"tetrahydrofuranylmethyl methacrylate", kGroup},
      {"tetrahydropyranyl acetate", kGroup},
      {"2-(tetrahydropyranyloxy)ethanol", kGroup},
      {"oxolanyl acetate", kGroup},
      {"oxanyl acetate", kGroup},
      {"tetrahydrothiophenyl acetate", kGroup},
      {"indanylamine", kGroup},
      {"decahydronaphthalenyl acetate", kGroup},
      {"quinuclidinyl benzilate", kGroup},
      // Ring group words after hydro prefixes: "naphthyl", "thienyl".
      {"decahydronaphthyl acetate", kGroup},
      {"decahydronaphthylamine", kGroup},
      {"(decahydronaphthyl)methanol", kGroup},
      {"tetrahydronaphthyl acetate", kGroup},
      {"5,6,7,8-tetrahydronaphthyl acetate", kGroup},
      {"tetrahydrothienyl acetate", kGroup},
      {"sodium tetrahydrothienyl sulfate", kGroup},
      {"di(tetrahydrofuranyl) ether", kGroup},
      {"bis(tetrahydrofuranyl)methane", kGroup},
      // Hydro prefixes that give the ring its NH: the nitrogen is a place
      // as well ("decahydroquinolyl": 1-, 2-, 3-, 4-, 4a- ... yl).
      {"decahydroquinolyl acetate", kGroup},
      {"decahydroisoquinolyl acetate", kGroup},
      {"tetrahydroquinolyl acetate", kGroup},
      {"1,2,3,4-tetrahydroisoquinolyl acetate", kGroup},
      {"octahydroindolyl acetate", kGroup},
      {"tetrahydropyrrolyl acetate", kGroup},
      {"hexahydroazepinyl acetate", kGroup},
      {"decahydroquinolylmethanol", kGroup},
      {"tetrahydroquinolylamine", kGroup},
      // A ring word with an NH whose first free place is a carbon: the
      // nitrogen and the other carbons are places as well.
      {"thiazolidinyl acetate", kGroup},
      {"thiazolidinylmethanol", kGroup},
      {"thiazolidinyl chloride", kGroup},
      {"oxazolidinyl acetate", kGroup},
      {"isoindolinyl acetate", kGroup},
      {"thiazolidinol", kNHSuffix},
      {"oxazolidinol", kNHSuffix},
      {"thiazolidinecarboxylic acid", kNHSuffix},
      {"oxothiazolidinecarboxylic acid", kNHSuffix},
      // Ketones: the CH2s of the ring are not alike.
      {"thiochromanone", kSaturated},
      {"isochromanone", kSaturated},
      {"bornanone", kSkeleton},
      {"oxacyclohexanone", kSkeleton},  // the lactone or oxan-3- or -4-one
      // A fully hydrogenated fused ring: its first place is no bridgehead.
      {"decahydronaphthalenol", kHydroFused},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas :
       {"Acetic acid, tetrahydrofuranyl ester", "Ethanol, 2-(tetrahydropyranyloxy)-",
        "Acetic acid, decahydronaphthyl ester", "Acetic acid, decahydroquinolyl ester",
        "Acetic acid, thiazolidinyl ester"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kGroup);
  ExpectFailureWithText(UninvertCasName("Naphthalenol, decahydro-").c_str(), kHydroFused);
}

TEST(SaturatedRingGroupReadings, NamedOrUsualPlacesRead) {
  const NameCase cases[] = {
      // Located groups and suffixes.
      {"tetrahydrofuran-2-yl acetate", "CC(=O)OC1CCCO1"},
      {"tetrahydrofuran-3-yl acetate", "CC(=O)OC1CCOC1"},
      {"tetrahydro-2H-pyran-2-yl acetate", "CC(=O)OC1CCCCO1"},
      {"3-quinuclidinyl benzilate", "OC(c1ccccc1)(c1ccccc1)C(=O)OC1CN2CCC1CC2"},
      {"thiochroman-4-one", "O=C1CCSc2ccccc21"},
      {"isochroman-1-one", "O=C1OCCc2ccccc21"},
      {"bornan-2-one", "CC12CCC(CC1=O)C2(C)C"},
      {"decahydronaphthalen-2-ol", "OC1CCC2CCCCC2C1"},
      {"decahydro-2-naphthyl acetate", "CC(=O)OC1CC2CCCCC2CC1"},
      {"5,6,7,8-tetrahydro-2-naphthyl acetate", "CC(=O)Oc1ccc2CCCCc2c1"},
      {"tetrahydrothiophen-3-yl acetate", "CC(=O)OC1CSCC1"},
      {"2-naphthyl acetate", "CC(=O)Oc1ccc2ccccc2c1"},
      {"2H-Pyran-2-ol, tetrahydro-", "OC1CCCCO1"},
      // Places that usage or a retained name fixes.
      {"tetrahydrofurfuryl alcohol", "OCC1CCCO1"},
      {"camphor", "CC12CCC(CC1=O)C2(C)C"},
      {"bornyl acetate", "CC(=O)OC1CC2CCC1(C)C2(C)C"},
      {"norbornyl acetate", "CC(=O)OC1CC2CCC1C2"},
      {"adamantanone", "O=C1C2CC3CC(C2)CC1C3"},
      {"tetralone", "O=C1CCCc2ccccc21"},
      // Rings whose NH the word gives: the nitrogen by usage; a carbon
      // of a hydro-prefixed ring with its locant.
      {"piperidinyl acetate", "CC(=O)ON1CCCCC1"},
      {"pyrrolidinyl acetate", "CC(=O)ON1CCCC1"},
      {"indolinyl acetate", "CC(=O)ON1CCc2ccccc21"},
      {"2,3-dihydro-1H-indolyl acetate", "CC(=O)ON1CCc2ccccc21"},
      {"tetrahydrofurfuryl acetate", "CC(=O)OCC1CCCO1"},
      {"decahydroquinolin-2-yl acetate", "CC(=O)OC1CCC2CCCCC2N1"},
      {"1,2,3,4-tetrahydroquinolin-2-yl acetate", "CC(=O)OC1CCc2ccccc2N1"},
      {"1,2,3,4-tetrahydroisoquinolin-2-yl acetate", "CC(=O)ON1CCc2ccccc2C1"},
      {"morpholinyl acetate", "CC(=O)ON1CCOCC1"},
      {"thiazolidin-2-yl acetate", "CC(=O)OC1NCCS1"},
      {"isoindolin-2-yl acetate", "CC(=O)ON1Cc2ccccc2C1"},
      {"thiazolidine-4-carboxylic acid", "OC(=O)C1CSCN1"},
      {"thiazolidin-4-one", "O=C1CSCN1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
