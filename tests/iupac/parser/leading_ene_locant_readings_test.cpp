// A locant written before a chain stem names the bond of its ene or yne
// ending ("3-butenoic acid" is but-3-enoic acid). Where it names no bond
// (the chain's last carbon, or a number past it) the name means no molecule
// and fails, as the same locant after the stem does: placing the bond at the
// first free place gave but-2-enoic acid for "4-butenoic acid" and hept-1-ene
// for "7-heptene". A group's locant before the stem may name a position of
// the parent that follows ("4-propenylphenol"), and a list of more locants
// than bonds is the suffix's ("1,4-butenedioic acid"): those read as before.
// Expected structures are OPSIN's; OPSIN fails the same must-fail names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(LeadingEneLocantReadings, LocantBeforeStemNamingNoBondFails) {
  const char* message = "of an ene or yne ending names no bond of its parent";
  const FailCase failures[] = {
      {"7-heptene", message},
      {"5-pentene", message},
      {"8-octene", message},
      {"6-hexyne", message},
      {"4-butyne", message},
      {"7-HEPTENE", message},
      {"4-butenoic acid", message},
      {"6-hexenoic acid", message},
      {"11-undecenoic acid", message},
      {"5-pentynoic acid", message},
      {"3-propenoic acid", message},
      {"2-methyl-4-butenoic acid", message},
      {"methyl 4-butenoate", message},
      {"ethyl 11-undecenoate", message},
      {"sodium 4-butenoate", message},
      {"3-propenal", message},
      {"8-octenal", message},
      {"4-butyn-1-ol", message},
      {"3-propyn-1-ol", message},
      {"3-propen-1-ol", message},
      {"6-hexen-1-ol", message},
      {"4-butenol", message},
      {"4-buten-2-one", message},
      {"5-penten-2-one", message},
      {"4-butenoyl chloride", message},
      {"5-pentenamide", message},
      {"6-hexenenitrile", message},
      // A bracket that closes after the group: the locant is the group's.
      {"bis(4-butenyl) ether", message},
      {"1-(4-butenyl)piperidine", message},
      {"N-(4-butenyl)aniline", message},
      {"(5-pentenyl)benzene", message},
      {"4-(5-pentenyl)phenol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(LeadingEneLocantReadings, LocantsThatNameBondsOrOtherPlacesRead) {
  const NameCase cases[] = {
      {"3-butenoic acid", "OC(=O)CC=C"},
      {"10-undecenoic acid", "OC(=O)CCCCCCCCC=C"},
      {"sodium 10-undecenoate", "[Na+].[O-]C(=O)CCCCCCCCC=C"},
      {"methyl 3-butenoate", "COC(=O)CC=C"},
      {"3-butenoic acid ethyl ester", "CCOC(=O)CC=C"},
      {"2-methyl-3-butenoic acid", "CC(C=C)C(=O)O"},
      {"5-hexenal", "O=CCCCC=C"},
      {"2-propenal", "O=CC=C"},
      {"1-propene-3-ol", "C=CCO"},
      {"9-decen-1-ol", "OCCCCCCCCC=C"},
      {"4-pentenyl bromide", "BrCCCC=C"},
      {"4-penten-1-yl acetate", "CC(=O)OCCCC=C"},
      {"3-butene", "CCC=C"},
      {"4-pentene", "CCCC=C"},
      {"bis(3-butenyl) ether", "C=CCCOCCC=C"},
      {"1-(3-butenyl)piperidine", "C=CCCN1CCCCC1"},
      {"4-(4-pentenyl)phenol", "Oc1ccc(CCCC=C)cc1"},
      // The locant is the parent's: the propenyl group has no place 4.
      {"4-propenylphenol", "CC=Cc1ccc(O)cc1"},
      {"4-propenylanisole", "CC=Cc1ccc(OC)cc1"},
      // Two locants for one bond: the acid's carbons.
      {"1,4-butenedioic acid", "OC(=O)C=CC(=O)O"},
      {"1,6-hexenedioic acid", "OC(=O)C=CCCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
