// An unlocated prefix on a ring other than benzene beside a located
// characteristic group gives no place: "bromo-2-naphthol" is sold as the
// 1-, 3- and 6-isomer, "chloro-8-quinolinol" as 5 and 7, "chloro-4-pyridinol"
// as 2 and 3. Such names fail, in every context, with the unlike-ring
// message; located names, copies that fill every place and places all
// alike keep their readings; a ring NH counts among the free places of a
// halogen, oxygen or amino group. A heteroatom group before a ring amine other
// than aniline names a ring place too ("chloro-1-naphthylamine"), not N-.
// "O-" before the group of a dithio acid's ester names no atom: the acid
// group has no oxygen. Expected structures are OPSIN's or drawn by hand
// from the names (nitro written with five bonds to N, as the reader builds
// it).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "translated_test_util.h"
#include "xqiupac/xqnamekeywords.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kUnlike = "Unlocated prefix on a ring whose free places are not alike";
constexpr const char* kDithio = "\"O-\" before the group of an ester of a dithio acid";

TEST(RingSuffixPlaceReadings, UnlocatedPrefixBesideLocatedSuffixFails) {
  const FailCase failures[] = {
      {"bromo-2-naphthol", kUnlike},
      {"chloronaphthalen-2-ol", kUnlike},
      {"chloro-8-quinolinol", kUnlike},
      {"chloro-4-pyridinol", kUnlike},
      {"chloro-1-naphthoic acid", kUnlike},
      {"methylthiophene-2-carboxylic acid", kUnlike},
      {"bromofuran-2-carboxylic acid", kUnlike},
      {"nitronaphthalene-2-sulfonic acid", kUnlike},
      {"chloroquinoline-4-carboxylic acid", kUnlike},
      {"chlorobiphenyl-4-ol", kUnlike},
      // Esters and salts of such acids.
      {"methyl chloro-1-naphthoate", kUnlike},
      {"sodium bromonaphthalene-2-sulfonate", kUnlike},
      {"sodium methyl-1-naphthoate", kUnlike},
      // A halogen, oxygen or amino group beside a ring NH: the NH is one
      // of the free places.
      {"chloro-1H-indol-5-ol", kUnlike},
      {"hydroxy-1H-indole-3-carboxylic acid", kUnlike},
      {"dichloro-1H-indol-5-ol", kUnlike},
      // A heteroatom group before a ring amine.
      {"chloro-1-naphthylamine", kUnlike},
      {"nitro-2-naphthylamine", kUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A ring group of an assembly: the other ring is a group on the bonded
  // one ("chlorobiphenyl-4-yl": 2- or 3-, or a place on the other ring).
  for (const char* name : {"chlorobiphenyl-4-yl acetate", "(chlorobiphenyl-4-yl)acetic acid",
                           "N-(chlorobiphenyl-4-yl)acetamide"})
    ExpectFailureWithText(name, "Unlocated prefix on a ring group");
  for (const char* cas :
       {"2-Naphthalenol, bromo-", "8-Quinolinol, chloro-", "1-Naphthalenecarboxylic acid, chloro-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kUnlike);
}

TEST(RingSuffixPlaceReadings, NamedOrFilledPlacesKeepTheirReadings) {
  const NameCase cases[] = {
      {"1-bromo-2-naphthol", "Brc1c(O)ccc2ccccc12"},
      {"6-bromo-2-naphthol", "Oc1ccc2cc(Br)ccc2c1"},
      {"5-chloro-8-quinolinol", "Oc1ccc(Cl)c2cccnc12"},
      // Copies on every free place, and places all alike.
      {"heptachloro-1-naphthol", "Oc1c(Cl)c(Cl)c(Cl)c2c(Cl)c(Cl)c(Cl)c(Cl)c12"},
      {"tetrachloropyridin-4-ol", "Oc1c(Cl)c(Cl)nc(Cl)c1Cl"},
      {"trichlorothiophene-2-carboxylic acid", "OC(=O)c1sc(Cl)c(Cl)c1Cl"},
      {"chlorothiophene-2,5-dicarboxylic acid", "OC(=O)c1cc(Cl)c(C(=O)O)s1"},
      // Carbon and nitro groups on a ring NH, as on piperidine's.
      {"methyl-1H-indol-5-ol", "Cn1ccc2cc(O)ccc21"},
      {"nitro-1H-indol-5-ol", "O=N(=O)n1ccc2cc(O)ccc21"},
      {"1-chloro-1H-indol-5-ol", "Cln1ccc2cc(O)ccc21"},
      // Carbon groups on a ring amine's nitrogen, and the letter N.
      {"methyl-1-naphthylamine", "CNc1cccc2ccccc12"},
      {"N-chloro-1-naphthylamine", "ClNc1cccc2ccccc12"},
      // Located on an assembly's ring group.
      {"3-chlorobiphenyl-4-yl acetate", "CC(=O)Oc1ccc(-c2ccccc2)cc1Cl"},
      // The one-word ester.
      {"methyl-2-naphthoate", "COC(=O)c1ccc2ccccc2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingSuffixPlaceReadings, OxygenLetterBeforeDithioAcidEster) {
  const FailCase failures[] = {
      {"O-methyl benzenecarbodithioate", kDithio},
      {"O-ethyl benzenecarbodithioate", kDithio},
      {"O-methyl 4-chlorobenzenecarbodithioate", kDithio},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"S-methyl benzenecarbodithioate", "CSC(=S)c1ccccc1"},
      {"O-methyl benzenecarbothioate", "COC(=S)c1ccccc1"},
      {"S-methyl benzenecarbothioate", "CSC(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
