// An oxide word without locants after a compound whose nitrogen makes no
// N-oxide but whose sulfur takes the oxides: "thiourea dioxide" is the
// S,S-dioxide, "phenothiazine oxide" the sulfoxide. Expected structures are
// OPSIN's unless a comment says they were worked out by hand; names that do
// not say which molecule they mean must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An oxide word without locants on a compound whose nitrogen makes no
// N-oxide (the NH2 of a thiourea or thioamide, the NH of a ring amine, a
// nitrogen that would take two oxides) goes to its one sulfide or thione
// sulfur: the sulfoxide, the sulfone, or the S-oxides of a thiourea.
TEST(SulfurOxideWordReadings, OxideWordsGoToTheSulfur) {
  const NameCase cases[] = {
      {"thiourea dioxide", "NC(N)=S(=O)=O"},  // by hand; OPSIN, for "thiourea S,S-dioxide"
      {"THIOUREA DIOXIDE", "NC(N)=S(=O)=O"},
      {"thiourea oxide", "NC(N)=S=O"},                           // by hand
      {"N,N'-dimethylthiourea dioxide", "CNC(NC)=S(=O)=O"},      // by hand
      {"tetramethylthiourea dioxide", "CN(C)C(N(C)C)=S(=O)=O"},  // by hand
      {"selenourea dioxide", "NC(N)=[Se](=O)=O"},                // by hand
      {"thioacetamide oxide", "CC(N)=S=O"},
      {"thioacetamide dioxide", "CC(N)=S(=O)=O"},
      {"thiobenzamide oxide", "NC(=S=O)c1ccccc1"},
      {"phenothiazine dioxide", "O=S1(=O)c2ccccc2Nc2ccccc21"},
      {"phenothiazine oxide", "O=S1c2ccccc2Nc2ccccc21"},
      {"10-methylphenothiazine dioxide", "CN1c2ccccc2S(=O)(=O)c2ccccc21"},
      {"thiomorpholine oxide", "O=S1CCNCC1"},        // by hand; OPSIN, for "thiomorpholine 1-oxide"
      {"thiomorpholine dioxide", "O=S1(=O)CCNCC1"},  // by hand
      {"4-methylthiomorpholine dioxide", "CN1CCS(=O)(=O)CC1"},  // by hand
      {"thiazolidine dioxide", "O=S1(=O)CCNC1"},
      {"thiazole dioxide", "O=S1(=O)C=CN=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Nitrogens that take an N-oxide keep it, and located oxides stay where the
// locants put them (by hand).
TEST(SulfurOxideWordReadings, NitrogenOxidesAndLocatedOxidesStay) {
  const NameCase cases[] = {
      {"thiazole oxide", "[O-][n+]1ccsc1"},
      {"pyridine N-oxide", "[O-][n+]1ccccc1"},
      {"pyrazine dioxide", "[O-][n+]1cc[n+]([O-])cc1"},
      {"trimethylamine oxide", "C[N+](C)(C)[O-]"},
      {"4-methylmorpholine N-oxide", "C[N+]1([O-])CCOCC1"},
      // The NH of a ring thioamide: pyrithione's tautomer, the N-hydroxy
      // compound.
      {"pyridine-2-thione oxide", "[O-][NH+]1C=CC=CC1=S"},
      {"thiourea S,S-dioxide", "NC(N)=S(=O)=O"},
      {"thiomorpholine 1,1-dioxide", "O=S1(=O)CCNCC1"},
      {"thiophene dioxide", "O=S1(=O)C=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A sulfur takes two oxides at most, and of two sulfurs the name must say
// which one takes them.
TEST(SulfurOxideWordReadings, OxideWordsWithoutPlaceFail) {
  const FailCase failures[] = {
      {"thiourea trioxide", "A sulfur takes two oxides at most"},
      {"2-(methylthio)phenothiazine dioxide", "Which sulfur takes the oxide word is not named"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
