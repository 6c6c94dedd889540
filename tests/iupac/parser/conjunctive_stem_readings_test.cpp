// A ring parent before a trivial chain acid with a locant (conjunctive names
// as CAS indexes wrote them: "2-furancrotonic acid", "3-indolelactic acid"):
// the ring joins the acid chain's last carbon, not the first free one beside
// the acid group. And "ethylene" with carbon-located groups before two
// suffix groups: -CH2CH2- with the groups on its carbons (methylethylene is
// propane-1,2-diyl), never an ethene. Expected structures are OPSIN's unless
// a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ConjunctiveStemReadings, RingOnChainEnd) {
  const NameCase cases[] = {
      // Unsaturated stems keep their double bonds and configuration.
      {"2-furancrotonic acid", "O1C(=CC=C1)C/C=C/C(=O)O"},
      {"2-thiophenecrotonic acid", "S1C(=CC=C1)C/C=C/C(=O)O"},
      {"3-pyridinecrotonic acid", "N1=CC(=CC=C1)C/C=C/C(=O)O"},
      {"1-naphthalenecrotonic acid", "C1(=CC=CC2=CC=CC=C12)C/C=C/C(=O)O"},
      {"2-furanisocrotonic acid", "O1C(=CC=C1)C\\C=C/C(=O)O"},
      {"2-furansorbic acid", "O1C(=CC=C1)C/C=C/C=C/C(=O)O"},
      {"2-naphthalenesorbic acid", "O=C(O)/C=C/C=C/Cc1ccc2ccccc2c1"},
      {"2-furanangelic acid", "C/C(=C/Cc1ccco1)C(=O)O"},
      // Lactic acid's last carbon is its methyl: 3-aryllactic acids.
      {"2-furanlactic acid", "O1C(=CC=C1)CC(C(=O)O)O"},
      {"3-indolelactic acid", "N1C=C(C2=CC=CC=C12)CC(C(=O)O)O"},
      {"3-pyridinelactic acid", "O=C(O)C(O)Cc1cccnc1"},
      {"2-thiophenecaproic acid", "O=C(O)CCCCCc1cccs1"},
      // Ring prefixes, and the stem's other endings.
      {"5-nitro-2-furancrotonic acid", "O=C(O)/C=C/Cc1ccc(o1)N(=O)=O"},
      {"2-furancrotononitrile", "O1C(=CC=C1)C/C=C/C#N"},
      {"2-furancrotonamide", "O1C(=CC=C1)C/C=C/C(=O)N"},
      {"2-furancrotonyl chloride", "O1C(=CC=C1)C/C=C/C(=O)Cl"},
      {"2-furancrotonaldehyde", "O1C(=CC=C1)C/C=C/C=O"},
      // Stems whose first free carbon is their last: unchanged readings.
      {"2-furanacetic acid", "O1C(=CC=C1)CC(=O)O"},
      {"2-furanpyruvic acid", "O1C(=CC=C1)CC(C(=O)O)=O"},
      {"3-indolepyruvic acid", "N1C=C(C2=CC=CC=C12)CC(C(=O)O)=O"},
      {"2-furanglyoxylic acid", "O1C(=CC=C1)C(C(=O)O)=O"},
      {"2-furanglycolic acid", "O1C(=CC=C1)C(C(=O)O)O"},
      {"2-furanpropionic acid", "O1C(=CC=C1)CCC(=O)O"},
      {"2-furanacrylic acid", "O1C(=CC=C1)C=CC(=O)O"},
      {"benzeneacetic acid", "C1(=CC=CC=C1)CC(=O)O"},
      {"benzenepropanoic acid", "C1(=CC=CC=C1)CCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"2-Furancrotonic acid, ethyl ester", "O1C(=CC=C1)C/C=C/C(=O)OCC"},
      {"2-Furanlactic acid, methyl ester", "COC(=O)C(O)Cc1ccco1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// The group written before the blank is the ester's, on the acid oxygen,
// not a prefix of the ring named after it.
TEST(ConjunctiveStemReadings, EstersOfRingChainAcids) {
  const NameCase cases[] = {
      {"ethyl 2-furancrotonate", "O1C(=CC=C1)C/C=C/C(=O)OCC"},
      {"methyl 2-thiophenecrotonate", "S1C(=CC=C1)C/C=C/C(=O)OC"},
      {"ethyl 5-methyl-2-furancrotonate", "CC1=CC=C(O1)C/C=C/C(=O)OCC"},
      {"4-chlorophenyl 2-furancrotonate", "O1C(=CC=C1)C/C=C/C(=O)OC1=CC=C(C=C1)Cl"},
      {"methyl 3-indolelactate", "N1C=C(C2=CC=CC=C12)CC(C(=O)OC)O"},
      {"ethyl 3-indolepyruvate", "N1C=C(C2=CC=CC=C12)CC(C(=O)OCC)=O"},
      {"ethyl 3-pyridinepyruvate", "N1=CC(=CC=C1)CC(C(=O)OCC)=O"},
      {"benzyl 2-furanpyruvate", "O1C(=CC=C1)CC(C(=O)OCC1=CC=CC=C1)=O"},
      {"methyl 3-indoleglyoxylate", "N1C=C(C2=CC=CC=C12)C(C(=O)OC)=O"},
      {"ethyl 2-thiopheneglyoxylate", "S1C(=CC=C1)C(C(=O)OCC)=O"},
      {"ethyl 2-furanacetoacetate", "O1C(=CC=C1)CC(CC(=O)OCC)=O"},
      // Unchanged: the salt, and a stem read by its own chain rule.
      {"sodium 2-furancrotonate", "O1C(=CC=C1)C/C=C/C(=O)[O-].[Na+]"},
      {"ethyl 2-furanacrylate", "O1C(=CC=C1)C=CC(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A trivial acid whose name holds a ring (cinnamic, mandelic, tropic,
// benzoic) has no chain end for a ring named before it: not a conjunctive
// name, and which atom the ring takes is not named.
TEST(ConjunctiveStemReadings, RingBeforeRingStemFails) {
  const FailCase failures[] = {
      {"2-furancinnamic acid", "whose name holds a ring"},
      {"2-furanmandelic acid", "whose name holds a ring"},
      {"2-thiophenecinnamic acid", "whose name holds a ring"},
      {"3-pyridinecinnamic acid", "whose name holds a ring"},
      {"ethyl 2-furancinnamate", "whose name holds a ring"},
      {"methyl 2-thiophenemandelate", "whose name holds a ring"},
      {"3-pyridinetropic acid", "whose name holds a ring"},
      {"2-furanhydrocinnamic acid", "whose name holds a ring"},
      {"2-furanbenzoic acid", "whose name holds a ring"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ConjunctiveStemReadings, CarbonGroupsOnEthyleneBeforeTwoSuffixes) {
  const NameCase cases[] = {
      {"1-methylethylenedisulfonamide", "CC(CS(=O)(=O)N)S(=O)(=O)N"},
      {"1-methyl-ethylenedisulfonamide", "CC(CS(=O)(=O)N)S(=O)(=O)N"},
      {"1-methylethylenedisulfonic acid", "CC(CS(=O)(=O)O)S(=O)(=O)O"},
      {"1-methylethylenedisulfonyl dichloride", "CC(CS(=O)(=O)Cl)S(=O)(=O)Cl"},
      {"1-phenylethylenedisulfonic acid", "C1(=CC=CC=C1)C(CS(=O)(=O)O)S(=O)(=O)O"},
      {"1-methylethylenedicarboxylic acid", "CC(CC(=O)O)C(=O)O"},
      {"N,1-dimethylethylenedisulfonamide", "CNS(=O)(=O)C(CS(=O)(=O)N)C"},
      {"disodium 1-methylethylenedisulfonate", "CC(CS(=O)(=O)[O-])S(=O)(=O)[O-].[Na+].[Na+]"},
      // By hand (OPSIN reads neither): propane-1,2-diol, propane-1,2-dithiol.
      {"1-methylethylenediol", "CC(O)CO"},
      {"1-methylethylenedithiol", "CC(S)CS"},
      // Unchanged readings.
      {"1-methylethylenediamine", "CC(CN)N"},
      {"methylethylenediamine", "CNCCN"},
      {"N-methylethylenedisulfonamide", "CNS(=O)(=O)CCS(=O)(=O)N"},
      {"ethylenedisulfonic acid", "C(CS(=O)(=O)O)S(=O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // An unlocated group may sit on a carbon or on a group's own atom.
  const FailCase failures[] = {
      {"methylethylenedisulfonamide", "may sit on a carbon or on a group"},
      {"methylethylenediol", "may sit on a carbon or on a group"},
      {"phenylethylenedisulfonic acid", "may sit on a carbon or on a group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
