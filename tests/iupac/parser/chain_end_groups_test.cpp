// Groups at the chain ends after the kept e (diamidines, diimidoyl halides,
// one-carbon chalcogen acids, bis forms), the substituent forms of the
// acid-derived suffixes, bridges, dicarboxylic halides and class words, and
// the Greek-letter and primed locants of trivial acid stems. Expected
// structures come from OPSIN unless a comment says they were derived by hand.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqChem::XqGraphMol;
using XqTest::ExpectStructures;
using XqTest::NameCase;

void ExpectSyntaxErrors(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    XqTest::XqMessageCapture output;
    XqGraphMol mol;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_NE(output.Text().find("^\n"), std::string::npos) << name << ": " << output.Text();
  }
}

TEST(ChainEndGroups, BothEndsNamedBySuffixWord) {
  const NameCase cases[] = {
      {"butanediamidine", "N=C(N)CCC(=N)N"},
      {"butanediimidamide", "N=C(N)CCC(=N)N"},
      {"N1,N4-dimethylbutanediimidamide", "CNC(=N)CCC(=N)NC"},
      {"butanediimidoyl dichloride", "N=C(Cl)CCC(=N)Cl"},
      {"butanedithioyl dichloride", "S=C(Cl)CCC(=S)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A diimidoyl needs its halide word; none of these suffixes fits methane
  // or a ring.
  ExpectSyntaxErrors({"butanediimidoyl", "butanediimidoyl diamide", "methanediimidamide",
                      "cyclohexanediamidine"});
}

TEST(ChainEndGroups, OneCarbonChalcogenAcidsAndTheirDerivatives) {
  const NameCase cases[] = {
      {"methanedithioic acid", "S=CS"},
      {"ethanedithioic acid", "CC(=S)S"},
      {"sodium ethanedithioate", "CC(=S)[S-].[Na+]"},
      {"methyl ethanedithioate", "CSC(C)=S"},
      {"S-methyl ethanedithioate", "CSC(C)=S"},
      {"sodium ethanethioate", "CC([O-])=S.[Na+]"},
      {"ethyl butanethioate", "CCCC(=S)OCC"},
      {"O-methyl ethanethioate", "COC(C)=S"},
      {"S-ethyl ethanethioate", "CCSC(C)=O"},
      {"ethanethioic acid amide", "CC(N)=S"},
      {"ethanethioic amide", "CC(N)=S"},
      {"N-methylethanethioic amide", "CNC(C)=S"},
      {"ethanethioic hydrazide", "CC(=S)NN"},
      {"N'-methylethanethioic hydrazide", "CNNC(C)=S"},
      {"ethanethioic chloride", "CC(=S)Cl"},
      {"ethanethioic bromide", "CC(=S)Br"},
      // By hand: plain "acid" after -thioic keeps =O and puts the sulfur in
      // the acid group (OPSIN gives the O-acid tautomer).
      {"ethanethioic acid", "CC(=O)S"},
      {"ethanethioic anion", "CC([O-])=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  ExpectSyntaxErrors({"ethanethioic nitrile", "cyclohexanedithioic acid",
                      "ethanedithioic", "ethanedithioic ester"});
}

TEST(ChainEndGroups, BisFormsAtBothChainEnds) {
  const NameCase cases[] = {
      {"ethanebis(dithioic acid)", "S=C(S)C(=S)S"},
      {"disodium ethanebis(dithioate)", "S=C([S-])C(=S)[S-].[Na+].[Na+]"},
      {"dimethyl ethanebis(dithioate)", "CSC(=S)C(=S)SC"},
      // By hand (OPSIN reads neither): =O and SH, or =S and OH, at both ends.
      {"ethanebis(thioic S-acid)", "O=C(S)C(=O)S"},
      {"ethanebis(thioic O-acid)", "OC(=S)C(O)=S"},
      {"butanebis(thioic acid)", "O=C(S)CCC(=O)S"},
      // By hand: the thioate anion at both ends.
      {"ethanebis(thioate)", "[O-]C(=S)C([O-])=S"},
      {"dimethyl ethanebis(thioate)", "COC(=S)C(=S)OC"},
      // Other words after bis belong to the suffix rule.
      {"ethane-1,2-bis(olate)", "[O-]CC[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  ExpectSyntaxErrors({"ethanebis(dithioic acid", "methanebis(dithioic acid)",
                      "cyclohexanebis(dithioic acid)", "ethanebis(thioic N-acid)"});
}

TEST(ChainEndGroups, AcidDerivedSuffixesAtC1AndAtBothEnds) {
  const NameCase cases[] = {
      {"butanethioamide", "CCCC(N)=S"},
      {"N-methylbutanethioamide", "CCCC(=S)NC"},
      {"butanedithioamide", "NC(=S)CCC(N)=S"},
      {"butanehydrazonamide", "CCCC(N)=NN"},
      {"N-methylbutanehydrazonamide", "CCCC(=NN)NC"},
      {"butanehydroximamide", "CCCC(N)=NO"},
      {"butaneperoxoic acid", "CCCC(=O)OO"},
      {"ethyl butaneperoxoate", "CCCC(=O)OOCC"},
      {"butanehydroximoyl chloride", "CCCC(Cl)=NO"},
      {"butanehydrazonoyl chloride", "CCCC(Cl)=NN"},
      {"N-methylbutanimidoyl chloride", "CCCC(Cl)=NC"},
      {"hexanedinitrilium", "[NH+]#CCCCCC#[NH+]"},
      // By hand: the oxide on each nitrile of the multiplied suffix (OPSIN
      // puts one oxide only).
      {"hexanedinitrile oxide", "[O-][N+]#CCCCCC#[N+][O-]"},
      // By hand (OPSIN reads neither): the acid group at both chain ends.
      {"butanediimidic acid", "N=C(O)CCC(=N)O"},
      {"butanediperoxoic acid", "O=C(CCC(=O)OO)OO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Locants 1 and n before a suffix built at both ends name those ends.
TEST(ChainEndGroups, EndLocantsOfSuffixesAtBothEnds) {
  const NameCase cases[] = {
      {"but-2-ene-1,4-dioic acid", "OC(=O)C=CC(=O)O"},
      {"but-2-ene-1,4-diamidine", "N=C(N)C=CC(=N)N"},
      {"butane-1,4-dioic acid", "OC(=O)CCC(=O)O"},
      {"butane-1,4-diamide", "NC(=O)CCC(N)=O"},
      {"but-2-ene-1,4-dial", "O=CC=CC=O"},
      {"hex-3-ene-1,6-dihydrazide", "NNC(=O)CC=CCC(=O)NN"},
      {"butane-1,4-dithial", "S=CCCC=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  ExpectSyntaxErrors({"butane-1,3-dioic acid", "butane-1,4,5-diamide"});
}

TEST(ChainEndGroups, SubstituentFormsOfAcidDerivedSuffixes) {
  const NameCase cases[] = {
      {"2-(butanethioylamino)acetic acid", "CCCC(=S)NCC(=O)O"},
      {"(butanethioamido)acetic acid", "CCCC(=S)NCC(=O)O"},
      {"4-(butanehydrazido)benzoic acid", "CCCC(=O)NNc1ccc(C(=O)O)cc1"},
      {"N-ethanethioylacetamide", "CC(=O)NC(C)=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainEndGroups, DialdehydeAndDicarboxylicClassWords) {
  const NameCase cases[] = {
      {"ethanedial dioxime", "ON=CC=NO"},
      {"succinaldehyde dioxime", "ON=CCCC=NO"},
      {"succinaldehyde dihydrazone", "NN=CCCC=NN"},
      {"succinaldehyde", "O=CCCC=O"},
      {"succinimidoyl dichloride", "N=C(Cl)CCC(=N)Cl"},
      {"succinohydrazonoyl dichloride", "NN=C(Cl)CCC(Cl)=NN"},
      {"glutarimidoyl dichloride", "N=C(Cl)CCCC(=N)Cl"},
      {"malonimidoyl dibromide", "N=C(Br)CC(=N)Br"},
      {"succinyl dichloride", "O=C(Cl)CCC(=O)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  ExpectSyntaxErrors({"succinimidoyl", "succinimidoyl diamide"});
}

TEST(ChainEndGroups, BridgesJoinTheParentAtTheirLocants) {
  const NameCase cases[] = {
      {"9,10-dihydro-9,10-ethanoanthracene", "c1ccc2c(c1)C1CCC2c2ccccc21"},
      {"9,10-dihydro-9,10-propanoanthracene", "c1ccc2c(c1)C1CCCC2c2ccccc21"},
      {"1,4-dihydro-1,4-ethanoquinoline", "C1=CN2CCC1c1ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A bridge needs both of its locants.
  ExpectSyntaxErrors({"9-ethanoanthracene"});
}

TEST(ChainEndGroups, GreekLettersOnChainStemsOnly) {
  const NameCase cases[] = {
      {"beta-hydroxybutyric acid", "CC(O)CC(=O)O"},
      {"alpha-chlorobutyric acid", "CCC(Cl)C(=O)O"},
      {"alpha,beta-dibromobutyric acid", "CC(Br)C(Br)C(=O)O"},
      {"gamma-aminobutyric acid", "NCCCC(=O)O"},
      {"alpha-hydroxypropionic acid", "CC(O)C(=O)O"},
      {"alpha-bromoisobutyric acid", "CC(C)(Br)C(=O)O"},
      {"alpha-chloroacetic acid", "OC(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A ring stem has no alpha position.
  const XqTest::FailCase ring[] = {
      {"alpha-chlorobenzoic acid", "A Greek-letter locant names no carbon of the acid's chain"},
  };
  XqTest::ExpectFailures(std::begin(ring), std::end(ring));
}

TEST(ChainEndGroups, PhenylOfAnilidesAndPhenonesTakesPrimedLocants) {
  const NameCase cases[] = {
      {"2'-methylacetanilide", "CC(=O)Nc1ccccc1C"},
      {"4'-methylbenzanilide", "Cc1ccc(NC(=O)c2ccccc2)cc1"},
      {"p-chloroacetanilide", "CC(=O)Nc1ccc(Cl)cc1"},
      {"4'-chloroacetophenone", "CC(=O)c1ccc(Cl)cc1"},
      {"4'-fluorobutyrophenone", "CCCC(=O)c1ccc(F)cc1"},
      {"N-methylacetanilide", "CC(=O)N(C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
