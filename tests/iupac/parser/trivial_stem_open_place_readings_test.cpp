// Unlocated groups on trivial acid stems in the contexts where the name
// gave one place of several: the one-word ester and the salt (checked
// before the acid group was built, "ethyl methylbutyrate" gave the 2-methyl
// ester where "methylbutyric acid" fails), copies of an alkyl that keep the
// chain more than one way or in none ("dimethylacrylic acid": senecioic or
// tiglic acid), the cyclic imides (nitrogen or ring carbon), homophthalic
// acid (ring or CH2) and an alkyl run onto thio before an acid stem, which
// is the alkylthio group. Expected structures are OPSIN's unless marked by
// hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kTrivialStemChainOpen =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons";
constexpr const char* kTrivialStemImideOpen =
    "An unlocated group before a cyclic imide may sit on its nitrogen or on a ring carbon";
constexpr const char* kTrivialStemHomophthalicOpen =
    "Unlocated prefix on homophthalic acid: its place on the ring or on the CH2 is not named";

TEST(TrivialStemOpenPlaceReadings, EstersAndSaltsFailAsTheAcid) {
  const FailCase failures[] = {
      {"ethyl methylbutyrate", kTrivialStemChainOpen},
      {"sodium methylbutyrate", kTrivialStemChainOpen},
      {"calcium methylbutyrate", kTrivialStemChainOpen},
      {"methyl methylcrotonate", kTrivialStemChainOpen},
      {"potassium methylcrotonate", kTrivialStemChainOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"ethyl 2-methylbutyrate", "CCOC(=O)C(C)CC"},
      {"ethyl ethylbutyrate", "CCOC(=O)C(CC)CC"},  // by hand: C3 would lengthen the chain
      {"methylbutyrate", "COC(=O)CCC"},            // the ester written without its blank
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(TrivialStemOpenPlaceReadings, AlkylCopiesKeepingTheChainOneWay) {
  const FailCase failures[] = {
      {"dimethylacrylic acid", kTrivialStemChainOpen},
      {"ethyl dimethylacrylate", kTrivialStemChainOpen},
      {"dimethylbutyric acid", kTrivialStemChainOpen},
      {"sodium dimethylbutyrate", kTrivialStemChainOpen},
      {"dimethylbutyraldehyde", kTrivialStemChainOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"3,3-dimethylacrylic acid", "CC(C)=CC(=O)O"},
      {"alpha,beta-dimethylacrylic acid", "CC=C(C)C(=O)O"},
      {"trimethylacetic acid ethyl ester", "CCOC(=O)C(C)(C)C"},
      {"dipropylacetic acid methyl ester", "CCCC(CCC)C(=O)OC"},
      {"diethylbutyric acid", "CCC(CC)(CC)C(=O)O"},  // by hand: C3 would lengthen the chain
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(TrivialStemOpenPlaceReadings, CyclicImideNitrogenOrRing) {
  const FailCase failures[] = {
      {"methylmaleimide", kTrivialStemImideOpen},
      {"bromomaleimide", kTrivialStemImideOpen},
      {"methylglutarimide", kTrivialStemImideOpen},
      {"ethylmethylglutarimide", kTrivialStemImideOpen},
      {"aminophthalimide", kTrivialStemImideOpen},
      {"nitrophthalimide", kTrivialStemImideOpen},
      {"cyanophthalimide", kTrivialStemImideOpen},
      {"dimethylphthalimide", kTrivialStemImideOpen},
      {"aminosuccinimide", kTrivialStemImideOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"N-methylmaleimide", "CN1C(=O)C=CC1=O"},
      {"dimethylmaleimide", "CC1=C(C)C(=O)NC1=O"},
      {"3-methylglutarimide", "CC1CC(=O)NC(=O)C1"},    // by hand: glutaric acid's C3
      {"ethylphthalimide", "CCN1C(=O)c2ccccc2C1=O"},   // by hand: the nitrogen's by usage
      {"hydroxyphthalimide", "ON1C(=O)c2ccccc2C1=O"},  // by hand: the nitrogen's by usage
      {"Phthalimide, 4-nitro-", "O=C1NC(=O)c2cc(N(=O)=O)ccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(TrivialStemOpenPlaceReadings, HomophthalicRingOrMethylene) {
  const FailCase failures[] = {
      {"methylhomophthalic acid", kTrivialStemHomophthalicOpen},
      {"chlorohomophthalic acid", kTrivialStemHomophthalicOpen},
      {"dimethyl methylhomophthalate", kTrivialStemHomophthalicOpen},
      {"methylhomophthaloyl chloride", kTrivialStemHomophthalicOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(TrivialStemOpenPlaceReadings, AlkylRunOntoThioIsTheAlkylthioGroup) {
  const FailCase failures[] = {
      {"methylthiopropionic acid", kTrivialStemChainOpen},
      {"methylthiopropionaldehyde", kTrivialStemChainOpen},
      {"ethyl methylthiopropionate", kTrivialStemChainOpen},
      {"methylthiovaleric acid", kTrivialStemChainOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methylthioacetic acid", "CSCC(=O)O"},        // by hand
      {"3-methylthiopropionic acid", "CSCCC(=O)O"},  // by hand: methionine's deamination acid
      {"3-methylthiopropionaldehyde", "CSCCC=O"},    // methional
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
