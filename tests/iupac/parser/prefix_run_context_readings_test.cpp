// Substituent prefixes and multipliers in contexts where a run of groups
// was read as another molecule: ring groups before "phenylmethyl" in a
// bracket, groups written onto "acetoxy", many unlocated halogens on an acid
// or amide chain, a hyphen between the two i's of "di-isopropyl", and a
// group written onto "hydrazono" before an acid stem. Expected structures
// are OPSIN's unless a comment says they were worked out by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "(4-chlorophenyl)phenylmethyl" is a methyl that carries both aryl groups
// (bifonazole, the benzhydryl piperazines), as "(4-chlorophenyl)phenyl-
// methanol" is; one-atom groups keep their reading on the methyl.
TEST(PrefixRunContextReadings, RingGroupsBeforePhenylmethylInBracket) {
  const NameCase cases[] = {
      {"1-((4-Biphenylyl)phenylmethyl)-1H-imidazole",
       "C1(=CC=C(C=C1)C(N1C=NC=C1)C1=CC=CC=C1)C1=CC=CC=C1"},
      {"1-[(biphenyl-4-yl)phenylmethyl]-1H-imidazole",
       "C1(=CC=C(C=C1)C(N1C=NC=C1)C1=CC=CC=C1)C1=CC=CC=C1"},
      {"1-[(4-chlorophenyl)phenylmethyl]piperazine", "ClC1=CC=C(C=C1)C(N1CCNCC1)C1=CC=CC=C1"},
      {"4-[(4-fluorophenyl)phenylmethyl]morpholine", "FC1=CC=C(C=C1)C(N1CCOCC1)C1=CC=CC=C1"},
      {"1-[cyclohexylphenylmethyl]piperidine", "C1(CCCCC1)C(N1CCCCC1)C1=CC=CC=C1"},
      {"1-(benzylphenylmethyl)piperidine", "C(C1=CC=CC=C1)C(N1CCCCC1)C1=CC=CC=C1"},
      // As before: multiplied phenyls, one-atom groups, the outer scope.
      {"1-[(2-chlorophenyl)diphenylmethyl]-1H-imidazole",
       "ClC1=C(C=CC=C1)C(N1C=NC=C1)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"2-(chlorophenylmethyl)pyridine", "ClC(C1=NC=CC=C1)C1=CC=CC=C1"},
      {"(4-chlorophenyl)phenylmethanol", "ClC1=CC=C(C=C1)C(O)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "phenylacetoxy" is the (phenylacetyl)oxy group, as "phenylacetyl" is
// the acyl group of phenylacetic acid; a locant before the run is the
// acetoxy group's.
TEST(PrefixRunContextReadings, GroupsWrittenOntoAcetoxy) {
  const NameCase cases[] = {
      {"2-[(2,6-dichlorophenyl)amino]phenylacetoxyacetic acid",
       "ClC1=C(C(=CC=C1)Cl)NC1=C(C=CC=C1)CC(=O)OCC(=O)O"},
      {"phenylacetoxyacetic acid", "C1(=CC=CC=C1)CC(=O)OCC(=O)O"},
      {"methyl phenylacetoxyacetate", "C1(=CC=CC=C1)CC(=O)OCC(=O)OC"},
      {"chloroacetoxyacetic acid", "ClCC(=O)OCC(=O)O"},
      {"4-chloroacetoxybenzoic acid", "ClCC(=O)OC1=CC=C(C(=O)O)C=C1"},
      {"trifluoroacetoxybenzene", "FC(C(=O)OC1=CC=CC=C1)(F)F"},
      {"dichloroacetoxymethane", "ClC(C(=O)OC)Cl"},
      {"methoxyacetoxybenzene", "COCC(=O)OC1=CC=CC=C1"},
      // As before (by hand): acetoxy alone, located groups of their own,
      // plain alkyls and a central atom's run.
      {"2-acetoxybenzoic acid", "CC(=O)Oc1ccccc1C(=O)O"},
      {"2,4-dichloroacetoxybenzene", "CC(=O)Oc1ccc(Cl)cc1Cl"},
      {"2-chloro-4-acetoxybenzoic acid", "CC(=O)Oc1ccc(C(=O)O)c(Cl)c1"},
      {"trimethylacetoxysilane", "CC(=O)O[Si](C)(C)C"},
      {"triphenylacetoxysilane", "CC(=O)O[Si](c1ccccc1)(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated halogens on an acid or amide chain fill the carbons: the OH of
// the acid and the NH2 of the amide are the group's own.
TEST(PrefixRunContextReadings, MultipliedHalogensOnAcylChains) {
  const NameCase cases[] = {
      {"heptafluorobutanoic acid", "FC(C(C(C(=O)O)(F)F)(F)F)(F)F"},
      {"pentafluoropropanoic acid", "FC(C(C(=O)O)(F)F)(F)F"},
      {"nonafluoropentanoic acid", "FC(C(C(C(C(=O)O)(F)F)(F)F)(F)F)(F)F"},
      {"pentadecafluorooctanoic acid", "FC(C(C(C(C(C(C(C(=O)O)(F)F)(F)F)(F)F)(F)F)(F)F)(F)F)(F)F"},
      {"pentachloropropanoic acid", "ClC(C(C(=O)O)(Cl)Cl)(Cl)Cl"},
      {"heptafluorobutanamide", "FC(C(C(C(=O)N)(F)F)(F)F)(F)F"},
      {"pentafluoropropanamide", "FC(C(C(=O)N)(F)F)(F)F"},
      // As before.
      {"heptafluorobutanal", "FC(F)(F)C(F)(F)C(F)(F)C=O"},
      {"pentafluoropropan-1-ol", "FC(F)(F)C(F)(F)CO"},
      {"trichloroacetamide", "ClC(Cl)(Cl)C(=O)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hyphen may part the two i's of a multiplier and the group after it.
TEST(PrefixRunContextReadings, HyphenBetweenTwoIs) {
  const NameCase cases[] = {
      {"di-isopropyl ether", "C(C)(C)OC(C)C"},
      {"di-iodomethane", "ICI"},
      {"di-isobutyl phthalate", "C(C=1C(C(=O)OCC(C)C)=CC=CC1)(=O)OCC(C)C"},
      {"tri-isopropyl borate", "B(OC(C)C)(OC(C)C)OC(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Any other word after a multiplier's hyphen: a syntax error, as before.
  const FailCase failures[] = {
      {"di-ethyl ether", "DI-ETHYL ETHER"},
      {"di-chloromethane", "DI-CHLOROMETHANE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A group written onto "hydrazono" before an acid stem makes the
// (arylhydrazono) prefix; "hydrazonoacetic acid" alone stays the hydrazonic
// acid of acetic acid (by hand).
TEST(PrefixRunContextReadings, GroupWrittenOntoHydrazono) {
  const NameCase cases[] = {
      {"phenylhydrazonoacetic acid", "C1(=CC=CC=C1)NN=CC(=O)O"},
      {"ethyl phenylhydrazonoacetate", "C1(=CC=CC=C1)NN=CC(=O)OCC"},
      {"4-nitrophenylhydrazonoacetic acid", "O=N(=O)C1=CC=C(C=C1)NN=CC(=O)O"},
      {"benzylidenehydrazonoacetic acid", "C(C1=CC=CC=C1)=NN=CC(=O)O"},
      {"hydrazonoacetic acid", "CC(=NN)O"},
      {"2-(phenylhydrazono)propanoic acid", "CC(=NNc1ccccc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
