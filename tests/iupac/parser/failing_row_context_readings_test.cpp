// Rows that read alone and now read in other contexts too: multiplied
// located chain groups after nitrogen locants, multiplied conjunctive
// chains with an acyl halide word, on a ring assembly or after an ester
// word and the ring's own prefixes, esters of a parent's acid groups beside
// a carboxy prefix or with fewer groups than acid groups, a diester's
// group word left over for a prefix's acid group, and the second ring of
// benzilic acid. Expected structures are OPSIN's unless a comment says
// otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(FailingRowContextReadings, LocatedCopiesAfterNitrogenLocants) {
  const NameCase cases[] = {
      {"N,N-di-2-butylacetamide", "CC(CC)N(C(C)=O)C(C)CC"},
      {"N,N-di-2-butylformamide", "CC(CC)N(C=O)C(C)CC"},
      {"N,N-di-2-butylbenzamide", "CC(CC)N(C(=O)c1ccccc1)C(C)CC"},
      {"N,N-di-2-butylacetamide hydrochloride", "Cl.CC(CC)N(C(C)=O)C(C)CC"},
      {"N,N-di-2-propyl-2-chloroacetamide", "CC(C)N(C(CCl)=O)C(C)C"},
      {"N,N'-di-2-butylurea", "CC(CC)NC(=O)NC(C)CC"},
      // By hand (OPSIN reads no name).
      {"N,N-di-2-chloroethylacetamide", "CC(=O)N(CCCl)CCCl"},
      // The nitrogen's other group run into the multiplier.
      {"N-methyldi-2-butylamine", "CN(C(C)CC)C(C)CC"},
      {"N-ethyldi-2-propylamine", "CCN(C(C)C)C(C)C"},
      {"methyldi-2-butylamine", "CN(C(C)CC)C(C)CC"},
      {"N-benzyldi-2-propylamine", "CC(C)N(Cc1ccccc1)C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Where the group ends is open: 2-ethylhexyl, or 2-ethyl on a hexyl
  // group of the parent.
  const char* const failures[] = {"N,N-di-2-ethylhexylacetamide"};
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(FailingRowContextReadings, MultipliedConjunctiveChainsInContext) {
  const NameCase cases[] = {
      {"1,4-benzenediacetyl chloride", "ClC(=O)Cc1ccc(CC(Cl)=O)cc1"},
      {"1,4-benzenediacetyl dichloride", "ClC(=O)Cc1ccc(CC(Cl)=O)cc1"},
      {"1,3-benzenediacetyl chloride", "ClC(=O)Cc1cccc(CC(Cl)=O)c1"},
      {"1,4-benzenediacetyl bromide", "BrC(=O)Cc1ccc(CC(Br)=O)cc1"},
      {"1,4-benzenedipropionyl chloride", "ClC(=O)CCc1ccc(CCC(Cl)=O)cc1"},
      // By hand (OPSIN reads no name).
      {"1,4-benzenedipropanoyl chloride", "ClC(=O)CCc1ccc(CCC(Cl)=O)cc1"},
      {"2,5-dichloro-1,4-benzenediacetyl chloride", "ClC(=O)Cc1cc(Cl)c(CC(Cl)=O)cc1Cl"},
      {"4,4'-biphenyldimethanol", "OCc1ccc(cc1)-c1ccc(CO)cc1"},
      {"2,2'-biphenyldimethanol", "OCc1ccccc1-c1ccccc1CO"},
      {"4,4'-biphenyldiacetic acid", "OC(=O)Cc1ccc(cc1)-c1ccc(CC(O)=O)cc1"},
      {"4,4'-biphenyldiacetonitrile", "N#CCc1ccc(cc1)-c1ccc(CC#N)cc1"},
      {"4,4'-biphenyldiacetyl chloride", "ClC(=O)Cc1ccc(cc1)-c1ccc(CC(Cl)=O)cc1"},
      {"dimethyl 4,4'-biphenyldiacetate", "COC(=O)Cc1ccc(cc1)-c1ccc(CC(=O)OC)cc1"},
      {"dimethyl 2,5-dichloro-1,4-benzenediacetate", "COC(=O)Cc1cc(Cl)c(CC(=O)OC)cc1Cl"},
      {"dimethyl 2-chloro-1,4-benzenediacetate", "COC(=O)Cc1ccc(CC(=O)OC)c(Cl)c1"},
      {"diethyl 2,5-dihydroxy-1,4-benzenediacetate", "CCOC(=O)Cc1cc(O)c(CC(=O)OCC)cc1O"},
      {"dimethyl 2,5-dichloro-1,4-benzenedipropanoate", "COC(=O)CCc1cc(Cl)c(CCC(=O)OC)cc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The acyl ending without a halide word is a substituent of nothing.
  const char* const failures[] = {"1,4-benzenediacetyl"};
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(FailingRowContextReadings, EstersOfTheParentsAcidGroups) {
  const NameCase cases[] = {
      // The ester takes the acid groups of the parent's name; the carboxy
      // prefix stays an acid.
      {"1,2-Benzenedicarboxylic acid, 4-carboxy-, dimethyl ester",
       "OC(=O)c1ccc(C(=O)OC)c(C(=O)OC)c1"},
      {"1,4-Benzenedicarboxylic acid, 2-carboxy-, dimethyl ester",
       "OC(=O)c1cc(C(=O)OC)ccc1C(=O)OC"},
      // Fewer groups than acid groups, all acid groups alike: one
      // molecule (by hand; OPSIN leaves the fourth group an anion).
      {"1,2,4,5-Benzenetetracarboxylic acid, trimethyl ester",
       "COC(=O)c1cc(C(=O)OC)c(C(=O)OC)cc1C(=O)O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
  const NameCase uninverted[] = {
      {"benzenehexacarboxylic acid pentamethyl ester",
       "COC(=O)c1c(C(=O)OC)c(C(=O)OC)c(C(=O)O)c(C(=O)OC)c1C(=O)OC"},
  };
  ExpectStructures(std::begin(uninverted), std::end(uninverted));
  const char* const kWhichGroups = "which acid groups carry which groups is not named";
  ExpectFailureWithText(
      XqIUPAC::UninvertCasName("1,2,4,5-Benzenetetracarboxylic acid, dimethyl ester").c_str(),
      kWhichGroups);
  ExpectFailureWithText(
      XqIUPAC::UninvertCasName("1,2,4,5-Benzenetetracarboxylic acid, ethyl dimethyl ester").c_str(),
      kWhichGroups);
  ExpectFailureWithText(
      XqIUPAC::UninvertCasName("1,2,3,4-Butanetetracarboxylic acid, trimethyl ester").c_str(),
      kWhichGroups);
  ExpectFailureWithText(
      XqIUPAC::UninvertCasName("1,2-Benzenedicarboxylic acid, 4-carboxy-, ethyl methyl ester")
          .c_str(),
      "which acid group carries which group is not named");
}

TEST(FailingRowContextReadings, PrefixAcidGroupOfADiester) {
  // By hand: oxalosuccinic acid is 1-oxopropane-1,2,3-tricarboxylic acid
  // (OPSIN reads no name).
  const NameCase cases[] = {
      {"triethyl oxalosuccinate", "CCOC(=O)CC(C(=O)C(=O)OCC)C(=O)OCC"},
      {"trimethyl oxalosuccinate", "COC(=O)CC(C(=O)C(=O)OC)C(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"ethyl dimethyl oxalosuccinate", "which acid group carries which group is not named"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(FailingRowContextReadings, PrimedLocantsOnBenzilicAcid) {
  const NameCase cases[] = {
      {"4,4'-dichlorobenzilic acid", "OC(=O)C(O)(c1ccc(Cl)cc1)c1ccc(Cl)cc1"},
      {"4,4'-dimethoxybenzilic acid", "COc1ccc(cc1)C(O)(C(O)=O)c1ccc(OC)cc1"},
      {"ethyl 4,4'-dichlorobenzilate", "CCOC(=O)C(O)(c1ccc(Cl)cc1)c1ccc(Cl)cc1"},
      {"4,4'-dichlorobenzilic acid ethyl ester", "CCOC(=O)C(O)(c1ccc(Cl)cc1)c1ccc(Cl)cc1"},
      // By hand.
      {"2,2'-dimethylbenzilic acid", "Cc1ccccc1C(O)(C(O)=O)c1ccccc1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
