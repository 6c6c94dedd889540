// Unlocated copies of a group bonded through an acyl or nitrile carbon on a
// bare chain take the carbons with most hydrogens, one at each end of the
// chain, as copies of cyano and carboxy do: "diacetylethane" is
// hexane-2,5-dione, "diformylethane" succinaldehyde,
// "bis(methoxycarbonyl)ethane" dimethyl succinate. Where the carbons with
// most hydrogens take the copies more than one way ("tricyanopropane":
// 1,1,3 or 1,2,3), and where copies of a carbon suffix group stand beside
// prefixes ("hydroxyethanedicarboxylic acid": malic acid or the 1,1 acid),
// the name fails. Expected structures are OPSIN's for the located names,
// canonicalised with RDKit, unless a comment says otherwise.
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

const char* const kOpenCopies =
    "Unlocated copies of one group on the chain: their positions on the parent are not defined";

// Two copies take both ends of the chain, whatever the acyl group.
TEST(ChainCarbonGroupCopiesReadings, TwoCopiesTakeTheChainEnds) {
  const NameCase cases[] = {
      {"diacetylethane", "CC(=O)CCC(C)=O"},  // hexane-2,5-dione
      {"di(acetyl)ethane", "CC(=O)CCC(C)=O"},
      {"diformylethane", "O=CCCC=O"},                       // butanedial
      {"dithioformylethane", "S=CCCC=S"},                   // butanedithial
      {"dipropionylethane", "CCC(=O)CCC(=O)CC"},            // octane-3,6-dione
      {"dibenzoylethane", "O=C(CCC(=O)c1ccccc1)c1ccccc1"},  // 1,4-diphenylbutane-1,4-dione
      {"bis(methoxycarbonyl)ethane", "COC(=O)CCC(=O)OC"},   // dimethyl succinate
      {"bis(ethoxycarbonyl)ethane", "CCOC(=O)CCC(=O)OCC"},  // diethyl succinate
      {"bis(tert-butoxycarbonyl)ethane", "CC(C)(C)OC(=O)CCC(=O)OC(C)(C)C"},
      {"bis(phenoxycarbonyl)ethane", "O=C(CCC(=O)Oc1ccccc1)Oc1ccccc1"},
      {"dicarbamoylethane", "NC(=O)CCC(N)=O"},             // succinamide
      {"bis(methylcarbamoyl)ethane", "CNC(=O)CCC(=O)NC"},  // N,N'-dimethylsuccinamide
      {"bis(chlorocarbonyl)ethane", "O=C(Cl)CCC(=O)Cl"},   // succinyl dichloride
      {"diacetylpropane", "CC(=O)CCCC(C)=O"},              // heptane-2,6-dione
      {"diacetylbutane", "CC(=O)CCCCC(C)=O"},              // octane-2,7-dione
      {"dicarbamoylpropane", "NC(=O)CCCC(N)=O"},           // pentanediamide
      // On a double bond, one on each carbon.
      {"diacetylethylene", "CC(=O)C=CC(C)=O"},  // hex-3-ene-2,5-dione
      {"diformylethene", "O=CC=CC=O"},          // but-2-enedial
      {"dibenzoylethylene", "O=C(C=CC(=O)c1ccccc1)c1ccccc1"},
      {"trans-diacetylethylene", "CC(=O)/C=C/C(C)=O"},
      // Cyano and carboxy copies, placed so before.
      {"dicyanoethane", "N#CCCC#N"},          // succinonitrile
      {"dicarboxyethane", "O=C(O)CCC(=O)O"},  // succinic acid
      {"dicyanobutane", "N#CCCCCC#N"},        // hexanedinitrile
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethane, diacetyl-", "CC(=O)CCC(C)=O"},
      {"Ethane, diformyl-", "O=CCCC=O"},
      {"Ethane, bis(methoxycarbonyl)-", "COC(=O)CCC(=O)OC"},
      {"Propane, diacetyl-", "CC(=O)CCCC(C)=O"},
      {"Ethylene, dibenzoyl-", "O=C(C=CC(=O)c1ccccc1)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// More copies than ends: each takes the carbon with most hydrogens left,
// where that carbon is the same up to the chain's mirror image.
TEST(ChainCarbonGroupCopiesReadings, CopiesSpreadEvenlyOnEthane) {
  const NameCase cases[] = {
      {"triacetylethane", "CC(=O)CC(C(C)=O)C(C)=O"},            // 3-acetylhexane-2,5-dione
      {"tetraacetylethane", "CC(=O)C(C(C)=O)C(C(C)=O)C(C)=O"},  // 3,4-diacetylhexane-2,5-dione
      {"tricyanoethane", "N#CCC(C#N)C#N"},                      // ethane-1,1,2-tricarbonitrile
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Located copies, a one-carbon parent and a substituent keep their
// readings.
TEST(ChainCarbonGroupCopiesReadings, OtherFormsKeepTheirReadings) {
  const NameCase cases[] = {
      {"1,1-diacetylethane", "CC(C(C)=O)C(C)=O"},  // 3-methylpentane-2,4-dione
      {"1,2-diacetylethane", "CC(=O)CCC(C)=O"},
      {"diacetylmethane", "CC(=O)CC(C)=O"},
      {"diformylmethane", "O=CCC=O"},
      {"diacetylethyl benzoate", "CC(=O)C(COC(=O)c1ccccc1)C(C)=O"},  // 2,2-diacetylethyl
      // By hand: etidronic acid, 1-hydroxyethane-1,1-diphosphonic acid, as
      // it reads in the public lists.
      {"hydroxyethanediphosphonic acid", "CC(O)(P(=O)(O)O)P(=O)(O)O"},
      {"1-hydroxyethanediphosphonic acid", "CC(O)(P(=O)(O)O)P(=O)(O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The carbons with most hydrogens take the copies more than one way, or
// carbon suffix copies stand beside a prefix: no positions are named.
TEST(ChainCarbonGroupCopiesReadings, OpenPlacementsFail) {
  const FailCase failures[] = {
      {"tricyanopropane", kOpenCopies},  // 1,1,3 or 1,2,3
      {"tricarboxypropane", kOpenCopies},
      {"triacetylpropane", kOpenCopies},
      {"diacetylbutene", kOpenCopies},  // 1,4 or 3,4 of but-1-ene
      {"hydroxyethanedicarboxylic acid", kOpenCopies},
      {"aminoethanedicarboxylic acid", kOpenCopies},
      {"chloroethanedicarboxylic acid", kOpenCopies},
      {"hydroxyethanedicarbonitrile", kOpenCopies},
      {"hydroxyethanedicarbaldehyde", kOpenCopies},
      {"hydroxypropanetricarboxylic acid", kOpenCopies},  // citric acid is 2-hydroxy-1,2,3
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Propane, tricyano-").c_str(), kOpenCopies);
}

}  // namespace
