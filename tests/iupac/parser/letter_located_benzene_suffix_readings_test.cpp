// o-, m- and p- before benzene and a multiplied ending: the letter and 1
// locate the ending's two groups, as "1,2-", "1,3-" and "1,4-" do.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(LetterLocatedBenzeneSuffixReadings, LetterLocatesBothGroups) {
  const NameCase cases[] = {
      {"m-benzenedisulfonic acid", "OS(=O)(=O)c1cccc(c1)S(=O)(=O)O"},
      {"p-benzenedisulfonic acid", "OS(=O)(=O)c1ccc(cc1)S(=O)(=O)O"},
      {"disodium m-benzenedisulfonate", "[Na+].[Na+].[O-]S(=O)(=O)c1cccc(c1)S(=O)(=O)[O-]"},
      {"dipotassium p-benzenedisulfonate", "[K+].[K+].[O-]S(=O)(=O)c1ccc(cc1)S(=O)(=O)[O-]"},
      {"disodium o-benzenedicarboxylate", "[Na+].[Na+].[O-]C(=O)c1ccccc1C(=O)[O-]"},
      {"dimethyl p-benzenedicarboxylate", "COC(=O)c1ccc(cc1)C(=O)OC"},
      {"m-benzenedisulfonyl chloride", "ClS(=O)(=O)c1cccc(c1)S(=O)(=O)Cl"},
      {"p-benzenediol", "Oc1ccc(O)cc1"},
      {"m-benzenediamine", "Nc1cccc(N)c1"},
      {"o-benzenedithiol", "Sc1ccccc1S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
