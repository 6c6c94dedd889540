// One or more unlocated prefixes on a bare ring whose free places are not
// all alike give no place: methylnaphthalene is sold as the 1- and the
// 2-isomer, chloropyridine as 2, 3 and 4, methylcyclohexene as 1, 3 and 4.
// They fail with a message; located names, ring-filling copies, the carbon
// between two ring heteroatoms ("aminothiazole"),
// rings whose places are all alike and rings with a nitrogen that takes the
// group first keep their readings. A located prefix written before unlocated
// copies on an aryl group takes its place when the copies fill the others
// ("4-chloro-tetramethylphenyl"), and one before copies on a ring acid fails
// where the copies' places stay open. Expected structures are OPSIN's
// (nitro written with five bonds to N, as the reader builds it).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "translated_test_util.h"
#include "xqiupac/xqnamekeywords.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::ExpectTranslatedFailures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kUnlike = "Unlocated prefix on a ring whose free places are not alike";
constexpr const char* kCopies = "Unlocated copies of one group on a ring";

TEST(UnlikeRingPlaceReadings, UnlocatedPrefixOnUnlikePlacesFails) {
  const FailCase failures[] = {
      // Fused rings: 1 and 2 (and 9 on anthracene).
      {"methylnaphthalene", kUnlike},
      {"chloronaphthalene", kUnlike},
      {"aminonaphthalene", kUnlike},
      {"methylanthracene", kUnlike},
      {"methylazulene", kUnlike},
      // Heterocycles without a hydrogen on the heteroatom.
      {"chloropyridine", kUnlike},
      {"aminopyridine", kUnlike},
      {"methylpyridine", kUnlike},
      {"chloroquinoline", kUnlike},
      {"methylthiophene", kUnlike},
      {"nitrothiophene", kUnlike},
      {"methylfuran", kUnlike},
      // Rings with a double bond.
      {"methylcyclohexene", kUnlike},
      {"chlorocyclohexene", kUnlike},
      {"methylcyclobutene", kUnlike},
      {"methylcyclopentadiene", kUnlike},
      // Two different groups, and a group among copies that do not fill.
      {"chloronitronaphthalene", kUnlike},
      {"bromochlorocyclohexene", kUnlike},
      {"bromochlorothiophene", kUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Naphthalene, methyl-", "Pyridine, chloro-", "Cyclohexene, methyl-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kUnlike);
  // Copies that leave places free keep the copies' message.
  ExpectFailureWithText("dichloronaphthalene", kCopies);
}

TEST(UnlikeRingPlaceReadings, NamedOrFixedPlacesKeepTheirReadings) {
  const NameCase cases[] = {
      {"1-methylnaphthalene", "Cc1cccc2ccccc12"},
      {"2-chloro-1-nitronaphthalene", "Clc1ccc2ccccc2c1N(=O)=O"},
      {"1-bromo-2-chlorocyclohex-1-ene", "BrC1=C(Cl)CCCC1"},
      {"2-chloropyridine", "Clc1ccccn1"},
      {"3-methylthiophene", "Cc1ccsc1"},
      {"1-methylcyclohexene", "CC1=CCCCC1"},
      // Copies of one group on every free place.
      {"octachloronaphthalene", "Clc1c(Cl)c(Cl)c2c(Cl)c(Cl)c(Cl)c(Cl)c2c1Cl"},
      {"pentachloropyridine", "Clc1nc(Cl)c(Cl)c(Cl)c1Cl"},
      {"tetrachlorothiophene", "Clc1sc(Cl)c(Cl)c1Cl"},
      // Places all alike.
      {"chlorocyclohexane", "ClC1CCCCC1"},
      {"methylcyclopropane", "CC1CC1"},
      {"methyldioxane", "CC1COCCO1"},
      // The carbon between two ring heteroatoms, by usage.
      {"aminothiazole", "Nc1nccs1"},
      {"mercaptobenzothiazole", "Sc1nc2ccccc2s1"},
      {"chloropyrimidine", "Clc1ncccn1"},
      {"methyldioxolane", "CC1OCCO1"},
      // A ring atom that takes the group first.
      {"methylpiperidine", "CN1CCCCC1"},
      {"methylpyridinium chloride", "C[n+]1ccccc1.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlikeRingPlaceReadings, LocatedPrefixBeforeUnlocatedCopies) {
  // The copies fill the free places the located group leaves.
  const NameCase cases[] = {
      {"4-chloro-tetramethylphenyl acetate", "CC(=O)Oc1c(C)c(C)c(Cl)c(C)c1C"},
      {"4-bromo-tetrafluorophenyl acetate", "CC(=O)Oc1c(F)c(F)c(Br)c(F)c1F"},
      {"pentafluorophenyl acetate", "CC(=O)Oc1c(F)c(F)c(F)c(F)c1F"},
      {"4-chloro-2,3-dimethylbenzoic acid", "Cc1c(Cl)ccc(C(O)=O)c1C"},
      // Carbon groups before a one-word "-ate" stay the ester's.
      {"dimethylphthalate", "COC(=O)c1ccccc1C(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Copies beside the located group and the acid: 2,3, 2,5, 2,6 and 3,5.
  const FailCase failures[] = {
      {"4-chloro-dimethylbenzoic acid", kCopies},
      {"4-chlorodimethylbenzoic acid", kCopies},
      {"4-bromo-dimethylbenzoic acid", kCopies},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A bridgehead with a hydrogen is one more free place of a von Baeyer or
// cage parent: "methylbicyclo[2.2.1]heptane" may be 1-, 2- or 7-methyl,
// "methyladamantane" and "aminoadamantane" 1- or 2-, and a ring group keeps
// its other places as open ("methyladamantyl"). Located names, places that
// are all alike (cubane, spiro[2.2]pentane) and copies that fill every place
// read (OPSIN).
TEST(UnlikeRingPlaceReadings, UnlocatedPrefixOnBridgedRingFails) {
  constexpr const char* kGroup = "Unlocated prefix on a ring group";
  const FailCase failures[] = {
      {"methylbicyclo[2.2.1]heptane", kUnlike},
      {"chlorobicyclo[2.2.2]octane", kUnlike},
      {"methylbicyclo[1.1.1]pentane", kUnlike},
      {"methyladamantane", kUnlike},
      {"aminoadamantane", kUnlike},
      {"hydroxyadamantane", kUnlike},
      {"chloronorbornane", kUnlike},
      {"methylnorpinane", kUnlike},
      {"(methyladamantyl)methanol", kGroup},
      {"methyladamantyl acetate", kGroup},
      {"(methylbicyclo[2.2.1]hept-2-yl)methanol", kGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Bicyclo[2.2.1]heptane, methyl-", "Adamantane, methyl-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kUnlike);
  const NameCase cases[] = {
      {"2-methylbicyclo[2.2.1]heptane", "CC1C2CCC(C1)C2"},
      {"7-methylbicyclo[2.2.1]heptane", "CC1C2CCC1CC2"},
      {"1-methyladamantane", "CC12CC3CC(CC(C1)C3)C2"},
      {"2-methyladamantane", "CC1C2CC3CC(CC1C3)C2"},
      {"1,3-dimethyladamantane", "CC12CC3(CC(CC(C1)C3)C2)C"},
      {"chlorocubane", "ClC12C3C4C5C3C1C5C24"},
      {"chlorospiro[2.2]pentane", "ClC1CC12CC2"},
      {"octamethylcubane", "CC12C3(C4(C5(C3(C2(C5(C41C)C)C)C)C)C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The fusion atom of a saturated ortho-fused ring is one more free place
// ("methyldecalin": 1-, 2- or 4a-methyl), and a saturated ring keeps its
// unlike places beside the carbons of its own name ("chlorobornane": 2-,
// 3-, 4-, 5-, 6- or on a methyl; "chloro-p-menthane"). Located names and
// places that are all alike read (OPSIN).
TEST(UnlikeRingPlaceReadings, UnlocatedPrefixOnSaturatedFusedOrNamedRingFails) {
  const FailCase failures[] = {
      {"methyldecalin", kUnlike},
      {"chlorodecalin", kUnlike},
      {"chlorobicyclo[4.4.0]decane", kUnlike},
      {"perfluoromethyldecalin", kUnlike},
      {"chlorobornane", kUnlike},
      {"bromobornane", kUnlike},
      {"methylbornane", kUnlike},
      {"chlorocamphane", kUnlike},
      {"chloro-p-menthane", kUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Decalin, methyl-", "Bornane, chloro-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kUnlike);
  const NameCase cases[] = {
      {"1-methyldecalin", "CC1CCCC2CCCCC12"},
      {"2-methyldecalin", "CC1CC2CCCCC2CC1"},
      {"4a-methyldecahydronaphthalene", "CC12CCCCC2CCCC1"},
      {"2-chlorobornane", "ClC1C2(CCC(C1)C2(C)C)C"},
      {"10-chlorobornane", "ClCC12CCC(CC1)C2(C)C"},
      {"perfluoro-2-methyldecalin",
       "FC1(C(C(C(C2(C(C(C(C(C12F)(F)F)(F)F)(F)F)(F)F)F)(F)F)(F)F)(C(F)(F)F)F)F"},
      {"chlorocyclohexane", "ClC1CCCCC1"},
      {"perfluorodecalin", "FC1(C(C(C(C2(C(C(C(C(C12F)(F)F)(F)F)(F)F)(F)F)F)(F)F)(F)F)(F)F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Biphenyl's ring takes its unlocated prefixes beside the bond to the other
// ring: 2-, 3- and 4-chlorobiphenyl are all in use, and the name says no
// more which than "chloronaphthalene" does. Located prefixes read (OPSIN).
TEST(UnlikeRingPlaceReadings, UnlocatedPrefixOnBiphenylFails) {
  const FailCase failures[] = {
      {"methylbiphenyl", kUnlike},  {"chlorobiphenyl", kUnlike},   {"aminobiphenyl", kUnlike},
      {"hydroxybiphenyl", kUnlike}, {"dichlorobiphenyl", kUnlike}, {"tetramethylbiphenyl", kUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("1,1'-Biphenyl, chloro-").c_str(), kUnlike);
  const NameCase cases[] = {
      {"4-chlorobiphenyl", "Clc1ccc(cc1)-c1ccccc1"},
      {"4-methylbiphenyl", "Cc1ccc(cc1)-c1ccccc1"},
      {"4,4'-dichlorobiphenyl", "Clc1ccc(cc1)-c1ccc(Cl)cc1"},
      {"2,2',4,4'-tetrachlorobiphenyl", "Clc1ccc(c(Cl)c1)-c1ccc(Cl)cc1Cl"},
      {"biphenyl-4-ol", "Oc1ccc(cc1)-c1ccccc1"},
      {"2-phenylphenol", "Oc1ccccc1-c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A Hantzsch-Widman ring that needs no indicated hydrogen leaves the group's
// place open as the ring's trivial name does: "bromoazine" is no more
// 2-bromopyridine than "bromopyridine" is, and "bromothiole" no more
// 2-bromothiophene (the German drug name "Bromazin" becomes "bromoazine").
// The carbon between two ring heteroatoms, places all alike, located
// prefixes and the rings that need an indicated hydrogen keep their
// readings and messages (OPSIN's structures; the azine names, which OPSIN
// does not read, by hand).
TEST(UnlikeRingPlaceReadings, UnlocatedPrefixOnHantzschWidmanRing) {
  const FailCase failures[] = {
      {"bromoazine", kUnlike},
      {"chloroazine", kUnlike},
      {"bromothiole", kUnlike},
      {"methyl-1,2-oxazole", kUnlike},
      {"methylazole", "ring that needs an indicated hydrogen"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const FailCase german[] = {{"Bromazin", kUnlike}};
  ExpectTranslatedFailures(std::begin(german), std::end(german), XqIUPAC::LanguageGerman);
  const NameCase cases[] = {
      {"2-bromoazine", "Brc1ccccn1"},          {"3-bromothiole", "Brc1ccsc1"},
      {"methyloxazole", "Cc1ncco1"},           {"chloro-1,3-thiazole", "Clc1nccs1"},
      {"chloro-1,3,5-triazine", "Clc1ncncn1"}, {"azine", "c1ccncc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The ring O+ or S+ of pyrylium, flavylium and xanthylium takes no group:
// an unlocated one names no place ("methylpyrylium" gave the 2-methyl
// cation; the 3- and 4-methyl ones are as real). The NH+ of pyridinium
// still takes it, and the places of tropylium stay alike.
TEST(UnlikeRingPlaceReadings, UnlocatedPrefixOnRingCationFails) {
  const FailCase failures[] = {
      {"methylpyrylium", kUnlike},   {"methylthiopyrylium", kUnlike}, {"methylflavylium", kUnlike},
      {"hydroxyflavylium", kUnlike}, {"methylxanthylium", kUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2-methylpyrylium", "CC1=[O+]C=CC=C1"},
      {"4-methylflavylium", "CC1=CC(=[O+]C2=CC=CC=C12)C1=CC=CC=C1"},
      {"methylpyridinium", "C[N+]1=CC=CC=C1"},
      {"methyltropylium", "C[C+]1C=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
