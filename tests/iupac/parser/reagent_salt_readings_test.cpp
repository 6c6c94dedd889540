// Reagent names of salts whose prefixes or hydrogens the anion cannot take:
// each fails with its message rather than giving another molecule (a stray
// oxygen beside the anion, an O-O-O chain, a dropped hydrogen, a nitrogen
// with two charges and no hydrogen). Beside them, the readings the same paths
// keep. Expected structures are OPSIN's or worked out by hand (noted).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// per- + oxo is no group: the peroxo anions are not read, and an anion has
// no hydrogen for a per- prefix to replace.
TEST(ReagentSaltReadings, PerPrefixesOnOxoanionsFail) {
  const char* kText = "A per- prefix finds no hydrogen of the anion to replace";
  const FailCase cases[] = {
      {"potassium peroxodisulfate", kText}, {"ammonium peroxodisulfate", kText},
      {"sodium peroxodisulfate", kText},    {"potassium peroxodiphosphate", kText},
      {"sodium peroxoborate", kText},       {"sodium peroxocarbonate", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// An oxo, thioxo or imino group before an oxoanion word cannot bridge two
// anions through its one atom as methylene does.
TEST(ReagentSaltReadings, DoublyBondedHeteroatomGroupsBeforeOxoanionsFail) {
  const char* kText = "A doubly bonded group on a heteroatom cannot join the anion's oxygens";
  const FailCase cases[] = {
      {"sodium oxosulfate", kText},   {"sodium thioxosulfate", kText},
      {"sodium iminosulfate", kText}, {"sodium oxophosphate", kText},
      {"sodium oxodisulfate", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Hydrogens before counted single anions have no anion to sit on
// ("dihydrogen trifluoride" is the H2F3- ion, not three fluorides).
TEST(ReagentSaltReadings, HydrogensBeforeCountedAnionsFail) {
  const FailCase cases[] = {
      {"tetrabutylammonium dihydrogen trifluoride",
       "The hydrogens named before a counted anion word have no anion to take them"},
      {"tetramethylammonium dihydrogen trifluoride",
       "The hydrogens named before a counted anion word have no anion to take them"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// "pyrrolidide" is read as pyrrole with two anion endings; the second finds
// no hydrogen on the nitrogen. pyrrolidin-1-ide reads.
TEST(ReagentSaltReadings, AnionEndingWithoutHydrogenFails) {
  const FailCase cases[] = {
      {"lithium pyrrolidide", "An anion ending finds no hydrogen left to remove at its atom"},
      {"sodium pyrrolidide", "An anion ending finds no hydrogen left to remove at its atom"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Unchanged readings on the same paths (OPSIN).
TEST(ReagentSaltReadings, NeighbouringSaltReadingsStay) {
  const NameCase cases[] = {
      {"lithium pyrrolidin-1-ide", "[Li+].[N-]1CCCC1"},
      {"lithium pyrrolide", "[Li+].[n-]1cccc1"},
      {"sodium cyclopentadienide", "[Na+].[cH-]1cccc1"},
      {"choline dihydrogen phosphate", "C[N+](C)(C)CCO.OP(=O)(O)[O-]"},
      {"tetrabutylammonium dihydrogen phosphate", "CCCC[N+](CCCC)(CCCC)CCCC.OP(=O)(O)[O-]"},
      {"disodium hydrogen phosphate", "OP(=O)([O-])[O-].[Na+].[Na+]"},
      {"sodium disulfate", "[O-]S(=O)(=O)OS(=O)(=O)[O-].[Na+].[Na+]"},
      {"tetrasodium diphosphate", "[O-]P(=O)([O-])OP(=O)([O-])[O-].[Na+].[Na+].[Na+].[Na+]"},
      {"methylene sulfate", "C1OS(=O)(=O)O1"},
      {"sodium fluorophosphate", "[O-]P(=O)([O-])F.[Na+].[Na+]"},
      {"perfluorooctanoic acid", "OC(=O)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"perchloroethylene", "ClC(Cl)=C(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
