// Names once read as another molecule than the one they name, reported as
// success: esters of the anion endings other than -ate, ring diesters named
// with the class word, double salts, multiplied groups of one-word ethers
// and ketones, and groups before an amine that go to its nitrogen. Expected
// structures are OPSIN's unless a comment says otherwise; names whose
// meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The group named first is the ester's group on the charged atom of the
// ending, as for acetate: never a prefix of the stem beside a kept anion.
TEST(MisreadNames, EstersOfAnionEndingsOtherThanAte) {
  const NameCase cases[] = {
      {"methyl acetimidate", "C(C)(OC)=N"},
      {"ethyl acetimidate", "C(C)(OCC)=N"},
      {"methyl benzimidate", "C(C1=CC=CC=C1)(OC)=N"},
      {"methyl benzohydrazonate", "C(C1=CC=CC=C1)(OC)=NN"},
      {"methyl acetohydroxamate", "C(C)(=O)NOC"},
      {"methyl benzohydroxamate", "C(C1=CC=CC=C1)(=O)NOC"},
      {"methyl acetohydroximate", "C(C)(OC)=NO"},
      {"ethyl acetoperoxoate", "C(C)(=O)OOCC"},
      {"ethyl acetimidoperoxoate", "C(C)(=N)OOCC"},
      {"ethyl acetoselenoate", "C(C)(OCC)=[Se]"},
      {"methyl acetotelluroate", "C(C)(OC)=[Te]"},
      {"methyl acetothioate", "C(C)(OC)=S"},
      {"methyl acetohydrazonothioate", "C(C)(=NN)SC"},
      // The acid word's own prefixes stay on the stem.
      {"methyl chloroacetimidate", "ClCC(OC)=N"},
      {"methyl N-phenylacetimidate", "C1(=CC=CC=C1)N=C(C)OC"},
      // Ring stems read by their fused ring name.
      {"methyl 2-naphthimidate", "C1=C(C=CC2=CC=CC=C12)C(OC)=N"},
      {"ethyl 2-naphthohydroxamate", "C1=C(C=CC2=CC=CC=C12)C(=O)NOCC"},
      // No group before the ending: the anion or the salt stays.
      {"acetimidate", "C(C)([O-])=N"},
      {"sodium acetimidate", "C(C)([O-])=N.[Na+]"},
      {"potassium acetohydroxamate", "C(C)(=O)N[O-].[K+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Groups before "ester" after a ring's carboxylic acid groups: one on each
// acid group, never one group on another.
TEST(MisreadNames, RingDicarboxylicAcidDiesters) {
  const NameCase cases[] = {
      {"benzene-1,2-dicarboxylic acid dimethyl ester", "COC(=O)C=1C(=CC=CC1)C(=O)OC"},
      {"1,2-benzenedicarboxylic acid dimethyl ester", "COC(=O)C=1C(=CC=CC1)C(=O)OC"},
      {"benzene-1,4-dicarboxylic acid diethyl ester", "C(C)OC(=O)C1=CC=C(C=C1)C(=O)OCC"},
      {"benzene-1,2-dicarboxylic acid ethyl methyl ester", "COC(=O)C=1C(=CC=CC1)C(=O)OCC"},
      {"cyclohexane-1,2-dicarboxylic acid dimethyl ester", "COC(=O)C1C(CCCC1)C(=O)OC"},
      {"pyridine-2,6-dicarboxylic acid dimethyl ester", "COC(=O)C1=NC(=CC=C1)C(=O)OC"},
      // Three and four acid groups: one group on each.
      {"benzene-1,2,4-tricarboxylic acid trimethyl ester", "COC(=O)C=1C(=CC(=CC1)C(=O)OC)C(=O)OC"},
      {"benzene-1,3,5-tricarboxylic acid triethyl ester",
       "C(C)OC(=O)C1=CC(=CC(=C1)C(=O)OCC)C(=O)OCC"},
      {"benzene-1,2,4,5-tetracarboxylic acid tetramethyl ester",
       "COC(=O)C=1C(=CC(=C(C1)C(=O)OC)C(=O)OC)C(=O)OC"},
      {"cyclohexane-1,2,4-tricarboxylic acid trimethyl ester", "COC(=O)C1C(CC(CC1)C(=O)OC)C(=O)OC"},
      {"phosphoric acid tributyl ester", "C(CCC)OP(OCCCC)(OCCCC)=O"},
      // One group: the half ester; a chain diacid as before.
      {"benzene-1,2-dicarboxylic acid methyl ester", "COC(=O)C=1C(=CC=CC1)C(=O)O"},
      {"butanedioic acid dimethyl ester", "COC(CCC(=O)OC)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Double salts whose cations, one of each, leave a charge: the smallest
// whole counts that balance (Tutton's salts are (NH4)2M(SO4)2; by hand),
// or a failure when two sets of counts are equally small or the anion is
// organic.
TEST(MisreadNames, DoubleSaltsBalanceWithWholeCounts) {
  const NameCase cases[] = {
      {"ammonium nickel(II) sulfate", "[NH4+].[NH4+].[Ni+2].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"ammonium cobalt(II) sulfate", "[NH4+].[NH4+].[Co+2].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"ammonium iron(II) sulfate", "[NH4+].[NH4+].[Fe+2].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"potassium magnesium sulfate", "[K+].[K+].[Mg+2].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      // One of each balances: as before.
      {"aluminum rubidium sulfate", "[Al+3].[Rb+].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"ammonium magnesium phosphate", "[NH4+].[Mg+2].[O-]P(=O)([O-])[O-]"},
      {"sodium potassium tartrate", "C(C(C(=O)[O-])O)(C(=O)[O-])O.[Na+].[K+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Na2KPO4 or NaK2PO4: the name does not say.
  const FailCase failures[] = {
      {"sodium potassium phosphate", "The charges of the ions in the name cannot balance"},
      // Double salts of an organic anion have no fixed composition.
      {"ammonium ferric citrate", "The charges of the ions in the name cannot balance"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Two naphthyl groups named with a multiplier before a class word: both
// groups on the class word's atom, no third naphthalene beside them.
TEST(MisreadNames, MultipliedNaphthylGroupsBeforeClassWords) {
  const NameCase cases[] = {
      {"dinaphth-2-yl ether", "C1=C(C=CC2=CC=CC=C12)OC1=CC2=CC=CC=C2C=C1"},
      {"dinaphth-1-yl ether", "C1(=CC=CC2=CC=CC=C12)OC1=CC=CC2=CC=CC=C12"},
      {"dinaphth-2-yl sulfide", "C1=C(C=CC2=CC=CC=C12)SC1=CC2=CC=CC=C2C=C1"},
      {"dinaphth-2-yl peroxide", "C1=C(C=CC2=CC=CC=C12)OOC1=CC2=CC=CC=C2C=C1"},
      {"dinaphth-2-yl ketone", "C1=C(C=CC2=CC=CC=C12)C(=O)C1=CC2=CC=CC=C2C=C1"},
      {"dinaphth-2-yl sulfone", "C1=C(C=CC2=CC=CC=C12)S(=O)(=O)C1=CC2=CC=CC=C2C=C1"},
      {"dinaphth-2-yl oxalate", "C(C(=O)OC1=CC2=CC=CC=C2C=C1)(=O)OC1=CC2=CC=CC=C2C=C1"},
      // Without a blank, and as prefixes of a parent: as before.
      {"dinaphth-2-ylamine", "C1=C(C=CC2=CC=CC=C12)NC1=CC2=CC=CC=C2C=C1"},
      {"dinaphth-1-ylmethane", "C1(=CC=CC2=CC=CC=C12)CC1=CC=CC2=CC=CC=C12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Hyphen-joined peptide names: each acyl group on the nitrogen of the
// amino acid named after it, as without the hyphens (OPSIN's structures
// without the L configuration it gives by default).
TEST(MisreadNames, HyphenJoinedPeptides) {
  const NameCase cases[] = {
      {"glycyl-alanyl-leucine", "NCC(=O)NC(C)C(=O)NC(CC(C)C)C(=O)O"},
      {"glycyl-glycyl-glycine", "NCC(=O)NCC(=O)NCC(=O)O"},
      {"alanyl-glycyl-glycine", "NC(C)C(=O)NCC(=O)NCC(=O)O"},
      {"seryl-alanyl-glycine", "NC(CO)C(=O)NC(C)C(=O)NCC(=O)O"},
      {"glycyl-alanyl-leucyl-valine", "NCC(=O)NC(C)C(=O)NC(CC(C)C)C(=O)NC(C(C)C)C(=O)O"},
      {"tyrosyl-glycyl-glycyl-phenylalanyl-leucine",
       "NC(CC1=CC=C(C=C1)O)C(=O)NCC(=O)NCC(=O)NC(CC1=CC=CC=C1)C(=O)NC(CC(C)C)C(=O)O"},
      // A protecting group before the first acyl prefix goes to its nitrogen.
      {"acetyl-glycyl-alanine", "C(C)(=O)NCC(=O)NC(C)C(=O)O"},
      {"benzyloxycarbonyl-glycyl-alanine", "C(C1=CC=CC=C1)OC(=O)NCC(=O)NC(C)C(=O)O"},
      {"tert-butoxycarbonyl-alanyl-glycine", "C(C)(C)(C)OC(=O)NC(C)C(=O)NCC(=O)O"},
      // So does a group on N, the first acyl group's nitrogen.
      {"N-acetyl-glycyl-alanine", "C(C)(=O)NCC(=O)NC(C)C(=O)O"},
      {"N,N-dimethyl-glycyl-alanine", "CN(CC(=O)NC(C)C(=O)O)C"},
      // Without hyphens, and with one acyl group: as before.
      {"glycylalanylleucine", "NCC(=O)NC(C)C(=O)NC(CC(C)C)C(=O)O"},
      {"alanyl-glycine", "NC(C)C(=O)NCC(=O)O"},
      {"N-glycyl-alanine", "NCC(=O)NC(C)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated groups before the -yl of an alkylamine: alkyl and arylmethyl
// groups are groups of the nitrogen, also before a cycloalkyl; one aryl on
// an unbranched chain sits at its far end, as the heteroatom prefixes do.
TEST(MisreadNames, GroupsBeforeAlkylAmines) {
  const NameCase cases[] = {
      {"ethylcyclohexylamine", "C(C)NC1CCCCC1"},
      {"diethylcyclohexylamine", "C(C)N(C1CCCCC1)CC"},
      {"ethylcyclopentylamine", "C(C)NC1CCCC1"},
      {"isopropylcyclohexylamine", "C(C)(C)NC1CCCCC1"},
      {"methylcyclopropylamine", "CNC1CC1"},
      {"benzylcyclohexylamine", "C(C1=CC=CC=C1)NC1CCCCC1"},
      {"benzylethylamine", "C(C1=CC=CC=C1)NCC"},
      {"benzylmethylamine", "C(C1=CC=CC=C1)NC"},
      {"dibenzylmethylamine", "C(C1=CC=CC=C1)N(C)CC1=CC=CC=C1"},
      // N-methylallylamine (by hand; OPSIN reads but-3-en-1-amine).
      {"allylmethylamine", "CNCC=C"},
      {"phenylethylamine", "C1(=CC=CC=C1)CCN"},
      {"phenylpropylamine", "C1(=CC=CC=C1)CCCN"},
      {"phenylbutylamine", "C1(=CC=CC=C1)CCCCN"},
      {"1-naphthylethylamine", "C1(=CC=CC2=CC=CC=C12)CCN"},
      {"methylphenylamine", "CNC1=CC=CC=C1"},
      {"diethylphenylamine", "C(C)N(C1=CC=CC=C1)CC"},
      {"benzylphenylamine", "C(C1=CC=CC=C1)NC1=CC=CC=C1"},
      {"(2-hydroxyethyl)phenylamine", "OCCNC1=CC=CC=C1"},
      // One carbon, a located group, a bracket or a ring before methyl: as
      // before.
      {"phenylmethylamine", "C1(=CC=CC=C1)CN"},
      {"diphenylmethylamine", "C1(=CC=CC=C1)C(C1=CC=CC=C1)N"},
      {"cyclohexylmethylamine", "C1(CCCCC1)CN"},
      {"2-methylcyclohexylamine", "CC1C(CCCC1)N"},
      {"1-phenylpropylamine", "C1(=CC=CC=C1)C(CC)N"},
      {"(4-chlorophenyl)methylamine", "ClC1=CC=C(C=C1)CN"},
      {"ethylmethylamine", "C(C)NC"},
      {"methyldiphenylamine", "CN(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"4-methylphenylamine", "CC1=CC=C(C=C1)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Two aryl groups, or a cycloalkyl group, on an ethyl or longer chain:
  // 1-, 2- and N- are all read by others (by hand).
  const char* message = "Unlocated ring groups on the alkyl group of an amine";
  const FailCase failures[] = {
      {"diphenylethylamine", message},
      {"cyclohexylethylamine", message},
      {"cyclopropylpropylamine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
