// Unlocated groups before nitrogen parents and before class words of two
// groups: the nitroso of a nitrosamine named run together with its alkyl,
// groups before tryptamine, a group word before a diamide and two copies of
// a prefix on a methyl or ethyl group before an ether-type word. Expected
// structures are OPSIN's where a comment says so, else worked out by hand
// (OPSIN puts the nitroso on the alkyl's carbon); names whose meaning is not
// clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "nitrosomethylurea" is N-methyl-N-nitrosourea: the nitroso goes to the
// nitrogen that takes the alkyl, never onto the alkyl's carbon.
TEST(NitrogenParentGroupReadings, NitrosoBeforeAlkylIsTheNitrogens) {
  const NameCase cases[] = {
      // by hand
      {"nitrosomethylaniline", "CN(N=O)c1ccccc1"},
      {"nitrosoethylaniline", "CCN(N=O)c1ccccc1"},
      {"nitrosomethylurea", "CN(N=O)C(N)=O"},
      {"nitrosoethylurea", "CCN(N=O)C(N)=O"},
      {"nitrosobutylurea", "CCCCN(N=O)C(N)=O"},
      {"nitrosoisopropylurea", "CC(C)N(N=O)C(N)=O"},
      {"NITROSOMETHYLUREA", "CN(N=O)C(N)=O"},
      {"N-nitrosomethylurea", "CN(N=O)C(N)=O"},
      {"nitrosomethylurethane", "CCOC(=O)N(C)N=O"},
      {"nitrosoethylurethane", "CCOC(=O)N(CC)N=O"},
      {"nitrosomethylethylamine", "CCN(C)N=O"},
      {"nitrosomethylpropylamine", "CCCN(C)N=O"},
      {"nitrosomethylisopropylamine", "CC(C)N(C)N=O"},
      {"nitrosomethylvinylamine", "C=CN(C)N=O"},
      {"nitrosomethylallylamine", "C=CCN(C)N=O"},
      {"nitrosomethylamine", "CNN=O"},
      {"nitrosomethylaniline hydrochloride", "CN(N=O)c1ccccc1.Cl"},
      // OPSIN: the nitrosamine words that read so before.
      {"nitrosourethane", "CCOC(=O)NN=O"},
      {"nitrosodimethylamine", "CN(C)N=O"},
      {"nitrosodiphenylamine", "O=NN(c1ccccc1)c1ccccc1"},
      {"nitrosopiperidine", "O=NN1CCCCC1"},
      {"methylnitrosourea", "CN(N=O)C(N)=O"},
      {"N-methyl-N-nitrosoaniline", "CN(N=O)c1ccccc1"},
      {"4-nitroso-N-methylaniline", "CNc1ccc(N=O)cc1"},
      // by hand: in brackets the group is one.
      {"(chloromethyl)aniline", "ClCNc1ccccc1"},
      {"(nitromethyl)aniline", "O=N(=O)CNc1ccccc1"},
      {"hydroxymethylurea", "OCNC(N)=O"},
      // by hand: carmustine, as before (a urea's nitrogens share the groups).
      {"Bischloroethyl nitrosourea", "ClCCNC(=O)N(CCCl)N=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casCases[] = {
      // OPSIN
      {"Urea, N-methyl-N-nitroso-", "CN(N=O)C(N)=O"},
      {"Benzenamine, N-methyl-N-nitroso-", "CN(N=O)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(casCases), std::end(casCases));
  // Other groups than nitroso on methyl may be the methyl's or the ring's
  // (N-methyl-4-nitroaniline is sold as nitromethylaniline).
  const FailCase failures[] = {
      {"chloromethylaniline", "run together with methyl before aniline"},
      {"nitromethylaniline", "run together with methyl before aniline"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Tryptamine's amino nitrogen takes alkyl, benzyl and acyl groups by usage
// (DMT, DET, MiPT, N-acetyltryptamine). A halogen or an oxygen group
// belongs on the ring at a position the name does not give.
TEST(NitrogenParentGroupReadings, UnlocatedGroupsOnTryptamine) {
  const NameCase cases[] = {
      // OPSIN
      {"dimethyltryptamine", "CN(C)CCc1c[nH]c2ccccc12"},
      {"diethyltryptamine", "CCN(CC)CCc1c[nH]c2ccccc12"},
      {"diisopropyltryptamine", "CC(C)N(C(C)C)CCc1c[nH]c2ccccc12"},
      {"methylisopropyltryptamine", "CN(C(C)C)CCc1c[nH]c2ccccc12"},
      {"acetyltryptamine", "CC(=O)NCCc1c[nH]c2ccccc12"},
      {"benzyltryptamine", "C(NCCc1c[nH]c2ccccc12)c1ccccc1"},
      {"N-methyltryptamine", "CNCCc1c[nH]c2ccccc12"},
      {"5-methoxytryptamine", "COc1ccc2[nH]cc(CCN)c2c1"},
      {"5-methoxy-N,N-dimethyltryptamine", "COc1ccc2[nH]cc(CCN(C)C)c2c1"},
      {"dimethyl-5-methoxytryptamine", "COc1ccc2[nH]cc(CCN(C)C)c2c1"},
      {"DIMETHYLTRYPTAMINE", "CN(C)CCc1c[nH]c2ccccc12"},
      // As before: one alkyl alone is the nitrogen's.
      {"methyltryptamine", "CNCCc1c[nH]c2ccccc12"},
      {"ethyltryptamine", "CCNCCc1c[nH]c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* ring = "Unlocated prefixes on tryptamine's ring";
  const FailCase failures[] = {
      {"chlorotryptamine", ring},
      {"CHLOROTRYPTAMINE", ring},
      {"chlorotryptamine hydrochloride", ring},
      {"fluorotryptamine", ring},
      {"bromotryptamine", ring},
      {"methoxytryptamine", ring},
      {"hydroxytryptamine", ring},
      {"chloro-N,N-dimethyltryptamine", ring},
      {"methoxydimethyltryptamine", ring},
      // As before: amphetamine's ring.
      {"fluoroamphetamine", "Unlocated prefixes on amphetamine's ring"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// One group word before a diamide whose halves are alike is the group of
// either nitrogen ("ethyl succinamide" is N-ethylsuccinamide); more groups,
// or halves that differ, leave the nitrogen unnamed.
TEST(NitrogenParentGroupReadings, GroupWordBeforeDiamide) {
  const NameCase cases[] = {
      // OPSIN
      {"ethyl succinamide", "CCNC(=O)CCC(N)=O"},
      {"ETHYL SUCCINAMIDE", "CCNC(=O)CCC(N)=O"},
      {"methyl malonamide", "CNC(=O)CC(N)=O"},
      {"ethyl adipamide", "CCNC(=O)CCCCC(N)=O"},
      {"methyl glutaramide", "CNC(=O)CCCC(N)=O"},
      {"benzyl succinamide", "NC(=O)CCC(=O)NCc1ccccc1"},
      {"cyclohexyl succinamide", "NC(=O)CCC(=O)NC1CCCCC1"},
      {"ethyl phthalamide", "CCNC(=O)c1ccccc1C(N)=O"},
      {"methyl terephthalamide", "CNC(=O)c1ccc(C(N)=O)cc1"},
      {"methyl maleamide", "CNC(=O)/C=C\\C(N)=O"},
      {"ethyl fumaramide", "CCNC(=O)/C=C/C(N)=O"},
      {"ethyl butanediamide", "CCNC(=O)CCC(N)=O"},
      {"phenyl oxamide", "NC(=O)C(=O)Nc1ccccc1"},
      // As before: run together, or with a locant.
      {"ethylsuccinamide", "CCC(CC(N)=O)C(N)=O"},
      {"N-ethylsuccinamide", "CCNC(=O)CCC(N)=O"},
      {"N,N'-diethylsuccinamide", "CCNC(=O)CCC(=O)NCC"},
      {"N,N-diethylsuccinamide", "CCN(CC)C(=O)CCC(N)=O"},
      {"ethyl cyclohexanecarboxamide", "CCNC(=O)C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "A group word before a diamide: which of its nitrogens";
  const FailCase failures[] = {
      {"diethyl succinamide", message},     {"dimethyl malonamide", message},
      {"dimethyl oxamide", message},        {"diphenyl oxamide", message},
      {"tetramethyl succinamide", message}, {"ethyl 2-methylsuccinamide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Two copies of any characteristic prefix on a methyl or ethyl group before
// a class word of two groups: the count may be the groups' or the prefix's
// ("dimethoxyethyl ether" may be diglyme).
TEST(NitrogenParentGroupReadings, DoubledPrefixBeforeClassWordOfTwoGroups) {
  const char* message = "Two unlocated copies of a group on a methyl or ethyl group";
  const FailCase failures[] = {
      {"dicyanoethyl ether", message},
      {"DICYANOETHYL ETHER", message},
      {"dicyanoethyl sulfide", message},
      {"dicyanoethyl selenide", message},
      {"dimethoxyethyl ether", message},
      {"diethoxyethyl sulfide", message},
      {"dicyanomethyl ether", message},
      {"dimethoxymethyl ether", message},
      {"dinitroethyl ether", message},
      {"diacetoxyethyl ether", message},
      {"dicarboxyethyl sulfide", message},
      {"dicyanoethyl ketone", message},
      // As before.
      {"dichloroethyl ether", message},
      {"dihydroxyethyl sulfide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // OPSIN
      {"bis(2-cyanoethyl) ether", "N#CCCOCCC#N"},
      {"bis(2,2-dicyanoethyl) ether", "N#CC(C#N)COCC(C#N)C#N"},
      {"bis(2-methoxyethyl) ether", "COCCOCCOC"},
      {"dimethylaminoethyl chloride", "CN(C)CCCl"},
      {"dimethylaminoethyl ether", "CN(C)CCOCCN(C)C"},
      {"tricyanoethyl ether", "N#CC(C#N)(C#N)COCC(C#N)(C#N)C#N"},
      {"dicyanoethyl methyl ether", "COCC(C#N)C#N"},
      {"dimethoxyethyl acetate", "COC(OC)COC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
