// Locants that do not match the count of what they place: a numeric list
// with fewer locants than the multiplier after it ("1-dichloroethane"), a
// locant 1 inside the brackets of one group that names another place than
// its bonding atom ("N-(1-phenethyl)acetamide"), and two unlocated groups on
// hydrazine ("ethylmethylhydrazine"). Each would be dropped or guessed; the
// names fail instead. Expected structures are OPSIN's or worked by hand
// from the names.

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The locants of a compound group written after the multiplied prefix are
// taken by that group; the full lists place every copy.
TEST(ShortLocantListReadings, FewerLocantsThanMultiplier) {
  const NameCase cases[] = {
      {"2-dimethylaminoethanol", "CN(C)CCO"},
      {"2-diethylaminoethyl acetate", "CCN(CC)CCOC(C)=O"},
      {"4-dimethylaminopyridine", "CN(C)c1ccncc1"},
      {"3-dimethylamino-1-propanol", "CN(C)CCCO"},
      {"2-dichloromethylpyridine", "ClC(Cl)c1ccccn1"},
      {"4-trifluoromethylbenzoic acid", "OC(=O)c1ccc(cc1)C(F)(F)F"},
      {"1,1-dichloroethane", "CC(Cl)Cl"},
      {"1,2-dichloroethane", "ClCCCl"},
      {"2,2-dimethylpropane", "CC(C)(C)C"},
      {"1,1,1-trifluoroethane", "CC(F)(F)F"},
      {"2,2,2-trifluoroethanol", "OCC(F)(F)F"},
      {"1,3-dichloropropan-2-ol", "OC(CCl)CCl"},
      {"Ethane, 1,1-dichloro-", "CC(Cl)Cl"},
      {"Propane, 2,2-dimethyl-", "CC(C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const message = "the locants and the multiplier must agree";
  const FailCase failures[] = {
      {"1-dichloroethane", message},           {"2-dimethylpropane", message},
      {"2-dimethylpropan-1-ol", message},      {"2-trifluoroethanol", message},
      {"1-dichloropropan-2-ol", message},      {"2-dimethoxyethane", message},
      {"1-dichloro-2-methylpropane", message}, {"Ethane, 1-dichloro-", message},
      {"Propane, 2-dimethyl-", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The short list reaching a chain parent's suffix, in the bare, hyphened and
// CAS inverted forms, or the chain of a bracketed group: the locant names a
// carbon of that chain, where the copies need one locant each. Compound
// groups after the copies still take the locant, inside brackets too.
TEST(ShortLocantListReadings, FewerLocantsBeforeSuffixOrBracketedChain) {
  const NameCase cases[] = {
      {"Ethanol, 2,2,2-trifluoro-", "OCC(F)(F)F"},
      {"2,2-dichloroethanamine", "NCC(Cl)Cl"},
      {"Ethanamine, 2,2-dichloro-", "NCC(Cl)Cl"},
      {"3,3-dichloropropan-1-amine", "NCCC(Cl)Cl"},
      {"(2,2-dichloroethyl)benzene", "ClC(Cl)Cc1ccccc1"},
      {"(2,2,2-trichloroethyl)benzene", "ClC(Cl)(Cl)Cc1ccccc1"},
      {"(2,2,2-trichloroethoxy)benzene", "ClC(Cl)(Cl)COc1ccccc1"},
      {"2-(2,2-dichloroethyl)pyridine", "ClC(Cl)Cc1ccccn1"},
      {"2-[(2-dimethylamino)ethoxy]ethanol", "CN(C)CCOCCO"},
      {"2-(2-dimethylaminoethoxy)ethanol", "CN(C)CCOCCO"},
      {"2-dichloromethylpyridine", "ClC(Cl)c1ccccn1"},
      // Groups bound through a chalcogen number their chain from the carbon
      // on it; locant 1 of a carbon group is its bonding carbon.
      {"(1,1-dichloroethoxy)benzene", "CC(Cl)(Cl)Oc1ccccc1"},
      {"(1-chloroethoxy)benzene", "CC(Cl)Oc1ccccc1"},
      {"(2,2-dichloroethylthio)benzene", "ClC(Cl)CSc1ccccc1"},
      {"(1,1-dichloroethyl)benzene", "CC(Cl)(Cl)c1ccccc1"},
      {"N-(1-dimethylaminoethyl)acetamide", "CC(N(C)C)NC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const message = "the locants and the multiplier must agree";
  const FailCase failures[] = {
      {"Ethanol, 2-trifluoro-", message},
      {"2-trifluoro-ethanol", message},
      {"2-dichloroethanamine", message},
      {"Ethanamine, 2-dichloro-", message},
      {"3-dichloropropan-1-amine", message},
      {"(2-dichloroethyl)benzene", message},
      {"(2-trichloroethyl)benzene", message},
      {"(2-dichloroethyl)cyclohexane", message},
      {"2-(2-dichloroethyl)pyridine", message},
      {"bis(2-dichloroethyl) ether", message},
      {"(2-trichloroethoxy)benzene", message},
      {"4-(2-trifluoroethoxy)aniline", message},
      {"(1-dichloroethoxy)benzene", message},
      {"(2-dichloroethylthio)benzene", message},
      {"(1-dichloroethyl)benzene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Locant 1 in the brackets of one group restates its bonding carbon
// ("N-(1-propanoyl)", "(1-benzyl)"); before phenethyl, whose word puts the
// ring on carbon 2, it would name 1-phenylethyl, and before a group bound
// through N or O (acetamido, acetoxy) a carbon the group is not bound by.
TEST(ShortLocantListReadings, LocantOneInsideBracketsOfOneGroup) {
  const NameCase cases[] = {
      {"N-(2-phenethyl)acetamide", "CC(=O)NCCc1ccccc1"},
      {"N-(1-phenylethyl)acetamide", "CC(NC(C)=O)c1ccccc1"},
      {"N-(1-benzyl)acetamide", "CC(=O)NCc1ccccc1"},
      {"1-(1-piperidinyl)propan-2-one", "CC(=O)CN1CCCCC1"},
      {"4-acetamidobenzoic acid", "CC(=O)Nc1ccc(cc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"N-(1-phenethyl)acetamide", "puts its ring on carbon 2"},
      {"4-(1-phenethyl)phenol", "puts its ring on carbon 2"},
      {"4-(1-acetamido)benzoic acid", "bound through its nitrogen"},
      {"N-(1-acetamido)acetamide", "bound through its nitrogen"},
      {"4-(1-acetoxy)benzoic acid", "bound through its oxygen"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The same locant 1 before phenethyl that ends the first word of an ester or
// a functional class name: usage means 1-phenylethyl, the word 2-phenylethyl.
// Benzyl, a plain chain and the written-out groups keep their readings.
TEST(ShortLocantListReadings, LocantOneBeforePhenethylWord) {
  const NameCase cases[] = {
      {"1-phenylethyl acetate", "CC(OC(C)=O)c1ccccc1"},
      {"2-phenylethyl acetate", "CC(=O)OCCc1ccccc1"},
      {"phenethyl acetate", "CC(=O)OCCc1ccccc1"},
      {"1-benzyl acetate", "CC(=O)OCc1ccccc1"},
      {"1-propyl acetate", "CCCOC(C)=O"},
      {"1-phenethylpiperidine", "C1CCN(CC1)CCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* ring = "The locant 1 before a group whose word puts its ring on carbon 2";
  const FailCase failures[] = {
      {"1-phenethyl acetate", ring},      {"1-phenethyl alcohol", ring},
      {"1-phenethyl chloride", ring},     {"1-phenethyl isocyanate", ring},
      {"1-phenethyl methyl ether", ring},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Two unlocated groups on hydrazine share a nitrogen or take one each: the
// name says neither; located names and three groups keep their readings.
TEST(ShortLocantListReadings, TwoUnlikeGroupsOnHydrazine) {
  const NameCase cases[] = {
      {"1-ethyl-1-methylhydrazine", "CCN(C)N"},
      {"1-ethyl-2-methylhydrazine", "CCNNC"},
      {"1-benzyl-1-methylhydrazine", "CN(N)Cc1ccccc1"},
      {"trimethylhydrazine", "CNN(C)C"},
      {"ethylhydrazine", "CCNN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const message = "Two unlocated groups on hydrazine";
  const FailCase failures[] = {
      {"ethylmethylhydrazine", message},
      {"benzylmethylhydrazine", message},
      {"ethylmethylhydrazine hydrochloride", message},
      {"dimethylhydrazine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
