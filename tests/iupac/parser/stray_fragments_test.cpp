// A substituent group that never finds its parent makes the name fail; the
// components a name writes apart (salts, hydrates, "A;B") stay.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

TEST(StrayFragments, UnbondedGroupFailsWithMessage) {
  // "α-aspartylbenzene" and "β-aspartylbenzene" now fail before this rule,
  // on the Greek letter in front of the acyl word (stereo_locants_test.cpp).
  const char* const names[] = {
      "[(2-AMINO-ALPHA-METHOXYIMINO-4-THIAZOLYLACETYL)AMINO]METHYLBORONIC ACID",
  };
  for (const char* name : names) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    bool told = false;
    for (const std::string& line : messages.lines) {
      told = told || line.find("not bonded to the rest of the molecule") != std::string::npos;
    }
    EXPECT_TRUE(told) << name;
  }
}

// Structures from OPSIN; the "A;B" rows (which OPSIN does not read) by hand.
TEST(StrayFragments, WrittenComponentsStay) {
  const NameCase cases[] = {
      {"sodium chloride", "[Cl-].[Na+]"},
      {"calcium chloride", "[Cl-].[Ca+2].[Cl-]"},
      {"copper(II) sulfate pentahydrate", "O.O.O.O.O.S(=O)(=O)([O-])[O-].[Cu+2]"},
      {"ethyl acetate", "C(C)(=O)OCC"},
      {"diethylamine hydrochloride", "Cl.C(C)NCC"},
      {"ethylenediamine dihydrochloride", "Cl.Cl.C(CN)N"},
      {"benzene;toluene", "c1ccccc1.Cc1ccccc1"},
      {"acetic acid;ethanol", "CC(=O)O.CCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
