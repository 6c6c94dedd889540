// An upper-case "O-" before a carbon group on a phenol names its oxygen or,
// as in a name written in capitals, the ortho place: "O-methylphenol" is
// anisole or o-cresol, and the name fails rather than take the ring carbon
// in silence. The lower-case o-, groups that are no carbon groups
// ("O-chlorophenol"), parents with an oxygen locant of their own
// (O-methylbenzoic acid, O-acetylsalicylic acid) and the words named by the ring
// position ("O-Cresol") keep their readings. Expected structures are OPSIN's
// where the name has one reading; the capital readings by hand (OPSIN reads
// "O-chlorophenol" as phenyl hypochlorite and fails "O-Cresol").
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOxygenOrOrtho = "\"O-\" before a group on phenol";

TEST(PhenolOxygenLocantReadings, CarbonGroupWithUpperCaseOFails) {
  const FailCase failures[] = {
      {"O-methylphenol", kOxygenOrOrtho},    {"O-ethylphenol", kOxygenOrOrtho},
      {"O-acetylphenol", kOxygenOrOrtho},    {"O-benzylphenol", kOxygenOrOrtho},
      {"O-methyl-p-cresol", kOxygenOrOrtho}, {"O-methylresorcinol", kOxygenOrOrtho},
      {"O-METHYLPHENOL", kOxygenOrOrtho},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(PhenolOxygenLocantReadings, OrthoOrNamedOxygenReads) {
  const NameCase cases[] = {
      // The lower-case o- is the ring position.
      {"o-methylphenol", "Cc1ccccc1O"},
      {"o-acetylphenol", "CC(=O)c1ccccc1O"},
      // No carbon group: the ring position, as in names written in capitals
      // (by hand).
      {"O-chlorophenol", "Oc1ccccc1Cl"},
      {"O-NITROPHENOL", "Oc1ccccc1N(=O)=O"},
      {"O-Cresol", "Cc1ccccc1O"},
      // Parents whose oxygen the locant names.
      {"O-methylbenzoic acid", "COC(=O)c1ccccc1"},
      // Aspirin (by hand: OPSIN puts the acetyl on the acid's oxygen).
      {"O-acetylsalicylic acid", "CC(=O)Oc1ccccc1C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
