// R/S without a locant in front of a group or an anion that the name
// multiplies: every copy carries the configuration, in salts whose count
// comes from the charges, in multiplied substituent groups and in their
// esters. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// An anion copied to balance the cation keeps its R or S.
TEST(StereoContextReadings, SaltCopiesKeepTheirCentre) {
  const NameCase cases[] = {
      {"calcium (S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Ca+2].O[C@H](C(=O)[O-])C"},
      {"calcium (S)-lactate", "C([C@@H](O)C)(=O)[O-].[Ca+2].C([C@@H](O)C)(=O)[O-]"},
      {"magnesium (S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Mg+2].O[C@H](C(=O)[O-])C"},
      {"aluminium (S)-2-hydroxypropanoate",
       "O[C@H](C(=O)[O-])C.[Al+3].O[C@H](C(=O)[O-])C.O[C@H](C(=O)[O-])C"},
      {"calcium (R)-2-hydroxy-2-phenylacetate",
       "O[C@@H](C(=O)[O-])c1ccccc1.[Ca+2].O[C@@H](C(=O)[O-])c1ccccc1"},
      {"calcium (S)-2-aminopropanoate", "N[C@H](C(=O)[O-])C.[Ca+2].N[C@H](C(=O)[O-])C"},
      // Already read before: a located centre, E/Z and a single anion.
      {"calcium (2S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Ca+2].O[C@H](C(=O)[O-])C"},
      {"calcium (2E,4E)-hexa-2,4-dienoate",
       "C(\\C=C\\C=C\\C)(=O)[O-].[Ca+2].C(\\C=C\\C=C\\C)(=O)[O-]"},
      {"sodium (S)-2-hydroxypropanoate", "O[C@H](C(=O)[O-])C.[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A multiplied bracketed group gives each copy the R or S of its
// attachment atom.
TEST(StereoContextReadings, MultipliedGroupsKeepTheirCentre) {
  const NameCase cases[] = {
      {"bis[(R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
      {"bis((R)-1-phenylethyl)amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
      {"di[(R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
      {"bis[(S)-1-phenylethyl]amine", "c1ccccc1[C@H](C)N[C@@H](C)c1ccccc1"},
      {"tris[(R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N([C@H](C)c1ccccc1)[C@H](C)c1ccccc1"},
      {"bis[(R)-1-phenylethyl] ether", "c1ccccc1[C@@H](C)O[C@H](C)c1ccccc1"},
      {"N,N'-bis[(R)-1-phenylethyl]ethane-1,2-diamine", "c1ccccc1[C@@H](C)NCCN[C@H](C)c1ccccc1"},
      {"1,2-bis[(S)-1-hydroxyethyl]benzene", "O[C@@H](C)c1c(cccc1)[C@H](C)O"},
      {"bis[(S)-1-phenylethyl] succinate", "C(CCC(=O)O[C@@H](C)c1ccccc1)(=O)O[C@@H](C)c1ccccc1"},
      {"bis[(R)-1-phenylethyl] carbonate", "C(O[C@H](C)c1ccccc1)(O[C@H](C)c1ccccc1)=O"},
      // Already read before: the located form.
      {"bis[(1R)-1-phenylethyl]amine", "c1ccccc1[C@@H](C)N[C@H](C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
