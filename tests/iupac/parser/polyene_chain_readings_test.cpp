// Chains with four or more double or triple bonds written with the stem's
// "a" and the bonds' locants before the stem ("5,8,11,14-eicosatetraenoic
// acid", "1,3,5,7-octatetraene"): the multiplier from tetra on counts the
// bonds of the ene or yne ending. Without locants the bonds of such a chain
// are not named. Expected structures are OPSIN's unless a comment says
// otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(PolyeneChainReadings, LocantsBeforeTheStemNameTheBonds) {
  const NameCase cases[] = {
      {"1,3,5,7-octatetraene", "C=CC=CC=CC=C"},
      {"2,4,6,8,10-dodecapentaene", "CC=CC=CC=CC=CC=CC"},
      {"1,3,5,7-octatetrayne", "C#CC#CC#CC#C"},
      {"2,4,6,8-decatetraenal", "C(C=CC=CC=CC=CC)=O"},
      {"2,4,6,8-decatetraen-1-ol", "C(C=CC=CC=CC=CC)O"},
      {"2,4,6,8-decatetraenedioic acid", "C(C=CC=CC=CC=CC(=O)O)(=O)O"},
      {"2,4,6,8-decatetraenenitrile", "C(C=CC=CC=CC=CC)#N"},
      {"2,4,6,8-decatetraenoyl chloride", "C(C=CC=CC=CC=CC)(=O)Cl"},
      {"2,4,6,8-decatetraenyl acetate", "C(C)(=O)OCC=CC=CC=CC=CC"},
      {"5,8,11,14-eicosatetraenoic acid", "C(CCCC=CCC=CCC=CCC=CCCCCC)(=O)O"},
      {"5,8,11,14,17-eicosapentaenoic acid", "C(CCCC=CCC=CCC=CCC=CCC=CCC)(=O)O"},
      {"5,8,11,14,17-Icosapentaenoic acid", "C(CCCC=CCC=CCC=CCC=CCC=CCC)(=O)O"},
      {"4,7,10,13,16,19-docosahexaenoic acid", "C(CCC=CCC=CCC=CCC=CCC=CCC=CCC)(=O)O"},
      {"5,8,11,14-eicosatetraynoic acid", "C(CCCC#CCC#CCC#CCC#CCCCCC)(=O)O"},
      {"5,8,11,14-EICOSATETRAENOIC ACID", "C(CCCC=CCC=CCC=CCC=CCCCCC)(=O)O"},
      {"15-hydroxy-5,8,11,13-eicosatetraenoic acid", "OC(C=CC=CCC=CCC=CCCCC(=O)O)CCCCC"},
      {"3,7-dimethyl-2,4,6,8-nonatetraenoic acid", "CC(=CC(=O)O)C=CC=C(C=C)C"},
      {"N-(2-hydroxyethyl)-5,8,11,14-eicosatetraenamide", "OCCNC(CCCC=CCC=CCC=CCC=CCCCCC)=O"},
      // Esters and salts.
      {"methyl 5,8,11,14-eicosatetraenoate", "C(CCCC=CCC=CCC=CCC=CCCCCC)(=O)OC"},
      {"sodium 5,8,11,14-eicosatetraenoate", "C(CCCC=CCC=CCC=CCC=CCCCCC)(=O)[O-].[Na+]"},
      {"5,8,11,14,17-eicosapentaenoic acid ethyl ester", "C(C)OC(CCCC=CCC=CCC=CCC=CCC=CCC)=O"},
      // With their configurations.
      {"(5Z,8Z,11Z,14Z,17Z)-5,8,11,14,17-eicosapentaenoic acid",
       "C(CCC\\C=C/C\\C=C/C\\C=C/C\\C=C/C\\C=C/CC)(=O)O"},
      {"(2E,4E,6E,8E)-3,7-dimethyl-9-(2,6,6-trimethylcyclohex-1-en-1-yl)-2,4,6,8-"
       "nonatetraenoic acid",
       "C\\C(=C/C(=O)O)\\C=C\\C=C(\\C=C\\C1=C(CCCC1(C)C)C)/C"},
      // The same bonds with the locants after the stem, and rings: as before.
      {"octa-1,3,5,7-tetraene", "C=CC=CC=CC=C"},
      {"icosa-5,8,11,14,17-pentaenoic acid", "C(CCCC=CCC=CCC=CCC=CCC=CCC)(=O)O"},
      {"1,3,5,7-cyclooctatetraene", "C1=CC=CC=CC=C1"},
      {"cyclooctatetraene", "C1=CC=CC=CC=C1"},
      {"2,4,6-octatrien-1-ol", "C(C=CC=CC=CC)O"},
      // Multipliers of groups: as before.
      {"tetraethylammonium chloride", "CC[N+](CC)(CC)CC.[Cl-]"},
      {"octamethyltrisiloxane", "C[Si](C)(C)O[Si](C)(C)O[Si](C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// By hand: the lowest places (OPSIN's reading, 2,4,6,8,10 for
// "eicosapentaenoic acid") are not the natural polyene that these names are
// written for (the 5,8,11,14,17-acid); four or more bonds fit a chain in many
// ways, so the name must give them.
TEST(PolyeneChainReadings, UnlocatedBondsFromFourOnFail) {
  const char* message = "An ene or yne ending of four or more bonds on a chain needs a locant";
  const FailCase failures[] = {
      {"eicosapentaenoic acid", message}, {"eicosatetraenoic acid", message},
      {"docosahexaenoic acid", message},  {"decatetraenoic acid", message},
      {"octatetraene", message},          {"12-hydroxyeicosapentaenoic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Two or three unlocated bonds take the lowest places, as before (OPSIN).
  const NameCase cases[] = {
      {"hexadienoic acid", "CC=CC=CC(=O)O"},
      {"hexatriene", "C=CC=CC=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
