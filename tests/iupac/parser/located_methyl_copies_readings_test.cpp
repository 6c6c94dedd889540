// "di" or "tri" after as many locants before a simple prefix and "methyl"
// counts the substituted methyl group: "1,1-dihydroxymethyl" is
// 1,1-bis(hydroxymethyl), for a methyl group has one position and its
// locants would name nothing. Expected structures are OPSIN's unless a
// comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(LocatedMethylCopiesReadings, MultiplierCountsTheMethylGroup) {
  const NameCase cases[] = {
      // TES buffer, and the bis-tris propane relative.
      {"2-(2-Hydroxy-1,1-Dihydroxymethyl-Ethylamino)-Ethanesulfonic Acid",
       "OCC(CO)(CO)NCCS(=O)(=O)O"},
      {"2-[3-(2-Hydroxy-1,1-Dihydroxymethyl-Ethylamino)-Propylamino]-2-Hydroxymethyl-Propane-1,3-"
       "Diol",
       "OCC(CO)(CO)NCCCNC(CO)(CO)CO"},
      {"3-[(2-hydroxy-1,1-dihydroxymethylethyl)amino]propanesulfonic acid",
       "OCC(CO)(CO)NCCCS(=O)(=O)O"},
      {"N-(2-hydroxy-1,1-dihydroxymethylethyl)glycine", "OCC(CO)(CO)NCC(=O)O"},
      {"2-hydroxy-1,1-dihydroxymethylethylamine", "OCC(CO)(CO)N"},
      {"1,1-Dihydroxymethyl-Ethanol", "CC(O)(CO)CO"},
      {"2,2-dihydroxymethylpropane-1,3-diol", "OCC(CO)(CO)CO"},
      {"2,2-dichloromethylpropane-1,3-diol", "OCC(CO)(CCl)CCl"},
      {"1,1,1-trihydroxymethylethane", "CC(CO)(CO)CO"},
      // As before: the locants of a group with more than one position, and
      // of a group of an ester or ether word, stand on the group (by hand).
      {"1,1-dichloroethylbenzene", "CC(Cl)(Cl)c1ccccc1"},
      {"2,2-dimethylpropylbenzene", "CC(C)(C)Cc1ccccc1"},
      {"1,1-dimethylethylbenzene", "CC(C)(C)c1ccccc1"},
      {"2,2-dimethylpropyl acetate", "CC(=O)OCC(C)(C)C"},
      {"1,1-dichloromethyl methyl ether", "COC(Cl)Cl"},
      {"4-(1,1-dimethylethyl)phenol", "CC(C)(C)c1ccc(O)cc1"},
      {"1,1-dimethylethylamine", "CC(C)(C)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
