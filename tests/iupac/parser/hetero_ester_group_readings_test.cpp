// An unlocated group bonded through a halogen, an oxygen or an open-chain
// nitrogen, written as its own word before an ester's alkyl and the anion
// word ("chloro ethyl acetate", "hydroxy ethyl acrylate"), is no ester group:
// the reading gave hypochlorites, peroxides and N-O esters with the alkyl on
// the acid. The words mean chloroethyl acetate or ethyl chloroacetate, and
// the name does not say which, so it fails. Ester groups bonded through
// carbon, silicon or a ring nitrogen keep their readings (expected
// structures are OPSIN's).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kNoEsterGroup = "names no ester group";

TEST(HeteroEsterGroupReadings, HalogenOxygenOrNitrogenWordBeforeTheEsterFails) {
  const FailCase failures[] = {
      {"chloro ethyl acetate", kNoEsterGroup},
      {"chloro methyl acetate", kNoEsterGroup},
      {"chloro ethyl benzoate", kNoEsterGroup},
      {"hydroxy ethyl acrylate", kNoEsterGroup},
      {"hydroxy propyl methacrylate", kNoEsterGroup},
      {"methoxy ethyl acetate", kNoEsterGroup},
      {"amino ethyl benzoate", kNoEsterGroup},
      {"dimethylamino ethyl methacrylate", kNoEsterGroup},
      {"nitro methyl benzoate", kNoEsterGroup},
      {"diethylamino 2-hydroxybenzoyl hexyl benzoate", kNoEsterGroup},
      // A lone word before the anion, on ring acids, sulfonates and diacids.
      {"chloro benzoate", kNoEsterGroup},
      {"methoxy benzoate", kNoEsterGroup},
      {"chloro ethyl butanedioate", kNoEsterGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // On a ring acid the unlocated word meets the ring's rule first: its place
  // on the ring is not named either way.
  const FailCase ringFirst[] = {
      {"chloro methyl cyclohexanecarboxylate",
       "Unlocated prefix on a saturated ring with a characteristic group"},
      {"chloro methyl benzenesulfonate",
       "Unlocated prefix on a benzene ring with a characteristic group"},
  };
  ExpectFailures(std::begin(ringFirst), std::end(ringFirst));
}

TEST(HeteroEsterGroupReadings, EsterGroupsOnCarbonSiliconOrRingNitrogenRead) {
  const NameCase cases[] = {
      {"ethyl acetate", "CCOC(C)=O"},
      {"2-chloroethyl acetate", "ClCCOC(C)=O"},
      {"chloroethyl acetate", "ClCCOC(C)=O"},
      {"ethyl chloroacetate", "CCOC(=O)CCl"},
      {"ethyl 2-chloro benzoate", "CCOC(=O)c1ccccc1Cl"},
      {"methoxymethyl acetate", "COCOC(C)=O"},
      {"2-hydroxyethyl acrylate", "OCCOC(=O)C=C"},
      {"trimethylsilyl acetate", "C[Si](C)(C)OC(C)=O"},
      {"tert-butyl peroxybenzoate", "CC(C)(C)OOC(=O)c1ccccc1"},
      {"1-benzotriazolyl acetate", "CC(=O)On1nnc2ccccc21"},
      // A halo prefix of an oxoanion word names the acid's halide.
      {"diisopropyl fluorophosphate", "CC(C)OP(=O)(F)OC(C)C"},
      // A hypervalent iodanyl group: (diacetoxyiodo)benzene.
      {"[acetoxy(phenyl)-lambda3-iodanyl] acetate", "CC(=O)OI(OC(C)=O)c1ccccc1"},
      // The oxime esters of carbamic acid.
      {"(propan-2-ylideneamino) N-methylcarbamate", "CNC(=O)ON=C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
