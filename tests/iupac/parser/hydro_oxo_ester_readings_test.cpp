// Esters and salts of a ring acid written in the order of CAS index names:
// the hydro prefix first, then a group with a locant of its own, then the
// oxo ("ethyl 1,2-dihydro-1-methyl-2-oxopyridine-3-carboxylate"). The
// hydrogens are the parent ring's and settle with its oxo, as in the acid.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HydroOxoEsterReadings, EstersAndSalts) {
  const NameCase cases[] = {
      {"ethyl 1,2-dihydro-1-methyl-2-oxopyridine-3-carboxylate", "CN1C(C(=CC=C1)C(=O)OCC)=O"},
      {"sodium 1,4-dihydro-1-methyl-4-oxoquinoline-3-carboxylate",
       "CN1C=C(C(C2=CC=CC=C12)=O)C(=O)[O-].[Na+]"},
      {"methyl 2,3-dihydro-1-methyl-2-oxo-1H-indole-5-carboxylate",
       "CN1C(CC2=CC(=CC=C12)C(=O)OC)=O"},
      {"ethyl 1,4-dihydro-1-ethyl-7-methyl-4-oxo-1,8-naphthyridine-3-carboxylate",
       "C(C)N1C=C(C(C2=CC=C(N=C12)C)=O)C(=O)OCC"},
      {"ethyl 6-fluoro-1,4-dihydro-1-methyl-4-oxoquinoline-3-carboxylate",
       "FC=1C=C2C(C(=CN(C2=CC1)C)C(=O)OCC)=O"},
      {"ethyl 1,2,3,4-tetrahydro-1,3-dimethyl-2,4-dioxopyrimidine-5-carboxylate",
       "CN1C(N(C(C(=C1)C(=O)OCC)=O)C)=O"},
      // The oxo before the located group.
      {"ethyl 1,2-dihydro-2-oxo-1-methylpyridine-3-carboxylate", "O=C1N(C=CC=C1C(=O)OCC)C"},
      // No oxo: the hydrogens still are the ring's.
      {"methyl 1,2,3,4-tetrahydro-1-methylquinoline-6-carboxylate", "CN1CCCC2=CC(=CC=C12)C(=O)OC"},
      // Two ester groups; a sulfonate.
      {"diethyl 1,2-dihydro-1-methyl-2-oxopyridine-3,5-dicarboxylate",
       "CN1C(C(=CC(=C1)C(=O)OCC)C(=O)OCC)=O"},
      {"methyl 1,2-dihydro-1-methyl-2-oxopyridine-3-sulfonate", "CN1C(C(=CC=C1)S(=O)(=O)OC)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same in CAS inverted form, put back in reading order as the program
// does.
TEST(HydroOxoEsterReadings, CasInvertedForms) {
  const NameCase cases[] = {
      {"3-Pyridinecarboxylic acid, 1,2-dihydro-1-methyl-2-oxo-, ethyl ester",
       "CN1C(C(=CC=C1)C(=O)OCC)=O"},
      {"3-Pyridinecarboxylic acid, 1,2-dihydro-1-methyl-2-oxo-, sodium salt",
       "[Na+].CN1C(C(=CC=C1)C(=O)[O-])=O"},
      {"3-Quinolinecarboxylic acid, 1,4-dihydro-1-methyl-4-oxo-, ethyl ester",
       "CN1C=C(C(C2=CC=CC=C12)=O)C(=O)OCC"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// Readings that were right stay so: no group between the hydro prefix and
// the oxo, the group before the hydro prefix, the acid itself.
TEST(HydroOxoEsterReadings, ReadingsKept) {
  const NameCase cases[] = {
      {"ethyl 1,2-dihydro-2-oxopyridine-3-carboxylate", "O=C1NC=CC=C1C(=O)OCC"},
      {"ethyl 1-ethyl-1,4-dihydro-4-oxoquinoline-3-carboxylate",
       "C(C)N1C=C(C(C2=CC=CC=C12)=O)C(=O)OCC"},
      {"1,2-dihydro-1-methyl-2-oxopyridine-3-carboxylic acid", "CN1C(C(=CC=C1)C(=O)O)=O"},
      {"ethyl hexahydro-2,4,6-trioxopyrimidine-5-carboxylate", "O=C1NC(C(C(N1)=O)C(=O)OCC)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hydro prefix on a ring that has no double bond there still fails in the
// ester (by hand: piperidine is saturated).
TEST(HydroOxoEsterReadings, HydroOnSaturatedRingFails) {
  const char* message =
      "A hydro prefix on a saturated atom: the parent has no double bond there to take the "
      "hydrogen";
  const FailCase failures[] = {
      {"ethyl 2,3-dihydro-1-methyl-2-oxopiperidine-3-carboxylate", message},
      {"sodium 1,2-dihydro-1-methyl-2-oxopiperidine-3-carboxylate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
