// Unlocated prefixes on alkyl groups named by their chain, alkylthio groups
// before a thio acid stem, thioesters, and groups before an alkylamine.
// Expected structures are OPSIN's for the name, or for a systematic name of
// the same compound where OPSIN reads the name otherwise (marked).
#include <string>

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A characteristic prefix without a locant on an unbranched alkyl group goes
// to the far end of the chain, never next to the attachment (no hemiacetal,
// aminal or alpha-halo ether).
TEST(ChainEndPrefixes, HeteroatomPrefixesGoToTheChainEnd) {
  const NameCase cases[] = {
      {"chloroethyl acetate", "CC(=O)OCCCl"},
      {"hydroxyethyl methacrylate", "CC(=C)C(=O)OCCO"},
      {"bis(chloroethyl) ether", "ClCCOCCCl"},
      {"bis-chloroethyl ether", "ClCCOCCCl"},  // OPSIN for bis(2-chloroethyl) ether
      {"bis(chloroethyl) sulfide", "ClCCSCCCl"},
      {"dimethylaminopropylamine", "CN(C)CCCN"},
      {"Dimethylaminopropylamine", "CN(C)CCCN"},
      {"trimethylsilylethyl acetate", "CC(=O)OCC[Si](C)(C)C"},
      {"cyanoethyl acrylate", "C=CC(=O)OCCC#N"},
      {"carboxyethyl acetate", "CC(=O)OCCC(=O)O"},
      {"aminopropyltriethoxysilane", "NCCC[Si](OCC)(OCC)OCC"},
      {"diethylaminoethyl methacrylate", "CC(=C)C(=O)OCCN(CC)CC"},
      {"chlorobutyl acetate", "CC(=O)OCCCCCl"},
      {"(dimethylamino)ethyl methacrylate", "CN(C)CCOC(=O)C(C)=C"},
      {"chloroethoxybenzene", "ClCCOc1ccccc1"},
      {"bis(chloroethoxy)methane", "ClCCOCOCCCl"},
      {"trifluoroethoxybenzene", "FC(F)(F)COc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// On propionitrile such a group bonded through O, N or S is the cyanoethyl
// compound (OPSIN reads 2-); a halogen names no one carbon (2- and
// 3-chloropropionitrile are both sold) and fails as on the acid; a methyl
// keeps C2, where it does not lengthen the chain.
TEST(ChainEndPrefixes, CyanoethylGroupsOnPropionitrile) {
  const NameCase cases[] = {
      {"dimethylaminopropionitrile", "CN(C)CCC#N"},  // OPSIN: 3-(dimethylamino)propanenitrile
      {"methoxypropionitrile", "COCCC#N"},           // OPSIN: 3-methoxypropanenitrile
      {"2-aminopropionitrile", "CC(N)C#N"},
      {"methylpropionitrile", "CC(C)C#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  XqTest::ExpectFailureWithText("chloropropionitrile",
                                "Unlocated prefix on a chain acid named by a trivial name");
}

// Several such prefixes on an ethyl fill its end carbon first.
TEST(ChainEndPrefixes, MultipliedPrefixesFillTheEndCarbon) {
  const NameCase cases[] = {
      {"dichloroethyl acetate", "CC(=O)OCC(Cl)Cl"},
      {"trichloroethyl acetate", "CC(=O)OCC(Cl)(Cl)Cl"},
      {"trifluoroethyl acetate", "CC(=O)OCC(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Located prefixes and carbon prefixes keep their place.
TEST(ChainEndPrefixes, LocatedAndCarbonPrefixesUnchanged) {
  const NameCase cases[] = {
      {"1-chloroethyl acetate", "CC(Cl)OC(C)=O"},
      {"2-chloroethyl acetate", "CC(=O)OCCCl"},
      {"chloromethyl acetate", "CC(=O)OCCl"},
      // by hand: an unlocated alkyl stays off the place that lengthens the
      // propyl chain, as in "methylpropanol" (2-methylpropan-1-ol).
      {"methylpropyl acetate", "CC(C)COC(C)=O"},
      {"1-methylpropyl acetate", "CCC(C)OC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An oxygen group on a propyl group is 2- (the propylene oxide adducts:
// hydroxypropyl methylcellulose, hydroxypropyl methacrylate) as often as 3-
// (OPSIN's reading): those names fail with a message.
TEST(ChainEndPrefixes, OxygenGroupOnPropylFails) {
  const char* message = "2- and 3- are both in use";
  const FailCase cases[] = {
      {"hydroxypropyl methacrylate", message},
      {"methoxypropyl acetate", message},
      {"hydroxypropylamine", message},
      {"methoxypropoxybenzene", message},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// On a carbon of its parent the group's prefix may sit next to the parent
// as well as at the far end ((1-chloroethyl)benzene and (2-chloroethyl)benzene
// are both common, and "chloroethylbenzene" is also sold for the ring
// chlorides): without a locant inside the group the name fails, bracketed,
// located on the ring, in a salt or before a class word alike.
TEST(ChainEndPrefixes, GroupOnParentCarbonFails) {
  const char* message = "the chain carbon that carries it is not named";
  const FailCase cases[] = {
      {"chloroethylbenzene", message},
      {"1-(hydroxyethyl)naphthalene", message},
      {"chloropropylbenzene", message},
      {"aminoethylbenzene hydrochloride", message},
      {"chloroethylcyclohexane", message},
      {"2-(hydroxyethyl)pyridine", message},
      {"(chloroethyl)benzene", message},
      {"4-(hydroxyethyl)phenol", message},
      {"3-(hydroxyethyl)thiophene", message},
      // Without a ring locant the ring's unlike places are unnamed too, and
      // that is said first.
      {"hydroxyethylnaphthalene", "free places are not alike"},
      {"hydroxyethylpyridine", "free places are not alike"},
      {"hydroxyethylthiophene", "free places are not alike"},
      {"chloroethyl methyl ketone", message},
      {"chloroethylphenyl isocyanate", message},
      // 1-(2-chloroethyl)-3-cyclohexyl-1-nitrosourea is meant (lomustine);
      // the words put the chloroethyl on the cyclohexyl ring.
      {"Chloroethylcyclohexylnitrosourea", message},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A locant inside the group, copies of one halogen that fill the end carbon,
// and groups on O, N, S or Si keep their reading.
TEST(ChainEndPrefixes, GroupOnParentCarbonWithItsPlaceNamed) {
  const NameCase cases[] = {
      {"(2-chloroethyl)benzene", "ClCCc1ccccc1"},
      {"2-chloroethylbenzene", "ClCCc1ccccc1"},
      {"(1-chloroethyl)benzene", "CC(Cl)c1ccccc1"},
      {"4-(2-hydroxyethyl)phenol", "OCCc1ccc(O)cc1"},
      {"trifluoroethylbenzene", "FC(F)(F)Cc1ccccc1"},
      {"chloroethylamine", "NCCCl"},
      {"bis(chloroethyl)amine", "ClCCNCCCl"},
      {"hydroxyethylpiperazine", "OCCN1CCNCC1"},
      {"chloroethyl phenyl sulfide", "ClCCSc1ccccc1"},
      {"chloroethyltrichlorosilane", "ClCC[Si](Cl)(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A carbon group and a characteristic prefix, both unlocated, before an
// alkyl group: on its carbon 1 they made an alpha-chloro amine or ether or a
// hemiaminal ("phenylhydroxyethylamine"), and no rule names other carbons;
// 1-(2-chloroethyl)-3-cyclohexyl-1-nitrosourea is written with brackets or
// locants. The lone characteristic prefix keeps the far end.
TEST(ChainEndPrefixes, CarbonGroupBesideCharacteristicPrefixFails) {
  const char* message = "Unlocated carbon and characteristic prefixes before an alkyl group";
  const FailCase cases[] = {
      {"cyclohexylchloroethylnitrosourea", message}, {"methylchloroethylnitrosourea", message},
      {"methylchloroethyl acetate", message},        {"phenylhydroxyethylamine", message},
      {"methylchloroethoxybenzene", message},        {"methylchloroethylbenzene", message},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  const NameCase kept[] = {
      {"chloroethylnitrosourea", "ClCCN(N=O)C(N)=O"},
      {"2-chloro-1-methylethyl acetate", "CC(=O)OC(C)CCl"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

// An alkyl directly before thio and an acid stem, where it would lengthen
// the stem's chain, is the alkylthio group; the thio acid stays otherwise.
TEST(ChainEndPrefixes, AlkylthioBeforeAcidStem) {
  const NameCase cases[] = {
      {"3-methylthiopropionaldehyde", "CSCCC=O"},               // OPSIN: 3-(methylsulfanyl)propanal
      {"tetradecylthioacetic acid", "CCCCCCCCCCCCCCSCC(=O)O"},  // (tetradecylsulfanyl)acetic acid
      {"methylthioacetic acid", "CSCC(=O)O"},                   // (methylsulfanyl)acetic acid
      {"ethyl methylthioacetate", "CSCC(=O)OCC"},               // ethyl (methylsulfanyl)acetate
      {"sodium methylthioacetate", "CSCC(=O)[O-].[Na+]"},       // sodium (methylsulfanyl)acetate
      {"thioacetic acid", "CC(=S)O"},
      {"thiopropionaldehyde", "CCC=S"},
      {"phenylthioacetamide", "NC(=S)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // As a first word alone it may also be the ester written without a blank.
  const FailCase ambiguous[] = {
      {"ethylthioacetate", "ester written without a blank"},
      {"methylthioacetate", "ester written without a blank"},
  };
  ExpectFailures(std::begin(ambiguous), std::end(ambiguous));
}

// The ester of a thio acid named by its stem is the thioester; O- names the
// other ester, and a salt keeps its anion.
TEST(ChainEndPrefixes, ThioacidEsters) {
  const NameCase cases[] = {
      {"furfuryl thioacetate", "CC(=O)SCc1ccco1"},  // OPSIN: S-(furan-2-ylmethyl) ethanethioate
      {"methyl thioacetate", "CSC(C)=O"},           // OPSIN: S-methyl ethanethioate
      {"S-methyl thioacetate", "CSC(C)=O"},        {"S-ethyl thiopropionate", "CCSC(=O)CC"},
      {"methyl dithioacetate", "CSC(C)=S"},        {"O-ethyl thioacetate", "CCOC(C)=S"},
      {"sodium thioacetate", "CC(=S)[O-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A bracketed group and its multiplied copies before an alkylamine are
// groups of the nitrogen, also before a fatty alkyl.
TEST(ChainEndPrefixes, BracketedGroupsBeforeAlkylamine) {
  const NameCase cases[] = {
      {"bis(2-hydroxyethyl)oleylamine", "OCCN(CCCCCCCC/C=C\\CCCCCCCC)CCO"},
      {"(2-hydroxyethyl)oleylamine", "OCCNCCCCCCCC/C=C\\CCCCCCCC"},
      {"bis(2-hydroxyethyl)octylamine", "OCCN(CCCCCCCC)CCO"},
      {"bis(2-chloroethyl)methylamine", "ClCCN(C)CCCl"},
      {"(4-chlorophenyl)methylamine", "NCc1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
