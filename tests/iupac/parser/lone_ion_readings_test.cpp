// Names whose ions nothing balances: a metal or onium ion beside hydrate
// words only, a non-metal named with a charge number beside its anions, a
// ring joined by a hyphen to the salt's other ion. Each reads as the
// covalent molecule a chemist means where the name gives it, and fails with
// a message where it does not. Expected structures are OPSIN's unless a
// comment says they were worked out by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Water balances no charge: "sodium hydrate" (an old word for the
// hydroxide) names no anion, and a hydrate of a lone ion is no compound.
TEST(LoneIonReadings, HydrateBesideLoneIonFails) {
  const char* cation =
      "The cation of the name has no anion to balance it: the other parts are water";
  const char* anion =
      "The anion of the name has no cation to balance it: the other parts are water";
  const FailCase failures[] = {
      {"lithium hydrate", cation},    {"sodium hydrate", cation},
      {"potassium hydrate", cation},  {"calcium hydrate", cation},
      {"sodium dihydrate", cation},   {"sodium(1+) hydrate", cation},
      {"copper(II) hydrate", cation}, {"ferric hydrate", cation},
      {"ammonium hydrate", cation},   {"tetramethylammonium hydrate", cation},
      {"acetate hydrate", anion},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Worked out by hand: salts with their water, and the lone ion names,
  // read as before.
  const NameCase cases[] = {
      {"sodium chloride hydrate", "[Na+].[Cl-].O"},
      {"sodium acetate trihydrate", "[Na+].CC(=O)[O-].O.O.O"},
      {"copper(II) sulfate pentahydrate", "[Cu+2].[O-]S(=O)(=O)[O-].O.O.O.O.O"},
      {"barium hydroxide octahydrate", "[Ba+2].[OH-].[OH-].O.O.O.O.O.O.O.O"},
      {"ammonium nitrate hydrate", "[NH4+].[O-]N(=O)=O.O"},
      {"sodium(1+)", "[Na+]"},
      {"ammonium", "[NH4+]"},
      {"tetramethylammonium", "C[N+](C)(C)C"},
      {"acetate", "CC(=O)[O-]"},
      // OPSIN: the hydrate of a compound.
      {"chloral hydrate", "OC(O)C(Cl)(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A charge number on a lone non-metal before a halide or chalcogenide word
// gives its bonds, as the oxidation number does: SF6, not S6+ and six F-.
TEST(LoneIonReadings, ChargeNumberOnNonMetalBondsItsAnions) {
  const NameCase cases[] = {
      {"sulfur(6+) fluoride", "FS(F)(F)(F)(F)F"},
      {"sulfur(6+) hexafluoride", "FS(F)(F)(F)(F)F"},
      {"phosphorus(5+) chloride", "ClP(Cl)(Cl)(Cl)Cl"},
      {"nitrogen(3+) chloride", "ClN(Cl)Cl"},
      {"sulfur(4+) chloride", "ClS(Cl)(Cl)Cl"},
      {"selenium(4+) oxide", "O=[Se]=O"},
      {"xenon(2+) fluoride", "F[Xe]F"},
      {"silicon(4+) chloride", "Cl[Si](Cl)(Cl)Cl"},
      {"boron(3+) fluoride", "FB(F)F"},
      {"arsenic(3+) chloride", "Cl[As](Cl)Cl"},
      {"iodine(1+) chloride", "ICl"},
      {"chlorine(1+) fluoride", "ClF"},
      // Worked out by hand (OPSIN reads no sulfur(6+) oxide): SO3.
      {"sulfur(6+) oxide", "O=S(=O)=O"},
      // As before: the Stock number, a metal's charge, a lone ion.
      {"sulfur(VI) fluoride", "FS(F)(F)(F)(F)F"},
      {"iron(3+) chloride", "[Fe+3].[Cl-].[Cl-].[Cl-]"},
      {"antimony(3+) sulfate",
       "[Sb+3].[Sb+3].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"iodine(1+)", "[I+]"},
      {"sulfur(2-)", "[S-2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* bare = "No salt holds a bare";
  const FailCase failures[] = {
      {"sulfur(8+) fluoride", "S has no oxidation state 8"},
      {"phosphorus(5+) oxide", "gives a molecule of two P atoms"},
      // An anion that does not bond to the atom leaves it a bare ion.
      {"sulfur(6+) sulfate", bare},
      {"sulfur(VI) sulfate", bare},
      {"nitrogen(III) nitrate", bare},
      {"phosphorus(V) nitrate", bare},
      {"iodine(III) acetate", bare},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A ring name, its locant and a hyphen join a conjunctive chain that
// follows at once (2-furancrotonic acid, indole-3-carbinol); before a
// substituent prefix they begin another compound ("imidazole-2-
// hydroxybenzoate", written for imidazole salicylate), which the hyphen
// does not say.
TEST(LoneIonReadings, RingJoinedBeforeSubstituentPrefixFails) {
  const char* message = "A ring name, a locant and a hyphen before a substituent prefix";
  const FailCase failures[] = {
      {"Imidazole-2-hydroxybenzoate", message},
      {"pyridine-2-hydroxybenzoate", message},
      {"imidazole-2-hydroxybenzoic acid", message},
      {"imidazole-2-chlorobenzene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // OPSIN: the base beside the acid, as a hydrochloride is written.
      {"imidazole 2-hydroxybenzoate", "c1c[nH]cn1.OC(=O)c1ccccc1O"},
      {"2-furancrotonic acid", "OC(=O)/C=C/Cc1ccco1"},
      {"pyridine-3-ethanol", "OCCc1cccnc1"},
      // Worked out by hand (OPSIN reads no carbinol).
      {"indole-3-carbinol", "OCc1c[nH]c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Ceftazidime is an inner salt: the cephem carboxylate balances the
// pyridinium (ChEMBL), so its sodium salt takes the other acid's hydrogen.
TEST(LoneIonReadings, InnerSaltDrugIsNeutral) {
  const NameCase cases[] = {
      {"ceftazidime",
       "CC(C)(O\\N=C(/C(=O)N[C@H]1[C@H]2SCC(=C(N2C1=O)C(=O)[O-])C[n+]3ccccc3)\\c1csc(N)n1)C(=O)O"},
      // Worked out by hand from the inner salt.
      {"ceftazidime sodium",
       "CC(C)(O\\N=C(/"
       "C(=O)N[C@H]1[C@H]2SCC(=C(N2C1=O)C(=O)[O-])C[n+]3ccccc3)\\c1csc(N)n1)C(=O)[O-]."
       "[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
