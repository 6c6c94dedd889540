// Rows of the name reader that once stopped short: the bare camphor stem,
// the class words after an -oic chain ending, conjunctive names on the acet-
// stem and replacement prefixes on chains. Expected structures are OPSIN's,
// or written by hand where OPSIN reads no structure (marked).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(PartialRows, BareCamphorStem) {
  const NameCase cases[] = {
      {"camphor", "C12(C(=O)CC(CC1)C2(C)C)C"},
      {"3-bromocamphor", "BrC1C(C2(CCC1C2(C)C)C)=O"},
      {"camphoric acid", "CC1(C)C(CCC1(C)C(=O)O)C(=O)O"},  // by hand
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Other dicarboxylic stems still need their ending.
  const char* names[] = {"succin", "phthal", "3-bromophthal"};
  ExpectFailures(std::begin(names), std::end(names));
}

TEST(PartialRows, OicChainClassWords) {
  const NameCase cases[] = {
      {"butanoic acid", "C(CCC)(=O)O"},
      {"butanoic acid amide", "C(CCC)(=O)N"},
      {"butanoic amide", "C(CCC)(=O)N"},
      {"butanoic anhydride", "C(CCC)(=O)OC(CCC)=O"},
      {"butanoic chloride", "C(CCC)(=O)Cl"},
      {"butanoic azide", "C(CCC)(=O)N=[N+]=[N-]"},
      {"butanoic acid hydrazide", "C(CCC)(=O)NN"},
      {"butanoic hydrazide", "C(CCC)(=O)NN"},
      // by hand: the chalcogen takes the place of the carbonyl oxygen
      {"butanoic thioamide", "CCCC(=S)N"},
      {"butanoic selenoamide", "CCCC(=[Se])N"},
      {"butanoic telluroamide", "CCCC(=[Te])N"},
      {"butanoic thiohydrazide", "CCCC(=S)NN"},
      {"butanoic selenohydrazide", "CCCC(=[Se])NN"},
      {"butanoic tellurohydrazide", "CCCC(=[Te])NN"},
      {"butanoic acid thioamide", "CCCC(=S)N"},
      {"butanoic Weinreb amide", "CCCC(=O)N(C)OC"},
      {"2-methylpropanoic hydrazide", "CC(C)C(=O)NN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(PartialRows, ConjunctiveAcetStem) {
  const NameCase cases[] = {
      {"benzeneacetic acid", "C1(=CC=CC=C1)CC(=O)O"},
      {"cyclohexaneacetic acid", "C1(CCCCC1)CC(=O)O"},
      {"benzeneacetonitrile", "C1(=CC=CC=C1)CC#N"},
      {"benzeneacetamide", "C1(=CC=CC=C1)CC(=O)N"},
      {"4-chlorobenzeneacetic acid", "ClC1=CC=C(C=C1)CC(=O)O"},
      {"benzeneacetic acid methyl ester", "COC(=O)CC1=CC=CC=C1"},  // by hand
      {"benzeneethanoic acid", "C1(=CC=CC=C1)CC(=O)O"},
      // The anion, as acetate and benzenepropanoate read (OPSIN).
      {"benzeneacetate", "C1(=CC=CC=C1)CC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"benzeneacetic"};
  ExpectFailures(std::begin(names), std::end(names));
}

TEST(PartialRows, ReplacementPrefixesOnChains) {
  const NameCase cases[] = {
      {"3-oxapentane", "CCOCC"},           {"2,4-dioxapentane", "COCOC"},
      {"2,5,8-trioxanonane", "COCCOCCOC"}, {"2,4,6-trisilaheptane", "C[SiH2]C[SiH2]C[SiH2]C"},
      {"2-oxa-4-thiapentane", "COCSC"},    {"3,6-dioxaoctane-1,8-diol", "C(COCCOCCO)O"},
      {"3-azapentane", "CCNCC"},  // by hand
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Without the multiplier, or with a multiplier that does not match the
  // locants, no prefix is read and the rest is no name.
  const char* names[] = {"2,4-oxapentane", "2-dioxapentane", "6-oxapentane"};
  ExpectFailures(std::begin(names), std::end(names));
}

}  // namespace
