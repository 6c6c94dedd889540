// "ethylene" before two suffix groups without locants: the groups take one
// carbon each of -CH2CH2- (ethane-1,2-diyl), as in ethylenediamine and
// ethylene glycol; ethene with both groups on one carbon is no one's
// meaning. Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(EthyleneSuffixReadings, TwoSuffixGroupsTakeOneCarbonEach) {
  const NameCase cases[] = {
      {"ethylenedisulfonic acid", "OS(=O)(=O)CCS(=O)(=O)O"},
      {"ethylenediphosphonic acid", "OP(O)(=O)CCP(O)(O)=O"},
      {"ethylenedicarboxylic acid", "OC(=O)CCC(=O)O"},
      {"ethylenedisulfonyl chloride", "ClS(=O)(=O)CCS(=O)(=O)Cl"},
      {"ethylenedisulfonyl difluoride", "FS(=O)(=O)CCS(=O)(=O)F"},
      {"ethylenedicarbonyl dichloride", "ClC(=O)CCC(=O)Cl"},
      {"ethylenedisulfonamide", "NS(=O)(=O)CCS(=O)(=O)N"},
      {"ethylenedicarboxamide", "NC(=O)CCC(=O)N"},
      {"ethylenedisulfinic acid", "OS(=O)CCS(=O)O"},
      {"ethylenedisulfonate", "[O-]S(=O)(=O)CCS(=O)(=O)[O-]"},
      // Ester, salt, letter locants and CAS inverted forms.
      {"dimethyl ethylenedisulfonate", "COS(=O)(=O)CCS(=O)(=O)OC"},
      {"ethylenedisulfonic acid diethyl ester", "CCOS(=O)(=O)CCS(=O)(=O)OCC"},
      {"ethylenedicarboxylic acid dimethyl ester", "COC(=O)CCC(=O)OC"},
      {"disodium ethylenedisulfonate", "[Na+].[Na+].[O-]S(=O)(=O)CCS(=O)(=O)[O-]"},
      {"ethylenedisulfonic acid disodium salt", "[Na+].[Na+].[O-]S(=O)(=O)CCS(=O)(=O)[O-]"},
      {"N,N'-dimethylethylenedisulfonamide", "CNS(=O)(=O)CCS(=O)(=O)NC"},
      {"N,N,N',N'-tetramethylethylenedisulfonamide", "CN(C)S(=O)(=O)CCS(=O)(=O)N(C)C"},
      // OPSIN reads none of these; by hand: ethane-1,2-dithiol is the
      // catalogues' "ethylenedithiol", and the diol the glycol.
      {"ethylenedithiol", "SCCS"},
      {"ethylenediol", "OCCO"},
      {"ethylenediselenol", "[SeH]CC[SeH]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethylenedisulfonic acid, dimethyl ester", "COS(=O)(=O)CCS(=O)(=O)OC"},
      {"Ethylenedisulfonic acid, disodium salt", "[Na+].[Na+].[O-]S(=O)(=O)CCS(=O)(=O)[O-]"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A located group on ethylene before the groups' own locants "-1,2-": the
// groups still take the -CH2CH2- bridge (1-methylethylene-1,2-diol is
// propane-1,2-diol). OPSIN reads none of these; worked by hand.
TEST(EthyleneSuffixReadings, LocatedGroupAndSuffixLocants) {
  const NameCase cases[] = {
      {"1-methylethylene-1,2-diol", "CC(O)CO"},
      {"1-phenylethylene-1,2-diol", "OCC(O)c1ccccc1"},
      {"1,2-dimethylethylene-1,2-diol", "CC(O)C(C)O"},
      {"1-methylethylene-1,2-dithiol", "CC(S)CS"},
      {"1-methylethylene-1,2-diamine", "CC(N)CN"},
      {"N,N-dimethylethylene-1,2-diamine", "CN(C)CCN"},
      {"1-methylethylene-1,2-disulfonic acid", "CC(CS(=O)(=O)O)S(=O)(=O)O"},
      // The carboxylic acid and the bare name keep ethene.
      {"1-methylethylene-1,2-dicarboxylic acid", "CC(=CC(=O)O)C(=O)O"},
      {"ethylene-1,2-dicarboxylic acid", "OC(=O)C=CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Readings that stay: the one-word parents, the class-word and ester
// readings of the group, ethylene as a link, located suffixes and more than
// two groups (ethene), prefixes on the carbons.
TEST(EthyleneSuffixReadings, OtherEthyleneReadingsStay) {
  const NameCase cases[] = {
      {"ethylenediamine", "NCCN"},
      {"N,N'-dimethylethylenediamine", "CNCCNC"},
      {"ethylene glycol", "OCCO"},
      {"ethylene oxide", "C1CO1"},
      {"ethylene diacetate", "CC(=O)OCCOC(C)=O"},
      {"ethylene dichloride", "ClCCCl"},
      {"4,4'-ethylenedianiline", "Nc1ccc(CCc2ccc(N)cc2)cc1"},
      {"ethylenebis(sulfonic acid)", "OS(=O)(=O)CCS(=O)(=O)O"},
      {"ethylenediisocyanate", "O=C=NCCN=C=O"},
      {"1,2-dichloroethylene", "ClC=CCl"},
      {"tetrachloroethylene", "ClC(Cl)=C(Cl)Cl"},
      // By hand: the tetra- and tricarboxylic acids of ethene.
      {"ethylenetetracarboxylic acid", "OC(=O)C(C(=O)O)=C(C(=O)O)C(=O)O"},
      {"ethylenetricarboxylic acid", "OC(=O)C=C(C(=O)O)C(=O)O"},
      // By hand: located groups keep ethene (1,1-ethylenediamine is ethene's).
      {"1,1-ethylenedisulfonic acid", "C=C(S(=O)(=O)O)S(=O)(=O)O"},
      {"1,2-ethylenedisulfonic acid", "OS(=O)(=O)C=CS(=O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
