// One unlocated group on a trivial acid stem named in its derivative forms:
// the amide, nitrile, aldehyde, anhydride and hydrazide name the chain's or
// the ring's carbons no better than the acid, and fail where it fails
// ("chlorobutyramide": 2-, 3- or 4-chloro). A plain alkyl counts the
// carbons where it keeps the chain only ("methylvaleric acid": 2-, 3- or
// 4-methyl, all sold; "propylvaleric acid" is valproic acid). Expected
// structures are OPSIN's unless marked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kChainOpen =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons";
constexpr const char* kRingOpen =
    "Unlocated prefix on a ring whose free places are not alike: its position on the parent is "
    "not defined";

TEST(TrivialAcidDerivativePrefixReadings, ChainDerivativesFailAsTheAcid) {
  const FailCase cases[] = {
      {"chlorobutyramide", kChainOpen},        {"hydroxypropionamide", kChainOpen},
      {"chlorobutyronitrile", kChainOpen},     {"aminobutyronitrile", kChainOpen},
      {"hydroxybutyraldehyde", kChainOpen},    {"chloropropionic anhydride", kChainOpen},
      {"chloropropionohydrazide", kChainOpen}, {"bromopropionitrile", kChainOpen},
      {"methylvaleric acid", kChainOpen},      {"methylcrotonic acid", kChainOpen},
      {"chlorocrotonic acid", kChainOpen},     {"ethyl methylvalerate", kChainOpen},
      {"methylcrotonaldehyde", kChainOpen},    {"methylbutyric anhydride", kChainOpen},
      {"chloroacrylonitrile", kChainOpen},  // 2- and 3-chloroacrylonitrile
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  XqTest::ExpectFailureWithText(XqIUPAC::UninvertCasName("Butyramide, chloro-").c_str(),
                                kChainOpen);
}

// The thioaldehydes: the thial's carbon keeps its hydrogen as the
// aldehyde's. The groups went to it, giving a thioketone or, for a
// halogen, a thioacyl halide ("chlorothiopropionaldehyde" gave
// propanethioyl chloride).
TEST(TrivialAcidDerivativePrefixReadings, ThioaldehydeCarbonKeepsItsHydrogen) {
  const FailCase failures[] = {
      {"chlorothiopropionaldehyde", kChainOpen},
      {"phenylthiopropionaldehyde", kChainOpen},
      {"methylthiobutyraldehyde", kChainOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"dimethylthiopropionaldehyde", "CC(C)(C)C=S"},
      {"2-chlorothiopropionaldehyde", "CC(Cl)C=S"},
      {"chlorothioacetaldehyde", "ClCC=S"},
      {"thiobutyraldehyde", "CCCC=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Acetanilide: a group other than a halogen or a ring group may sit on the
// ring, the nitrogen or the acetyl carbon; the names gave the acetyl carbon
// ("methylacetanilide" propionanilide, where exalgine is N-methyl;
// "hydroxyacetanilide" the glycolic anilide, where paracetamol is 4').
TEST(TrivialAcidDerivativePrefixReadings, AcetanilideGroupsNameNoPlace) {
  constexpr const char* kAcetanilideOpen = "Unlocated prefix on acetanilide: its place on the ring";
  const FailCase failures[] = {
      {"methylacetanilide", kAcetanilideOpen},  {"ethylacetanilide", kAcetanilideOpen},
      {"hydroxyacetanilide", kAcetanilideOpen}, {"nitroacetanilide", kAcetanilideOpen},
      {"aminoacetanilide", kAcetanilideOpen},   {"methoxyacetanilide", kAcetanilideOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"chloroacetanilide", "O=C(CCl)Nc1ccccc1"},
      {"phenylacetanilide", "O=C(Cc1ccccc1)Nc1ccccc1"},
      {"N-methylacetanilide", "CC(=O)N(C)c1ccccc1"},
      {"4'-hydroxyacetanilide", "CC(=O)Nc1ccc(O)cc1"},
      {"p-methylacetanilide", "CC(=O)Nc1ccc(C)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(TrivialAcidDerivativePrefixReadings, NamedOrSinglePlacesStay) {
  const NameCase cases[] = {
      {"4-chlorobutyronitrile", "ClCCCC#N"},
      {"alpha-bromoisovaleric acid", "CC(C)C(Br)C(=O)O"},
      {"propylvaleric acid", "CCCC(CCC)C(=O)O"},        // by hand: valproic acid
      {"ethylbutyraldehyde", "CCC(CC)C=O"},             // by hand: C3 would lengthen the chain
      {"methylacrylic acid", "CC(=C)C(=O)O"},           // by hand: C3 would lengthen the chain
      {"ethyl bromoisobutyrate", "CCOC(=O)C(C)(C)Br"},  // isobutyric acid numbers C2 only
      {"isopropyl-myristate", "CCCCCCCCCCCCCC(=O)OC(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(TrivialAcidDerivativePrefixReadings, HeteroRingStemsFail) {
  const FailCase cases[] = {
      {"aminonicotinamide", kRingOpen},  {"chloronicotinamide", kRingOpen},
      {"chloropicolinamide", kRingOpen}, {"chloronicotinaldehyde", kRingOpen},
      {"methylorotic acid", kRingOpen},  {"aminoorotic acid", kRingOpen},
      {"chloropyrazinamide", kRingOpen},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  const NameCase kept[] = {
      {"6-aminonicotinamide", "Nc1ccc(cn1)C(N)=O"},
      {"5-aminoorotic acid", "Nc1c([nH]c(=O)[nH]c1=O)C(=O)O"},
      {"N-methylnicotinamide", "CNC(=O)c1cccnc1"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

}  // namespace
