// Unlocated groups on rings whose places are unlike, in the contexts the
// monocycle rules left: a suffix without a locant after a fused aromatic
// ring ("quinolinol", "naphthalenecarboxylic acid") or after a ring whose
// located prefixes leave it more than one kind of place ("4-methylpyridinol")
// fails, as do unlocated groups on C2 of quinazoline, a fused six-membered
// ring, and a conjunctive suffix without a locant on a ring that still
// needs its indicated hydrogen ("imidazoleacetic acid"); located prefixes
// that leave one kind of place read. Unlocated
// groups on a tetrahydrocarbazole, whose pyrrole hydrogen they leave
// unplaced, fail rather than give an imine, and so do unlocated groups on
// other partly hydrogenated fused rings whose places are unlike
// ("methyltetrahydronaphthalene"); a group on N1 of a 5-diazouracil
// fails rather than saturate C6; unlocated copies that fill a biphenyl
// beside a located group read. Expected structures are OPSIN's or, where
// OPSIN reads no molecule, written from the name.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOpenSuffix = "A suffix without a locant after an aromatic ring";
constexpr const char* kHydroNH = "Unlocated group on a partly hydrogenated ring with an NH";
constexpr const char* kHydroFused =
    "Unlocated group on a partly hydrogenated fused ring whose free places are not alike";
constexpr const char* kUracilN1 = "has no hydrogen to give for a C6=N1 bond";
constexpr const char* kAssembly = "Unlocated prefixes on a ring assembly";

