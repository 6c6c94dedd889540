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
