// Three unlocated copies of one halogen make a trihalomethyl group on the
// methyl next to a carbonyl carbon, or on the only methyl of a chain, as
// chemists write these names (trifluoroacetone, ethyl trifluoroacetoacetate,
// trifluoropropionic acid). Other counts and parents keep the usual spread.
// Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnlocatedCopiesReadings, ThreeHalogensFillTheMethylNextToACarbonyl) {
  const NameCase cases[] = {
      {"trifluoroacetone", "CC(=O)C(F)(F)F"},
      {"trichloroacetone", "CC(=O)C(Cl)(Cl)Cl"},
      {"trifluoroacetone oxime", "CC(=NO)C(F)(F)F"},
      {"ethyl trifluoroacetoacetate", "CCOC(=O)CC(=O)C(F)(F)F"},
      {"methyl trifluoroacetoacetate", "COC(=O)CC(=O)C(F)(F)F"},
      {"trifluoroacetoacetic acid ethyl ester", "CCOC(=O)CC(=O)C(F)(F)F"},
      {"1,1,3-trichloroacetone", "ClCC(=O)C(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedCopiesReadings, ThreeHalogensFillTheOnlyMethylOfAChain) {
  const NameCase cases[] = {
      {"trifluoropropionic acid", "OC(=O)CC(F)(F)F"},
      {"trifluoropropionic acid methyl ester", "COC(=O)CC(F)(F)F"},
      {"sodium trifluoropropionate", "[Na+].[O-]C(=O)CC(F)(F)F"},
      {"trifluoropropionyl chloride", "ClC(=O)CC(F)(F)F"},
      {"trifluorobutyric acid", "OC(=O)CCC(F)(F)F"},
      {"trifluoropropanal", "O=CCC(F)(F)F"},
      {"trifluoropropene", "C=CC(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// On a chain whose principal group stands on an inner carbon, the copies
// make the CX3 end nearer that carbon, the lower-numbered end where both are
// as near; other unlocated groups take the lowest locants left. A group on
// a chain end, and located names, keep their readings.
TEST(UnlocatedCopiesReadings, ThreeHalogensFillTheEndNearerThePrincipalGroup) {
  const NameCase cases[] = {
      {"trifluorobutan-2-ol", "CCC(O)C(F)(F)F"},
      {"trichlorobutan-2-ol", "CCC(O)C(Cl)(Cl)Cl"},
      {"trifluoro-2-butanol", "CCC(O)C(F)(F)F"},
      {"trifluoropentan-2-ol", "CCCC(O)C(F)(F)F"},
      {"trifluorohexan-3-ol", "CCCC(O)CC(F)(F)F"},
      {"trifluoropentan-3-ol", "CCC(O)CC(F)(F)F"},
      {"trifluoropentan-3-amine", "CCC(N)CC(F)(F)F"},
      {"trifluorobutan-2-amine hydrochloride", "CCC(N)C(F)(F)F.Cl"},
      {"trifluorobutane-2-thiol", "CCC(S)C(F)(F)F"},
      {"trifluoropentane-2,4-diol", "CC(O)CC(O)C(F)(F)F"},
      {"trifluorobutane-2,3-diol", "CC(O)C(O)C(F)(F)F"},
      {"phenyltrifluoropropan-2-ol", "CC(O)(c1ccccc1)C(F)(F)F"},
      {"trifluoro-2-phenylpropan-2-ol", "CC(O)(c1ccccc1)C(F)(F)F"},
      {"phenyltrifluorobutan-2-ol", "CCC(O)(c1ccccc1)C(F)(F)F"},
      {"trifluoropropane-2-carboxylic acid", "CC(C(=O)O)C(F)(F)F"},
      {"methyl trifluoropropane-2-carboxylate", "COC(=O)C(C)C(F)(F)F"},
      {"trifluorobutane-2-carboxamide", "CCC(C(N)=O)C(F)(F)F"},
      {"trifluoropropane-2-carbonitrile", "CC(C#N)C(F)(F)F"},
      {"trifluoropropan-2-ol", "CC(O)C(F)(F)F"},
      {"hexafluoropropan-2-ol", "OC(C(F)(F)F)C(F)(F)F"},
      {"1,1,3-trichloropropan-2-ol", "ClCC(O)C(Cl)Cl"},
      {"trifluorobutyl acetate", "CC(=O)OCCCC(F)(F)F"},
      // By hand: the lowest locants, 1,1,1 beside the -yl at 2.
      {"trifluorobutan-2-yl acetate", "CCC(OC(C)=O)C(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Other counts, and parents without the one methyl, keep their readings
// (worked by hand from the usual spread; the common isomers).
TEST(UnlocatedCopiesReadings, OtherCountsKeepTheUsualSpread) {
  const NameCase cases[] = {
      {"hexafluoroacetone", "O=C(C(F)(F)F)C(F)(F)F"},
      {"pentafluoropropionic acid", "OC(=O)C(F)(F)C(F)(F)F"},
      {"chloroacetone", "CC(=O)CCl"},
      {"dichloroacetone", "ClCC(=O)CCl"},       // by hand: 1,3, the common isomer
      {"tetrachloroethane", "ClC(Cl)C(Cl)Cl"},  // by hand: 1,1,2,2, the solvent
      {"dichloroethane", "ClCCCl"},             // by hand: 1,2
      {"trifluoroacetophenone", "O=C(c1ccccc1)C(F)(F)F"},
      {"trifluoroacetylacetone", "CC(=O)CC(=O)C(F)(F)F"},
      {"trifluoroethanol", "OCC(F)(F)F"},
      {"trichloroacetaldehyde", "O=CC(Cl)(Cl)Cl"},
      {"trichlorotoluene", "ClC(Cl)(Cl)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two unlocated groups on O, N or S on a bare chain of three or more
// carbons: 2,2-dimethoxypropane (the acetal) and the 1,3 ether are both in
// use, so the name gives no one molecule. Ethane, methane and located
// names read as before (by hand).
TEST(UnlocatedCopiesReadings, TwoLinkedGroupsOnALongerChainFail) {
  const char* message = "Unlocated group on O, N or S: its position on the parent is not defined";
  const FailCase failures[] = {
      {"dimethoxypropane", message},
      {"diethoxypropane", message},
      {"dimethoxybutane", message},
      {"diphenoxypropane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2,2-dimethoxypropane", "COC(C)(C)OC"}, {"1,3-dimethoxypropane", "COCCCOC"},
      {"dimethoxyethane", "COCCOC"},           {"diethoxyethane", "CCOCCOCC"},
      {"dimethoxymethane", "COCOC"},           {"methoxypropane", "COCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An even number of unlocated copies of one group on a parent of two like
// Si, Ge or Sn atoms is shared alike between them; odd numbers and located
// names keep the usual fill (worked by hand: the compounds chemists mean,
// 1,1,3,3-tetramethyldisiloxane, 1,3-divinyl-1,1,3,3-tetramethyl...).
TEST(UnlocatedCopiesReadings, EvenCopiesShareTwoLikeCentres) {
  const NameCase cases[] = {
      {"tetramethyldisiloxane", "C[SiH](C)O[SiH](C)C"},
      {"tetramethyldisilane", "C[SiH](C)[SiH](C)C"},
      {"dimethyldisiloxane", "C[SiH2]O[SiH2]C"},
      {"tetraphenyldisiloxane", "c1ccccc1[SiH](c1ccccc1)O[SiH](c1ccccc1)c1ccccc1"},
      {"tetramethyldigermane", "C[GeH](C)[GeH](C)C"},
      {"tetramethyldisilathiane", "C[SiH](C)S[SiH](C)C"},
      {"divinyltetramethyldisiloxane", "C=C[Si](C)(C)O[Si](C)(C)C=C"},
      {"tetramethyldivinyldisiloxane", "C=C[Si](C)(C)O[Si](C)(C)C=C"},
      {"1,3-divinyltetramethyldisiloxane", "C=C[Si](C)(C)O[Si](C)(C)C=C"},
      {"1,1-diethyltetramethyldisiloxane", "CC[Si](CC)(C)O[Si](C)(C)C"},
      {"pentamethyldisiloxane", "C[SiH](C)O[Si](C)(C)C"},
      {"hexamethyldisiloxane", "C[Si](C)(C)O[Si](C)(C)C"},
      {"tetrachlorodisilane", "Cl[SiH](Cl)[SiH](Cl)Cl"},
      {"tetramethyldiphosphane", "CP(C)P(C)C"},
      {"tetramethyldisiloxane-1,3-diol", "C[Si](C)(O)O[Si](C)(C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Three unlocated copies of one halogen on a bare alkane chain: 1,1,1- and
// 1,1,2-trichloroethane are both in use, so the name gives no one molecule.
// Located names, other counts and the trihalomethyl readings stay (by hand).
TEST(UnlocatedCopiesReadings, ThreeHalogensOnABareAlkaneFail) {
  const char* message =
      "Three unlocated halogens on an alkane chain: their positions on the parent are not defined";
  const FailCase failures[] = {
      {"trichloroethane", message},  {"trifluoroethane", message}, {"tribromoethane", message},
      {"trichloropropane", message}, {"trichlorobutane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,1,1-trichloroethane", "CC(Cl)(Cl)Cl"},
      {"1,2,3-trichloropropane", "ClCC(Cl)CCl"},
      {"pentachloroethane", "ClC(Cl)C(Cl)(Cl)Cl"},
      {"hexachloroethane", "ClC(Cl)(Cl)C(Cl)(Cl)Cl"},
      {"trichloroethylene", "ClC=C(Cl)Cl"},
      {"trichloroacetic acid", "OC(=O)C(Cl)(Cl)Cl"},
      {"trichloroethanol", "OCC(Cl)(Cl)Cl"},
      {"trichloroethyl acetate", "CC(=O)OCC(Cl)(Cl)Cl"},
      {"trichloromethane", "ClC(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
