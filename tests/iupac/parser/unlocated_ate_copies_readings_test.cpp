// Copies of an acid-anion or ester suffix written without locants
// ("disodium ethanedisulfonate", "dimethyl ethanedisulfonate") go where the
// same copies of the acid's suffix go ("ethanedisulfonic acid"): one on each
// carbon of ethane, and no reading where the name leaves the places open (a
// ring, a longer chain). A sulfonic acid's sulfur is no hemiacetal link.
// And the Chinese name of boric acid. Expected
// structures by hand from the names' meaning (OPSIN agrees for the
// ethane rows).
#include <gtest/gtest.h>

#include <iterator>

#include "parser_test_util.h"
#include "translated_test_util.h"
#include "xqiupac/xqnamekeywords.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::ExpectTranslatedFailures;
using XqTest::ExpectTranslatedStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnlocatedAteCopiesReadings, TwoCopiesOnEthaneTakeOneCarbonEach) {
  const NameCase cases[] = {
      {"disodium ethanedisulfonate", "[Na+].[Na+].[O-]S(=O)(=O)CCS(=O)(=O)[O-]"},
      {"dimethyl ethanedisulfonate", "COS(=O)(=O)CCS(=O)(=O)OC"},
      {"diethyl ethanedisulfonate", "CCOS(=O)(=O)CCS(=O)(=O)OCC"},
      {"disodium ethanedisulfinate", "[Na+].[Na+].[O-]S(=O)CCS(=O)[O-]"},
      {"ethanedisulfonate", "[O-]S(=O)(=O)CCS(=O)(=O)[O-]"},
      // The acid itself, and the forms with locants or one carbon, as before.
      {"ethanedisulfonic acid", "OS(=O)(=O)CCS(=O)(=O)O"},
      {"disodium ethane-1,1-disulfonate", "[Na+].[Na+].CC(S(=O)(=O)[O-])S(=O)(=O)[O-]"},
      {"disodium methanedisulfonate", "[Na+].[Na+].[O-]S(=O)(=O)CS(=O)(=O)[O-]"},
      {"disodium propane-1,3-disulfonate", "[Na+].[Na+].[O-]S(=O)(=O)CCCS(=O)(=O)[O-]"},
      {"disodium benzene-1,3-disulfonate", "[Na+].[Na+].[O-]S(=O)(=O)c1cccc(c1)S(=O)(=O)[O-]"},
      {"dimethyl benzene-1,4-dicarboxylate", "COC(=O)c1ccc(cc1)C(=O)OC"},
      {"sodium benzenesulfonate", "[Na+].[O-]S(=O)(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Where the acid's copies find no defined places, neither do the anion's:
// before, both went on one atom, or on the first two ring atoms.
TEST(UnlocatedAteCopiesReadings, OpenPlacesFailAsForTheAcid) {
  const char* ring = "Unlocated copies of one group on a ring";
  const char* chain = "Unlocated group on O, N or S";
  const FailCase failures[] = {
      {"disodium benzenedisulfonate", ring},       {"dimethyl benzenedisulfonate", ring},
      {"disodium naphthalenedisulfonate", ring},   {"disodium benzenedicarboxylate", ring},
      {"dimethyl cyclohexanedicarboxylate", ring}, {"disodium propanedisulfonate", chain},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A located group on C1 of the chain leaves the principal acid group there
// too, as its locants say: the sulfur of a sulfonic or sulfinic acid beside
// an OH makes no hemiacetal. Without a locant the group on O or N keeps off
// the acid group's carbon ("hydroxyethanesulfonic acid" is isethionic acid).
TEST(UnlocatedAteCopiesReadings, AcidGroupBesideALocatedGroupOnOxygenOrNitrogen) {
  const NameCase cases[] = {
      {"hydroxyethanesulfonic acid", "OCCS(=O)(=O)O"},
      {"aminoethanesulfonic acid", "NCCS(=O)(=O)O"},
      {"1-hydroxyethanesulfonic acid", "CC(O)S(=O)(=O)O"},
      {"1-aminoethanesulfonic acid", "CC(N)S(=O)(=O)O"},
      {"1-hydroxyethanesulfinic acid", "CC(O)S(=O)O"},
      {"sodium 1-hydroxyethanesulfonate", "[Na+].CC(O)S(=O)(=O)[O-]"},
      {"disodium dihydroxyethanedisulfonate", "[Na+].[Na+].OC(S(=O)(=O)[O-])C(O)S(=O)(=O)[O-]"},
      // A sulfonyl group that is no acid keeps off the OH's carbon.
      {"methylsulfonylethanol", "CS(=O)(=O)CCO"},
      {"methyl benzoate", "COC(=O)c1ccccc1"},
      {"methyl 4-chlorobenzenecarboxylate", "COC(=O)c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// 硼酸 with no group before it is boric acid, B(OH)3; a group before it
// makes a boronic acid (甲基硼酸, methylboronic acid).
TEST(UnlocatedAteCopiesReadings, ChineseBoricAcidAtTheStartOfTheName) {
  const NameCase cases[] = {
      {"硼酸", "OB(O)O"},
      {"甲基硼酸", "CB(O)O"},
      {"苯硼酸", "OB(O)c1ccccc1"},
      {"4-甲氧基苯硼酸", "COc1ccc(cc1)B(O)O"},
  };
  ExpectTranslatedStructures(std::begin(cases), std::end(cases), XqIUPAC::LanguageChinese);
  // The ester: boric acid takes no ester word by name, so it fails rather
  // than count three groups on a boronic acid.
  const FailCase failures[] = {
      {"硼酸三甲酯", "An ester word after this acid name is not read"},
  };
  ExpectTranslatedFailures(std::begin(failures), std::end(failures), XqIUPAC::LanguageChinese);
}

}  // namespace
