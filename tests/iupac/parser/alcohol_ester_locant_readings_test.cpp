// Locants before the acid words after a named alcohol, as CAS index names
// write the esters of polyols ("1,2-Propanediol, 1-acetate"): each locant
// names the carbon whose hydroxy group the ester takes. Expected structures
// are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AlcoholEsterLocants, LocantsNameTheEsterifiedHydroxyGroups) {
  const NameCase cases[] = {
      {"1,2-Ethanediol, 1,2-diacetate", "CC(=O)OCCOC(C)=O"},
      {"1,2,3-Propanetriol, 1,2,3-triacetate", "CC(=O)OCC(COC(C)=O)OC(C)=O"},
      {"1,2-Propanediol, 1-acetate", "CC(=O)OCC(C)O"},
      {"1,2-Propanediol, 2-acetate", "CC(=O)OC(C)CO"},
      {"1,3-Propanediol, 1,3-dibenzoate", "O=C(OCCCOC(=O)c1ccccc1)c1ccccc1"},
      {"1,2-Ethanediol, 1-methanesulfonate", "CS(=O)(=O)OCCO"},
      {"1,2,3-Propanetriol, 2-acetate", "CC(=O)OC(CO)CO"},
      // The one hydroxy group of the alcohol, located or not.
      {"Ethanol, 2-chloro-, 1-acetate", "CC(=O)OCCCl"},
      // A basic nitrogen in the alcohol: the locant makes the acid word the
      // ester's, not the amine's salt.
      {"Ethanol, 2-(dimethylamino)-, 1-benzoate", "CN(C)CCOC(=O)c1ccccc1"},
      {"Phenol, 4-(dimethylamino)-, 1-acetate", "CC(=O)Oc1ccc(N(C)C)cc1"},
      {"Ethanol, 2-amino-, 1-acetate", "CC(=O)OCCN"},
      {"Ethanol, 2-chloro-, acetate", "CC(=O)OCCCl"},
      // by hand: unlike acid words, each on the hydroxy group its locant
      // names (OPSIN does not read it).
      {"1,2-Ethanediol, 1-acetate 2-benzoate", "CC(=O)OCCOC(=O)c1ccccc1"},
      // Unlocated words keep their reading.
      {"1,2-Ethanediol, diacetate", "CC(=O)OCCOC(C)=O"},
      {"1,2,3-Propanetriol, triacetate", "CC(=O)OCC(COC(C)=O)OC(C)=O"},
      {"Benzoic acid, 4-chloro-, ethyl ester", "CCOC(=O)c1ccc(Cl)cc1"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));

  const NameCase uninverted[] = {
      {"glycerol 1-acetate", "CC(=O)OCC(O)CO"},
      {"propane-1,2-diol 1-acetate", "CC(=O)OCC(C)O"},
      // Locants that belong to the next word's own groups stay there.
      {"phenol 2-methylbutanoate", "CCC(C)C(=O)Oc1ccccc1"},
      {"sodium 2-propyl pentanoate", "[Na+].CCCC(CCC)C([O-])=O"},
      {"ethyl 2-methylbutanoate", "CCOC(=O)C(C)CC"},
  };
  ExpectStructures(std::begin(uninverted), std::end(uninverted));
}

// by hand: a locant on a carbon without a hydroxy group names no ester
// position; located and unlocated acid words together leave the choice open.
TEST(AlcoholEsterLocants, LocantsThatNameNoHydroxyGroupFail) {
  const FailCase failures[] = {
      {"2-chloroethanol 2-acetate", "before the ester word names no hydroxy group"},
      {"1,2-ethanediol 3-acetate", "before the ester word names no hydroxy group"},
      {"1,2-propanediol 1,1-diacetate", "before the ester word names no hydroxy group"},
      {"1,2,3-propanetriol 1-acetate diacetate", "must name one hydroxy group for each"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The locants of an oxide word after a named alcohol name the ring atom that
// takes the oxygen, not a hydroxy group: the N-oxides of hydroxy
// heterocycles. Expected structures are OPSIN's.
TEST(AlcoholEsterLocants, OxideLocantsNameTheRingAtom) {
  const NameCase cases[] = {
      {"2-heptyl-4-quinolinol 1-oxide", "CCCCCCCc1cc(O)c2ccccc2[n+]1[O-]"},
      {"pyridin-3-ol 1-oxide", "[O-][n+]1cccc(O)c1"},
      {"2-hydroxypyridine 1-oxide", "[O-][n+]1ccccc1O"},
      {"quinolin-8-ol 1-oxide", "[O-][n+]1cccc2cccc(O)c21"},
      {"quinoxalin-2-ol 1,4-dioxide", "[O-][n+]1cc(O)[n+]([O-])c2ccccc21"},
      {"2-pyridinemethanol 1-oxide", "[O-][n+]1ccccc1CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const NameCase inverted[] = {
      {"4-Quinolinol, 2-heptyl-, 1-oxide", "CCCCCCCc1cc(O)c2ccccc2[n+]1[O-]"},
      {"3-Pyridinol, 1-oxide", "[O-][n+]1cccc(O)c1"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

}  // namespace
