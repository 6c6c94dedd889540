// The suffixes after the kept e of a chain's ending, one name for each row
// of the rule after the kept e (suffixrows.tsv): the words handed to the
// suffix rule and the groups that rule builds itself. Expected structures
// are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(KeptESuffix, EachRowBuildsItsGroup) {
  const NameCase cases[] = {
      // Parent: the suffix rule after a parent reads the word.
      {"ethane-1,2-diol", "OCCO"},
      {"propane-1,2,3-tricarboxylic acid", "C(C(CC(=O)O)C(=O)O)C(=O)O"},
      // Ketone, with the chalcogen ketones.
      {"pentane-2,4-dione", "CC(CC(C)=O)=O"},
      {"pentane-2,4-dithione", "CC(CC(C)=S)=S"},
      // Nitrile.
      {"hexanedinitrile", "C(CCCCC#N)#N"},
      // Diyl: the group of two single bonds before its esters' anions.
      {"ethane-1,2-diyl diacetate", "C(C)(=O)OCCOC(C)=O"},
      // BothEndsAcid: acid, ester and amide.
      {"butanedioic acid", "C(CCC(=O)O)(=O)O"},
      {"dimethyl butanedioate", "C(CCC(=O)OC)(=O)OC"},
      {"butanediamide", "C(CCC(=O)N)(=O)N"},
      {"but-2-ene-1,4-dioic acid", "C(C=CC(=O)O)(=O)O"},
      // ChalcogenAcid: the acid word names the atom with the hydrogen.
      {"ethanethioic S-acid", "CC(S)=O"},
      {"ethanethioic O-acid", "CC(O)=S"},
      // BothEndsAcylHalide.
      {"ethanedioyl dichloride", "C(C(=O)Cl)(=O)Cl"},
      // Dialdehyde, with the oxime-type class word.
      {"ethanedial", "C(C=O)=O"},
      {"butanedial dioxime", "C(CCC=NO)=NO"},
      // Bis.
      {"ethanebis(dithioic acid)", "C(C(=S)S)(=S)S"},
      // BothEndsImido.
      {"ethanediimidoyl dichloride", "C(C(=N)Cl)(=N)Cl"},
      {"butanediamidine", "C(CCC(=N)N)(=N)N"},
      // ChalcogenAnion: the anion, and the dithioic acid.
      {"sodium ethanethioate", "CC([O-])=S.[Na+]"},
      {"ethanedithioic acid", "CC(=S)S"},
      // ChalcogenAldehyde.
      {"ethanethial", "CC=S"},
      {"propanedithial", "C(CC=S)=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
