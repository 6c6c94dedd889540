// Replacement names of chains ("a" prefixes) with an ending that names a
// group on a chain end carbon: the acid, its ester and salt, the aldehyde,
// the amide, the acyl chloride, the nitrile and the diyl group of a diester,
// numbered from the chain end as the prefixes number the chain. The endings
// that a ring parent takes too (-ol, -amine) keep their readings. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(ReplacedChainSuffixReadings, EndCarbonGroups) {
  const NameCase cases[] = {
      {"3-oxapentanoic acid", "CCOCC(=O)O"},
      {"3-oxahexanoic acid", "CCCOCC(=O)O"},
      {"4-oxapentanoic acid", "COCCC(=O)O"},
      {"3,6,9-trioxadecanoic acid", "COCCOCCOCC(=O)O"},
      {"3,6,9-trioxaundecan-1-oic acid", "CCOCCOCCOCC(=O)O"},
      {"3-oxapentanal", "CCOCC=O"},
      {"3-oxapentanamide", "CCOCC(N)=O"},
      {"3-oxapentanoyl chloride", "CCOCC(=O)Cl"},
      {"3,6-dioxaheptanoyl chloride", "COCCOCC(=O)Cl"},
      {"methyl 3,6-dioxaheptanoate", "COCCOCC(=O)OC"},
      {"sodium 3,6-dioxaheptanoate", "COCCOCC(=O)[O-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ReplacedChainSuffixReadings, BothEndGroups) {
  const NameCase cases[] = {
      {"3,6,9-trioxaundecanedioic acid", "OC(=O)COCCOCCOCC(=O)O"},
      {"3,6,9-trioxaundecane-1,11-dioic acid", "OC(=O)COCCOCCOCC(=O)O"},
      {"4-oxaheptanedioic acid", "OC(=O)CCOCCC(=O)O"},
      {"4-oxaheptane-1,7-dioic acid", "OC(=O)CCOCCC(=O)O"},
      {"3-thiapentanedioic acid", "OC(=O)CSCC(=O)O"},
      {"3-azapentanedioic acid", "OC(=O)CNCC(=O)O"},
      {"3-oxapentanedinitrile", "N#CCOCC#N"},
      {"3-oxapentanedial", "O=CCOCC=O"},
      {"3-oxapentane-1,5-diyl diacetate", "CC(=O)OCCOCCOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The endings read as on a ring parent stay as they read.
TEST(ReplacedChainSuffixReadings, ParentSuffixesStay) {
  const NameCase cases[] = {
      {"2,5,8-trioxadecan-1-ol", "CCOCCOCCOCO"},
      {"3-oxapentane-1,5-diol", "OCCOCCO"},
      {"3-thiapentane-1,5-diol", "OCCSCCO"},
      {"3-azapentane-1,5-diamine", "NCCNCCN"},
      {"3,6-dioxaoctane-1,8-diamine", "NCCOCCOCCN"},
      {"3-oxapentan-1-amine", "CCOCCN"},
      {"3,6-dioxaheptan-1-yl acetate", "COCCOCCOC(C)=O"},
      {"2,5,8-trioxanonane", "COCCOCCOC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
