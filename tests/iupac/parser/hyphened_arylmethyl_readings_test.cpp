// Aryl groups run together with "phenylmethyl" where a hyphen stands for
// the blank before a class word ("(4-chlorophenyl)phenylmethyl-chloride"),
// or before a saturated ring whose nitrogen takes the group
// ("(4-chlorophenyl)phenylmethylpiperazine"): they are the methyl's, as
// with the blank or in a bracket, not a biphenylyl group at a guessed
// position. A hyphen between the groups of an ether or ketone reads as the
// blank too ("phenylethyl-methyl-ether" is "phenylethyl methyl ether").
// Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(HyphenedArylmethylReadings, HyphenBeforeClassWord) {
  const NameCase cases[] = {
      {"(4-chlorophenyl)phenylmethyl-chloride", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-CHLOROPHENYL)PHENYLMETHYL-CHLORIDE", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl-bromide", "BrC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl-alcohol", "OC(c1ccccc1)c1ccc(Cl)cc1"},
      {"bis(4-methoxyphenyl)phenylmethyl-chloride", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(OC)cc1"},
      {"cyclohexylphenylmethyl-chloride", "ClC(c1ccccc1)C1CCCCC1"},
      // by hand: the methyl ether of the diarylmethanol (OPSIN reads an
      // ether of two copies of another group).
      {"(4-chlorophenyl)phenylmethyl-methyl-ether", "COC(c1ccccc1)c1ccc(Cl)cc1"},
      // As before: the blank, a bracket.
      {"(4-chlorophenyl)phenylmethyl chloride", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      {"1-[(4-chlorophenyl)phenylmethyl]piperazine", "Clc1ccc(cc1)C(N1CCNCC1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// by hand: the group on the ring's nitrogen, 1-[(4-chlorophenyl)(phenyl)-
// methyl]piperazine (the cetirizine fragment); OPSIN puts the two groups on
// the ring apart.
TEST(HyphenedArylmethylReadings, BeforeSaturatedNitrogenRing) {
  const NameCase cases[] = {
      {"(4-chlorophenyl)phenylmethylpiperazine", "Clc1ccc(cc1)C(N1CCNCC1)c1ccccc1"},
      {"(4-CHLOROPHENYL)PHENYLMETHYLPIPERAZINE", "Clc1ccc(cc1)C(N1CCNCC1)c1ccccc1"},
      {"(4-chlorophenyl)phenylmethylpiperazine dihydrochloride",
       "Clc1ccc(cc1)C(N1CCNCC1)c1ccccc1.Cl.Cl"},
      {"(4-fluorophenyl)phenylmethylpiperazine", "Fc1ccc(cc1)C(N1CCNCC1)c1ccccc1"},
      {"(4-chlorophenyl)phenylmethylpiperidine", "Clc1ccc(cc1)C(N1CCCCC1)c1ccccc1"},
      {"(4-chlorophenyl)phenylmethylmorpholine", "Clc1ccc(cc1)C(N1CCOCC1)c1ccccc1"},
      // As before (OPSIN).
      {"bis(4-fluorophenyl)methylpiperazine", "Fc1ccc(cc1)C(N1CCNCC1)c1ccc(F)cc1"},
      {"diphenylmethylpiperazine", "C(N1CCNCC1)(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The 2-phenylethyl group of "phenylethyl methyl ether", with hyphens for
// the blanks.
TEST(HyphenedArylmethylReadings, HyphensBetweenGroupsOfEther) {
  const NameCase cases[] = {
      {"phenylethyl-methyl-ether", "COCCc1ccccc1"},
      {"PHENYLETHYL-METHYL-ETHER", "COCCc1ccccc1"},
      {"phenylethyl-ethyl-ether", "CCOCCc1ccccc1"},
      {"phenylethyl-methyl-sulfide", "CSCCc1ccccc1"},
      {"phenylethyl-methyl-ketone", "CC(=O)CCc1ccccc1"},
      {"phenylpropyl-methyl-ether", "COCCCc1ccccc1"},
      // As before.
      {"phenylethyl methyl ether", "COCCc1ccccc1"},
      {"2-phenylethyl-methyl-ether", "COCCc1ccccc1"},
      {"1-phenylethyl-methyl-ether", "COC(C)c1ccccc1"},
      {"methyl-phenylethyl-ether", "COCCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
