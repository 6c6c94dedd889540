// Chains and carbocycles with their endings, principal suffixes, substituent
// prefixes and element hydrides, end to end through NameToStructure.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtest_capture.h"

namespace {

using XqChem::XqGraphMol;
using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

struct NameCase {
  const char* name;
  const char* smiles;
};

void ExpectStructures(const NameCase* begin, const NameCase* end) {
  for (const NameCase* c = begin; c != end; ++c) {
    XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, c->name)) << c->name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c->smiles)) << c->name;
  }
}

TEST(ChainRules, ParentsEndingsAndSuffixes) {
  const NameCase cases[] = {
      {"methane", "C"},
      {"ethane", "CC"},
      {"pentane", "CCCCC"},
      {"cyclohexane", "C1CCCCC1"},
      {"propan-2-ol", "CC(C)O"},
      {"ethanol", "CCO"},
      {"cyclohexanol", "OC1CCCCC1"},
      {"propanone", "CC(C)=O"},
      {"propan-2-one", "CC(C)=O"},
      {"butan-2-one", "CCC(C)=O"},
      {"pentane-2,4-dione", "CC(=O)CC(C)=O"},
      {"butene", "C=CCC"},
      {"but-2-ene", "CC=CC"},
      {"buta-1,3-diene", "C=CC=C"},
      {"hex-2-yne", "CC#CCCC"},
      {"but-3-enoic acid", "C=CCC(=O)O"},
      {"ethanedioyl dichloride", "O=C(Cl)C(=O)Cl"},
      {"propanoyl chloride", "CCC(Cl)=O"},
      {"ethanal", "CC=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, SuffixesAfterTheKeptE) {
  const NameCase cases[] = {
      {"hexane-1,6-diamine", "NCCCCCCN"},
      {"ethanedial", "O=CC=O"},
      {"ethanedial oxime", "ON=CC=NO"},
      {"ethanethioic S-acid", "CC(=O)S"},
      {"ethanethioic O-acid", "CC(O)=S"},
      {"butanedioic acid", "OC(=O)CCC(=O)O"},
      {"butanediamide", "NC(=O)CCC(N)=O"},
      {"hexanedinitrile", "N#CCCCCC#N"},
      {"ethanethiol", "CCS"},
      {"propane-1,2,3-triol", "OCC(O)CO"},
      {"diethyl butanedioate", "CCOC(=O)CCC(=O)OCC"},
      {"disodium butanedioate", "[Na+].[Na+].[O-]C(=O)CCC([O-])=O"},
      {"butanedioic acid diethyl ester", "CCOC(=O)CCC(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, SuffixesOnARingParent) {
  const NameCase cases[] = {
      {"cyclohexanone oxime", "ON=C1CCCCC1"},
      {"cyclohexanecarbaldehyde", "O=CC1CCCCC1"},
      {"cyclohexanecarbaldehyde oxime", "ON=CC1CCCCC1"},
      {"cyclohexanecarboxylic acid", "OC(=O)C1CCCCC1"},
      {"methyl cyclohexanecarboxylate", "COC(=O)C1CCCCC1"},
      {"cyclohexanecarboxylic acid methyl ester", "COC(=O)C1CCCCC1"},
      {"sodium cyclohexanecarboxylate", "[Na+].[O-]C(=O)C1CCCCC1"},
      {"cyclohexanecarbonyl chloride", "ClC(=O)C1CCCCC1"},
      {"cyclohexanecarboxamide", "NC(=O)C1CCCCC1"},
      {"cyclohexanecarbonitrile", "N#CC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, SulfurAcidsAndTheirDerivatives) {
  const NameCase cases[] = {
      {"ethanesulfonic acid", "CCS(=O)(=O)O"},
      {"ethanesulfonic acid methyl ester", "CCS(=O)(=O)OC"},
      {"methanesulfonamide", "CS(N)(=O)=O"},
      {"methanesulfonyl chloride", "CS(Cl)(=O)=O"},
      {"ethane-1,2-disulfonate", "[O-]S(=O)(=O)CCS([O-])(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, AmidesAndAmines) {
  const NameCase cases[] = {
      {"butanamide", "CCCC(N)=O"},
      {"N,N-dimethylbutanamide", "CCCC(=O)N(C)C"},
      {"ethylamine", "CCN"},
      {"triethylamine", "CCN(CC)CC"},
      {"2-aminoethanol", "NCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, FunctionalClassNamesAndSalts) {
  const NameCase cases[] = {
      {"ethyl bromide", "CCBr"},
      {"diethyl sulfide", "CCSCC"},
      {"ethyl ether", "CCOCC"},
      {"ethyl alcohol", "CCO"},
      {"sodium chloride", "[Na+].[Cl-]"},
      {"sodium hydroxide", "[Na+].[OH-]"},
      {"acetone", "CC(C)=O"},
      {"acetone oxime", "CC(C)=NO"},
      {"benzyl chloride", "ClCc1ccccc1"},
      {"1,4-xylene", "Cc1ccc(C)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, SubstituentPrefixes) {
  const NameCase cases[] = {
      {"2,2-dichloropropane", "CC(C)(Cl)Cl"},
      {"perchloroethane", "ClC(Cl)(Cl)C(Cl)(Cl)Cl"},
      {"1-chloro-2-methylpropane", "CC(C)CCl"},
      {"2-methylpropan-1-ol", "CC(C)CO"},
      {"2-methylbutane", "CCC(C)C"},
      {"cyclohexylmethanol", "OCC1CCCCC1"},
      {"1,2-dichloroethene", "ClC=CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, SubstituentsEndInAnAttachmentPoint) {
  const NameCase cases[] = {
      {"butyl", "*CCCC"},
      {"propan-2-yl", "*C(C)C"},
      {"2-methylbutan-2-yl", "*C(C)(C)CC"},
      {"ethylidene", "*=CC"},
      {"methoxy", "*OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, ElementHydrides) {
  const NameCase cases[] = {
      {"silane", "[SiH4]"},
      {"azanium", "[NH4+]"},
      {"boranuide", "[BH4-]"},
      {"disilane", "[SiH3][SiH3]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainRules, WrongLocantsAndFormsFail) {
  const char* names[] = {"6-chlorobutane", "propan-4-ol", "but-3-ene-2-yne", "cyclohexanal",
                         "cyclopropanoic acid", "ethanoic", "ethan-1,2-diol-"};
  for (const char* name : names) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_FALSE(messages.lines.empty()) << name;
  }
}

// A failing name and a good one in the same process, the molecule cleared
// between them as the conversion loop does.
TEST(ChainRules, ASyntaxErrorNeverStopsTheNextName) {
  XqGraphMol mol;
  {
    XqTest::XqOutputCapture output;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "9-chlorosuccinate"));
    EXPECT_NE(output.Text().find("^\n"), std::string::npos) << output.Text();
  }
  mol->Clear();
  EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, "WATER"));
  EXPECT_EQ(Canonical(*mol), "O");
}

}  // namespace
