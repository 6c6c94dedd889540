// Salts and esters of named alcohols and acids that were read as another
// molecule: a metal named with an alcohol and the anion of a polybasic acid
// is the salt of the alcohol's ester, a group and a metal after an acid's
// name are no organometallic beside it, and a hyphen between an aryl group
// headed by o-, m-, p- or a locant and a bare anion stands for the ester's
// blank. Expected structures are OPSIN's unless a comment says otherwise;
// names whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "sodium estrone sulfate" is sodium estrone sulfate (the ester's salt), not
// estrone beside sodium sulfate. The expected salts are OPSIN's for the names
// with the alkyl or aryl group ("sodium phenyl sulfate", "disodium phenyl
// phosphate"); cholesterol is OPSIN's, its sulfate written on by hand.
TEST(EsterSaltReadings, MetalWithAlcoholAndPolybasicAnion) {
  const NameCase cases[] = {
      {"sodium phenol sulfate", "[Na+].[O-]S(=O)(=O)Oc1ccccc1"},
      {"potassium phenol sulfate", "[K+].[O-]S(=O)(=O)Oc1ccccc1"},
      {"phenol sulfate sodium", "[Na+].[O-]S(=O)(=O)Oc1ccccc1"},
      {"sodium ethanol sulfate", "[Na+].CCOS(=O)(=O)[O-]"},
      // Without a count the metal takes every acid group the ester leaves.
      {"sodium phenol phosphate", "[Na+].[Na+].[O-]P(=O)([O-])Oc1ccccc1"},
      {"disodium phenol phosphate", "[Na+].[Na+].[O-]P(=O)([O-])Oc1ccccc1"},
      {"sodium cholesterol sulfate",
       "CC(C)CCC[C@@H](C)[C@H]1CC[C@H]2[C@@H]3CC=C4C[C@@H](OS(=O)(=O)[O-])CC[C@]4(C)[C@H]3CC[C@]"
       "12C.[Na+]"},
      {"cholesterol sulfate sodium",
       "CC(C)CCC[C@@H](C)[C@H]1CC[C@H]2[C@@H]3CC=C4C[C@@H](OS(=O)(=O)[O-])CC[C@]4(C)[C@H]3CC[C@]"
       "12C.[Na+]"},
      // The alkyl and aryl groups and the ester without a metal: as before.
      {"sodium lauryl sulfate", "[Na+].CCCCCCCCCCCCOS(=O)(=O)[O-]"},
      {"sodium phenyl sulfate", "[Na+].[O-]S(=O)(=O)Oc1ccccc1"},
      {"phenol sulfate", "OS(=O)(=O)Oc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // A written count or a cation of two charges that the one acid group
      // left cannot take.
      {"disodium phenol sulfate", "The metal ions do not balance the acid groups"},
      {"calcium phenol sulfate", "The metal ions do not balance the acid groups"},
      // Two hydroxy groups and one anion word.
      {"sodium estradiol sulfate", "Which hydroxy groups carry the ester or ether is ambiguous"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "carbenicillin phenyl sodium" is the sodium salt of a phenyl ester of
// carbenicillin, which does not say which acid group the phenyl takes; it
// was read as carbenicillin beside phenylsodium.
TEST(EsterSaltReadings, GroupAndMetalAfterCompoundFail) {
  const char* message = "A group and a metal named after a compound";
  const FailCase failures[] = {
      {"Carbenicillin Phenyl Sodium", message},  {"Carbenicillin 5-Indanyl Sodium", message},
      {"aspirin phenyl sodium", message},        {"acetic acid phenyl sodium", message},
      {"benzoic acid ethyl potassium", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The organometallic named alone: as before.
  const NameCase cases[] = {
      {"phenylsodium", "[Na]c1ccccc1"},
      {"phenyl sodium", "[Na]c1ccccc1"},
      {"ethyl potassium", "CC[K]"},
      {"butyl lithium", "CCCC[Li]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hyphen where the blank goes after an aryl group that o-, m-, p- or a
// locant places its substituent on. On a ring acid the group would stand
// unlocated: the ester. OPSIN reads the run-together anion (2-(2-
// methylphenyl)benzoate); the esters are worked out by hand (the nitro group
// written as the reader keeps it, N(=O)=O).
TEST(EsterSaltReadings, HyphenForBlankAfterLocatedArylGroup) {
  const NameCase cases[] = {
      {"o-tolyl-benzoate", "O=C(Oc1ccccc1C)c1ccccc1"},
      {"p-tolyl-benzoate", "O=C(Oc1ccc(C)cc1)c1ccccc1"},
      {"ortho-tolyl-benzoate", "O=C(Oc1ccccc1C)c1ccccc1"},
      {"p-tolyl-4-aminobenzoate", "Nc1ccc(cc1)C(=O)Oc1ccc(C)cc1"},
      {"p-tolyl-2-methylpropanoate", "CC(C)C(=O)Oc1ccc(C)cc1"},
      {"4-nitrophenyl-benzoate", "O=C(Oc1ccc(cc1)N(=O)=O)c1ccccc1"},
      {"p-nitrophenyl-benzoate", "O=C(Oc1ccc(cc1)N(=O)=O)c1ccccc1"},
      // With the blank, and run together without the hyphen (OPSIN): as
      // before.
      {"m-cresyl acetate", "CC(=O)Oc1cccc(C)c1"},
      {"p-tolylacetate", "Cc1ccc(CC(=O)[O-])cc1"},
      {"ethyl-acetate", "CCOC(C)=O"},
      {"O-methyl-salicylate", "COc1ccccc1C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A located aryl group on an open-chain acid reads as well as the
  // substituted anion, as "phenyl-acetate" does: 4-nitrophenylacetic acid
  // and 4-nitrophenyl acetate are both common, and so are p-tolylacetic acid
  // and p-tolyl acetate.
  const char* message = "The name reads both as an ester without its blank";
  const FailCase failures[] = {
      {"4-nitrophenyl-acetate", message}, {"4-methylphenyl-acetate", message},
      {"p-tolyl-acetate", message},       {"meta-cresyl-acetate", message},
      {"m-cresyl-acetate", message},      {"para-cresyl-acetate", message},
      {"phenyl-acetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Unlocated groups run together with an anion that names unlocated prefixes
// of its own: "phenyliodoundecynoate" (phenyl 11-iodoundec-10-ynoate) was
// read as an anion with the phenyl and iodo groups on one chain carbon, and
// "ethylchloroacetate" as 2-chlorobutanoate.
TEST(EsterSaltReadings, GroupsBeforePrefixedAnionFail) {
  const char* message = "The name reads both as an ester without its blank";
  const FailCase failures[] = {
      {"Phenyliodoundecynoate", message},
      {"ethylchloroacetate", message},
      {"phenylchloroacetate", message},
      {"methylbromobenzoate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"phenyl 11-iodoundec-10-ynoate", "O(C(=O)CCCCCCCCC#CI)c1ccccc1"},
      {"ethyl chloroacetate", "CCOC(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
