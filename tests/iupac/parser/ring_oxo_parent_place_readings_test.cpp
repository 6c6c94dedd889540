// One unlocated prefix on a ring parent that carries its own oxo group
// (coumarin, chromone, xanthone, thioxanthone, flavone, anthrone, penam)
// names no place where the ring's free places are not alike: "methylcoumarin"
// gave 3-methylcoumarin, and the 4-, 6- and 7-isomers are as real;
// "isopropylthioxanthone" is sold as the 2- and the 4-isomer. So too an
// unlocated -yl on an azole whose ring nitrogen may take the indicated
// hydrogen: "tetrazolylacetic acid" gave the 5-yl acid, and the 1-yl acid
// (the cefazolin intermediate) is as real. Located names, a whole-word
// name ("methylchromone", the drug), places all alike and the lactone
// carbon of phthalide (the drug "butylphthalide") keep their readings.
// Expected structures are OPSIN's.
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

constexpr const char* kOxoParentUnlike =
    "Unlocated prefix on a ring whose free places are not alike";
constexpr const char* kAzolylBondOpen =
    "A ring group or suffix without a locant on a ring whose free places are not alike";

TEST(RingOxoParentPlaceReadings, UnlocatedPrefixOnOxoParentFails) {
  const FailCase failures[] = {
      {"methylcoumarin", kOxoParentUnlike},     {"hydroxycoumarin", kOxoParentUnlike},
      {"acetylcoumarin", kOxoParentUnlike},     {"ethylchromone", kOxoParentUnlike},
      {"chlorochromone", kOxoParentUnlike},     {"methylxanthone", kOxoParentUnlike},
      {"methoxyxanthone", kOxoParentUnlike},    {"isopropylthioxanthone", kOxoParentUnlike},
      {"chlorothioxanthone", kOxoParentUnlike}, {"methylflavone", kOxoParentUnlike},
      {"hydroxyflavone", kOxoParentUnlike},     {"methylisoflavone", kOxoParentUnlike},
      {"methylanthrone", kOxoParentUnlike},     {"methylpenam", kOxoParentUnlike},
      {"methylcepham", kOxoParentUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Xanthone, methyl-").c_str(), kOxoParentUnlike);
}

// Beside a located group the unlocated one has the other free places of the
// rings to choose from (hymecromone is 7-hydroxy-4-methylcoumarin).
TEST(RingOxoParentPlaceReadings, UnlocatedBesideLocatedOnOxoParentFails) {
  const FailCase failures[] = {
      {"hydroxy-4-methylcoumarin", kOxoParentUnlike},
      {"methoxy-4-methylcoumarin", kOxoParentUnlike},
      {"hydroxy-3-methylflavone", kOxoParentUnlike},
      {"chloro-2-methylchromone", kOxoParentUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Coumarin, hydroxy-4-methyl-").c_str(), kOxoParentUnlike);
  const NameCase cases[] = {
      {"7-hydroxy-4-methylcoumarin", "Cc1cc(=O)oc2cc(O)ccc12"},
      {"6-chloro-4-methylcoumarin", "Cc1cc(=O)oc2ccc(Cl)cc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingOxoParentPlaceReadings, NamedOrUsualPlacesRead) {
  const NameCase cases[] = {
      {"3-methylcoumarin", "Cc1cc2ccccc2oc1=O"},
      {"7-methylcoumarin", "Cc1ccc2ccc(=O)oc2c1"},
      {"2-methylchromone", "Cc1cc(=O)c2ccccc2o1"},
      {"3-hydroxyflavone", "O=c1c(O)c(-c2ccccc2)oc2ccccc12"},
      {"2-methylthioxanthone", "Cc1ccc2sc3ccccc3c(=O)c2c1"},
      {"2-chlorothioxanthen-9-one", "O=c1c2ccccc2sc2ccc(Cl)cc12"},
      {"1-methylanthrone", "Cc1cccc2c1C(=O)c1ccccc1C2"},
      {"6-methylphthalide", "Cc1ccc2c(c1)C(=O)OC2"},
      // By usage: the drug "methylchromone", and the lactone carbon of
      // phthalide.
      {"methylchromone", "CC1=COC2=C(C=CC=C2)C1=O"},
      {"methylphthalide", "CC1OC(=O)c2ccccc21"},
      // Places all alike.
      {"methylmaleic anhydride", "CC1=CC(=O)OC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same where the oxo groups come with the name's "-one", "-dione" or
// "quinone" suffix: "methylanthraquinone" gave the 1-isomer, and the
// 2-isomer is as common; "hydroxy-1,4-naphthoquinone" gave lawsone, and
// juglone (5-hydroxy) is as well known; the NH of "pyridin-2(1H)-one" or of
// "acridin-9(10H)-one" is one more free place (N-methylacridone). Located
// names, and copies that fill every free place, keep their readings.
TEST(RingOxoParentPlaceReadings, UnlocatedPrefixOnSuffixOxoParentFails) {
  const FailCase failures[] = {
      {"methylanthraquinone", kOxoParentUnlike},
      {"aminoanthraquinone", kOxoParentUnlike},
      {"dihydroxyanthraquinone", kOxoParentUnlike},
      {"methylanthracene-9,10-dione", kOxoParentUnlike},
      {"chloro-2-methylanthraquinone", kOxoParentUnlike},
      {"methylnaphthoquinone", kOxoParentUnlike},
      {"hydroxy-1,4-naphthoquinone", kOxoParentUnlike},
      {"dichloro-1,4-naphthoquinone", kOxoParentUnlike},
      {"chloro-1,2-naphthoquinone", kOxoParentUnlike},
      {"methylphenanthrene-9,10-dione", kOxoParentUnlike},
      {"methylacridin-9(10H)-one", kOxoParentUnlike},
      {"methylpyridin-2(1H)-one", kOxoParentUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("9,10-Anthracenedione, methyl-").c_str(), kOxoParentUnlike);
  const NameCase cases[] = {
      {"2-methylanthraquinone", "Cc1ccc2c(c1)C(=O)c1ccccc1C2=O"},
      {"1-amino-4-hydroxyanthraquinone", "Nc1ccc(O)c2c1C(=O)c1ccccc1C2=O"},
      {"2-methylnaphthalene-1,4-dione", "CC1=CC(=O)c2ccccc2C1=O"},
      {"10-methylacridin-9(10H)-one", "Cn1c2ccccc2c(=O)c2ccccc21"},
      {"1-methylpyridin-2(1H)-one", "Cn1ccccc1=O"},
      {"octachloroanthraquinone", "O=C1c2c(Cl)c(Cl)c(Cl)c(Cl)c2C(=O)c2c(Cl)c(Cl)c(Cl)c(Cl)c21"},
      {"hexachloronaphthalene-1,4-dione", "O=C1C(Cl)=C(Cl)C(=O)c2c(Cl)c(Cl)c(Cl)c(Cl)c21"},
      // Places all alike.
      {"methyl-1,4-benzoquinone", "CC1=CC(=O)C=CC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casCases[] = {
      {"9,10-Anthracenedione, 2-methyl-", "Cc1ccc2c(c1)C(=O)c1ccccc1C2=O"},
  };
  ExpectCasStructures(std::begin(casCases), std::end(casCases));
}

TEST(RingOxoParentPlaceReadings, UnlocatedAzolylOpenToItsNitrogenFails) {
  const FailCase failures[] = {
      {"tetrazolylacetic acid", kAzolylBondOpen},      {"ethyl tetrazolylacetate", kAzolylBondOpen},
      {"tetrazolylmethanol", kAzolylBondOpen},         {"tetrazolyl acetate", kAzolylBondOpen},
      {"1,2,4-triazolylacetic acid", kAzolylBondOpen}, {"1,2,3-triazolylmethanol", kAzolylBondOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1H-tetrazol-1-ylacetic acid", "OC(=O)Cn1cnnn1"},
      {"1H-tetrazol-5-ylacetic acid", "OC(=O)Cc1nnn[nH]1"},
      {"1H-1,2,4-triazol-1-ylacetic acid", "OC(=O)Cn1cncn1"},
      {"imidazol-4-ylacetic acid", "OC(=O)Cc1c[nH]cn1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
