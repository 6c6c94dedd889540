// Pseudohalide acids and words in contexts: the acids named with an ester
// or salt word in the CAS order ("Isothiocyanic acid, phenyl ester",
// "Thiocyanic acid, potassium salt"), azo words, counted pseudohalide
// words after one carbon group of as many bonds ("methylene
// dithiocyanate"), and a pseudohalide word with locants after a parent
// hydride ("toluene-2,4-diisocyanate"). Expected structures are OPSIN's
// where it reads the name, else written by hand from the name's meaning.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The ester group of an iso acid is on its nitrogen: the acid's hydrogen is
// there (HN=C=S), so "phenyl ester" is phenyl isothiocyanate.
TEST(PseudohalideContextReadings, IsoAcidEstersOnNitrogen) {
  const NameCase cas[] = {
      {"Isothiocyanic acid, phenyl ester", "S=C=Nc1ccccc1"},
      {"Isothiocyanic acid, methyl ester", "CN=C=S"},
      {"Isothiocyanic acid, allyl ester", "C=CCN=C=S"},
      {"Isocyanic acid, phenyl ester", "O=C=Nc1ccccc1"},
      {"Isocyanic acid, methyl ester", "CN=C=O"},
      {"Isocyanic acid, 4-chlorophenyl ester", "O=C=Nc1ccc(Cl)cc1"},
      {"Isoselenocyanic acid, phenyl ester", "[Se]=C=Nc1ccccc1"},
      // The acids of the O and S esters keep their readings.
      {"Thiocyanic acid, methyl ester", "CSC#N"},
      {"Cyanic acid, phenyl ester", "N#COc1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const NameCase cases[] = {
      {"isocyanic acid ethyl ester", "CCN=C=O"},
      {"isothiocyanic acid methyl ester", "CN=C=S"},
      {"isocyanic acid", "N=C=O"},
      {"isothiocyanic acid", "N=C=S"},
      {"hydrogen azide", "N=[N+]=[N-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The salt word's cation takes the acid's one hydrogen: on the chalcogen of
// cyanic, thiocyanic and selenocyanic acid, on the nitrogen of isocyanic
// acid, on the carbon of hydrogen cyanide. The salts are those of the anion
// words. Hydrazoic acid is no word the reader knows: it fails with a message
// that names the azide forms.
TEST(PseudohalideContextReadings, AcidSaltsTakeTheAcidHydrogen) {
  const NameCase cas[] = {
      {"Thiocyanic acid, potassium salt", "[K+].N#C[S-]"},
      {"Thiocyanic acid, sodium salt", "[Na+].N#C[S-]"},
      {"Thiocyanic acid, ammonium salt", "[NH4+].N#C[S-]"},
      {"Selenocyanic acid, potassium salt", "[K+].N#C[Se-]"},
      {"Cyanic acid, potassium salt", "[K+].N#C[O-]"},
      {"Isocyanic acid, sodium salt", "[Na+].[N-]=C=O"},
      {"Hydrocyanic acid, potassium salt", "[K+].[C-]#N"},
      {"Hydrocyanic acid, sodium salt", "[Na+].[C-]#N"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const FailCase hydrazoic[] = {
      {"hydrazoic acid", "\"hydrazoic acid\" is not read"},
      {"Hydrazoic acid, sodium salt", "\"hydrazoic acid\" is not read"},
  };
  ExpectFailures(std::begin(hydrazoic), std::end(hydrazoic));
  const NameCase cases[] = {
      {"potassium thiocyanate", "[K+].N#C[S-]"},
      {"sodium azide", "[Na+].[N-]=[N+]=[N-]"},
      {"potassium cyanate", "[K+].N#C[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A counted halide or pseudohalide word after one carbon group of as many
// free bonds puts every copy on that carbon, as "methylene diacetate" does.
TEST(PseudohalideContextReadings, CountedWordsOnOneCarbonGroup) {
  const NameCase cases[] = {
      {"methylene dithiocyanate", "N#CSCSC#N"},
      {"methylene diisocyanate", "O=C=NCN=C=O"},
      {"methylene diisothiocyanate", "S=C=NCN=C=S"},
      {"methylene diazide", "[N-]=[N+]=NCN=[N+]=[N-]"},
      {"methylene dicyanide", "N#CCC#N"},
      {"methylene diisocyanide", "[C-]#[N+]C[N+]#[C-]"},
      {"benzylidene dichloride", "ClC(Cl)c1ccccc1"},
      {"ethylidene dichloride", "CC(Cl)Cl"},
      {"vinylidene dichloride", "C=C(Cl)Cl"},
      {"cyclohexylidene dichloride", "ClC1(Cl)CCCCC1"},
      {"isopropylidene diazide", "CC(C)(N=[N+]=[N-])N=[N+]=[N-]"},
      {"methylidyne trichloride", "ClC(Cl)Cl"},
      // Unchanged: the dictionary's and the alkylene's readings.
      {"methylene dichloride", "ClCCl"},
      {"ethylene dithiocyanate", "N#CSCCSC#N"},
      {"ethylene diisocyanate", "O=C=NCCN=C=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Locants and a count after a parent hydride place the pseudohalide groups
// on it; without locants the places stay open and the name fails.
TEST(PseudohalideContextReadings, LocatedWordsAfterParentHydride) {
  const NameCase cases[] = {
      {"toluene-2,4-diisocyanate", "Cc1ccc(N=C=O)cc1N=C=O"},
      {"toluene 2,4-diisocyanate", "Cc1ccc(N=C=O)cc1N=C=O"},
      {"toluene-2,6-diisocyanate", "Cc1c(N=C=O)cccc1N=C=O"},
      {"naphthalene 1,5-diisocyanate", "O=C=Nc1cccc2c(N=C=O)cccc12"},
      {"hexane-1,6-diisocyanate", "O=C=NCCCCCCN=C=O"},
      {"4-methylbenzene-1,3-diisocyanate", "Cc1ccc(N=C=O)cc1N=C=O"},
      {"benzene-1,4-diisothiocyanate", "S=C=Nc1ccc(N=C=S)cc1"},
      {"pyridine-2-isocyanate", "O=C=Nc1ccccn1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* unlocated = "A pseudohalide word after a parent hydride names its groups only with";
  const FailCase failures[] = {
      {"toluene diisocyanate", unlocated},
      {"naphthalene diisocyanate", unlocated},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Locants that do not match the count, and an alkylene's locants.
  const char* const others[] = {"toluene-2-diisocyanate", "toluene-2,4,6-diisocyanate",
                                "ethylene 1,2-diisocyanate"};
  ExpectFailures(std::begin(others), std::end(others));
}

// Azo before a parent hydride named once joins two copies of it; the
// copies' locants place the bond, and a parent with unlike places asks
// for them. The azoxy group fails with a message.
TEST(PseudohalideContextReadings, SymmetricAzoNames) {
  const NameCase cases[] = {
      {"azomethane", "CN=NC"},
      {"azoethane", "CCN=NCC"},
      {"2,2'-azopropane", "CC(C)N=NC(C)C"},
      {"2,2'-azotoluene", "Cc1ccccc1N=Nc1ccccc1C"},
      {"4,4'-azotoluene", "Cc1ccc(N=Nc2ccc(C)cc2)cc1"},
      {"1,1'-azonaphthalene", "c1ccc2c(N=Nc3cccc4ccccc34)cccc2c1"},
      // Unchanged: the dictionary's, the multiplied forms and a ring.
      {"azobenzene", "c1ccc(N=Nc2ccccc2)cc1"},
      {"azobis(methane)", "CN=NC"},
      {"4,4'-azodianisole", "COc1ccc(N=Nc2ccc(OC)cc2)cc1"},
      {"azocane", "C1CCCNCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"azotoluene", "The link of multiplied parents needs locants"},
      {"azopropane", "The link of multiplied parents needs locants"},
      {"azoxymethane", "The azoxy group is not read"},
      {"4,4'-azoxydianiline", "The azoxy group is not read"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
