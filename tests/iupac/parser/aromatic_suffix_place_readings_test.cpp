// A suffix without a locant after an aromatic monocycle whose free places
// are not alike ("pyridinecarboxylic acid": picolinic, nicotinic or
// isonicotinic acid) fails with a message, in every form the suffix takes:
// acid, ester, salt, amide, nitrile, aldehyde, acyl halide, conjunctive and
// CAS inverted names. Rings whose free places are all alike, the carbon
// between two ring heteroatoms (2-aminothiazole, 2-aminopyrimidine, by
// usage), located suffixes, trivial names and the N-oxides named for
// pyrithione keep their readings. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOpen = "A suffix without a locant after an aromatic ring";

TEST(AromaticSuffixPlaceReadings, UnlocatedSuffixOnUnlikePlacesFails) {
  const FailCase failures[] = {
      // Pyridine: 2, 3 and 4.
      {"pyridinol", kOpen},
      {"pyridinamine", kOpen},
      {"pyridinethiol", kOpen},
      {"pyridinecarboxylic acid", kOpen},
      {"pyridinecarboxamide", kOpen},
      {"pyridinecarbonitrile", kOpen},
      {"pyridinecarboxaldehyde", kOpen},
      {"pyridinesulfonic acid", kOpen},
      {"pyridinecarbonyl chloride", kOpen},
      {"pyridinemethanol", kOpen},
      {"pyridineacetic acid", kOpen},
      // Esters and salts of the ring acid.
      {"methyl pyridinecarboxylate", kOpen},
      {"sodium pyridinecarboxylate", kOpen},
      {"pyridinecarboxylic acid methyl ester", kOpen},
      {"pyridinamine hydrochloride", kOpen},
      // Five-membered rings: 2 and 3.
      {"thiophenecarboxylic acid", kOpen},
      {"thiophenemethanol", kOpen},
      {"furancarboxylic acid", kOpen},
      {"furanmethanol", kOpen},
      {"pyrrolecarboxylic acid", kOpen},
      {"isoxazolecarboxylic acid", kOpen},
      // Pyridazine: 3 and 4.
      {"pyridazinamine", kOpen},
      // Unlocated prefixes leave the suffix's place as open.
      {"chloropyridinol", kOpen},
      {"tetrachloropyridinecarboxylic acid", kOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas :
       {"Pyridinecarboxylic acid, methyl ester", "Pyridinecarboxylic acid, sodium salt",
        "Furancarboxylic acid, ethyl ester"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kOpen);
}

TEST(AromaticSuffixPlaceReadings, NamedOrAlikePlacesRead) {
  const NameCase cases[] = {
      // Located suffixes, before the ring word or after it.
      {"3-pyridinecarboxylic acid", "OC(=O)c1cccnc1"},
      {"pyridine-4-carboxylic acid", "OC(=O)c1ccncc1"},
      {"pyridin-3-ol", "Oc1cccnc1"},
      {"4-pyridinemethanol", "OCc1ccncc1"},
      {"2-thiophenecarboxylic acid", "OC(=O)c1cccs1"},
      {"methyl 3-pyridinecarboxylate", "COC(=O)c1cccnc1"},
      {"3,5-dichloropyridin-2-ol", "Oc1ncc(Cl)cc1Cl"},
      // All free places alike.
      {"pyrazinecarboxylic acid", "OC(=O)c1cnccn1"},
      {"pyrazinamine", "Nc1cnccn1"},
      {"1,3,5-triazinamine", "Nc1ncncn1"},
      {"benzenecarboxylic acid", "OC(=O)c1ccccc1"},
      // Between two ring heteroatoms.
      {"thiazolamine", "Nc1nccs1"},
      {"pyrimidinamine", "Nc1ncccn1"},
      // Trivial names.
      {"nicotinic acid", "OC(=O)c1cccnc1"},
      {"isonicotinic acid", "OC(=O)c1ccncc1"},
      {"thiophenol", "Sc1ccccc1"},
      // Pyrithione.
      {"pyridinethiol N-oxide", "[O-][n+]1ccccc1S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
