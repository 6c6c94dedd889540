// Carboxylate words counted after the trivial name of an amine with hydroxy
// groups: each basic nitrogen takes the acid of one word ("morphine
// acetate", "quinine diacetate" are salts). Words counted beyond the basic
// nitrogens, one for each hydroxy group, have no nitrogen left for their
// acids and name the esters ("morphine diacetate" is diacetylmorphine).
// Expected structures are OPSIN's unless a comment says they were worked by
// hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(CountedAnionAmineReadings, OneWordForEachHydroxyGroupNamesTheEsters) {
  const NameCase cases[] = {
      {"morphine diacetate",
       "C(C)(=O)OC=1C=CC=2C[C@@H]3[C@@H]4C=C[C@@H]([C@H]5[C@@]4(C2C1O5)CCN3C)OC(C)=O"},
      {"dihydromorphine diacetate",
       "C(C)(=O)OC=1C=CC=2C[C@@H]3[C@@H]4CC[C@@H]([C@H]5[C@@]4(C2C1O5)CCN3C)OC(C)=O"},
      // By hand (OPSIN fails): apomorphine and normorphine (DrugCentral's
      // structures) with both hydroxy groups acetylated; normorphine's NH
      // stays.
      {"apomorphine diacetate", "CC(=O)Oc1ccc2c(c1OC(C)=O)-c1cccc3c1[C@@H](C2)N(C)CC3"},
      {"normorphine diacetate",
       "CC(=O)Oc1ccc2c3c1O[C@H]1[C@@H](OC(C)=O)C=C[C@H]4[C@@H](C2)NCC[C@@]341"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The salts with one acid for each basic nitrogen stay as they were
// (ephedrine: OPSIN's reading of its systematic name; quinine: the
// DrugBank and DrugCentral structure, whose bridgehead nitrogen OPSIN
// leaves unmarked).
TEST(CountedAnionAmineReadings, OneWordForEachBasicNitrogenNamesTheSalt) {
  const NameCase cases[] = {
      {"ephedrine acetate", "CN[C@H]([C@H](O)C1=CC=CC=C1)C.CC(=O)O"},
      // Quinine has two basic nitrogens, the quinuclidine's and the
      // quinoline's.
      {"quinine diacetate",
       "COC1=CC=C2N=CC=C([C@@H](O)[C@@H]3C[C@@H]4CC[N@]3C[C@@H]4C=C)C2=C1.CC(=O)O.CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
