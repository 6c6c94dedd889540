// Names as they are pasted from documents and web pages, and the charge and
// salt words of such names. Dashes, primes, curly quotes and blanks of
// pasted text read as the characters they stand for; other characters keep
// failing. A charge number on a lone metal above its highest state, a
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

TEST(PastedNameReadings, TypographicCharactersReadAsTheirAsciiForms) {
  const NameCase cases[] = {
      // En dash, em dash, minus sign, hyphen and non-breaking hyphen.
      {"2\xE2\x80\x93"
       "chloroethanol",
       "OCCCl"},
      {"2\xE2\x80\x94"
       "chloroethanol",
       "OCCCl"},
      {"2\xE2\x88\x92"
       "chloroethanol",
       "OCCCl"},
      {"N,N\xE2\x80\x90"
       "dimethylformamide",
       "CN(C)C=O"},
      {"N,N\xE2\x80\x91"
       "dimethylformamide",
       "CN(C)C=O"},
      {"1\xE2\x80\x93"
       "chloro\xE2\x80\x93"
       "2\xE2\x80\x93"
       "methylpropane",
       "CC(C)CCl"},
      // A dash after o- keeps it the ortho letter, not an oxygen locant.
      {"o\xE2\x80\x93"
       "xylene",
       "Cc1ccccc1C"},
      // Primes, and the right quote typed for one.
      {"4\xE2\x80\xB2-chloroacetophenone", "CC(=O)c1ccc(Cl)cc1"},
      {"4\xE2\x80\x99-chloroacetophenone", "CC(=O)c1ccc(Cl)cc1"},
      {"2,2\xE2\x80\xB2-dichlorobiphenyl", "Clc1ccccc1-c1ccccc1Cl"},
      {"N,N\xE2\x80\xB2-dimethylurea", "CNC(=O)NC"},
      {"N,N\xE2\x80\xB2,N\xE2\x80\xB3-triphenylguanidine", "c1ccc(NC(=Nc2ccccc2)Nc2ccccc2)cc1"},
      {"4,4\xE2\x80\xB2-dichlorobenzophenone", "O=C(c1ccc(Cl)cc1)c1ccc(Cl)cc1"},
      // Non-breaking and narrow blanks, also beside an ordinary blank.
      {"ethyl\xC2\xA0"
       "acetate",
       "CCOC(C)=O"},
      {"sodium\xE2\x80\xAF"
       "chloride",
       "[Na+].[Cl-]"},
      {"sodium \xC2\xA0"
       "chloride",
       "[Na+].[Cl-]"},
      // Invisible characters: zero-width blank, soft hyphen, byte-order mark.
      {"2-chloro\xE2\x80\x8B"
       "ethanol",
       "OCCCl"},
      {"chloro\xC2\xAD"
       "benzene",
       "Clc1ccccc1"},
      {"\xEF\xBB\xBF"
       "ethyl acetate",
       "CCOC(C)=O"},
      // Curly quotes enclosing the name, as straight ones do.
      {"\xE2\x80\x9C"
       "ethyl acetate\xE2\x80\x9D",
       "CCOC(C)=O"},
      {"\xE2\x80\x98"
       "ethyl acetate\xE2\x80\x99",
       "CCOC(C)=O"},
      // The escape of the markup conversion for the same characters.
      {"2\\u2013chloroethanol", "OCCCl"},
      {"4\\u2032-chloroacetophenone", "CC(=O)c1ccc(Cl)cc1"},
      // Greek letters keep their reading.
      {"\xCE\xB1-methylstyrene", "C=C(C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(PastedNameReadings, OtherCharactersAndBrokenBracketsStillFail) {
  const char* const failures[] = {
      // A bullet and a dagger are no hyphens; a lone curly quote is no prime
      // pair around the name.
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
