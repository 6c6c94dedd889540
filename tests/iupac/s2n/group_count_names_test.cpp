// Names of groups that come in numbers: the class word after a carbonyl
// suffix counts its groups, nitrogens of groups on one parent atom are told
// apart by primes, and an amide-type prefix with substituents on its
// nitrogen is enclosed. Each name is worked out by hand and must read back
// to its structure.
#include <gtest/gtest.h>

#include <string>

#include "../parser/parser_test_util.h"
#include "s2ntestkit.h"

using namespace XqIUPAC;

namespace {

using NameCase = StyledNameCase;

void ExpectNamesReadBack(const NameCase* begin, const NameCase* end) {
  for (const NameCase* c = begin; c != end; ++c) {
    const std::string name = NameOf(c->smiles, c->style);
    EXPECT_EQ(name, c->name) << c->smiles << " " << c->style;
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(NameToStructure(*mol, name.c_str())) << name;
    EXPECT_EQ(XqTest::Canonical(*mol), XqTest::CanonicalOfSmiles(c->smiles)) << name;
  }
}

// "butane-2,3-dione oxime" is the monoxime: two oxime groups need "dioxime".
TEST(GroupCountNames, OximeAndHydrazoneWordsCountTheirGroups) {
  const NameCase cases[] = {
      {"CC(=NO)C(=NO)C", "corvane", "butane-2,3-dione dioxime"},
      {"ON=C1CCCCC1=NO", "corvane", "cyclohexane-1,2-dione dioxime"},
      {"ON=C1C=CC(=NO)C=C1", "corvane", "cyclohexa-2,5-diene-1,4-dione dioxime"},
      {"NN=C(C)C(C)=NN", "corvane", "butane-2,3-dione dihydrazone"},
      {"ON=CCCC=NO", "corvane", "butanedial dioxime"},
      {"ON=CCCC=NO", "traditional", "succinaldehyde dioxime"},
      {"ON=Cc1ccc(C=NO)cc1", "corvane", "terephthalaldehyde dioxime"},
      {"NN=Cc1ccc(C=NN)cc1", "corvane", "terephthalaldehyde dihydrazone"},
      {"ON=CC=NO", "corvane", "oxalaldehyde dioxime"},
      // One group keeps the single word.
      {"ON=Cc1ccccc1", "corvane", "benzaldehyde oxime"},
      {"CC(=O)C(C)=NO", "corvane", "3-(hydroxyimino)butan-2-one"},
  };
  ExpectNamesReadBack(std::begin(cases), std::end(cases));
}

// Two amino groups on one carbon: N and N' (N1 and N1' on a numbered
// parent); the substituted one takes the unprimed locant.
TEST(GroupCountNames, NitrogensOfGroupsOnOneParentAtomArePrimed) {
  const NameCase cases[] = {
      {"CNCNC", "corvane", "N,N'-dimethylmethanediamine"},
      {"CNCNc1ccccc1", "iupac", "N'-methyl-N-phenylmethanediamine"},
      {"CNC1(NC)CCCCC1", "corvane", "N1,N1'-dimethylcyclohexane-1,1-diamine"},
      {"CNC1(N)CCCCC1", "corvane", "N1-methylcyclohexane-1,1-diamine"},
      {"CNC1(NC)CCCCC1", "iupac", "1-N,1-N'-dimethylcyclohexane-1,1-diamine"},
      {"CNC(C)(C)NC", "cas", "N2,N2'-dimethylpropane-2,2-diamine"},
      // Groups on different atoms keep their own numbers.
      {"CNCCNc1ccccc1", "corvane", "N-methyl-N'-phenyl-ethane-1,2-diamine"},
  };
  ExpectNamesReadBack(std::begin(cases), std::end(cases));
}

// Unenclosed, "N-phenylcarbamothioylacetamide" reads as N-phenyl with a
// carbamothioyl group on C2.
TEST(GroupCountNames, AmideTypePrefixesWithSubstitutedNitrogenAreEnclosed) {
  const NameCase cases[] = {
      {"CC(=O)NC(=S)Nc1ccccc1", "corvane", "N-(phenylcarbamothioyl)acetamide"},
      {"CC(=O)NC(=S)Nc1ccccc1", "traditional", "N-(phenylthiocarbamoyl)acetamide"},
      {"Cc1ccccc1C(=O)NC(=S)Nc1ccccc1", "corvane", "2-methyl-N-(phenylcarbamothioyl)benzamide"},
      {"CC(=O)NC(=[Se])Nc1ccccc1", "corvane", "N-(phenylcarbamoselenoyl)acetamide"},
      {"CC(=O)NS(=O)(=O)Nc1ccccc1", "corvane", "N-(phenylsulfamoyl)acetamide"},
      {"CC(=O)NS(=O)(=O)N(C)C", "corvane", "N-(dimethylsulfamoyl)acetamide"},
      {"CC(=O)Nc1ccc(cc1)S(=O)(=O)NC", "corvane", "N-[4-(methylsulfamoyl)phenyl]acetamide"},
      {"CC(=O)NS(=O)Nc1ccccc1", "corvane", "N-(phenylsulfinamoyl)acetamide"},
      // A bare group needs no brackets.
      {"CC(=O)NC(N)=S", "corvane", "N-carbamothioylacetamide"},
      {"CC(=O)NC(=O)Nc1ccccc1", "corvane", "N-(phenylcarbamoyl)acetamide"},
  };
  ExpectNamesReadBack(std::begin(cases), std::end(cases));
}

}  // namespace
