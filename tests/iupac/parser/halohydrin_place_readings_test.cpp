// Where unlocated halogens go on a chain with an OH, NH2 or SH and on an
// alkyl group named by its chain, and the amino and mercapto groups with a
// locant on glycerol. Expected structures are OPSIN's unless a comment says
// "by hand"; names whose positions are not defined must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Unlocated halogens keep off the carbon of the OH: the other carbon of a
// two-carbon parent, or every hydrogen of the other carbons. OPSIN puts the
// first halogen on C1 of these (a gem halohydrin): expected by hand.
TEST(HalohydrinPlaceReadings, HalogensKeepOffHydroxyCarbon) {
  const NameCase cases[] = {
      {"chloroethanol", "ClCCO"},
      {"bromoethanol", "BrCCO"},
      {"fluoroethanol", "FCCO"},
      {"difluoroethanol", "FC(F)CO"},
      {"trichloroethanol", "ClC(Cl)(Cl)CO"},
      {"trifluoroethanol", "FC(F)(F)CO"},
      {"bromochloroethanol", "ClC(Br)CO"},
      {"pentafluoropropanol", "FC(F)(F)C(F)(F)CO"},
      {"hexafluoropropan-2-ol", "FC(F)(F)C(O)C(F)(F)F"},
      {"chloroethanethiol", "ClCCS"},
      {"chloroethanamine", "ClCCN"},
      // As before: located, one carbon, every hydrogen, trivial names.
      {"2-chloroethanol", "ClCCO"},
      {"chloromethanol", "ClCO"},
      {"pentafluoroethanol", "FC(F)(F)C(F)(F)O"},
      {"chlorobutanol", "CC(C)(O)C(Cl)(Cl)Cl"},
      {"chloroacetaldehyde", "ClCC=O"},
      {"trichloroacetic acid", "ClC(Cl)(Cl)C(=O)O"},
      {"dichloroethane", "ClCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "Unlocated halogen on a parent with OH, NH2 or SH";
  const FailCase failures[] = {
      {"chloropropanol", message},
      {"dichloropropanol", message},
      {"tetrafluoroethanol", message},
      {"chlorocyclohexanol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Copies of one halogen on an alkyl group fill it from the far end, carbon
// by carbon (OPSIN); a run that fills part of a carbon fails.
TEST(HalohydrinPlaceReadings, HalogenRunsFillChainGroupFromFarEnd) {
  const NameCase cases[] = {
      {"trifluoropropyltrimethoxysilane", "CO[Si](OC)(OC)CCC(F)(F)F"},
      {"trifluoropropylmethyldichlorosilane", "C[Si](Cl)(Cl)CCC(F)(F)F"},
      {"trifluoropropyl alcohol", "OCCC(F)(F)F"},
      {"trifluoropropyl acetate", "CC(=O)OCCC(F)(F)F"},
      {"pentafluoropropyl acrylate", "C=CC(=O)OCC(F)(F)C(F)(F)F"},
      {"heptafluorobutyl acrylate", "C=CC(=O)OCC(F)(F)C(F)(F)C(F)(F)F"},
      {"trifluoropropylbenzene", "FC(F)(F)CCc1ccccc1"},
      {"4-(trifluoropropyl)pyridine", "FC(F)(F)CCc1ccncc1"},
      {"bis(trifluoropropyl) ether", "FC(F)(F)CCOCCC(F)(F)F"},
      // As before.
      {"trifluoroethyl acetate", "CC(=O)OCC(F)(F)F"},
      {"bis(trifluoroethyl) ether", "FC(F)(F)COCC(F)(F)F"},
      {"trichloroethyl acetate", "CC(=O)OCC(Cl)(Cl)Cl"},
      {"chloropropyl acetate", "CC(=O)OCCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "Unlocated halogens that fill part of a carbon of a chain group";
  const FailCase failures[] = {
      {"dichloropropyl acetate", message},
      {"tetrafluoropropyl acrylate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Amino and mercapto with a locant take the place of a glycerol hydroxy, as
// a halogen does (by hand: 3-aminopropane-1,2-diol, thioglycerol).
TEST(HalohydrinPlaceReadings, AminoAndMercaptoForGlycerolHydroxy) {
  const NameCase cases[] = {
      {"1-aminoglycerol", "NCC(O)CO"},
      {"1-mercaptoglycerol", "SCC(O)CO"},
      {"2-aminoglycerol", "NC(CO)CO"},
      {"1,3-diaminoglycerol", "NCC(O)CN"},
      {"1-amino-3-chloroglycerol", "NCC(O)CCl"},
      // As before.
      {"1-chloroglycerol", "ClCC(O)CO"},
      {"1-methylglycerol", "CC(O)C(O)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A group bonding through N, O or S with a locant takes the place of a
// glycerol hydroxy too: no hemiaminal or hemiacetal carbon. By hand (OPSIN
// reads these as O-substituted glycerols, a peroxide for methoxy):
// 3-(dimethylamino)propane-1,2-diol, 3-phenoxypropane-1,2-diol and so on.
TEST(HalohydrinPlaceReadings, HeteroGroupsForGlycerolHydroxy) {
  const NameCase cases[] = {
      {"1-(dimethylamino)glycerol", "CN(C)CC(O)CO"},
      {"1-(methylamino)glycerol", "CNCC(O)CO"},
      {"1-(diethylamino)glycerol", "CCN(CC)CC(O)CO"},
      {"1-methoxyglycerol", "COCC(O)CO"},
      {"1-phenoxyglycerol", "OCC(O)COc1ccccc1"},
      {"1-(methylthio)glycerol", "CSCC(O)CO"},
      {"2-methoxyglycerol", "COC(CO)CO"},
      {"1,3-dimethoxyglycerol", "COCC(O)COC"},
      {"1-(1-imidazolyl)glycerol", "OCC(O)Cn1ccnc1"},
      // As before: a carbon group stays beside the hydroxy.
      {"1-methylglycerol", "CC(O)C(O)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// In a conjunctive name the Greek letters count the chain's carbons from
// the one next to the suffix carbon; a letter past the chain names no
// carbon (the ring is numbered) and fails. Structures are OPSIN's;
// failures by hand (OPSIN fails them too).
TEST(HalohydrinPlaceReadings, GreekLettersStayOnConjunctiveChain) {
  const NameCase cases[] = {
      {"alpha-methylbenzeneacetic acid", "CC(C(=O)O)c1ccccc1"},
      {"beta-methylbenzenepropanoic acid", "CC(CC(=O)O)c1ccccc1"},
      {"alpha,beta-dimethylbenzenepropanoic acid", "CC(C(=O)O)C(C)c1ccccc1"},
      {"beta-methylbenzeneethanol", "CC(CO)c1ccccc1"},
      {"alpha-methylbenzeneethanol", "CC(O)Cc1ccccc1"},
      {"alpha-methylbenzenemethanol", "CC(O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const FailCase failures[] = {
      {"beta-methylbenzeneacetic acid", "beyond the carbons of the chain"},
      {"beta-chlorobenzeneacetic acid", "beyond the carbons of the chain"},
      {"gamma-methylbenzenepropanoic acid", "beyond the carbons of the chain"},
      {"beta-methylbenzeneacetamide", "beyond the carbons of the chain"},
      {"beta-methylcyclohexaneacetic acid", "beyond the carbons of the chain"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Indicated hydrogen names a ring position. The fluorochemical style
// "1H,1H-perfluoro..." puts it on a chain, where it has no meaning here:
// such names fail rather than give F on the carbon the name keeps with H.
// Ring names keep their reading (structures are OPSIN's); the chain names
// fail by hand (OPSIN fails the perfluoro ones too).
TEST(HalohydrinPlaceReadings, IndicatedHydrogenOnChainFails) {
  const NameCase cases[] = {
      {"1H-indole", "c1ccc2[nH]ccc2c1"},
      {"2H-pyran", "C1OC=CC=C1"},
      {"4H-chromene", "C1C=COc2ccccc12"},
      {"1H-tetrazole", "c1nnn[nH]1"},
      {"1H-pyrrole-2-carboxylic acid", "OC(=O)c1ccc[nH]1"},
      {"perfluoro-1H-indene", "FC1(F)C(F)=C(F)c2c(F)c(F)c(F)c(F)c21"},
      {"2(1H)-quinolinone", "O=c1ccc2ccccc2[nH]1"},
      // "1H-Indole-3-carboxylic acid, 5-chloro-, ethyl ester" as the text
      // pass uninverts it.
      {"5-chloro-1H-Indole-3-carboxylic acid ethyl ester", "CCOC(=O)c1c[nH]c2ccc(Cl)cc12"},
      {"5-methyl-1H-tetrazol-1-yl acetate", "CC(=O)On1nnnc1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const FailCase failures[] = {
      {"1H,1H,2H,2H-perfluoro-1-octanol", "Indicated hydrogen on an open chain"},
      {"1H,1H,2H,2H-perfluorodecyl acrylate", "Indicated hydrogen on an open chain"},
      {"1H,1H-perfluorooctylamine", "Indicated hydrogen on an open chain"},
      {"1H,1H-heptafluorobutanol", "Indicated hydrogen on an open chain"},
      {"1H,1H,7H-dodecafluoroheptanol", "Indicated hydrogen on an open chain"},
      {"1H,1H-perfluorooctyl methacrylate", "Indicated hydrogen on an open chain"},
      {"1H-butane", "Indicated hydrogen on an open chain"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Two unlocated groups bonded through O, N or S on ethane take one carbon
// each, as two halogens or two amino groups do: dimethoxyethane is the
// solvent 1,2-dimethoxyethane, not the acetal. OPSIN puts both on C1 of
// these: expected by hand (1,2-disubstituted ethane).
TEST(HalohydrinPlaceReadings, TwoLinkedGroupsSpreadOverEthane) {
  const NameCase cases[] = {
      {"dimethoxyethane", "COCCOC"},
      {"diethoxyethane", "CCOCCOCC"},
      {"diphenoxyethane", "c1ccccc1OCCOc1ccccc1"},
      {"bis(methylthio)ethane", "CSCCSC"},
      {"bis(dimethylamino)ethane", "CN(C)CCN(C)C"},
      {"bis(2-chloroethoxy)ethane", "ClCCOCCOCCCl"},
      // As before (OPSIN): located, one carbon, a suffix's carbon, halogens,
      // amino.
      {"1,1-dimethoxyethane", "COC(C)OC"},
      {"1,2-dimethoxyethane", "COCCOC"},
      {"dimethoxymethane", "COCOC"},
      {"bis(methylthio)methane", "CSCSC"},
      {"dimethoxyethyl benzoate", "O=C(c1ccccc1)OCC(OC)OC"},
      {"dichloroethane", "ClCCCl"},
      {"diaminoethane", "NCCN"},
      {"dihydroxyethane", "OCCO"},
      // As before (by hand): three keep the orthoester carbon
      // (1,1,1-trimethoxyethane); ethene keeps its ketene acetal.
      {"trimethoxyethane", "COC(C)(OC)OC"},
      {"dimethoxyethene", "COC(=C)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
