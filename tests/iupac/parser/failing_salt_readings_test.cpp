// Salts and acids whose anion word fails when its waiting groups find no
// place on the parent: the name fails with that failure's own message and
// no "Fatal internal error!" line. Messages are this system's own; the
// structures of the names that read were worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

TEST(FailingSaltReadings, PlacementFailureGivesItsOwnMessage) {
  const char* unlocated = "Unlocated prefix on a ring parent named by a trivial name";
  const FailCase failures[] = {
      {"aminosalicylate sodium", unlocated},
      {"sodium aminosalicylate", unlocated},
      {"calcium benzamidosalicylate", unlocated},
      {"phenyl-aminosalicylate", unlocated},
      // A syntax error: the name echoed with the caret.
      {"sodium dehydroacetate", "SODIUM DEHYDROACETATE"},
      {"diethyloxalate", "DIETHYLOXALATE"},
  };
  for (const FailCase& c : failures) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    const std::string text = messages.Text();
    EXPECT_NE(text.find(c.message), std::string::npos) << c.name << ": " << text;
    EXPECT_EQ(text.find("Fatal internal error"), std::string::npos) << c.name << ": " << text;
  }
  // With the locant the salts read, as before (worked by hand).
  const NameCase cases[] = {
      {"sodium 4-aminosalicylate", "[Na+].Nc1ccc(C(=O)[O-])c(O)c1"},
      {"sodium 3-hydroxybutyrate", "[Na+].CC(O)CC(=O)[O-]"},
      // OPSIN: a Greek-letter locant before the anion ending, as on the acid.
      {"beta-hydroxybutyrate", "CC(O)CC(=O)[O-]"},
      {"beta-methylselenopyruvate", "C[Se]CC(=O)C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
