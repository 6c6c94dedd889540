// Three unlocated copies of one halogen on an open chain with a located
// principal group make the trifluoromethyl-type end a chemist means: the end
// without the group where the group stands on the other end
// (trifluorobutan-1-ol), the end nearer the group where it stands inside the
// chain (trifluoropentan-3-one, either end by symmetry). A chain with the
// group on both ends leaves the places open and fails. Expected structures
// are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(TrihalomethylEndReadings, GroupOnOneEndTakesOtherEnd) {
  const NameCase cases[] = {
      {"trifluorobutan-1-ol", "FC(F)(F)CCCO"},
      {"trifluoropropan-1-ol", "FC(F)(F)CCO"},
      {"trifluoropentan-1-ol", "FC(F)(F)CCCCO"},
      {"trifluorohexan-1-ol", "FC(F)(F)CCCCCO"},
      {"trichlorobutan-1-ol", "ClC(Cl)(Cl)CCCO"},
      {"tribromobutan-1-ol", "BrC(Br)(Br)CCCO"},
      {"trifluorobutane-1-thiol", "FC(F)(F)CCCS"},
      {"trifluorobut-2-en-1-ol", "FC(F)(F)C=CCO"},
      // A second group inside the chain: the one end left.
      {"trifluorobutane-1,3-diol", "FC(F)(F)C(O)CCO"},
      {"trifluorobutane-1,2-diol", "FC(F)(F)CC(O)CO"},
      {"trifluorohexane-1,5-diol", "FC(F)(F)C(O)CCCCO"},
      // Another unlocated group takes the lowest place left.
      {"phenyltrifluorobutan-1-ol", "OC(CCC(F)(F)F)c1ccccc1"},
      // As the amine read before (its group bonded at once).
      {"trifluoropropan-1-amine", "FC(F)(F)CCN"},
      {"trifluorobutan-1-amine", "FC(F)(F)CCCN"},
      // In an ester of the alcohol.
      {"trifluorobutyl acetate", "CC(=O)OCCCC(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"1-Butanol, trifluoro-", "FC(F)(F)CCCO"},
      {"1-Propanol, trifluoro-", "FC(F)(F)CCO"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(TrihalomethylEndReadings, InnerGroupTakesNearerEnd) {
  const NameCase cases[] = {
      {"trifluoropentan-3-one", "FC(F)(F)CC(=O)CC"},
      {"trifluorohexan-3-one", "FC(F)(F)CC(=O)CCC"},
      {"trifluoroheptan-4-one", "FC(F)(F)CCC(=O)CCC"},
      {"trifluoropentan-3-ol", "FC(F)(F)CC(O)CC"},
      {"trifluorohexan-2-ol", "FC(F)(F)C(O)CCCC"},
      {"trichlorobutan-2-one", "ClC(Cl)(Cl)C(=O)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The group on both ends, or a second halogen among the copies: no one
// place for them.
TEST(TrihalomethylEndReadings, NoOneEndFails) {
  const char* hetero = "Unlocated halogen on a parent with OH, NH2 or SH";
  const FailCase failures[] = {
      {"trifluoropentane-1,5-diol", hetero},
      {"trifluoropropane-1,3-diol", hetero},
      {"chlorotrifluorobutan-1-ol", hetero},
      {"trifluorobutanedioic acid", "Unlocated halogens on an acyl chain"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Located names keep their readings (by hand).
  const NameCase cases[] = {
      {"1,1,1-trifluorobutan-2-ol", "FC(F)(F)C(O)CC"},
      {"3,3,4-trifluorobutan-1-ol", "FCC(F)(F)CCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
