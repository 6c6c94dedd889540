// Endings that build their group on a chain end carbon of a skeletal
// replacement name: the heteroatoms take the low locants, so the group may
// stand on the last carbon ("2,5,8,11-tetraoxatridecan-13-oic acid"), and
// the prefixes keep the atoms their locants name. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ReplacedChainEndReadings, GroupOnTheLastCarbon) {
  const NameCase cases[] = {
      {"2,5,8,11-tetraoxatridecan-13-oic acid", "COCCOCCOCCOCC(=O)O"},
      {"2,5,8,11-tetraoxatetradecan-14-oic acid", "COCCOCCOCCOCCC(=O)O"},
      {"2,5,8-trioxadecan-10-oic acid", "COCCOCCOCC(=O)O"},
      {"3-oxapentan-5-oic acid", "CCOCC(=O)O"},
      {"methyl 2,5,8-trioxadecan-10-oate", "COCCOCCOCC(=O)OC"},
      {"sodium 2,5,8-trioxadecan-10-oate", "COCCOCCOCC(=O)[O-].[Na+]"},
      {"2,5,8-trioxadecan-10-amide", "COCCOCCOCC(=O)N"},
      {"N-methyl-2,5,8-trioxadecan-10-amide", "CNC(=O)COCCOCCOC"},
      {"2,5,8-trioxadecan-10-al", "COCCOCCOCC=O"},
      {"2,5,8,11-tetraoxatridecan-13-oyl chloride", "COCCOCCOCCOCC(=O)Cl"},
      // The prefixes keep their atoms: bromine on C1, the methyl on C4.
      {"1-bromo-3,6,9-trioxadecan-10-oic acid", "BrCCOCCOCCOC(=O)O"},
      {"4-methyl-3,6-dioxaoctan-8-oic acid", "CCOC(C)COCC(=O)O"},
      // Unchanged: the ending on C1 or on both ends, and the alcohol.
      {"3-oxapentanoic acid", "CCOCC(=O)O"},
      {"3,6,9-trioxaundecanedioic acid", "OC(=O)COCCOCCOCC(=O)O"},
      {"2,5,8,11-tetraoxatridecan-13-ol", "COCCOCCOCCOCCO"},
      {"2,5,8,11-tetraoxatridecan-13-amine", "COCCOCCOCCOCCN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A locant that names an inner position: no end carbon for the group (by
// hand; the group on C1 would make another molecule).
TEST(ReplacedChainEndReadings, InnerLocantFails) {
  const char* message = "The group of this ending stands on an end carbon of the chain";
  const FailCase failures[] = {
      {"2,5,8-trioxadecan-5-oic acid", message},
      {"2,5,8-trioxadecan-4-oic acid", message},
      {"3-oxahexan-4-al", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
