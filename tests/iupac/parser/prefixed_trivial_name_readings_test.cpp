// Groups named before a trivial name of the dictionary: the compound has no
// numbering there, so the name does not say where the group goes
// ("chlorodopamine": 2-, 5- or 6-chloro; "methylhistamine": the amine or a
// ring nitrogen). These names fail with a message that says so instead of a
// bare caret or a token code; the trivial names alone and as salts read as
// before (structures from OPSIN).
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(PrefixedTrivialNameReadings, GroupsBeforeATrivialNameFail) {
  const char* dopamine = "Groups named before the trivial name \"dopamine\" are not read";
  const char* histamine = "Groups named before the trivial name \"histamine\" are not read";
  const FailCase failures[] = {
      {"chlorodopamine", dopamine},
      {"6-chlorodopamine", dopamine},
      {"N-methyldopamine", dopamine},
      {"6-hydroxydopamine", dopamine},
      {"chlorodopamine hydrochloride", dopamine},
      {"methylhistamine", histamine},
      {"METHYLHISTAMINE", histamine},
      {"N-methylhistamine", histamine},
      {"N,N-dimethylhistamine", histamine},
      {"methylhistamine dihydrochloride", histamine},
      {"N-methylephedrine", "the trivial name \"ephedrine\""},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(PrefixedTrivialNameReadings, NoTokenCodeForAPrefixedTrivialName) {
  for (const char* name : {"methylhistamine", "1-methylhistamine"}) {
    XqChem::XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_EQ(messages.Text().find("Unexpected token"), std::string::npos) << name;
  }
}

TEST(PrefixedTrivialNameReadings, TrivialNamesAndVocabularyWordsReadAsBefore) {
  const NameCase cases[] = {
      {"dopamine", "NCCC1=CC(O)=C(O)C=C1"},
      {"dopamine hydrochloride", "NCCC1=CC(O)=C(O)C=C1.Cl"},
      {"histamine", "NCCC1=CN=CN1"},
      {"histamine dihydrochloride", "NCCC1=CN=CN1.Cl.Cl"},
      // Prefixes on words of the vocabulary are placed by the grammar.
      {"8-chlorotheophylline", "ClC1=NC=2N(C)C(=O)N(C)C(=O)C2N1"},
      {"4-chlorotoluene", "Clc1ccc(C)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
