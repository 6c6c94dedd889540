// Runs of groups on a central atom written in CAS index order: the heading
// after its prefixes and a hyphen ("Phosphine, dimethylphenyl-" is read as
// "dimethylphenyl-Phosphine"), a bracketed group last in the run, and a
// hyphened stretch of located prefixes before the group of a metal
// ("2-methyl-butylmagnesium bromide"). The CAS forms read as their
// uninverted names do. Expected structures are OPSIN's unless a comment says
// they were worked by hand; names whose meaning is not clear must fail with
// a message.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The groups of the run are the central atom's, with the hyphen of the
// heading before it as without.
TEST(CasHeadingRunReadings, RunBeforeHeadingHyphenNamesCentralAtomGroups) {
  const NameCase cas[] = {
      {"Phosphine, dimethylphenyl-", "CP(C1=CC=CC=C1)C"},
      {"Phosphine, diethylphenyl-", "C(C)P(C1=CC=CC=C1)CC"},
      {"Phosphine, bis(phenylethyl)methyl-", "C1(=CC=CC=C1)CCP(C)CCC1=CC=CC=C1"},
      {"Phosphine, bis(2-phenylethyl)methyl-", "C1(=CC=CC=C1)CCP(C)CCC1=CC=CC=C1"},
      {"Phosphine, dichlorophenyl-", "ClP(C1=CC=CC=C1)Cl"},
      {"Phosphine oxide, dimethylphenyl-", "CP(C1=CC=CC=C1)(C)=O"},
      {"Phosphine, triphenyl-", "C1(=CC=CC=C1)P(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"Arsine, dimethylphenyl-", "C[As](C1=CC=CC=C1)C"},
      {"Silane, chlorotrimethyl-", "Cl[Si](C)(C)C"},
      {"Silane, dimethylphenyl-", "C[SiH](C1=CC=CC=C1)C"},
      {"Silanol, dimethylphenyl-", "C[Si](O)(C1=CC=CC=C1)C"},
      {"Silane, chlorodimethyl(phenylethyl)-", "Cl[Si](CCC1=CC=CC=C1)(C)C"},
      // by hand: three methoxy groups and the octyl on silicon (OPSIN puts
      // the methoxy groups on the octyl).
      {"Silane, trimethoxyoctyl-", "CCCCCCCC[Si](OC)(OC)OC"},
      {"Amine, triethyl-", "C(C)N(CC)CC"},
      {"Amine, dimethylphenyl-", "CN(C1=CC=CC=C1)C"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const NameCase uninverted[] = {
      {"dimethylphenylphosphine", "CP(C1=CC=CC=C1)C"},
      {"dimethylphenyl-phosphine", "CP(C1=CC=CC=C1)C"},
      {"bis(phenylethyl)methylphosphine", "C1(=CC=CC=C1)CCP(C)CCC1=CC=CC=C1"},
      {"dimethylphenyl-silane", "C[SiH](C1=CC=CC=C1)C"},
  };
  ExpectStructures(std::begin(uninverted), std::end(uninverted));
}

// Halogen groups before a hydride's carbon groups are its central atom's,
// also where the last group is bracketed, as "dichloromethylphenylsilane"
// is dichloro(methyl)phenylsilane. By hand: OPSIN reads (dichloromethyl)
// groups, which CAS writes in brackets. Bracketed (dichloromethyl) and the
// runs before an amine keep their reading (OPSIN).
TEST(CasHeadingRunReadings, HalogensBeforeBracketedLastGroupAreCentralAtoms) {
  const NameCase cas[] = {
      {"Silane, dichloromethylphenyl-", "C[Si](Cl)(Cl)C1=CC=CC=C1"},
      {"Silane, dichloromethyl(phenylethyl)-", "C[Si](Cl)(Cl)CCC1=CC=CC=C1"},
      {"Silane, dichloromethyl(2-phenylethyl)-", "C[Si](Cl)(Cl)CCC1=CC=CC=C1"},
      {"Silane, (dichloromethyl)(2-phenylethyl)-", "ClC(Cl)[SiH2]CCC1=CC=CC=C1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const NameCase uninverted[] = {
      {"dichloromethyl(phenylethyl)silane", "C[Si](Cl)(Cl)CCC1=CC=CC=C1"},
      {"chloromethyl(phenylethyl)silane", "C[SiH](Cl)CCC1=CC=CC=C1"},
      {"(dichloromethyl)(phenylethyl)silane", "ClC(Cl)[SiH2]CCC1=CC=CC=C1"},
      {"methyl(phenylethyl)amine", "CNCCC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(uninverted), std::end(uninverted));
}

// A metal atom has no numbered positions: the located stretch before the
// hyphen is the group's after it.
TEST(CasHeadingRunReadings, HyphenedStretchBeforeMetalGroupIsTheGroups) {
  const NameCase cases[] = {
      {"2-methyl-butylmagnesium bromide", "CC(C[Mg]Br)CC"},
      {"3-methyl-butylmagnesium chloride", "CC(CC[Mg]Cl)C"},
      {"2-ethyl-hexylmagnesium bromide", "C(C)C(C[Mg]Br)CCCC"},
      {"2-methyl-propylmagnesium chloride", "CC(C[Mg]Cl)C"},
      {"1-methyl-propylmagnesium bromide", "CC(CC)[Mg]Br"},
      {"2,2-dimethyl-propylmagnesium chloride", "CC(C[Mg]Cl)(C)C"},
      {"4-methoxy-phenylmagnesium bromide", "COC1=CC=C(C=C1)[Mg]Br"},
      {"4-chloro-benzylmagnesium chloride", "ClC1=CC=C(C[Mg]Cl)C=C1"},
      {"2,4,6-trimethyl-phenylmagnesium bromide", "CC1=C(C(=CC(=C1)C)C)[Mg]Br"},
      {"2-methyl-butyllithium", "CC(C[Li])CC"},
      {"4-fluoro-phenyllithium", "FC1=CC=C(C=C1)[Li]"},
      // by hand: OPSIN writes the zinc bromide as ions.
      {"2-methyl-butylzinc bromide", "CC(C[Zn]Br)CC"},
      // Read as before.
      {"2-methylbutylmagnesium bromide", "CC(C[Mg]Br)CC"},
      {"1,1-dimethyl-ethyllithium", "CC(C)(C)[Li]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Magnesium, bromo(2-methylbutyl)-", "Br[Mg]CC(CC)C"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A located prefix that no group after a hyphen takes would sit on the
// metal: the name does not tell which group carries it.
TEST(CasHeadingRunReadings, LocatedPrefixWithoutGroupBeforeMetalFails) {
  const char* message = "names a position the atom does not have";
  const FailCase failures[] = {
      {"2-methylmagnesium bromide", message},
      {"2-methyl-2-propyllithium", message},
      {"2-methyl-1-propylmagnesium bromide", message},
      {"2-methyl-2-butenylmagnesium bromide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
