// Unlocated copies of a group bonded through an acyl or nitrile carbon on an
// open chain beside another group of the parent, and copies of a halogen or
// hydroxy group beside a sulfonic or phosphonic acid group: the name fails
// where the chain takes them more than one way ("diacetylethanol": the
// 1,1-, 1,2- and 2,2-compounds), and reads where the carbons with most
// hydrogens take them one way or only one carbon is free. Expected
// structures are OPSIN's for the located names unless a comment says
// otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kBesideOpen =
    "Unlocated copies of one group on the chain: their positions on the parent are not defined";

TEST(ChainCopiesBesideGroupReadings, OpenPlacementsFail) {
  const FailCase failures[] = {
      // Beside the OH or SH of the suffix.
      {"diacetylethanol", kBesideOpen},
      {"dicyanoethanol", kBesideOpen},  // 1,2 or 2,2
      {"dicarboxyethanol", kBesideOpen},
      {"diformylethanol", kBesideOpen},
      {"dicarbamoylethanol", kBesideOpen},
      {"bis(methoxycarbonyl)ethanol", kBesideOpen},
      {"dicyanopropanol", kBesideOpen},
      {"diacetylpropanol", kBesideOpen},
      {"dicyanoethanethiol", kBesideOpen},
      // The copies of two groups share the carbons in several ways.
      {"diacetyldicyanoethane", kBesideOpen},
      // Beside a sulfonic or phosphonic acid group, in its salts, esters
      // and acyl chloride.
      {"dichloroethanesulfonic acid", kBesideOpen},
      {"dibromoethanesulfonic acid", kBesideOpen},
      {"sodium dichloroethanesulfonate", kBesideOpen},
      {"dichloroethanesulfonyl chloride", kBesideOpen},
      {"dichloroethanephosphonic acid", kBesideOpen},
      {"dihydroxyethanesulfonic acid", kBesideOpen},  // 1,2 or 2,2
      {"sodium dihydroxyethanesulfonate", kBesideOpen},
      {"methyl dihydroxyethanesulfonate", kBesideOpen},
      // Beside the amide group as beside the acid (1,1-, 1,2- or 2,2-).
      {"dichloroethanesulfonamide", kBesideOpen},
      {"N-methyldibromoethanesulfonamide", kBesideOpen},
      // Three copies beside the OH: the most-hydrogens spread puts one on
      // the OH's carbon (1,2,2), while trichloroethanol is 2,2,2-; neither
      // compound is the name's by use.
      {"tricyanoethanol", kBesideOpen},
      {"triacetylethanol", kBesideOpen},
      // More copies than the carbons with most hydrogens: the spread puts
      // two on one end (1,1,3), while 1,1,1 is as much the name's (as
      // 1,1,1-trichloroacetone).
      {"tricyanoacetone", kBesideOpen},
      {"tetracyanoacetone", kBesideOpen},
      {"triacetylacetone", kBesideOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Ethanol, dicyano-").c_str(), kBesideOpen);
  ExpectFailureWithText(UninvertCasName("Ethanol, diacetyl-").c_str(), kBesideOpen);
  ExpectFailureWithText(UninvertCasName("Ethanesulfonic acid, dichloro-").c_str(), kBesideOpen);
}

TEST(ChainCopiesBesideGroupReadings, LocatedNamesRead) {
  const NameCase cases[] = {
      {"1,1-diacetylethanol", "CC(=O)C(C)(O)C(C)=O"},
      {"2,2-dicyanoethanol", "N#CC(C#N)CO"},
      {"1,2-dicyanoethanol", "N#CCC(O)C#N"},
      {"1,1-diacetyl-2,2-dicyanoethane", "CC(=O)C(C(C)=O)C(C#N)C#N"},
      {"2,2-dichloroethanesulfonic acid", "OS(=O)(=O)CC(Cl)Cl"},
      {"1,2-dihydroxyethanesulfonic acid", "OCC(O)S(=O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One placement: a single free carbon, the carbons with most hydrogens
// taking one carbon group's copies one way, a trihalomethyl end, halogens
// kept off the OH's carbon, hydroxy copies one to each free carbon.
TEST(ChainCopiesBesideGroupReadings, OnePlacementReads) {
  const NameCase cases[] = {
      {"dicyanoacetic acid", "N#CC(C#N)C(=O)O"},
      {"ethyl dicyanoacetate", "CCOC(=O)C(C#N)C#N"},
      {"diacetylmethanol", "CC(=O)C(O)C(C)=O"},
      // By hand: heptane-2,4,6-trione, as the name is used (one copy at
      // each end); before, both copies went on C1.
      {"diacetylacetone", "CC(=O)CC(=O)CC(C)=O"},
      // By hand: 3-oxopentanedinitrile, the most-hydrogens placement.
      {"dicyanoacetone", "N#CCC(=O)CC#N"},
      {"trichloroethanol", "ClC(Cl)(Cl)CO"},
      {"dichloroethanol", "ClC(Cl)CO"},
      {"trifluoroethanesulfonic acid", "OS(=O)(=O)CC(F)(F)F"},
      {"pentafluoroethanesulfonic acid", "OS(=O)(=O)C(F)(F)C(F)(F)F"},
      {"dihydroxypropanesulfonic acid", "OCC(O)CS(=O)(=O)O"},
      {"disodium dihydroxyethanedisulfonate", "[Na+].[Na+].OC(S(=O)(=O)[O-])C(O)S(=O)(=O)[O-]"},
      {"diacetylethane", "CC(=O)CCC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One halogen beside the acid group: 1- and 2-chloroethanesulfonic acid are
// both stable and both sold, and ethephon is 2-chloroethanephosphonic acid;
// the unlocated name gave the 1-chloro acid. A group name ("chloroethyl")
// puts it at the far end by its own rule, and OH, NH2, OR and SH keep off
// the acid's carbon as before. Expected structures are OPSIN's.
TEST(ChainCopiesBesideGroupReadings, LoneHalogenBesideAcidGroupFails) {
  const char* const kLone =
      "Unlocated halogen on the chain of a sulfonic or phosphonic acid: its position on the parent "
      "is not defined";
  const FailCase failures[] = {
      {"chloroethanesulfonic acid", kLone},
      {"bromoethanesulfonic acid", kLone},
      {"fluoroethanesulfonic acid", kLone},
      {"chloroethanephosphonic acid", kLone},
      {"sodium chloroethanesulfonate", kLone},
      {"methyl chloroethanesulfonate", kLone},
      {"chloroethanesulfonyl chloride", kLone},
      {"chloropropanesulfonic acid", kLone},
      {"chloroethanesulfinic acid", kLone},
      // Its amides, the N-substituted ones too: their NH is no place for
      // the halogen (1- and 2-chloroethanesulfonamide are both stable).
      {"chloroethanesulfonamide", kLone},
      {"bromoethanesulfonamide", kLone},
      {"chloropropanesulfonamide", kLone},
      {"N-methylchloroethanesulfonamide", kLone},
      {"N,N-dimethylchloroethanesulfonamide", kLone},
      {"N-phenylchloroethanesulfonamide", kLone},
      {"chloroethanesulfonic acid amide", kLone},
      {"chloroethanesulfonohydrazide", kLone},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Ethanesulfonic acid, chloro-").c_str(), kLone);
  ExpectFailureWithText(UninvertCasName("Ethanesulfonamide, chloro-").c_str(), kLone);
  const NameCase cases[] = {
      {"2-chloroethanesulfonic acid", "OS(=O)(=O)CCCl"},
      {"1-chloroethanesulfonic acid", "CC(Cl)S(=O)(=O)O"},
      {"chloromethanesulfonic acid", "OS(=O)(=O)CCl"},
      {"chloroethylphosphonic acid", "OP(=O)(O)CCCl"},
      {"hydroxyethanesulfonic acid", "OCCS(=O)(=O)O"},
      {"aminoethanesulfonic acid", "NCCS(=O)(=O)O"},
      {"trifluoroethanesulfonic acid", "OS(=O)(=O)CC(F)(F)F"},
      // The amides with a located halogen or a one-carbon chain, and the
      // groups that keep off the acid's carbon.
      {"2-chloroethanesulfonamide", "NS(=O)(=O)CCCl"},
      {"1-chloroethanesulfonamide", "CC(Cl)S(N)(=O)=O"},
      {"2-chloro-N-methylethanesulfonamide", "CNS(=O)(=O)CCCl"},
      {"chloromethanesulfonamide", "NS(=O)(=O)CCl"},
      {"N-methylchloromethanesulfonamide", "CNS(=O)(=O)CCl"},
      {"trifluoroethanesulfonamide", "NS(=O)(=O)CC(F)(F)F"},
      // By hand: 2-hydroxy- and 2-aminoethanesulfonamide, as for the acid.
      {"hydroxyethanesulfonamide", "NS(=O)(=O)CCO"},
      {"aminoethanesulfonamide", "NCCS(N)(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
