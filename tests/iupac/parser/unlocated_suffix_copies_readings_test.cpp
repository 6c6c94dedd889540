// Unlocated groups of an acid's salt or ester, and unlocated copies of a
// multiplied suffix on a chain. The salt, ester and anion of a sulfonic or
// sulfinic acid place their unlocated prefixes as the acid does
// ("sodium hydroxyethanesulfonate" is sodium isethionate, 2-hydroxy, as
// "hydroxyethanesulfonic acid" is). Copies of a suffix without locants
// that a chain's hydrogens take in more than one arrangement fail
// ("ethanedicarboxylic acid": 1,1 or 1,2) in every form of the name; one
// carbon, or one arrangement, still reads. Expected structures are OPSIN's
// unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kChain =
    "Unlocated copies of one group on the chain: their positions on the parent are not defined";

// Taurine, isethionate and coenzyme M salts: the acid's reading.
TEST(UnlocatedSuffixCopiesReadings, SulfurAcidSaltsReadAsTheirAcid) {
  const NameCase cases[] = {
      // By hand: as "hydroxyethanesulfonic acid" reads.
      {"sodium hydroxyethanesulfonate", "OCCS(=O)(=O)[O-].[Na+]"},
      {"ethyl hydroxyethanesulfonate", "OCCS(=O)(=O)OCC"},
      {"hydroxyethanesulfonate", "OCCS(=O)(=O)[O-]"},
      {"sodium aminoethanesulfonate", "NCCS(=O)(=O)[O-].[Na+]"},
      {"sodium mercaptoethanesulfonate", "SCCS(=O)(=O)[O-].[Na+]"},
      {"sodium methoxyethanesulfonate", "COCCS(=O)(=O)[O-].[Na+]"},
      {"sodium hydroxyethanesulfinate", "OCCS(=O)[O-].[Na+]"},
      // Located names keep their readings (the unlocated halogen, 1- or
      // 2-, fails: chain_copies_beside_group_readings_test).
      {"sodium 1-hydroxyethanesulfonate", "OC(C)S(=O)(=O)[O-].[Na+]"},
      {"sodium 2-hydroxyethanesulfonate", "OCCS(=O)(=O)[O-].[Na+]"},
      {"sodium 1-chloroethanesulfonate", "ClC(C)S(=O)(=O)[O-].[Na+]"},
      {"hydroxyethanesulfonic acid", "OCCS(=O)(=O)O"},
      // Copies of a prefix keep off the acid group's carbon, one on each
      // other carbon: the acid and its salt name 2,3-dimercaptopropane-1-
      // sulfonic acid (the chelator DMPS).
      {"dimercaptopropanesulfonic acid", "SCC(S)CS(=O)(=O)O"},
      {"sodium dimercaptopropanesulfonate", "SCC(S)CS(=O)(=O)[O-].[Na+]"},
      {"dihydroxypropanesulfonic acid", "OCC(O)CS(=O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Ethanedicarboxylic acid may be 1,1 (methylmalonic) or 1,2 (succinic);
// ethanetetracarboxylic acid 1,1,1,2 or 1,1,2,2.
TEST(UnlocatedSuffixCopiesReadings, CopiesOfSeveralArrangementsFail) {
  const FailCase failures[] = {
      {"ethanedicarboxylic acid", kChain},
      {"propanetricarboxylic acid", kChain},
      {"butanetetracarboxylic acid", kChain},
      {"ethanetetracarboxylic acid", kChain},
      {"tetraethyl ethanetetracarboxylate", kChain},
      {"disodium ethanedicarboxylate", kChain},
      {"ethanetetracarbonitrile", kChain},
      {"propanetricarbonitrile", kChain},
      {"ethanedicarboxamide", kChain},
      {"ethanetrisulfonic acid", kChain},
      // The endings built apart from the other suffixes: aldehydes, acyl
      // halides, chalcogen acids.
      {"ethanedicarbaldehyde", kChain},
      {"propanedicarbaldehyde", kChain},
      {"ethanetricarbaldehyde", kChain},
      {"ethanedicarbonyl dichloride", kChain},
      {"ethanedicarbothioic acid", kChain},
      {"ethanedicarbodithioic acid", kChain},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Ethanetetracarboxylic acid, tetraethyl ester").c_str(),
                        kChain);
}

TEST(UnlocatedSuffixCopiesReadings, CopiesOfOneArrangementRead) {
  const NameCase cases[] = {
      {"methanetricarboxylic acid", "C(C(=O)O)(C(=O)O)C(=O)O"},
      {"triethyl methanetricarboxylate", "C(C(=O)OCC)(C(=O)OCC)C(=O)OCC"},
      {"ethanehexacarboxylic acid", "C(C(C(=O)O)(C(=O)O)C(=O)O)(C(=O)O)(C(=O)O)C(=O)O"},
      {"ethenetricarbonitrile", "C(=C(C#N)C#N)C#N"},
      // By hand: each carbon of ethene takes two.
      {"ethenetetracarbonitrile", "C(=C(C#N)C#N)(C#N)C#N"},
      {"methanedicarbaldehyde", "O=CCC=O"},
      {"methanedicarbonyl dichloride", "ClC(=O)CC(Cl)=O"},
      {"ethanehexacarbaldehyde", "O=CC(C=O)(C=O)C(C=O)(C=O)C=O"},
      {"ethane-1,1-dicarbonyl dichloride", "CC(C(Cl)=O)C(Cl)=O"},
      {"ethane-1,1,2,2-tetracarboxylic acid", "C(C(C(=O)O)C(=O)O)(C(=O)O)C(=O)O"},
      {"propane-1,2,3-tricarboxylic acid", "C(C(CC(=O)O)C(=O)O)C(=O)O"},
      // One group on each carbon by the rules of their own.
      {"ethanedisulfonic acid", "C(CS(=O)(=O)O)S(=O)(=O)O"},
      {"propanetriol", "OCC(O)CO"},
      {"ethanediol", "OCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethane-1,1,2,2-tetracarboxylic acid, tetraethyl ester",
       "C(C(C(=O)OCC)C(=O)OCC)(C(=O)OCC)C(=O)OCC"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
