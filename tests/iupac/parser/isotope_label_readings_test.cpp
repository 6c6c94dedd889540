// Hydrogen isotopes named by deuterio- and tritio- in contexts (an ester's
// alcohol or acid, a salt, a group on a ring or a nitrogen, a double bond
// they make, locant 1 of acetaldehyde), and the labels no rule reads: "(2H3)",
// "(1-13C)", "[13C]" before a name and "-d3", "-13C" after it fail with a
// message that names the form, also beside indicated hydrogen, which is no
// label. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(IsotopeLabelReadings, DeuterioAndTritioInContexts) {
  const NameCase cases[] = {
      {"trideuteriomethyl acetate", "C(C)(=O)OC([2H])([2H])[2H]"},
      {"sodium 2,2,2-trideuterioacetate", "[2H]C(C(=O)[O-])([2H])[2H].[Na+]"},
      {"(E)-1,2-dideuterioethene", "[2H]\\C=C\\[2H]"},
      {"4-(trideuteriomethyl)phenol", "[2H]C(C1=CC=C(C=C1)O)([2H])[2H]"},
      {"N,N-bis(trideuteriomethyl)aniline", "[2H]C(N(C1=CC=CC=C1)C([2H])([2H])[2H])([2H])[2H]"},
      {"tritiomethanol", "[3H]CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Acetaldehyde hands locant 1 to its methyl too; a hydrogen isotope with
// locant 1 replaces the aldehyde carbon's hydrogen, as the name numbers it.
TEST(IsotopeLabelReadings, LocantOneOfAcetaldehydeIsTheAldehydeCarbon) {
  const NameCase cases[] = {
      {"1-deuterioacetaldehyde", "[2H]C(C)=O"},
      {"1-tritioacetaldehyde", "[3H]C(C)=O"},
      {"1,2-dideuterioacetaldehyde", "[2H]C(C[2H])=O"},
      {"1-deuterioacetaldoxime", "[2H]C(C)=NO"},
      {"1-deuterio-2,2,2-trifluoroacetaldehyde", "[2H]C(C(F)(F)F)=O"},
      // Read before too: locant 2 and no locant name the methyl.
      {"2-deuterioacetaldehyde", "[2H]CC=O"},
      {"2,2,2-trideuterioacetaldehyde", "[2H]C(C=O)([2H])[2H]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(IsotopeLabelReadings, LabelsFailWithTheirMessage) {
  const char* const kSaid = "Isotope labels such as (2H3), (1-13C), -d3 or -13C are not read";
  const FailCase cases[] = {
      {"(2H5)ethanol", kSaid},    {"(1-13C)acetic acid", kSaid},
      {"[13C]methanol", kSaid},   {"(methyl-2H3)benzene", kSaid},
      {"(O-2H)methanol", kSaid},  {"(2R,3S)-(2,3-2H2)butane", kSaid},
      {"benzene-d6", kSaid},      {"chloroform-d1", kSaid},
      {"ethane-1,1,1-d3", kSaid}, {"methyl-d3 iodide", kSaid},
      {"methanol-13C", kSaid},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Indicated hydrogen and a descriptor list are no labels: a name failing
// with them gets no word of isotopes.
TEST(IsotopeLabelReadings, IndicatedHydrogenIsNoLabel) {
  for (const char* name : {"quinazolin-4(3H)-onex", "(2S)-xyzzy"}) {
    XqChem::XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_EQ(messages.Text().find("Isotope labels"), std::string::npos) << name;
  }
}

}  // namespace
