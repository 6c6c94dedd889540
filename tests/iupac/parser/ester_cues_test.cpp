// Esters whose name once gave ions or another molecule: esters written as
// one word whose substituted-anion reading leaves the groups more than one
// place, esters of condensed oxoacids named by a multiplied anion word, and a
// metal named between the ester groups and their anion. Expected structures
// are OPSIN's for the ester written with its blank (or a systematic name of
// it), or OPSIN's for the name itself where the reading stays.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// Unlocated groups before an anion that offers them positions not alike:
// the ester, when as many groups as acid groups make it neutral.
TEST(EsterCues, OneWordEstersWithAmbiguousSubstitution) {
  const NameCase cases[] = {
      // OPSIN: "diethyl succinate", "diethyl terephthalate", "methyl benzoate" ...
      {"diethylsuccinate", "C(CCC(=O)OCC)(=O)OCC"},
      {"diethylterephthalate", "C(C1=CC=C(C(=O)OCC)C=C1)(=O)OCC"},
      {"dimethylphthalate", "C(C=1C(C(=O)OC)=CC=CC1)(=O)OC"},
      {"methylbenzoate", "C(C1=CC=CC=C1)(=O)OC"},
      {"methylsalicylate", "C(C=1C(O)=CC=CC1)(=O)OC"},
      {"phenylbenzoate", "C(C1=CC=CC=C1)(=O)OC1=CC=CC=C1"},
      {"ethylphenylacetate", "C1(=CC=CC=C1)CC(=O)OCC"},
      // OPSIN: "1-ethylpiperidin-3-yl benzilate", "1-methylpiperidin-3-yl benzilate".
      {"n-ethyl-3-piperidylbenzilate", "C(C(O)(C1=CC=CC=C1)C1=CC=CC=C1)(=O)OC1CN(CCC1)CC"},
      {"n-methyl-3-piperidylbenzilate", "C(C(O)(C1=CC=CC=C1)C1=CC=CC=C1)(=O)OC1CN(CCC1)C"},
      // A locant before a group of more than one word belongs to the group.
      {"3-aminophenyl-4-aminobenzenesulfonate", "NC1=CC=C(C=C1)S(=O)(=O)OC1=CC(=CC=C1)N"},
      // Parenthesised groups of the anion (OPSIN: "tert-butyl phenylcarbamate").
      {"tert-butyl(phenyl)carbamate", "C1(=CC=CC=C1)NC(OC(C)(C)C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hyphen where the ester's blank goes, after groups without a locant:
// read as one word the group would lengthen the acid ("ethyl-acetate" as
// butanoate) or sit unlocated beside located prefixes. OPSIN's structures;
// bornyl acetate and vinyl acetate by hand (OPSIN gives the substituted
// anions); the nitro group as the reader writes it, N(=O)=O.
TEST(EsterCues, HyphenForTheBlank) {
  const NameCase cases[] = {
      {"ethyl-acetate", "C(C)OC(C)=O"},
      {"tert-butyl-acetate", "C(C)(C)(C)OC(C)=O"},
      {"methyl-benzoate", "COC(C1=CC=CC=C1)=O"},
      {"ethyl-butyrate", "C(C)OC(CCC)=O"},
      {"benzyl-benzoate", "C(C1=CC=CC=C1)OC(C1=CC=CC=C1)=O"},
      {"cetyl-palmitate", "C(CCCCCCCCCCCCCCC)OC(CCCCCCCCCCCCCCC)=O"},
      {"bornyl-acetate", "CC(=O)OC1CC2CCC1(C)C2(C)C"},
      {"vinyl-acetate", "C=COC(C)=O"},
      {"ethyl-4-aminobenzoate", "C(C)OC(C1=CC=C(C=C1)N)=O"},
      {"methyl-3,4,5-trihydroxybenzoate", "COC(C1=CC(=C(C(=C1)O)O)O)=O"},
      {"ethyl-2-cyanoacrylate", "C(C)OC(C(=C)C#N)=O"},
      {"4-nitrophenyl-4-aminobenzoate", "N(=O)(=O)C1=CC=C(C=C1)OC(C1=CC=C(C=C1)N)=O"},
      // The anion may start with an o-, m- or p- head as with a number
      // (OPSIN's structures of the names written with the blank).
      {"ethyl-p-aminobenzoate", "NC1=CC=C(C(=O)OCC)C=C1"},
      {"Isoamyl-p-methoxycinnamate", "COC1=CC=C(C=CC(=O)OCCC(C)C)C=C1"},
      {"2-Ethoxyethyl-p-methoxycinnamate", "COC1=CC=C(C=CC(=O)OCCOCC)C=C1"},
      {"methyl-o-hydroxybenzoate", "OC1=C(C(=O)OC)C=CC=C1"},
      {"ethyl-m-nitrobenzoate", "N(=O)(=O)C=1C=C(C(=O)OCC)C=CC1"},
      {"p-tolyl-p-toluenesulfonate", "CC1=CC=C(C=C1)S(=O)(=O)OC1=CC=C(C=C1)C"},
      {"4-nitrophenyl-p-toluenesulfonate", "CC1=CC=C(C=C1)S(=O)(=O)OC1=CC=C(C=C1)N(=O)=O"},
      // No "-yl" group before the hyphen: the substituted anion stays.
      {"chloro-acetate", "ClCC(=O)[O-]"},
      {"2-chloro-acetate", "ClCC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Phenyl before an open-chain acid stays as ambiguous with the hyphen as
  // without it.
  ExpectFailureWithText("phenyl-acetate", "both as an ester without its blank");
}

// One place for the groups, a prefix that is no "-yl" group, a located
// group, or fewer groups than acid groups: the substituted anion stays
// (OPSIN's reading of each name).
TEST(EsterCues, SubstitutedAnionsStay) {
  const NameCase cases[] = {
      {"phenylacetate", "C1(=CC=CC=C1)CC(=O)[O-]"},
      {"chloroacetate", "ClCC(=O)[O-]"},
      // (An unlocated hydroxy or amino on the benzoate ring has no place:
      // "hydroxybenzoate" and "aminobenzoate" fail, see the lone prefix
      // readings.)
      {"methylsuccinate", "CC(C(=O)[O-])CC(=O)[O-]"},
      {"diethylmalonate", "C(C)C(C(=O)[O-])(C(=O)[O-])CC"},
      {"4-methylbenzoate", "CC1=CC=C(C(=O)[O-])C=C1"},
      {"3-ethyl-4-methylbenzoate", "C(C)C=1C=C(C(=O)[O-])C=CC1C"},
      {"methylselenopyruvate", "C[Se]CC(C(=O)[O-])=O"},
      // A cation in the name: a salt, no lone anion.
      {"sodium tert-butyl(phenyl)carbamate", "C(C)(C)(C)N(C([O-])=O)C1=CC=CC=C1.[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Phenyl before an open-chain acid names the phenyl ester as often as the
// phenyl-substituted anion (4-phenylbutyrate is a drug): no reading.
TEST(EsterCues, PhenylBeforeOpenChainAcidFails) {
  ExpectFailureWithText(
      "phenylbutyrate",
      "The name reads both as an ester without its blank and as a substituted anion");
}

// A multiplied carbonate, sulfate or phosphate after ester groups is the
// condensed acid (OPSIN's structures).
TEST(EsterCues, EstersOfCondensedAcids) {
  const NameCase cases[] = {
      {"di-tert-butyl dicarbonate", "C(=O)(OC(C)(C)C)OC(=O)OC(C)(C)C"},
      {"diethyl dicarbonate", "C(=O)(OCC)OC(=O)OCC"},
      {"ethyl methyl dicarbonate", "C(=O)(OCC)OC(=O)OC"},
      {"ethyl dicarbonate", "C(=O)(OCC)OC(=O)[O-]"},
      {"di-tert-butyl tricarbonate", "C(=O)(OC(C)(C)C)OC(=O)OC(=O)OC(C)(C)C"},
      {"dimethyl disulfate", "S(=O)(=O)(OC)OS(=O)(=O)OC"},
      {"tetraethyl diphosphate", "O(P(OCC)(=O)OP(=O)(OCC)OCC)CC"},
      {"triethyl diphosphate", "O(P(OCC)(=O)OP(=O)(OCC)[O-])CC"},
      {"pentaethyl triphosphate", "O(P(OCC)(=O)OP(=O)(OCC)OP(=O)(OCC)OCC)CC"},
      // Unchanged: the plain esters and the salt of the condensed acid.
      {"diethyl carbonate", "C(OCC)(OCC)=O"},
      {"trisodium diphosphate", "[O-]P([O-])(=O)OP(=O)([O-])O.[Na+].[Na+].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Part esters whose groups can sit on the chain in more than one way, and
// multiplied anions that are no condensed acid, fail.
TEST(EsterCues, CondensedAcidEstersThatFail) {
  const char* placed = "The ester groups of the condensed acid can be placed in more than one way";
  ExpectFailureWithText("diethyl diphosphate", placed);
  ExpectFailureWithText("ethyl triphosphate", placed);
  ExpectFailureWithText("dimethyl disulfite",
                        "The ester groups of the name have no condensed acid to take them");
}

// A metal between ester groups and an -ate anion is never bonded to the
// groups; organometallic names with a halide or no anion keep their reading
// (OPSIN's structures).
TEST(EsterCues, MetalBetweenEsterGroupsAndAnion) {
  const char* message = "A metal named between ester groups and their anion is not read";
  ExpectFailureWithText("dioctyl sodium sulfosuccinate", message);
  ExpectFailureWithText("ethyl sodium succinate", message);
  ExpectFailureWithText("methyl sodium sulfate", message);
  const NameCase cases[] = {
      {"diethyl zinc", "C(C)[Zn]CC"},
      {"ethyl magnesium bromide", "C(C)[Mg]Br"},
      {"diethyl aluminum chloride", "C(C)[Al](CC)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
