// A metal group prefix of one atom ("chloromercurio", "bromozincio") with a
// number before the group that it carries: the number is the group's place
// on the parent, the group before the metal word the metal's own
// ("4-chloromercuriobenzoic acid" is 4-(chloromercurio)benzoic acid).
// Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MetalGroupPrefixReadings, NumberBeforeGroupOnMetalIsTheGroups) {
  const NameCase cases[] = {
      {"4-chloromercuriophenol", "Cl[Hg]C1=CC=C(C=C1)O"},
      {"4-chloromercuriobenzoic acid", "Cl[Hg]C1=CC=C(C(=O)O)C=C1"},
      {"4-hydroxymercuriobenzoic acid", "O[Hg]C1=CC=C(C(=O)O)C=C1"},
      {"4-acetoxymercurioaniline", "C(C)(=O)O[Hg]C1=CC=C(N)C=C1"},
      {"2-chloromercurio-4-nitrophenol", "Cl[Hg]C1=C(C=CC(=C1)N(=O)=O)O"},
      {"4-bromozinciophenol", "Br[Zn]C1=CC=C(C=C1)O"},
      {"3-chloro-4-bromozinciopyridine", "ClC=1C=NC=CC1[Zn]Br"},
      {"sodium 4-chloromercuriobenzoate", "Cl[Hg]C1=CC=C(C(=O)[O-])C=C1.[Na+]"},
      {"methyl 4-chloromercuriobenzoate", "Cl[Hg]C1=CC=C(C(=O)OC)C=C1"},
      {"4-chloromercuriobenzenesulfonic acid", "Cl[Hg]C1=CC=C(C=C1)S(=O)(=O)O"},
      {"1-chloromercurio-2-methoxyethane", "Cl[Hg]CCOC"},
      {"4-chloro-2-chloromercuriophenol", "ClC1=CC(=C(C=C1)O)[Hg]Cl"},
      // Bracketed or unlocated: as before.
      {"4-(chloromercurio)phenol", "Cl[Hg]C1=CC=C(C=C1)O"},
      {"2,4-bis(chloromercurio)phenol", "Cl[Hg]C1=C(C=CC(=C1)[Hg]Cl)O"},
      {"chloromercuriobenzene", "Cl[Hg]C1=CC=CC=C1"},
      {"4-chloro-2-(chloromercurio)phenol", "ClC1=CC(=C(C=C1)O)[Hg]Cl"},
      {"4-chlorostannylphenol", "Cl[SnH2]C1=CC=C(C=C1)O"},
      {"1-(4-methylpiperidino)propan-2-one", "CC1CCN(CC1)CC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzoic acid, 4-chloromercurio-", "Cl[Hg]C1=CC=C(C(=O)O)C=C1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  // by hand: two numbers and one metal group; which group each number
  // places the name does not say.
  const FailCase failures[] = {
      {"2,4-dichloromercuriophenol", "Locant 2 of a prefix names no position of its parent"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
