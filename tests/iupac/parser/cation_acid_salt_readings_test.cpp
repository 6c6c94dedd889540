// Salts of cations that carry acid groups of their own (phosphocholine, the
// betaines) and the trivial ion words that are not read. A metal named with
// phosphocholine takes the hydrogens of its phosphate before any anion is
// added that the name does not give; the hydrochloride of a betaine is the
// salt of its cation; betaine, carnitine, bitartrate and succinylcholine
// fail with the structural name to write. OPSIN reads the metal beside the
// neutral acid (and choline's carboxylates as esters): the structures here
// were worked out by hand unless a comment says they are OPSIN's.
#include <string>

#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

// Calcium phosphorylcholine chloride of trade: the calcium ion balances the
// phosphate's two acid groups and the chloride the ammonium cation. One
// sodium leaves one acid group, two leave none; without the chloride the
// inner salt's phosphate gives the sodium its charge.
TEST(CationAcidSaltReadings, MetalTakesTheCationsAcidGroups) {
  const NameCase cases[] = {
      {"phosphocholine chloride calcium salt", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Ca+2].[Cl-]"},
      {"Phosphocholine Chloride Calcium Salt", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Ca+2].[Cl-]"},
      {"PHOSPHOCHOLINE CHLORIDE CALCIUM SALT", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Ca+2].[Cl-]"},
      {"calcium phosphocholine chloride tetrahydrate",
       "C[N+](C)(C)CCOP(=O)([O-])[O-].[Ca+2].[Cl-].O.O.O.O"},
      {"calcium phosphocholine chloride", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Ca+2].[Cl-]"},
      {"phosphocholine bromide calcium salt", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Ca+2].[Br-]"},
      {"phosphocholine chloride sodium salt", "C[N+](C)(C)CCOP(=O)(O)[O-].[Na+].[Cl-]"},
      {"phosphocholine chloride disodium salt", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Na+].[Na+].[Cl-]"},
      {"phosphocholine sodium salt", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Na+]"},
      {"sodium phosphocholine", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Na+]"},
      {"phosphocholine potassium salt", "C[N+](C)(C)CCOP(=O)([O-])[O-].[K+]"},
      // Without a metal: as before.
      {"phosphocholine chloride", "C[N+](C)(C)CCOP(=O)(O)O.[Cl-]"},
      {"calcium choline phosphate chloride", "C[N+](C)(C)CCOP(=O)([O-])[O-].[Ca+2].[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Calcium beside the one cation leaves a charge that no word balances,
  // as before.
  const FailCase failures[] = {
      {"phosphocholine calcium salt", "The cations of the name have no anion to balance them"},
      {"phosphocholine disodium salt", "The cations of the name have no anion to balance them"},
      // Choline chloride has no acid group for the metal: its ions
      // balance without it.
      {"choline chloride calcium salt", "The metal of the salt has no acid group to take"},
      {"Choline Chloride Calcium Salt", "The metal of the salt has no acid group to take"},
      {"choline chloride sodium salt", "The metal of the salt has no acid group to take"},
      {"choline bromide calcium salt", "The metal of the salt has no acid group to take"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Betaine hydrochloride is (carboxymethyl)trimethylammonium chloride: the
// hydrogen chloride's proton stays on the acid group, its chloride balances
// the ammonium (by hand: OPSIN reads no trimethylglycine). The names
// written as the cation read the same, and the inner salts as before
// (OPSIN's).
TEST(CationAcidSaltReadings, BetaineHydrochlorideIsTheCationsSalt) {
  const NameCase cases[] = {
      {"N,N,N-trimethylglycine hydrochloride", "C[N+](C)(C)CC(=O)O.[Cl-]"},
      {"N,N,N-TRIMETHYLGLYCINE HYDROCHLORIDE", "C[N+](C)(C)CC(=O)O.[Cl-]"},
      {"N,N,N-trimethylglycine hydrobromide", "C[N+](C)(C)CC(=O)O.[Br-]"},
      {"(carboxymethyl)trimethylammonium chloride", "C[N+](C)(C)CC(=O)O.[Cl-]"},
      {"(3-carboxy-2-hydroxypropyl)trimethylammonium chloride", "C[N+](C)(C)CC(O)CC(=O)O.[Cl-]"},
      // The inner salt alone: as before.
      {"N,N,N-trimethylglycine", "C[N+](C)(C)CC(=O)[O-]"},
      {"3-hydroxy-4-(trimethylazaniumyl)butanoate", "C[N+](C)(C)CC(O)CC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Words that no rule reads fail with the structural name to write, not with
// a token code of the lexer; the names they suggest read.
TEST(CationAcidSaltReadings, UnreadIonWordsNameTheirStructure) {
  const char* betaine = "Betaine names (betaine, proline betaine) are not read";
  const char* carnitine = "Carnitine and the names built on it";
  const char* bitartrate = "The word bitartrate is not read: write hydrogen tartrate";
  const char* succinylcholine = "Succinylcholine, the diester of succinic acid";
  const FailCase failures[] = {
      {"betaine", betaine},
      {"Betaine", betaine},
      {"BETAINE HYDROCHLORIDE", betaine},
      {"betaine hydrochloride", betaine},
      {"Betaine HCl", betaine},
      {"glycine betaine", betaine},
      {"proline betaine", betaine},
      {"betaine monohydrate", betaine},
      {"carnitine", carnitine},
      {"L-carnitine", carnitine},
      {"carnitine hydrochloride", carnitine},
      {"Carnitine Chloride", carnitine},
      {"L-carnitine tartrate", carnitine},
      {"acetylcarnitine", carnitine},
      {"O-acetyl-L-carnitine", carnitine},
      {"levocarnitine", carnitine},
      {"choline bitartrate", bitartrate},
      {"Choline Bitartrate", bitartrate},
      {"hydrocodone bitartrate", bitartrate},
      {"potassium bitartrate", bitartrate},
      {"succinylcholine chloride", succinylcholine},
      {"SUCCINYLCHOLINE CHLORIDE", succinylcholine},
      {"succinylcholine", succinylcholine},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const FailCase& c : failures) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    EXPECT_EQ(messages.Text().find("token"), std::string::npos) << c.name;
  }
  const NameCase cases[] = {
      // by hand: OPSIN reads the choline ester of tartaric acid.
      {"choline hydrogen tartrate", "C[N+](C)(C)CCO.OC(C(O)C(=O)[O-])C(=O)O"},
      // The rest are OPSIN's.
      {"potassium hydrogen tartrate", "[K+].OC(C(O)C(=O)[O-])C(=O)O"},
      {"bis[2-(trimethylazaniumyl)ethyl] butanedioate dichloride",
       "C[N+](C)(C)CCOC(=O)CCC(=O)OCC[N+](C)(C)C.[Cl-].[Cl-]"},
      // Choline with other anions: its salts, as before.
      {"choline chloride", "C[N+](C)(C)CCO.[Cl-]"},
      {"choline salicylate", "C[N+](C)(C)CCO.Oc1ccccc1C(=O)[O-]"},
      {"acetylcholine chloride", "CC(=O)OCC[N+](C)(C)C.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
