// Names for the rows and cases of the parse entry, the parser state and
// loop, the special constructs, the acid stems and salt multipliers, the
// trivial-name dictionary and the CIP descriptors: each row read by a name.
// Expected structures are OPSIN's (canonical SMILES by RDKit) unless a
// comment says they are written by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Aromatic bonds settled after the parse, by the atom at each end: boron, carbon, nitrogen-group
// and chalcogen ring atoms with and without charge, four-connected atoms, ring NH, ring C=O, anions
// and cations of carbocycles, benzyne.
TEST(ParseRows, AromaticBondSettlement) {
  const NameCase cases[] = {
      {"1,1-dimethyl-1lambda5-phosphinine", "CP1(C)=CC=CC=C1"},
      {"thiophene 1,1-dioxide", "O=S1(=O)C=CC=C1"},
      {"1-methylpyridin-1-ium", "C[n+]1ccccc1"},
      {"borinine", "b1ccccc1"},
      {"1-hydroxyborinine", "OB1C=CC=CC1"},
      {"1H-borole", "B1C=CC=C1"},
      {"pyridin-2(1H)-one", "O=c1cccc[nH]1"},
      {"naphthalen-1(2H)-one", "O=C1CC=Cc2ccccc21"},
      {"cyclopenta-2,4-dien-1-ide", "c1cc[cH-]c1"},
      {"cyclohepta-2,4,6-trien-1-ylium", "c1ccc[cH+]cc1"},
      {"silinine", "c1cc[siH]cc1"},
      {"germinine", "C1=CC=[GeH]C=C1"},
      {"1H-stannole", "C1=C[SnH2]C=C1"},
      {"1-methylpyrrole", "Cn1cccc1"},
      {"1H-pyrrole", "c1cc[nH]c1"},
      {"1H-indole", "c1ccc2[nH]ccc2c1"},
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
      {"1-methylquinolin-1-ium", "C[n+]1cccc2ccccc21"},
      {"phosphinine", "c1ccpcc1"},
      {"arsinine", "C1=CC=[As]C=C1"},
      {"stibinine", "C1=CC=[Sb]C=C1"},
      {"bismine", "C1=CC=[Bi]C=C1"},
      {"pyrylium", "c1cc[o+]cc1"},
      {"thiopyrylium", "c1cc[s+]cc1"},
      {"furan", "c1ccoc1"},
      {"thiophene", "c1ccsc1"},
      {"selenophene", "c1cc[se]c1"},
      {"tellurophene", "c1cc[te]c1"},
      {"hexane", "CCCCCC"},
      {"benzene", "c1ccccc1"},
      {"naphthalene", "c1ccc2ccccc2c1"},
      {"1-methylindole", "Cn1ccc2ccccc21"},
      {"N-phenylpyrrole", "c1ccc(-n2cccc2)cc1"},
      {"1,2-didehydrobenzene", "c1ccccc#1"},
      {"pyridin-2-olate", "[O-]c1ccccn1"},
      {"phenolate", "[O-]c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ring boron whose aromatic bonds all end at chalcogens keeps its third
// bond to a hydrogen (catecholborane), whichever rule built the ring; a
// boron left with an aromatic bond to a ring nitrogen takes its double bond.
TEST(ParseRows, AromaticBondSettlementBoronBetweenChalcogens) {
  const NameCase cases[] = {
      {"benzo[d][1,3,2]dioxaborole", "B1Oc2ccccc2O1"},
      {"naphtho[2,3-d][1,3,2]dioxaborole", "B1Oc2cc3ccccc3cc2O1"},
      {"4H-1,3,2-benzodioxaborinine", "B1OCc2ccccc2O1"},
      {"1,3,2-benzodioxaborole", "B1Oc2ccccc2O1"},
      {"1,3,2-benzodiazaborole", "B1=Nc2ccccc2N1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Components joined by ";" or "and", locant lists taken in order, and groups kept apart by a blank.
TEST(ParseRows, ComponentsAndLocantQueues) {
  const NameCase cases[] = {
      {"ethanol and water", "CCO.O"},
      {"2,3-dichloropentane", "CCC(Cl)C(C)Cl"},
      {"2,3-dihydro-1H-indene", "c1ccc2c(c1)CCC2"},
      {"1,2-dihydronaphthalene", "C1=Cc2ccccc2CC1"},
      {"methyl acetate", "COC(C)=O"},
      {"2-chloroethyl acetate", "CC(=O)OCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Hyphens after a multiplier before a branched or o/m/p prefix, brackets that group prefixes or
// make a substituent, parenthesised descriptors, and the blank before a class word.
TEST(ParseRows, StructuralTokens) {
  const NameCase cases[] = {
      {"di-tert-butyl ether", "CC(C)(C)OC(C)(C)C"},
      {"di-sec-butylamine", "CCC(C)NC(C)CC"},
      {"di-t-butyl ether", "CC(C)(C)OC(C)(C)C"},
      {"di-p-tolylamine", "Cc1ccc(Nc2ccc(C)cc2)cc1"},
      {"di-m-tolyl ether", "Cc1cccc(Oc2cccc(C)c2)c1"},
      {"di-tert-butoxymethane", "CC(C)(C)OCOC(C)(C)C"},
      {"di-t-amylamine", "CCC(C)(C)NC(C)(C)CC"},
      {"2-chloro-3-methylbutane", "CC(C)C(C)Cl"},
      {"1-(2-chloroethyl)piperidine", "ClCCN1CCCCC1"},
      {"2-{[2-(methylamino)ethyl]amino}ethanol", "CNCCNCCO"},
      {"[2-(dimethylamino)ethyl]benzene", "CN(C)CCc1ccccc1"},
      {"(2E,4Z)-hexa-2,4-dienoic acid", "C/C=C\\C=C\\C(=O)O"},
      {"(R)-butan-2-ol", "CC[C@@H](C)O"},
      {"(+)-camphor", "CC12CCC(CC1=O)C2(C)C"},
      {"(2,3-dichloro)pentane", "CCC(Cl)C(C)Cl"},
      {"bis(2-chloroethyl)amine", "ClCCNCCCl"},
      {"tris(2-hydroxyethyl)amine", "OCCN(CCO)CCO"},
      {"1,2-bis(4-chlorophenyl)ethane", "Clc1ccc(CCc2ccc(Cl)cc2)cc1"},
      {"(chloromethyl)3-methylbenzene", "Cc1cccc(CCl)c1"},
      {"ethyl acetate", "CCOC(C)=O"},
      {"2-methylpropyl acetate", "CC(=O)OCC(C)C"},
      {"acetic acid ethyl ester", "CCOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Locants: indicated and added hydrogen, Greek letters, element letters, per-, and the
// ortho/meta/para prefixes in both spellings.
TEST(ParseRows, LocantsAndPositionPrefixes) {
  const NameCase cases[] = {
      {"2H-pyran", "C1=CCOC=C1"},
      {"4H-pyran", "C1=COC=CC1"},
      {"2H-1-benzopyran", "C1=Cc2ccccc2OC1"},
      {"2H-chromene", "C1=Cc2ccccc2OC1"},
      {"3,4-dihydro-2H-pyran", "C1=COCCC1"},
      {"1H-indol-3-ylmethanol", "OCc1c[nH]c2ccccc12"},
      {"9H-fluorene", "c1ccc2c(c1)Cc1ccccc1-2"},
      {"2H-1,3-dioxole", "C1=COCO1"},
      {"quinolin-2(1H)-one", "O=c1ccc2ccccc2[nH]1"},
      {"2H-pyran-3(4H)-one", "O=C1CC=COC1"},
      {"1(2H)-naphthalenone", "O=C1CC=Cc2ccccc21"},
      {"2(1H)-pyridinone", "O=c1cccc[nH]1"},
      {"alpha-chlorotoluene", "ClCc1ccccc1"},
      {"N,N-dimethylformamide", "CN(C)C=O"},
      {"N-methylaniline", "CNc1ccccc1"},
      {"O-methylhydroxylamine", "CON"},
      {"S-methyl ethanethioate", "CSC(C)=O"},
      {"perfluorohexane", "FC(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"perchloroethylene", "ClC(Cl)=C(Cl)Cl"},
      {"perfluorooctanoic acid", "O=C(O)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"o-xylene", "Cc1ccccc1C"},
      {"m-cresol", "Cc1cccc(O)c1"},
      {"p-toluidine", "Cc1ccc(N)cc1"},
      {"ortho-xylene", "Cc1ccccc1C"},
      {"meta-dichlorobenzene", "Clc1cccc(Cl)c1"},
      {"para-cresol", "Cc1ccc(O)cc1"},
      {"di-tert-butyl peroxide", "CC(C)(C)OOC(C)(C)C"},
      {"benzoyl peroxide", "O=C(OOC(=O)c1ccccc1)c1ccccc1"},
      {"hydrogen peroxide", "OO"},
      {"ethyl methyl peroxide", "CCOOC"},
      {"dibenzoyl peroxide", "O=C(OOC(=O)c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Multiplying prefixes before groups, element hydrides and salt words, chain and ring stems, bis
// and tris, and the salt multipliers after a compound.
TEST(ParseRows, MultiplyingPrefixesAndStems) {
  const NameCase cases[] = {
      {"dimethyl ether", "COC"},
      {"diethylamine", "CCNCC"},
      {"piperazine dihydrochloride", "Cl.Cl.C1CNCCN1"},
      {"quinoxaline 1,4-dioxide", "[O-][n+]1cc[n+]([O-])c2ccccc21"},
      {"disilane", "[SiH3][SiH3]"},
      {"diphosphane", "PP"},
      {"diazane", "NN"},
      {"disulfane", "SS"},
      {"diselane", "[SeH][SeH]"},
      {"trimethylamine", "CN(C)C"},
      {"trisilane", "[SiH3][SiH2][SiH3]"},
      {"triazane", "NNN"},
      {"melamine trihydrochloride", "Cl.Cl.Cl.Nc1nc(N)nc(N)n1"},
      {"tetramethylsilane", "C[Si](C)(C)C"},
      {"pentachlorophenol", "Oc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"hexamethylbenzene", "Cc1c(C)c(C)c(C)c(C)c1C"},
      {"tetrakis(hydroxymethyl)phosphonium chloride", "OC[P+](CO)(CO)CO.[Cl-]"},
      {"pentakis(dimethylamino)tantalum", "CN(C)[Ta](N(C)C)(N(C)C)(N(C)C)N(C)C"},
      {"tetrasilane", "[SiH3][SiH2][SiH2][SiH3]"},
      {"pentasilane", "[SiH3][SiH2][SiH2][SiH2][SiH3]"},
      {"spermine tetrahydrochloride", "Cl.Cl.Cl.Cl.NCCCNCCCCNCCCN"},
      {"pentane", "CCCCC"},
      {"heptane", "CCCCCCC"},
      {"octane", "CCCCCCCC"},
      {"nonane", "CCCCCCCCC"},
      {"decane", "CCCCCCCCCC"},
      {"undecane", "CCCCCCCCCCC"},
      {"dodecane", "CCCCCCCCCCCC"},
      {"icosane", "CCCCCCCCCCCCCCCCCCCC"},
      {"henicosane", "CCCCCCCCCCCCCCCCCCCCC"},
      {"triacontane", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"},
      {"hectane",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"
       "CCCCCCCCC"},
      {"docosane", "CCCCCCCCCCCCCCCCCCCCCC"},
      {"monomethylamine", "CN"},
      {"pyridine monohydrochloride", "Cl.c1ccncc1"},
      {"bis(2-chloroethyl) ether", "ClCCOCCCl"},
      {"tris(2-chloroethyl) phosphate", "O=P(OCCCl)(OCCCl)OCCCl"},
      {"bis-(2-chloroethyl)amine", "ClCCNCCCl"},
      {"pyridine hemisulfate", "O=S(=O)(O)O.c1ccncc1.c1ccncc1"},
      {"pyridine sesquisulfate", "O=S(=O)(O)O.O=S(=O)(O)O.O=S(=O)(O)O.c1ccncc1.c1ccncc1"},
      {"butane", "CCCC"},
      {"ethane", "CC"},
      {"methane", "C"},
      {"propane", "CCC"},
      {"cyclopropane", "C1CC1"},
      {"cyclobutane", "C1CCC1"},
      {"cyclopentane", "C1CCCC1"},
      {"cyclohexane", "C1CCCCC1"},
      {"cyclodecane", "C1CCCCCCCCC1"},
      {"cyclododecane", "C1CCCCCCCCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Hydro and dehydro prefixes, stereo words outside parentheses, and rel-.
TEST(ParseRows, HydroAndStereoWords) {
  const NameCase cases[] = {
      {"1,2,3,4-tetrahydronaphthalene", "c1ccc2c(c1)CCCC2"},
      {"tetrahydrofuran", "C1CCOC1"},
      {"9,10-dihydroanthracene", "c1ccc2c(c1)Cc1ccccc1C2"},
      {"1,2-dihydro-pyridine", "C1=CCNC=C1"},
      {"hydridotrimethylsilicon", "C[SiH](C)C"},
      {"2,3-didehydropyridine", "c1cccnc#1"},
      {"E-but-2-ene", "C/C=C/C"},
      {"trans-but-2-ene", "C/C=C/C"},
      {"Z-but-2-ene", "C/C=C\\C"},
      {"cis-but-2-ene", "C/C=C\\C"},
      {"cis,trans-hexa-2,4-diene", "C/C=C\\C=C\\C"},
      {"trans-1,2-dichloroethene", "Cl/C=C/Cl"},
      {"rac-(R)-butan-2-ol", "CCC(C)O"},
      {"rel-(1R,2S)-2-methylcyclohexan-1-ol", "C[C@H]1CCCC[C@H]1O"},
      {"rac-butan-2-ol", "CCC(C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Class words: ester, oxime and its kin, ether, peroxide, and the oxide words after an element, a
// named compound or groups.
TEST(ParseRows, ClassWords) {
  const NameCase cases[] = {
      {"benzoic acid methyl ester", "COC(=O)c1ccccc1"},
      {"phthalic acid diethyl ester", "CCOC(=O)c1ccccc1C(=O)OCC"},
      {"succinic acid dimethyl ester", "COC(=O)CCC(=O)OC"},
      {"acetic acid 2-chloroethyl ester", "CC(=O)OCCCl"},
      {"acetic acid phenyl ester", "CC(=O)Oc1ccccc1"},
      {"acetone oxime", "CC(C)=NO"},
      {"acetaldehyde hydrazone", "CC=NN"},
      {"cyclohexanone oxime", "ON=C1CCCCC1"},
      {"cyclohexanone thioxime", "SN=C1CCCCC1"},
      {"acetone selenoxime", "CC(C)=N[SeH]"},
      {"acetone telluroxime", "CC(C)=N[TeH]"},
      {"oxalic acid ethyl ester methyl ester", "CCOC(=O)C(=O)OC"},
      {"diethyl ether", "CCOCC"},
      {"ethyl ether", "CCOCC"},
      {"ethyl methyl ether", "CCOC"},
      {"phenyl ether", "c1ccc(Oc2ccccc2)cc1"},
      {"benzyl phenyl ether", "c1ccc(COc2ccccc2)cc1"},
      {"calcium oxide", "[Ca+2].[O-2]"},
      {"sodium sulfide", "[Na+].[Na+].[S-2]"},
      {"zinc selenide", "[Se-2].[Zn+2]"},
      {"pyridine N-oxide", "[O-][n+]1ccccc1"},
      {"quinoline 1-oxide", "[O-][n+]1cccc2ccccc21"},
      {"triphenylphosphine oxide", "O=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"trimethylamine oxide", "C[N+](C)(C)[O-]"},
      {"pyridine oxide", "[O-][n+]1ccccc1"},
      {"triphenylphosphine sulfide", "S=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triphenylphosphine selenide", "[Se]=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"tetrahydrothiophene 1,1-dioxide", "O=S1(=O)CCCC1"},
      {"dimethyl sulfide", "CSC"},
      {"diethyl selenide", "CC[Se]CC"},
      {"diphenyl telluride", "c1ccc([Te]c2ccccc2)cc1"},
      {"ethyl methyl sulfide", "CCSC"},
      {"diphenyl oxide", "c1ccc(Oc2ccccc2)cc1"},
      {"styrene oxide", "c1ccc(C2CO2)cc1"},
      {"lambda5-phosphane", "[PH5]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Von Baeyer and spiro parents, ring words, replacement prefixes on rings and cycloalkanes, and the
// cyclo endings.
TEST(ParseRows, SpecialParents) {
  const NameCase cases[] = {
      {"bicyclo[2.2.1]heptane", "C1CC2CCC1C2"},
      {"bicyclo[2.2.2]oct-2-ene", "C1=CC2CCC1CC2"},
      {"7-oxabicyclo[2.2.1]heptane", "C1CC2CCC1O2"},
      {"bicyclo[2.2.1]heptan-2-one", "O=C1CC2CCC1C2"},
      {"bicyclo[2.2.1]hept-2-ene", "C1=CC2CCC1C2"},
      {"bicyclo[4.4.0]decane", "C1CCC2CCCCC2C1"},
      {"spiro[4.5]decane", "C1CCC2(CC1)CCCC2"},
      {"spiro[4.5]decan-6-one", "O=C1CCCCC12CCCC2"},
      {"1-oxaspiro[4.5]decane", "C1CCC2(CC1)CCCO2"},
      {"spiro[4.5]dec-6-ene", "C1=CC2(CCC1)CCCC2"},
      {"pyridine", "c1ccncc1"},
      {"furo[3,2-b]pyridine", "c1cnc2ccoc2c1"},
      {"1-azanaphthalene", "c1ccc2ncccc2c1"},
      {"2-silanaphthalene", "c1ccc2c[siH]ccc2c1"},
      {"silacyclohexane", "C1CC[SiH2]CC1"},
      {"1,4-dioxacyclohexane", "C1COCCO1"},
      {"oxacyclohexan-2-one", "O=C1CCCCO1"},
      {"1-oxacyclotridecan-2-one", "O=C1CCCCCCCCCCCO1"},
      {"silacyclohexene", "C1=[SiH]CCCC1"},
      {"1-silacyclopent-2-ene", "C1=C[SiH2]CC1"},
      {"thiacyclooctyne", "C1#SCCCCCC1"},
      {"1-silacyclohexa-2,4-diene", "C1=CC[SiH2]C=C1"},
      {"cyclohexanone", "O=C1CCCCC1"},
      {"cyclohexene", "C1=CCCCC1"},
      {"cyclooctyne", "C1#CCCCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// What follows such a parent: the e, locants with indicated hydrogen, a multiplied suffix, the
// endings after the parent without its e, and yl endings, also multiplied before the ring word.
TEST(ParseRows, AfterSpecialParent) {
  const NameCase cases[] = {
      {"bicyclo[2.2.1]heptane-2,3-diol", "OC1C2CCC(C2)C1O"},
      {"spiro[4.5]decane-1,6-dione", "O=C1CCCCC12CCCC2=O"},
      {"bicyclo[2.2.1]heptan-2-ol", "OC1CC2CCC1C2"},
      {"naphthalen-2(1H)-one", "O=C1C=Cc2ccccc2C1"},
      {"isoquinolin-1(2H)-one", "O=c1[nH]ccc2ccccc12"},
      {"bicyclo[2.2.1]heptane-2,3-dicarboxylic acid", "O=C(O)C1C2CCC(C2)C1C(=O)O"},
      {"pyridine-2,6-dicarboxylic acid", "O=C(O)c1cccc(C(=O)O)n1"},
      {"benzene-1,3,5-tricarboxylic acid", "O=C(O)c1cc(C(=O)O)cc(C(=O)O)c1"},
      {"benzene-1,2,4,5-tetracarboxylic acid", "O=C(O)c1cc(C(=O)O)c(C(=O)O)cc1C(=O)O"},
      {"naphthalene-1,4,5,8-tetrol", "Oc1ccc(O)c2c(O)ccc(O)c12"},
      {"bicyclo[2.2.1]heptan-2-amine", "NC1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-amine oxide", "[O-][NH2+]C1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-aminium", "[NH3+]C1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-imine", "N=C1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-olate", "[O-]C1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-ylium", "[CH+]1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-ide", "[CH-]1CC2CCC1C2"},
      {"bicyclo[2.2.2]octan-1-ium", "C1C[CH2+]2CCC1CC2"},
      {"1-azoniabicyclo[2.2.2]octane", "C1C[NH+]2CCC1CC2"},
      {"1-azabicyclo[2.2.2]octan-1-ium", "C1C[NH+]2CCC1CC2"},
      {"spiro[4.5]decan-6-imine", "N=C1CCCCC12CCCC2"},
      {"indole", "c1ccc2[nH]ccc2c1"},
      {"3-methylindole", "Cc1c[nH]c2ccccc12"},
      {"2-(pyridin-2-yl)ethanol", "OCCc1ccccn1"},
      {"pyridin-3-ylmethanol", "OCc1cccnc1"},
      {"cyclohexylidenemethane", "C=C1CCCCC1"},
      {"2-(bicyclo[2.2.1]heptan-2-ylidene)acetic acid", "O=C(O)C=C1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-ylmethanol", "OCC1CC2CCC1C2"},
      {"dipyridin-2-ylmethanone", "O=C(c1ccccn1)c1ccccn1"},
      {"di(pyridin-2-yl)methanone", "O=C(c1ccccn1)c1ccccn1"},
      {"tri(pyridin-2-yl)amine", "c1ccc(N(c2ccccn2)c2ccccn2)nc1"},
      {"dipyridin-2-ylamine", "c1ccc(Nc2ccccn2)nc1"},
      {"dipyridin-3-ylmethane", "c1cncc(Cc2cccnc2)c1"},
      {"1,1-dipyridin-2-ylethane", "CC(c1ccccn1)c1ccccn1"},
      {"1,2-dipyridin-4-ylethane", "c1cc(CCc2ccncc2)ccn1"},
      {"1,2-dipyridin-4-ylethene", "C(=Cc1ccncc1)c1ccncc1"},
      {"difuran-2-ylmethanone", "O=C(c1ccco1)c1ccco1"},
      {"dithiophen-2-ylmethane", "c1csc(Cc2cccs2)c1"},
      {"dithiophen-3-ylmethanone", "O=C(c1ccsc1)c1ccsc1"},
      {"dipiperidin-1-ylmethanone", "O=C(N1CCCCC1)N1CCCCC1"},
      {"dimorpholin-4-ylmethanone", "O=C(N1CCOCC1)N1CCOCC1"},
      {"dipyrrolidin-1-ylmethane", "C1CCN(CN2CCCC2)C1"},
      {"dinaphthalen-1-ylmethane", "c1ccc2c(Cc3cccc4ccccc34)cccc2c1"},
      {"tripyridin-2-ylamine", "c1ccc(N(c2ccccn2)c2ccccn2)nc1"},
      {"tripyridin-2-ylmethanol", "OC(c1ccccn1)(c1ccccn1)c1ccccn1"},
      {"tetrapyridin-2-ylpyrazine", "c1ccc(-c2nc(-c3ccccn3)c(-c3ccccn3)nc2-c2ccccn2)nc1"},
      {"dipyridin-2-yl ketone", "O=C(c1ccccn1)c1ccccn1"},
      {"dipyridin-2-yl ether", "c1ccc(Oc2ccccn2)nc1"},
      {"dipyridin-2-yl disulfide", "c1ccc(SSc2ccccn2)nc1"},
      {"N,N-dipyridin-2-ylamine", "c1ccc(Nc2ccccn2)nc1"},
      {"2,6-dipyridin-2-ylpyridine", "c1ccc(-c2cccc(-c3ccccn3)n2)nc1"},
      {"diquinolin-8-ylmethane", "c1cnc2c(Cc3cccc4cccnc34)cccc2c1"},
      {"dipyrazin-2-ylmethanone", "O=C(c1cnccn1)c1cnccn1"},
      {"diimidazol-1-ylmethanone", "O=C(n1ccnc1)n1ccnc1"},
      {"di(imidazol-1-yl)methanone", "O=C(n1ccnc1)n1ccnc1"},
      {"dibenzofuran-2-ylmethanone", "O=Cc1ccc2oc3ccccc3c2c1"},
      {"dioxan-2-ylmethanol", "OCC1COCCO1"},
      {"dicyclohexylmethanone", "O=C(C1CCCCC1)C1CCCCC1"},
      {"dicyclopentylamine", "C1CCC(NC2CCCC2)C1"},
      {"dioxolan-2-ylmethanol", "OCC1OCCO1"},
      {"diphenylamine", "c1ccc(Nc2ccccc2)cc1"},
      {"dibenzylamine", "c1ccc(CNCc2ccccc2)cc1"},
      {"dipyridylamine", "c1ccc(Nc2ccccn2)nc1"},
      {"dipyridin-2-yldiazene", "c1ccc(N=Nc2ccccn2)nc1"},
      {"bis(pyridin-2-yl)methanone", "O=C(c1ccccn1)c1ccccn1"},
      {"dianthracen-9-ylmethane", "c1ccc2c(Cc3c4ccccc4cc4ccccc34)c3ccccc3cc2c1"},
      {"dipyrimidin-2-ylamine", "c1cnc(Nc2ncccn2)nc1"},
      {"di(1,3-thiazol-2-yl)methane", "c1csc(Cc2nccs2)n1"},
      {"diquinuclidin-3-yl ether", "C1CN2CCC1C(OC1CN3CCC1CC3)C2"},
      {"dipiperazin-1-ylmethane", "C1CN(CN2CCNCC2)CCN1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Lambda names of element hydrides with their bonding number in each written form, their suffixes
// and yl endings.
TEST(ParseRows, LambdaNames) {
  const NameCase cases[] = {
      {"lambda^5-phosphane", "[PH5]"},
      {"lambda^{5}-phosphane", "[PH5]"},
      {"lambda*5*-phosphane", "[PH5]"},
      {"lambda~5~-phosphane", "[PH5]"},
      {"lambda4-sulfane", "[SH4]"},
      {"lambda6-sulfane", "[SH6]"},
      {"lambda5-phosphanamine", "N[PH4]"},
      {"lambda5-phosphanol", "O[PH4]"},
      {"lambda4-sulfanone", "O=[SH2]"},
      {"lambda5-phosphanimine", "N=[PH3]"},
      {"lambda5-phosphanolate", "[O-][PH4]"},
      {"lambda5-phosphanetriol", "O[PH2](O)O"},
      {"lambda6-sulfanediol", "O[SH4]O"},
      {"pentafluoro-lambda6-sulfanylbenzene", "Fc1c(F)c(F)c([SH5])c(F)c1F"},
      {"(pentafluoro-lambda6-sulfanyl)benzene", "FS(F)(F)(F)(F)c1ccccc1"},
      // The Greek letter itself, in UTF-8, as in its markup forms (SF4, PH5, SF5-benzene by hand).
      {"tetrafluoro-λ4-sulfane", "FS(F)(F)F"},
      {"tetrafluoro-$L4-sulfane", "FS(F)(F)F"},
      {"λ5-phosphane", "[PH5]"},
      {"(pentafluoro-λ6-sulfanyl)benzene", "FS(F)(F)(F)(F)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Trivial acid stems with each kind of ending: alone, aldehyde and its class words, amide-type
// endings, substituent endings, anions and esters, acid words, acyl groups and halides, thio acids,
// and the stems that name a group by themselves.
TEST(ParseRows, AcidStemEndings) {
  const NameCase cases[] = {
      {"benzil", "O=C(C(=O)c1ccccc1)c1ccccc1"},
      {"acetaldehyde", "CC=O"},
      {"benzaldehyde", "O=Cc1ccccc1"},
      {"acetaldehyde oxime", "CC=NO"},
      {"benzaldehyde thioxime", "SN=Cc1ccccc1"},
      {"acetaldehyde selenoxime", "CC=N[SeH]"},
      {"acetaldehyde telluroxime", "CC=N[TeH]"},
      {"acetaldehyde N,N-dimethylhydrazone", "CC=NN(C)C"},
      {"benzaldehyde O-methyloxime", "CON=Cc1ccccc1"},
      // Nitro written with two double bonds here (the same structure).
      {"acetaldehyde 2,4-dinitrophenylhydrazone", "CC=NNc1ccc(N(=O)=O)cc1N(=O)=O"},
      {"benzaldehyde phenylhydrazone", "C(=NNc1ccccc1)c1ccccc1"},
      {"thioacetaldehyde", "CC=S"},
      {"thiobenzaldehyde", "S=Cc1ccccc1"},
      {"acetamide", "CC(N)=O"},
      {"benzamide", "NC(=O)c1ccccc1"},
      {"acetamidine", "CC(=N)N"},
      {"benzamidine", "N=C(N)c1ccccc1"},
      {"acetamidoxime", "CC(N)=NO"},
      {"benzamidoxime", "NC(=NO)c1ccccc1"},
      {"acetaldoxime", "CC=NO"},
      {"benzaldoxime", "ON=Cc1ccccc1"},
      {"acetanilide", "CC(=O)Nc1ccccc1"},
      {"benzanilide", "O=C(Nc1ccccc1)c1ccccc1"},
      {"acethydrazide", "CC(=O)NN"},
      {"acetohydrazide", "CC(=O)NN"},
      {"benzohydrazide", "NNC(=O)c1ccccc1"},
      {"acetimidamide", "CC(=N)N"},
      {"acetonitrile", "CC#N"},
      {"benzonitrile", "N#Cc1ccccc1"},
      {"benzonitrile oxide", "[O-][N+]#Cc1ccccc1"},
      {"acetophenone", "CC(=O)c1ccccc1"},
      {"propiophenone", "CCC(=O)c1ccccc1"},
      {"butyrophenone", "CCCC(=O)c1ccccc1"},
      {"acetamidium", "CC([NH3+])=O"},
      {"benzonitrilium", "[NH+]#Cc1ccccc1"},
      {"thioacetamide", "CC(N)=S"},
      {"thiobenzamide", "NC(=S)c1ccccc1"},
      {"acetothiohydrazide", "CC(=S)NN"},
      {"benzohydrazonamide", "NN=C(N)c1ccccc1"},
      {"benzohydroximamide", "NC(=NO)c1ccccc1"},
      {"acetoselenohydrazide", "CC(=[Se])NN"},
      {"benzimidohydrazide", "N=C(NN)c1ccccc1"},
      {"propionamide", "CCC(N)=O"},
      {"butyramide", "CCCC(N)=O"},
      {"propionitrile", "CCC#N"},
      {"acrylamide", "C=CC(N)=O"},
      {"acrylonitrile", "C=CC#N"},
      {"formamide", "NC=O"},
      {"2-acetamidoethanol", "CC(=O)NCCO"},
      {"4-acetamidophenol", "CC(=O)Nc1ccc(O)cc1"},
      {"2-acetoxybenzoic acid", "CC(=O)Oc1ccccc1C(=O)O"},
      {"2-benzamidoacetic acid", "O=C(O)CNC(=O)c1ccccc1"},
      {"4-(acetimidamido)benzoic acid", "CC(=N)Nc1ccc(C(=O)O)cc1"},
      {"2-acetohydrazidoethanol", "CC(=O)NNCCO"},
      {"1,2-diacetoxyethane", "CC(=O)OCCOC(C)=O"},
      {"2,6-diacetamidopyridine", "CC(=O)Nc1cccc(NC(C)=O)n1"},
      {"4-benzoyloxyphenol", "O=C(Oc1ccc(O)cc1)c1ccccc1"},
      {"sodium acetate", "CC(=O)[O-].[Na+]"},
      {"sodium benzoate", "O=C([O-])c1ccccc1.[Na+]"},
      {"methyl benzoate", "COC(=O)c1ccccc1"},
      {"methyl acetimidate", "COC(C)=N"},
      {"ethyl benzimidate", "CCOC(=N)c1ccccc1"},
      {"sodium acetohydroxamate", "CC(=O)N[O-].[Na+]"},
      {"potassium thioacetate", "CC([O-])=S.[K+]"},
      {"ethyl acetothioate", "CCOC(C)=S"},
      {"methyl benzodithioate", "CSC(=S)c1ccccc1"},
      {"methyl benzoperoxoate", "COOC(=O)c1ccccc1"},
      {"ethyl propionate", "CCOC(=O)CC"},
      {"ethyl butyrate", "CCCC(=O)OCC"},
      {"vinyl acetate", "C=COC(C)=O"},
      {"zinc diacetate", "CC(=O)[O-].CC(=O)[O-].[Zn+2]"},
      {"calcium dibenzoate", "O=C([O-])c1ccccc1.O=C([O-])c1ccccc1.[Ca+2]"},
      {"calcium diacetate", "CC(=O)[O-].CC(=O)[O-].[Ca+2]"},
      {"acetate", "CC(=O)[O-]"},
      {"benzoate", "O=C([O-])c1ccccc1"},
      {"acetohydroxamic acid", "CC(=O)NO"},
      {"benzohydroxamic acid", "O=C(NO)c1ccccc1"},
      {"acetimidic acid", "CC(=N)O"},
      {"benzimidic acid", "N=C(O)c1ccccc1"},
      {"benzoperoxoic acid", "O=C(OO)c1ccccc1"},
      {"acetohydrazonic acid", "CC(O)=NN"},
      {"benzodithioic acid", "S=C(S)c1ccccc1"},
      {"acetodithioic acid", "CC(=S)S"},
      {"benzohydroximic acid", "ON=C(O)c1ccccc1"},
      {"benzohydroxamic acid ethyl ester", "CCONC(=O)c1ccccc1"},
      {"acetic acid", "CC(=O)O"},
      {"benzoic acid", "O=C(O)c1ccccc1"},
      {"acetic anhydride", "CC(=O)OC(C)=O"},
      {"benzoic anhydride", "O=C(OC(=O)c1ccccc1)c1ccccc1"},
      {"formic acid", "O=CO"},
      {"propionic acid", "CCC(=O)O"},
      {"butyric acid", "CCCC(=O)O"},
      {"valeric acid", "CCCCC(=O)O"},
      {"acrylic acid", "C=CC(=O)O"},
      {"crotonic acid", "C/C=C/C(=O)O"},
      {"thioacetic acid", "CC(O)=S"},
      {"peroxyacetic acid", "CC(=O)OO"},
      {"acetic acid methyl ester", "COC(C)=O"},
      {"benzoic acid ethyl ester", "CCOC(=O)c1ccccc1"},
      {"acetyl chloride", "CC(=O)Cl"},
      {"benzoyl chloride", "O=C(Cl)c1ccccc1"},
      {"acetyl bromide", "CC(=O)Br"},
      {"acetyl cyanide", "CC(=O)C#N"},
      {"acetyl azide", "CC(=O)N=[N+]=[N-]"},
      {"benzoyl isothiocyanate", "O=C(N=C=S)c1ccccc1"},
      {"acetylbenzene", "CC(=O)c1ccccc1"},
      {"1,4-diacetylbenzene", "CC(=O)c1ccc(C(C)=O)cc1"},
      {"acetimidoyl chloride", "CC(=N)Cl"},
      {"benzohydroximoyl chloride", "ON=C(Cl)c1ccccc1"},
      {"benzothioyl chloride", "S=C(Cl)c1ccccc1"},
      {"N-acetylglycine", "CC(=O)NCC(=O)O"},
      {"benzoyl fluoride", "O=C(F)c1ccccc1"},
      {"propionyl chloride", "CCC(=O)Cl"},
      {"butyryl chloride", "CCCC(=O)Cl"},
      {"thioacetyl chloride", "CC(=S)Cl"},
      {"benzothioic S-acid", "O=C(S)c1ccccc1"},
      {"benzothioic O-acid", "OC(=S)c1ccccc1"},
      {"acetothioic S-acid", "CC(=O)S"},
      {"piperonylamine", "NCc1ccc2c(c1)OCO2"},
      {"homopiperonylamine", "NCCc1ccc2c(c1)OCO2"},
      {"piperonyl alcohol", "OCc1ccc2c(c1)OCO2"},
      {"salicylamide", "NC(=O)c1ccccc1O"},
      {"salicylaldehyde", "O=Cc1ccccc1O"},
      {"N-salicylideneaniline", "Oc1ccccc1C=Nc1ccccc1"},
      {"salicyl alcohol", "OCc1ccccc1O"},
      {"disalicylideneethylenediamine", "Oc1ccccc1C=NCCN=Cc1ccccc1O"},
      {"methyl salicylate", "COC(=O)c1ccccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Counted ions after a compound: hydrochlorides, hemi salts, counted acid anions.
TEST(ParseRows, SaltMultipliers) {
  const NameCase cases[] = {
      {"morphine hemisulfate pentahydrate",
       "CN1CC[C@]23c4c5ccc(O)c4O[C@H]2[C@@H](O)C=C[C@H]3[C@H]1C5."
       "CN1CC[C@]23c4c5ccc(O)c4O[C@H]2[C@@H](O)C=C[C@H]3[C@H]1C5.O.O.O.O.O.O=S(=O)(O)O"},
      {"ethylenediamine diacetate", "CC(=O)O.CC(=O)O.NCCN"},
      {"piperazine dibenzoate", "C1CNCCN1.O=C(O)c1ccccc1.O=C(O)c1ccccc1"},
      {"piperazine dimaleate", "C1CNCCN1.O=C(O)/C=C\\C(=O)O.O=C(O)/C=C\\C(=O)O"},
      {"piperazine dioxalate", "C1CNCCN1.O=C(O)C(=O)O.O=C(O)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// R/S and E/Z descriptors set through the CIP ranking: four different atoms, branches that differ
// deeper, duplicated atoms of double bonds, rings.
TEST(ParseRows, StereoDescriptorRanking) {
  const NameCase cases[] = {
      {"(R)-bromochlorofluoromethane", "F[C@H](Cl)Br"},
      {"(S)-bromochlorofluoromethane", "F[C@@H](Cl)Br"},
      {"(S)-butan-2-ol", "CC[C@H](C)O"},
      {"(R)-2,3-dihydroxypropanal", "O=C[C@H](O)CO"},
      {"(2R)-2-hydroxypropanal", "C[C@@H](O)C=O"},
      {"(E)-but-2-ene", "C/C=C/C"},
      {"(Z)-but-2-ene", "C/C=C\\C"},
      {"(2E)-pent-2-ene", "C/C=C/CC"},
      {"(1R,2S)-2-methylcyclohexan-1-ol", "C[C@H]1CCCC[C@H]1O"},
      {"(2S)-2-aminopropanoic acid", "C[C@H](N)C(=O)O"},
      {"(2R,3R)-2,3-dihydroxybutanedioic acid", "O=C(O)[C@H](O)[C@@H](O)C(=O)O"},
      {"(E)-1,2-dichloroethene", "Cl/C=C/Cl"},
      {"(Z)-2-chlorobut-2-ene", "C/C=C(/C)Cl"},
      {"(2E,4E)-hexa-2,4-dienal", "C/C=C/C=C/C=O"},
      {"(R)-2-chlorobutane", "CC[C@@H](C)Cl"},
      {"(S)-1-phenylethan-1-amine", "C[C@H](N)c1ccccc1"},
      {"(R)-3-methylcyclohexanone", "C[C@@H]1CCCC(=O)C1"},
      {"(R)-2-methylbutanoic acid", "CC[C@@H](C)C(=O)O"},
      {"(S)-2-(methylamino)-1-phenylpropan-1-one", "CN[C@@H](C)C(=O)c1ccccc1"},
      {"(1R,2R)-cyclohexane-1,2-diamine", "N[C@@H]1CCCC[C@H]1N"},
      {"(E)-N-methylethanimine", "C/C=N/C"},
      {"(E)-benzaldehyde oxime", "O/N=C/c1ccccc1"},
      {"(Z)-but-2-enedioic acid", "O=C(O)/C=C\\C(=O)O"},
      {"(R)-glyceraldehyde", "O=C[C@H](O)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}
// Rows OPSIN does not read; structures written by hand. A name that ends in
// a substituent keeps its attachment point as a star.
TEST(ParseRows, RowsCheckedByHand) {
  const NameCase cases[] = {
      {"benzyl", "*Cc1ccccc1"},
      {"chloro", "*Cl"},
      {"acetyl", "*C(C)=O"},
      {"benzoyloxy", "*OC(=O)c1ccccc1"},
      {"bicyclo[2.2.1]heptan-2-yl", "*C1CC2CCC1C2"},
      {"bicyclo[2.2.1]heptan-2-ylidene", "*=C1CC2CCC1C2"},
      {"lambda5-phosphanyl", "*[PH4]"},
      {"trichloro-lambda5-phosphanyl", "*P(Cl)(Cl)Cl"},
      {"ethanol;methanol", "CCO.CO"},
      {"(E)-but-2-ene;methane", "C/C=C/C.C"},
      {"sodium chloride;water", "[Na+].[Cl-].O"},
      // Two separators in a row start an empty component, which adds nothing.
      {"ethanol;;water", "CCO.O"},
      {"1H-aluminole", "C1=C[AlH]C=C1"},
      // An upper-case O- or P- is the ortho or para prefix too.
      {"O-xylene", "Cc1ccccc1C"},
      {"P-toluidine", "Cc1ccc(N)cc1"},
      // A cis or trans in a locant list is read and dropped.
      {"1,cis-2-dimethylcyclohexane", "CC1CCCCC1C"},
      {"didehydrobenzene", "C1#CC=CC=C1"},
      {"pyrazine dioxide", "[O-][n+]1cc[n+]([O-])cc1"},
      {"sodium peroxide", "[Na+].[Na+].[O-][O-]"},
      {"niacin", "OC(=O)c1cccnc1"},
      {"caprylamine", "CCCCCCCCN"},
      {"salicylidene", "*=Cc1ccccc1O"},
      {"chlorpromazine hydrochloride", "CN(C)CCCN1c2ccccc2Sc2ccc(Cl)cc21.Cl"},
      {"aspirin sodium salt", "CC(=O)Oc1ccccc1C(=O)[O-].[Na+]"},
      // Hemi: two of the base to one acid.
      {"metoprolol hemisuccinate",
       "COCCc1ccc(OCC(O)CNC(C)C)cc1.COCCc1ccc(OCC(O)CNC(C)C)cc1.OC(=O)CCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Dictionary rows; the structures are the table's own, as the dictionary's
// description quotes them.
TEST(ParseRows, DictionaryNames) {
  const NameCase cases[] = {
      {"aspirin", "CC(=O)Oc1ccccc1C(=O)O"},
      {"aqua regia", "N(=O)(=O)O.Cl.Cl.Cl"},
      {"aspirin;water", "CC(=O)Oc1ccccc1C(=O)O.O"},
      {"1-pentol", "C#CC(C)=CCO"},
      {"p-xylohydroquinone", "Cc1cc(c(cc1O)C)O"},
      {"aleve", "[Na+].C[C@@H](c1ccc2cc(ccc2c1)OC)C(=O)[O-]"},
      {"water", "O"},
      {"H2O", "O"},
      {"ammonia", "N"},
      {"air", "N#N.O=O.[Ar].O=C=O"},
      {"AET", "NCCSC(=N)N.Br.Br"},
      {"acetylide", "[C-]#[C-]"},
      {"afaxin", "CC1CCCC(C)(C)C=1/C=C/C(C)=C/C=C/C(C)=C/CO"},
      {"d-fenchone", "C[C@@]12C(=O)C(C)(C)C(C1)CC2"},
      {"2,4,5-T", "c1c(Cl)c(Cl)cc(Cl)c1OCC(=O)O"},
      {"E1502", "OCCC(O)C"},
      {"o-cresolphthalein", "Cc1cc(ccc1O)C2(c3ccccc3C(=O)O2)c4ccc(c(c4)C)O"},
      {"O-cresolphthalein", "Cc1cc(ccc1O)C2(c3ccccc3C(=O)O2)c4ccc(c(c4)C)O"},
      // Acetylene dibromide is 1,2-dibromoethene (OPSIN reads two bromide ions).
      {"acetylene dibromide", "BrC=CBr"},
      {"cholesterol",
       "CC(C)CCC[C@@H](C)[C@H]1CC[C@H]2[C@@H]3CC=C4C[C@@H](O)CC[C@]4(C)[C@H]3CC[C@]12C"},
      {"caffeine", "Cn1c(=O)c2c(ncn2C)n(C)c1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ring word after di, tri or tetra names that many ring groups: before
// the ring word was read only inside brackets ("di(pyridin-2-yl)").
TEST(ParseRows, MultipliedRingYlGroups) {
  const NameCase cases[] = {
      {"dipyridin-2-ylmethanone", "O=C(c1ccccn1)c1ccccn1"},
      {"dipyridin-2-ylamine", "c1ccc(Nc2ccccn2)nc1"},
      {"1,1-dipyridin-2-ylethane", "CC(c1ccccn1)c1ccccn1"},
      {"1,2-dipyridin-4-ylethane", "c1cc(CCc2ccncc2)ccn1"},
      {"dithiophen-2-ylmethane", "c1csc(Cc2cccs2)c1"},
      {"dipiperidin-1-ylmethanone", "O=C(N1CCCCC1)N1CCCCC1"},
      {"dinaphthalen-1-ylmethane", "c1ccc2c(Cc3cccc4ccccc34)cccc2c1"},
      {"tripyridin-2-ylmethanol", "OC(c1ccccn1)(c1ccccn1)c1ccccn1"},
      {"tetrapyridin-2-ylpyrazine", "c1ccc(-c2nc(-c3ccccn3)c(-c3ccccn3)nc2-c2ccccn2)nc1"},
      {"dipyridin-2-yl ketone", "O=C(c1ccccn1)c1ccccn1"},
      {"dipyridin-2-yl disulfide", "c1ccc(SSc2ccccn2)nc1"},
      // By hand: OPSIN reads a thiazolidine here.
      {"dithiazol-2-ylmethane", "c1csc(Cc2nccs2)n1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Piperonyl and homopiperonyl name the alkyl groups (3,4-methylenedioxybenzyl
// and its 2-arylethyl), so their amines are alkylamines: once read as the
// amides.
TEST(ParseRows, AlkylNameStemAmines) {
  const NameCase cases[] = {
      {"piperonylamine", "NCc1ccc2c(c1)OCO2"},
      {"homopiperonylamine", "NCCc1ccc2c(c1)OCO2"},
      {"piperonyl alcohol", "OCc1ccc2c(c1)OCO2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// After rac- or rel- a lone R or S fixes nothing: the racemate (once read as
// the one enantiomer). Two centres keep their relative configuration as
// written, and a double bond its E or Z.
TEST(ParseRows, RacemicDescriptors) {
  const NameCase cases[] = {
      {"rac-(R)-butan-2-ol", "CCC(C)O"},
      {"rac-(2R)-butan-2-ol", "CCC(C)O"},
      {"rel-(R)-butan-2-ol", "CCC(C)O"},
      {"rac-(S)-1-phenylethanamine", "CC(N)c1ccccc1"},
      {"rac-(1R,2S)-2-methylcyclohexan-1-ol", "C[C@@H]1[C@@H](CCCC1)O"},
      {"rac-(E)-but-2-ene", "C/C=C/C"},
      {"rac-(2R,3E)-pent-3-en-2-ol", "CC(/C=C/C)O"},
      {"(R)-butan-2-ol", "CC[C@@H](C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A monosodium salt of an acid with one acidic hydrogen, like the sodium
// salt: once refused as a cation beside a neutral compound.
TEST(ParseRows, MonosodiumSalt) {
  const NameCase cases[] = {
      {"aspirin monosodium salt", "CC(=O)Oc1ccccc1C(=O)[O-].[Na+]"},
      {"aspirin monopotassium salt", "CC(=O)Oc1ccccc1C(=O)[O-].[K+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A doubly charged cation, or two, cannot be balanced by one hydrogen.
  const FailCase failures[] = {
      {"aspirin monocalcium salt", "The cation of the name has no anion to balance it"},
      {"aspirin disodium salt", "The cation of the name has no anion to balance it"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// More names for the acid stem endings, salt multipliers and class words:
// aldehydes, amides, esters, acyl halides, ethers, peroxides and oxides.
TEST(ParseRows, MoreStemAndClassWordNames) {
  // Nitro groups written with two double bonds (the same structures).
  const NameCase cases[] = {
      {"propionaldehyde", "CCC=O"},
      {"butyraldehyde", "CCCC=O"},
      {"propionaldehyde oxime", "CCC=NO"},
      {"benzaldehyde hydrazone", "NN=Cc1ccccc1"},
      {"cinnamaldehyde", "O=CC=Cc1ccccc1"},
      {"crotonaldehyde", "C/C=C/C=O"},
      {"acrylaldehyde", "C=CC=O"},
      {"propionanilide", "CCC(=O)Nc1ccccc1"},
      {"benzohydroxamic acid", "O=C(NO)c1ccccc1"},
      {"cinnamamide", "NC(=O)C=Cc1ccccc1"},
      {"crotonamide", "C/C=C/C(N)=O"},
      {"valeramide", "CCCCC(N)=O"},
      {"isobutyramide", "CC(C)C(N)=O"},
      {"isobutyronitrile", "CC(C)C#N"},
      {"malonamide", "NC(=O)CC(N)=O"},
      {"succinimide", "O=C1CCC(=O)N1"},
      {"phthalimide", "O=C1NC(=O)c2ccccc21"},
      {"N-methylacetamide", "CNC(C)=O"},
      {"N,N-dimethylacetamide", "CC(=O)N(C)C"},
      {"N-phenylbenzamide", "O=C(Nc1ccccc1)c1ccccc1"},
      {"2-chloroacetamide", "NC(=O)CCl"},
      {"trichloroacetonitrile", "N#CC(Cl)(Cl)Cl"},
      {"4-nitrobenzonitrile", "N#Cc1ccc(N(=O)=O)cc1"},
      {"4-methylbenzamide", "Cc1ccc(C(N)=O)cc1"},
      {"4-acetamidobenzoic acid", "CC(=O)Nc1ccc(C(=O)O)cc1"},
      {"2-benzoyloxyethanol", "O=C(OCCO)c1ccccc1"},
      {"3-propionamidopropanoic acid", "CCC(=O)NCCC(=O)O"},
      {"ethyl cinnamate", "CCOC(=O)C=Cc1ccccc1"},
      {"methyl crotonate", "C/C=C/C(=O)OC"},
      {"sodium propionate", "CCC(=O)[O-].[Na+]"},
      {"calcium propionate", "CCC(=O)[O-].CCC(=O)[O-].[Ca+2]"},
      {"magnesium diacetate", "CC(=O)[O-].CC(=O)[O-].[Mg+2]"},
      {"ethyl isobutyrate", "CCOC(=O)C(C)C"},
      {"methyl acrylate", "C=CC(=O)OC"},
      {"butyl acrylate", "C=CC(=O)OCCCC"},
      {"ethyl acetoacetate", "CCOC(=O)CC(C)=O"},
      {"methyl anthranilate", "COC(=O)c1ccccc1N"},
      {"ethyl 4-aminobenzoate", "CCOC(=O)c1ccc(N)cc1"},
      {"ethyl chloroacetate", "CCOC(=O)CCl"},
      {"ethyl trifluoroacetate", "CCOC(=O)C(F)(F)F"},
      {"benzohydroxamic acid", "O=C(NO)c1ccccc1"},
      {"acetohydroximic acid", "CC(O)=NO"},
      {"isobutyric acid", "CC(C)C(=O)O"},
      {"trichloroacetic acid", "O=C(O)C(Cl)(Cl)Cl"},
      {"chloroacetic acid", "O=C(O)CCl"},
      {"4-hydroxybenzoic acid", "O=C(O)c1ccc(O)cc1"},
      {"2-methylbutyric acid", "CCC(C)C(=O)O"},
      {"propionic anhydride", "CCC(=O)OC(=O)CC"},
      {"cinnamic acid", "O=C(O)C=Cc1ccccc1"},
      {"anthranilic acid", "Nc1ccccc1C(=O)O"},
      {"lauric acid", "CCCCCCCCCCCC(=O)O"},
      {"stearic acid", "CCCCCCCCCCCCCCCCCC(=O)O"},
      {"oleic acid", "CCCCCCCC/C=C\\CCCCCCCC(=O)O"},
      {"propionyl bromide", "CCC(=O)Br"},
      {"chloroacetyl chloride", "O=C(Cl)CCl"},
      {"cinnamoyl chloride", "O=C(Cl)C=Cc1ccccc1"},
      {"acryloyl chloride", "C=CC(=O)Cl"},
      {"4-nitrobenzoyl chloride", "O=C(Cl)c1ccc(N(=O)=O)cc1"},
      {"N-benzoylglycine", "O=C(O)CNC(=O)c1ccccc1"},
      {"acetyl iodide", "CC(=O)I"},
      {"benzoyl cyanide", "N#CC(=O)c1ccccc1"},
      {"acetyl isocyanate", "CC(=O)N=C=O"},
      {"stearoyl chloride", "CCCCCCCCCCCCCCCCCC(=O)Cl"},
      {"lauroyl peroxide", "CCCCCCCCCCCC(=O)OOC(=O)CCCCCCCCCCC"},
      {"2-acetylpyridine", "CC(=O)c1ccccn1"},
      {"1-benzoylpiperidine", "O=C(c1ccccc1)N1CCCCC1"},
      {"thiobenzoic acid", "OC(=S)c1ccccc1"},
      {"thioacetic S-acid", "CC(=O)S"},
      {"pyridine hydrobromide", "Br.c1ccncc1"},
      {"aniline hydrochloride", "Cl.Nc1ccccc1"},
      {"triethylamine hydrochloride", "CCN(CC)CC.Cl"},
      {"morphine hydrochloride trihydrate",
       "CN1CC[C@]23c4c5ccc(O)c4O[C@H]2[C@@H](O)C=C[C@H]3[C@H]1C5.Cl.O.O.O"},
      {"ethylenediamine dibenzoate", "NCCN.O=C(O)c1ccccc1.O=C(O)c1ccccc1"},
      {"triethylamine acetate", "CC(=O)O.CCN(CC)CC"},
      {"piperazine hemioxalate", "C1CNCCN1.C1CNCCN1.O=C(O)C(=O)O"},
      {"acetone phenylhydrazone", "CC(C)=NNc1ccccc1"},
      {"2-butanone oxime", "CCC(C)=NO"},
      {"propanal oxime", "CCC=NO"},
      {"acetic acid 2-(dimethylamino)ethyl ester", "CC(=O)OCCN(C)C"},
      {"propionic acid 4-nitrophenyl ester", "CCC(=O)Oc1ccc(N(=O)=O)cc1"},
      {"formic acid ethyl ester", "CCOC=O"},
      {"methanesulfonic acid methyl ester", "COS(C)(=O)=O"},
      {"benzenesulfonic acid ethyl ester", "CCOS(=O)(=O)c1ccccc1"},
      {"dimethyl ether", "COC"},
      {"diphenyl ether", "c1ccc(Oc2ccccc2)cc1"},
      {"isopropyl ether", "CC(C)OC(C)C"},
      {"vinyl ether", "C=COC=C"},
      {"allyl ether", "C=CCOCC=C"},
      {"2-chloroethyl ether", "ClCCOCCCl"},
      {"bis(2-chloroethyl) ether", "ClCCOCCCl"},
      {"diethyl peroxide", "CCOOCC"},
      {"lauroyl peroxide", "CCCCCCCCCCCC(=O)OOC(=O)CCCCCCCCCCC"},
      {"dimethyl disulfide", "CSSC"},
      {"diallyl sulfide", "C=CCSCC=C"},
      {"phenyl vinyl sulfide", "C=CSc1ccccc1"},
      {"ethyl phenyl sulfide", "CCSc1ccccc1"},
      {"tributylphosphine oxide", "CCCCP(=O)(CCCC)CCCC"},
      {"dimethylamine oxide", "C[NH+](C)[O-]"},
      {"N-methylmorpholine N-oxide", "C[N+]1([O-])CCOCC1"},
      {"4-methylmorpholine 4-oxide", "C[N+]1([O-])CCOCC1"},
      {"2-methylpyridine 1-oxide", "Cc1cccc[n+]1[O-]"},
      {"propylene oxide", "CC1CO1"},
      {"sulfur dioxide", "O=S=O"},
      {"nitrogen dioxide", "O=[N+][O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The oxide, sulfide or selenide of an alkene is its epoxide or episulfide
// (once read as a ketene or thioketene on one carbon of the C=C).
TEST(ParseRows, AlkeneChalcogenides) {
  const NameCase cases[] = {
      {"ethylene sulfide", "C1CS1"},
      {"propylene sulfide", "CC1CS1"},
      {"ethylene selenide", "C1C[Se]1"},
      {"cyclohexene oxide", "C1CCC2OC2C1"},
      {"ethylene oxide", "C1CO1"},
      // Not an alkene: the oxide of the named compound as before.
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
      {"triphenylphosphine sulfide", "S=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Names the rows reject; a syntax error shows the name as read.
TEST(ParseRows, RejectedNames) {
  const FailCase failures[] = {
      {"methyl ethyl", "METHYL ETHYL"},                              // no parent
      {"1-(2-chloroethylpiperidine", "1-(2-CHLOROETHYLPIPERIDINE"},  // bracket left open
      {"1-2-chloroethyl)piperidine", "1-2-CHLOROETHYL)PIPERIDINE"},  // closer without opener
      // separator after an unfinished component; components are read
      // blank-separated, as a CAS name's are
      {"methyl;ethanol", "METHYL; ETHANOL"},
      {"tetrane", "TETRANE"},          // tetr is no chain stem
      {"cycloethane", "CYCLOETHANE"},  // no ring of two
      {"bicyclo[2.2.1]heptan-2(1H)-one", "BICYCLO[2.2.1]HEPTAN-2(1H)-ONE"},  // no indicated H here
      {"lambda0-phosphane", "LAMBDA0-PHOSPHANE"},                            // bonding number 0
      {"lambda5-phosphanium", "LAMBDA5-PHOSPHANIUM"},          // no such lambda ending
      {"acet", "ACET"},                                        // a stem alone
      {"(acetate)", "(ACETATE)"},                              // an anion inside a bracket
      {"thiopiperonylamine", "THIOPIPERONYLAMINE"},            // replacement before a group stem
      {"piperazine disuccinoate", "PIPERAZINE DISUCCINOATE"},  // oate of a diacid stem
      {"aspirinx", "ASPIRINX"},                                // a dictionary key is a whole word
      {"pyridine-2,6-diyldimethanol", "PYRIDINE-2,6-DIYLDIMETHANOL"},  // diyl of a ring word
      {"dipyridine", "DIPYRIDINE"},  // a multiplied ring word without yl
      {"(E)-butane", "names no stereocentre or double bond"},
      // A group on the S of a thione leaves a neutral sulfur with three
      // bonds (once read so, a radical): the isothiourea has its own name.
      {"S-methylthiourea", "S (atom 3) three bonds without a charge"},
      {"S-ethylthiourea", "three bonds without a charge"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