TEST(RingPlaceContextReadings, UnlocatedSuffixOnFusedRingFails) {
  const FailCase failures[] = {
      // 1 and 2 of naphthalene, 2 to 8 of quinoline, 1 to 7 of indole.
      {"naphthalenol", kOpenSuffix},
      {"naphthalenamine", kOpenSuffix},
      {"naphthalenecarboxylic acid", kOpenSuffix},
      {"naphthalenesulfonic acid", kOpenSuffix},
      {"quinolinol", kOpenSuffix},
      {"quinolinecarboxylic acid", kOpenSuffix},
      {"isoquinolinamine", kOpenSuffix},
      {"indolecarboxylic acid", kOpenSuffix},
      {"indolemethanol", kOpenSuffix},
      {"anthracenecarbaldehyde", kOpenSuffix},
      {"benzofurancarboxylic acid", kOpenSuffix},
      // Esters, salts and other words after the ring acid.
      {"methyl naphthalenecarboxylate", kOpenSuffix},
      {"sodium quinolinecarboxylate", kOpenSuffix},
      {"quinolinol hydrochloride", kOpenSuffix},
      // Unlocated copies that fill all but one place still leave 1 or 2.
      {"heptachloronaphthalenol", kOpenSuffix},
      // C2 of quinazoline lies between its nitrogens but in a six-membered
      // ring of a fused system: 2- and 4-quinazolinamine are both in use.
      {"quinazolinamine", kOpenSuffix},
      {"quinazolinol", kOpenSuffix},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* name : {"chloroquinazoline", "aminoquinazoline"})
    ExpectFailureWithText(name, "Unlocated prefix on a ring whose free places are not alike");
  for (const char* cas : {"Quinolinecarboxylic acid, ethyl ester", "Naphthalenol, acetate"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kOpenSuffix);
}

TEST(RingPlaceContextReadings, ConjunctiveSuffixOnRingAwaitingHydrogenFails) {
  // The nitrogen that still needs its hydrogen takes the chain as well as
  // a ring carbon does: imidazol-1-yl- and imidazol-4-ylacetic acid are
  // both in use. Before, the chain went to N1 in silence.
  const FailCase failures[] = {
      {"imidazoleacetic acid", kOpenSuffix},  {"imidazolemethanol", kOpenSuffix},
      {"benzimidazolemethanol", kOpenSuffix}, {"benzimidazoleacetic acid", kOpenSuffix},
      {"tetrazoleacetic acid", kOpenSuffix},  {"pyrazoleacetic acid", kOpenSuffix},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1H-imidazole-4-acetic acid", "OC(=O)Cc1c[nH]cn1"},
      {"1H-indole-1-acetic acid", "OC(=O)Cn1ccc2ccccc12"},
      {"1H-indole-3-ethanamine", "NCCc1c[nH]c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingPlaceContextReadings, LocatedPrefixLeavesSuffixPlaceOpen) {
  const FailCase failures[] = {
      {"4-methylpyridinol", kOpenSuffix},                // 2 or 3
      {"2-chloropyridinecarboxylic acid", kOpenSuffix},  // 3 to 6
      {"2-methoxypyrimidinamine", kOpenSuffix},          // 4 or 5
      {"1-methylpyrrolecarboxylic acid", kOpenSuffix},   // 2 or 3
      {"6-methoxyquinolinol", kOpenSuffix},
      {"1-methylindolecarboxylic acid", kOpenSuffix},
      {"methyl 6-methoxynaphthalenecarboxylate", kOpenSuffix},
      {"4-chloronaphthalenol", kOpenSuffix},                 // 1 or 2
      {"methyl 5-chlorothiophenecarboxylate", kOpenSuffix},  // 2 or 3
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Clioquinol is the 8-ol; the CAS name without the suffix's locant names
  // none of the quinolinols.
  ExpectFailureWithText(UninvertCasName("Quinolinol, 5-chloro-7-iodo-").c_str(), kOpenSuffix);
}

TEST(RingPlaceContextReadings, NamedOrOneKindOfPlaceReads) {
  const NameCase cases[] = {
      // The located prefixes leave one place, or places alike by the
      // ring's symmetry, of which the numbering takes the lowest.
      {"2,3,5,6-tetrachloropyridinol", "Oc1c(Cl)c(Cl)nc(Cl)c1Cl"},
      {"3,4,5,6-tetrachloropyridinol", "Oc1nc(Cl)c(Cl)c(Cl)c1Cl"},
      {"2,4,6-trichloropyridinol", "Oc1c(Cl)cc(Cl)nc1Cl"},
      // The other numberings of a symmetric ring would give the suffix at
      // 5 or 6 a lower locant: only one place keeps the prefixes' locants.
      {"2,4-dichloropyridinol", "Oc1c(Cl)ccnc1Cl"},
      {"3-methylthiophenecarboxylic acid", "Cc1ccsc1C(=O)O"},
      {"2-chlorothiophenecarboxylic acid", "OC(=O)c1ccsc1Cl"},
      {"2-methylnaphthalenol", "Cc1ccc2ccccc2c1O"},
      // Located suffixes on fused rings.
      {"quinolin-8-ol", "Oc1cccc2cccnc12"},
      {"1-naphthalenol", "Oc1cccc2ccccc12"},
      {"2-naphthol", "Oc1ccc2ccccc2c1"},
      {"6-methoxyquinolin-8-amine", "COc1cc(N)c2ncccc2c1"},
      {"quinoline-2-carboxylic acid", "OC(=O)c1ccc2ccccc2n1"},
      {"methyl 1-naphthalenecarboxylate", "COC(=O)c1cccc2ccccc12"},
      // The carbon between two ring heteroatoms of a five-membered ring, or
      // of a monocycle.
      {"benzothiazolethiol", "Sc1nc2ccccc2s1"},
      {"aminobenzothiazole", "Nc1nc2ccccc2s1"},
      {"chlorobenzoxazole", "Clc1nc2ccccc2o1"},
      {"pyrimidinamine", "Nc1ncccn1"},
      {"chloropyrimidine", "Clc1ncccn1"},
      // A trivial name of the dictionary.
      {"indoleacetic acid", "OC(=O)Cc1c[nH]c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  XqChem::XqGraphMol mol;
  const std::string clioquinol = UninvertCasName("8-Quinolinol, 5-chloro-7-iodo-");
  EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, clioquinol.c_str()));
  EXPECT_EQ(XqTest::Canonical(*mol), XqTest::CanonicalOfSmiles("Oc1c(I)cc(Cl)c2cccnc12"));
}

TEST(RingPlaceContextReadings, UnlocatedGroupOnTetrahydrocarbazoleFails) {
  // The groups took a ring carbon and left the pyrrole NH an imine
  // (4aH-carbazole); 1-, 2-, 3- and 9-substituted compounds are all in use.
  const FailCase failures[] = {
      {"aminotetrahydrocarbazole", kHydroNH},
      {"methyltetrahydrocarbazole", kHydroNH},
      {"hydroxytetrahydrocarbazole", kHydroNH},
      {"tetrahydrocarbazolamine", kHydroNH},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"tetrahydrocarbazole", "C1CCc2c(C1)[nH]c1ccccc21"},
      {"2,3,4,9-tetrahydro-1H-carbazol-3-amine", "NC1CCc2[nH]c3ccccc3c2C1"},
      {"1,2,3,4-tetrahydrocarbazol-3-amine", "NC1CCc2[nH]c3ccccc3c2C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingPlaceContextReadings, UnlocatedGroupOnHydroFusedRingFails) {
  // The saturated ring's places and the aromatic ring's differ: 1- and
  // 2-methyl-, 5- and 6-methyl-tetralin are all in use; on
  // tetrahydroisoquinoline the group went to C1 before the NH.
  const FailCase failures[] = {
      {"methyltetrahydronaphthalene", kHydroFused},
      {"methoxytetrahydronaphthalene", kHydroFused},
      {"aminotetrahydronaphthalene", kHydroFused},
      {"tetrahydronaphthalenol", kHydroFused},
      {"1,2,3,4-tetrahydronaphthalenol", kHydroFused},
      {"tetrahydronaphthalenamine", kHydroFused},
      {"5,6,7,8-tetrahydroquinolinol", kHydroFused},
      // The hydro prefixes themselves fit more than one way first.
      {"methyldihydronaphthalene", "which atoms take the hydrogens is not named"},
      {"methyltetrahydroisoquinoline", kHydroFused},
      {"methyl-1,2,3,4-tetrahydroisoquinoline", kHydroFused},
      // Eight copies on twelve hydrogens.
      {"octachloro-1,2,3,4-tetrahydronaphthalene", kHydroFused},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"5,6,7,8-tetrahydronaphthalen-2-ol", "Oc1ccc2CCCCc2c1"},
      {"1,2,3,4-tetrahydronaphthalen-1-amine", "NC1CCCc2ccccc12"},
      {"2-methyl-1,2,3,4-tetrahydroisoquinoline", "CN1CCc2ccccc2C1"},
      // The NH that the numbering reaches first takes a carbon group.
      {"methyltetrahydroquinoline", "CN1CCCc2ccccc12"},
      // Copies that take every hydrogen.
      {"dodecachloro-1,2,3,4-tetrahydronaphthalene",
       "ClC1(Cl)C(Cl)(Cl)C(Cl)(Cl)c2c(Cl)c(Cl)c(Cl)c(Cl)c2C1(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingPlaceContextReadings, DiazouracilWithGroupOnN1Fails) {
  // C5=N2 takes the C5=C6 bond; C6 keeps a double bond only to N1, which a
  // group leaves without the hydrogen to give.
  const FailCase failures[] = {
      {"1-methyl-5-diazouracil", kUracilN1},
      {"5-diazo-1-methyluracil", kUracilN1},
      {"1,3-dimethyl-5-diazouracil", kUracilN1},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"5-diazouracil", "[N-]=[N+]=C1C(=O)NC(=O)N=C1"},
      {"6-methyl-5-diazouracil", "CC1=NC(=O)NC(=O)C1=[N+]=[N-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingPlaceContextReadings, CopiesFillingAssemblyBesideLocatedGroups) {
  const NameCase cases[] = {
      {"nonachlorobiphenyl-4-ol", "Oc1c(Cl)c(Cl)c(-c2c(Cl)c(Cl)c(Cl)c(Cl)c2Cl)c(Cl)c1Cl"},
      {"octachlorobiphenyl-4,4'-diol", "Oc1c(Cl)c(Cl)c(-c2c(Cl)c(Cl)c(O)c(Cl)c2Cl)c(Cl)c1Cl"},
      {"4-methoxynonachlorobiphenyl", "COc1c(Cl)c(Cl)c(-c2c(Cl)c(Cl)c(Cl)c(Cl)c2Cl)c(Cl)c1Cl"},
      {"decachlorobiphenyl", "Clc1c(Cl)c(Cl)c(-c2c(Cl)c(Cl)c(Cl)c(Cl)c2Cl)c(Cl)c1Cl"},
      {"2,3,5,6-tetrachlorobiphenyl-4-ol", "Oc1c(Cl)c(Cl)c(-c2ccccc2)c(Cl)c1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Fewer copies than places: which ring takes which is not named.
  const FailCase failures[] = {
      {"tetrachlorobiphenyl-4-ol", kAssembly},
      {"nonachlorobiphenyl", kAssembly},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
