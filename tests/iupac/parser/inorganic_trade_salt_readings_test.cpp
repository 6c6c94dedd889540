// Trade names of inorganic salts that the words read as another molecule:
// "fluorosilicate" is the hexafluorosilicate, not silicate with one oxygen
// replaced; per- on an anion without carbon has no hydrogen to replace; two
// metals beside "hydride" name a complex hydride whose formula the words do
// not give. Each fails with its message. Beside them, the readings the same
// paths keep. Expected structures are OPSIN's or worked out by hand (noted).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(InorganicTradeSaltReadings, FluorosilicatesFail) {
  const char* kSalt = "A halogen prefix on silicate is not read";
  const char* kAcid = "A halogen prefix on silicic acid is not read";
  const FailCase cases[] = {
      {"sodium fluorosilicate", kSalt},
      {"disodium fluorosilicate", kSalt},
      {"magnesium fluorosilicate", kSalt},
      {"ammonium fluorosilicate", kSalt},
      {"sodium fluorosilicate hexahydrate", kSalt},
      {"fluorosilicic acid", kAcid},
      {"trifluorosilicic acid", kAcid},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(InorganicTradeSaltReadings, PerHalogenOnCarbonFreeAnionsFails) {
  const char* kAnion = "A per- prefix finds no hydrogen of the anion to replace";
  const FailCase cases[] = {
      {"sodium perfluorosulfate", kAnion},
      {"disodium perfluorosulfate", kAnion},
      {"potassium perfluorosulfate", kAnion},
      {"sodium perfluorophosphate", kAnion},
      {"perfluorosulfuric acid", "A per- prefix finds no hydrogen of the acid to replace"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(InorganicTradeSaltReadings, HydridesOfTwoMetalsFail) {
  const char* kText = "A hydride of two metals is a complex hydride";
  const FailCase cases[] = {
      {"magnesium aluminium hydride", kText},
      {"magnesium aluminum hydride", kText},
      {"sodium aluminium hydride", kText},
      {"aluminium sodium hydride", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// OPSIN, except the double salts, worked out by hand: alum is KAl(SO4)2,
// Mohr's salt (NH4)2Fe(SO4)2, dolomite CaMg(CO3)2.
TEST(InorganicTradeSaltReadings, NeighbouringReadingsStay) {
  const NameCase cases[] = {
      {"fluorophosphoric acid", "OP(O)(=O)F"},
      {"difluorophosphoric acid", "OP(=O)(F)F"},
      {"chlorophosphoric acid", "OP(O)(=O)Cl"},
      {"fluorosulfuric acid", "OS(=O)(=O)F"},
      {"sodium difluorophosphate", "[O-]P(=O)(F)F.[Na+]"},
      {"sodium tetrafluoroborate", "F[B-](F)(F)F.[Na+]"},
      {"sodium perfluorooctanoate",
       "[O-]C(=O)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F.[Na+]"},
      {"lithium aluminium hydride", "[AlH4-].[Li+]"},
      {"calcium hydride", "[H-].[H-].[Ca+2]"},
      {"potassium aluminium sulfate", "[K+].[Al+3].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"ammonium iron(II) sulfate", "[NH4+].[NH4+].[Fe+2].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"calcium magnesium carbonate", "[Ca+2].[Mg+2].[O-]C([O-])=O.[O-]C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
