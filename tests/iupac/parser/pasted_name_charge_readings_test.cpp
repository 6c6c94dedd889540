// Names as they are pasted from documents and web pages, and the charge and
// salt words of such names. The lexer copies bytes from 0x80 up unchanged,
// so typographic dashes, primes and quotes, like broken brackets, fail
// rather than read as another name. A charge number on a lone metal above its highest state, a
// hydrogen halide after a compound with no atom to take its hydron, a
// second hydrate word, and charge endings whose places the parent leaves
// open fail with their messages; an amine's sulfide is charge-separated. Expected structures are
// OPSIN's or drawn by hand from the names.
#include <string>

#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(PastedNameReadings, TypographicCharactersAndBrokenBracketsFail) {
  const char* const failures[] = {
      // An en dash, an em dash, a bullet and a dagger are no hyphens; a
      // prime sign is no apostrophe; a lone curly quote is no quote pair
      // around the name.
      "2\xE2\x80\x93"
      "chloroethanol",
      "2\xE2\x80\x94"
      "chloroethanol",
      "4\xE2\x80\xB2"
      "-chloroacetophenone",
      "2\xE2\x80\xA2"
      "chloroethanol",
      "2\xE2\x80\xA0"
      "chloroethanol",
      "\xE2\x80\x9C"
      "ethyl acetate",
      // Mismatched and unclosed brackets.
      "4-[(2-chloroethyl)amino)benzoic acid",
      "4-((2-chloroethyl)amino]benzoic acid",
      "4-[(2-chloroethyl)amino benzoic acid",
      "2-(4-chlorophenyl]ethanol",
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ChargeNumberReadings, LoneMetalAboveItsHighestStateFails) {
  const FailCase failures[] = {
      {"sodium(2+) chloride", "Na has no oxidation state 2"},
      {"sodium(2+)", "Na has no oxidation state 2"},
      {"magnesium(3+) chloride", "Mg has no oxidation state 3"},
      {"zinc(3+) sulfate", "Zn has no oxidation state 3"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"calcium(2+) chloride", "[Ca+2].[Cl-].[Cl-]"},
      {"iron(3+) chloride", "[Fe+3].[Cl-].[Cl-].[Cl-]"},
      {"copper(1+) chloride", "[Cu+].[Cl-]"},
      {"sodium(1+) chloride", "[Na+].[Cl-]"},
      // A negative charge number is no oxidation state: the natride ion.
      {"sodium(1-)", "[Na-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(HydrohalideReadings, CompoundWithoutHydronAcceptorFails) {
  constexpr const char* kNoAcceptor = "has no atom to take its hydron";
  const FailCase failures[] = {
      {"benzene hydrochloride", kNoAcceptor},
      {"toluene hydrobromide", kNoAcceptor},
      {"styrene hydrochloride", kNoAcceptor},
      {"cyclohexene hydroiodide", kNoAcceptor},
      {"camphene hydrochloride", kNoAcceptor},
      {"sodium chloride hydrochloride", kNoAcceptor},
      {"(4-chlorophenyl)phenylmethyl chloride hydrochloride", kNoAcceptor},
      {"Benzene, hydrochloride", kNoAcceptor},
  };
  for (const FailCase& c : failures) {
    const std::string name = XqIUPAC::UninvertCasName(c.name);
    XqTest::ExpectFailureWithText(name.empty() ? c.name : name.c_str(), c.message);
  }
  const NameCase cases[] = {
      {"aniline hydrochloride", "Nc1ccccc1.Cl"},
      {"pyridine hydrobromide", "c1ccncc1.Br"},
      {"urea hydrochloride", "NC(N)=O.Cl"},
      {"triphenylphosphine hydrobromide", "c1ccc(P(c2ccccc2)c2ccccc2)cc1.Br"},
      // Oxonium salts of ethers keep their reading.
      {"diethyl ether hydrochloride", "CCOCC.Cl"},
      {"ethylamine hydrochloride monohydrate", "CCN.Cl.O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ClassWordReadings, HydrateWordRepeatedFails) {
  constexpr const char* kTwice = "gives the water of a hydrate twice";
  const FailCase failures[] = {
      {"sodium carbonate monohydrate monohydrate", kTwice},
      {"copper(II) sulfate dihydrate trihydrate", kTwice},
      {"sodium acetate hydrate hydrate", kTwice},
      {"aniline hydrochloride hydrate dihydrate", kTwice},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"copper(II) sulfate pentahydrate", "[Cu+2].[O-]S([O-])(=O)=O.O.O.O.O.O"},
      {"aniline hydrochloride hemihydrate", "Nc1ccccc1.Nc1ccccc1.Cl.Cl.O"},
      {"calcium sulfate hemihydrate", "[Ca+2].[Ca+2].[O-]S([O-])(=O)=O.[O-]S([O-])(=O)=O.O"},
      // A hydrate word in each component of a name.
      {"caffeine monohydrate; urea monohydrate", "Cn1cnc2c1c(=O)n(C)c(=O)n2C.O.NC(N)=O.O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ClassWordReadings, SulfideOfAnAmineIsChargeSeparated) {
  // An amine's nitrogen has no fifth bond for the sulfur, as for the oxygen
  // of an N-oxide (OPSIN).
  const NameCase cases[] = {
      {"trimethylamine sulfide", "C[N+](C)(C)[S-]"},
      {"trimethylamine selenide", "C[N+](C)(C)[Se-]"},
      {"trimethylamine oxide", "C[N+](C)(C)[O-]"},
      {"triphenylphosphine sulfide", "S=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
      // A lone nitrogen keeps its double bond: the NS radical.
      {"nitrogen sulfide", "[N]=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChargeEndingReadings, UnlocatedEndingsWithOpenPlacesFail) {
  constexpr const char* kOpen = "Unlocated charge endings";
  const FailCase failures[] = {
      {"propanediide", kOpen},
      {"butanediylium", kOpen},
      {"cyclohexanediylium", kOpen},
      {"cyclohexanediide", kOpen},
      {"benzenediide", kOpen},
      {"benzenediylium", kOpen},
      {"disodium benzenediide", kOpen},
      // Naphthalene's 1- and 2-places differ; the salts name the radical
      // anion, which no ending gives.
      {"naphthalenide", kOpen},
      {"naphthalenylium", kOpen},
      {"sodium naphthalenide", kOpen},
      {"lithium naphthalenide", kOpen},
      {"potassium anthracenide", kOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // One ending per atom, and all on a lone atom.
      {"ethynediide", "[C-]#[C-]"},
      {"calcium ethynediide", "[Ca+2].[C-]#[C-]"},
      {"ethanediide", "[CH2-][CH2-]"},
      {"methanediide", "[CH2-2]"},
      // One ending: C1 of a chain, any place of a ring with alike places.
      {"propanide", "[CH2-]CC"},
      {"cyclohexanide", "[CH-]1CCCCC1"},
      {"cyclopentadienide", "[CH-]1C=CC=C1"},
      {"sodium cyclopentadienide", "[Na+].[CH-]1C=CC=C1"},
      // Located endings.
      {"propane-1,3-diide", "[CH2-]C[CH2-]"},
      {"benzene-1,4-diide", "[C-]1=CC=[C-]C=C1"},
      {"naphthalen-2-ide", "C1=[C-]C=CC2=CC=CC=C12"},
      {"propan-2-ylium", "C[CH+]C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
