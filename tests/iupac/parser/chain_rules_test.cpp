// Chains and carbocycles with their endings, principal suffixes, substituent
// prefixes and element hydrides, end to end through NameToStructure.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqChem::XqGraphMol;
using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

using XqTest::ExpectStructures;
using XqTest::NameCase;

// Where a name gives no position a default applies: "butene" expects the double bond at the chain
// end, C=CCC, while "but-2-ene" moves it inwards. An acid carbon counts as carbon 1, so in
// "but-3-enoic acid" the double bond joins carbons 3 and 4, giving C=CCC(=O)O.
TEST(ChainRules, ParentsEndingsAndSuffixes) {
  // Each row holds a name and a SMILES string of the molecule it must give.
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
  // The bounds come from the array itself, so a row added above is run without a count to keep in
  // step.
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A parent keeps its final e before a consonant, here that of the suffix or of its multiplier.
// Suffix carbons belong to the chain: "butanedioic acid" has four carbons in total, two of them in
// the acid groups. The S- or O- before "acid" says which atom carries the hydrogen: CC(=O)S
// against CC(O)=S.
TEST(ChainRules, SuffixesAfterTheKeptE) {
  const NameCase cases[] = {
      {"hexane-1,6-diamine", "NCCCCCCN"},
      {"ethanedial", "O=CC=O"},
      {"ethanedial dioxime", "ON=CC=NO"},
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

// A ring carbon with two ring bonds cannot also be an aldehyde or acid carbon, so the carb-
// suffixes bring their own: "cyclohexanecarboxylic acid" has six ring carbons and one outside. In
// "cyclohexanepropanoic acid" the whole acid chain hangs on the ring by its far end, carbon 3.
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
      {"cyclohexanemethanol", "OCC1CCCCC1"},
      {"cyclohexanepropanoic acid", "OC(=O)CCC1CCCCC1"},
      {"cyclohexanemethanamine", "NCC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The nitrile oxide on a ring, as on a chain, is written charge-separated:
// a neutral N=O on the triple-bonded nitrogen would give it five bonds.
TEST(ChainRules, CarbonitrileOxideOnARingParent) {
  // In the 1,3-dicarbonitrile row the single word "oxide" covers both groups, so two [N+][O-]
  // pairs are expected, not one.
  const NameCase cases[] = {
      {"benzenecarbonitrile oxide", "[O-][N+]#Cc1ccccc1"},
      {"cyclohexanecarbonitrile oxide", "[O-][N+]#CC1CCCCC1"},
      {"pyridine-3-carbonitrile oxide", "[O-][N+]#Cc1cccnc1"},
      {"benzene-1,3-dicarbonitrile oxide", "[O-][N+]#Cc1cccc(c1)C#[N+][O-]"},
      {"2,4,6-trimethylbenzene-1-carbonitrile oxide", "Cc1cc(C)c(C#[N+][O-])c(C)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlike a carboxylic ending, a sulfur ending takes no carbon from the chain: "ethanesulfonic
// acid" keeps both carbons and adds the sulfur. With no cation named, "ethane-1,2-disulfonate"
// stays an ion with two negative charges.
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

// With a chain parent the amide carbon is counted in the stem, and the locant N puts a group on
// nitrogen instead of carbon. In "triethylamine" there is no parent chain, so the multiplier
// counts the groups on the nitrogen.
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

// The class word supplies the linking atom or the ion. A single group before "ether" stands for
// both sides, so "ethyl ether" expects CCOCC, the same as a diethyl name would. "Oxime" after a
// ketone turns its =O into =NO.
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

// One stem has to work with several endings: acetic, acetyl, acetate, acetamide and acetaldehyde
// share the same two carbons and differ in what the carbonyl carries. A stem may also fix a ring
// position: nicotin- puts the carbonyl on pyridine carbon 3, isonicotin- on carbon 4.
TEST(ChainRules, TriviallyNamedAcids) {
  const NameCase cases[] = {
      {"acetic acid", "CC(=O)O"},
      {"acetyl chloride", "CC(Cl)=O"},
      {"ethyl acetate", "CCOC(C)=O"},
      {"acetic acid ethyl ester", "CCOC(C)=O"},
      {"sodium acetate", "[Na+].CC([O-])=O"},
      {"acetamide", "CC(N)=O"},
      {"acetaldehyde", "CC=O"},
      {"chloroacetic acid", "OC(=O)CCl"},
      {"formic acid", "OC=O"},
      {"butyric acid", "CCCC(=O)O"},
      {"benzoic acid", "OC(=O)c1ccccc1"},
      {"benzoyl chloride", "ClC(=O)c1ccccc1"},
      {"methyl benzoate", "COC(=O)c1ccccc1"},
      {"4-chlorobenzoic acid", "OC(=O)c1ccc(Cl)cc1"},
      {"isonicotinic acid", "OC(=O)c1ccncc1"},
      {"nicotinamide", "NC(=O)c1cccnc1"},
      {"benzenamine", "Nc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The name itself fixes the geometry, so the slashes in the expected SMILES matter: C/C=C/C is
// trans, C/C=C\C is cis. The doubled backslash is only C++ escaping. For "oleic acid", counting
// from the acid carbon, the double bond joins carbons 9 and 10 of 18 and is cis.
TEST(ChainRules, UnsaturatedAcidStemsKeepTheirConfiguration) {
  const NameCase cases[] = {
      {"crotonic acid", "C/C=C/C(=O)O"},
      {"isocrotonic acid", "C/C=C\\C(=O)O"},
      {"sorbic acid", "C/C=C/C=C/C(=O)O"},
      {"oleic acid", "CCCCCCCC/C=C\\CCCCCCCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The second word decides whether the two acid ends stay open or close a ring: "succinic
// anhydride" joins them through one oxygen, "succinimide" through NH. "Maleic anhydride" has no
// direction marks, unlike "maleic acid", because a five-membered ring admits only the cis double
// bond.
TEST(ChainRules, DicarboxylicAcidStems) {
  const NameCase cases[] = {
      {"succinic acid", "OC(=O)CCC(=O)O"},
      {"succinic anhydride", "O=C1CCC(=O)O1"},
      {"succinimide", "O=C1CCC(=O)N1"},
      {"disodium succinate", "[Na+].[Na+].[O-]C(=O)CCC([O-])=O"},
      {"diethyl malonate", "CCOC(=O)CC(=O)OCC"},
      {"succinic acid diethyl ester", "CCOC(=O)CCC(=O)OCC"},
      {"succinyl dichloride", "ClC(=O)CCC(Cl)=O"},
      {"oxalic acid", "OC(=O)C(=O)O"},
      {"phthalic anhydride", "O=C1OC(=O)c2ccccc12"},
      {"terephthalic acid", "OC(=O)c1ccc(C(=O)O)cc1"},
      {"maleic acid", "OC(=O)/C=C\\C(=O)O"},
      {"fumaric acid", "OC(=O)/C=C/C(=O)O"},
      {"maleic anhydride", "O=C1C=CC(=O)O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // One ester group and no cation: the diester or the half ester, not named.
  XqTest::ExpectFailureWithText("ethyl succinate", "An ester of a dicarboxylic acid");
}

// The letters o, m and p stand for ring positions 1,2, 1,3 and 1,4. In "di-p-tolyl ether" the
// multiplier repeats the whole group, its para position included, so both rings carry the methyl
// opposite the oxygen.
TEST(ChainRules, OrthoMetaParaNames) {
  const NameCase cases[] = {
      {"p-xylene", "Cc1ccc(C)cc1"},
      {"o-xylene", "Cc1ccccc1C"},
      {"m-xylene", "Cc1cccc(C)c1"},
      {"ortho-xylene", "Cc1ccccc1C"},
      {"o-cresol", "Cc1ccccc1O"},
      {"p-toluidine", "Cc1ccc(N)cc1"},
      {"p-benzoquinone", "O=C1C=CC(=O)C=C1"},
      {"p-tolyl", "*c1ccc(C)cc1"},
      {"di-p-tolyl ether", "Cc1ccc(Oc2ccc(C)cc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  // With the two C=O groups at positions 1 and 3, carbon 2 lies between them and has no neighbour
  // left to share a double bond with, so no quinone can be drawn and the name must fail.
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "m-benzoquinone"));
}

// The letter relates the stem's own methyl or methoxy group to the carbon that the ending changes.
// "p-toluic acid", "p-tolunitrile" and "p-tolualdehyde oxime" therefore share one para skeleton
// and differ only in that carbon's group.
TEST(ChainRules, OrthoMetaParaStemsAndAldehydeOximes) {
  const NameCase cases[] = {
      {"p-toluic acid", "Cc1ccc(C(=O)O)cc1"},
      {"m-toluic acid", "Cc1cccc(C(=O)O)c1"},
      {"p-anisic acid", "COc1ccc(C(=O)O)cc1"},
      {"p-anisaldehyde", "COc1ccc(C=O)cc1"},
      {"o-toluamide", "Cc1ccccc1C(N)=O"},
      {"p-tolunitrile", "Cc1ccc(C#N)cc1"},
      {"p-tolualdehyde oxime", "Cc1ccc(C=NO)cc1"},
      {"acetaldehyde oxime", "CC=NO"},
      {"benzaldehyde oxime", "ON=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The multiplier repeats the added component, not part of the main compound. "Sesqui" means one
// and a half, so "ethanol sesquihydrate" is doubled to whole molecules: two ethanol and three
// water. In "ethylamine diacetate" the acid is expected neutral, while "SODIUM SALT" takes the
// acid's hydrogen and leaves an ion pair. The upper-case row also covers letter case.
TEST(ChainRules, SaltMultipliersAfterACompleteCompound) {
  const NameCase cases[] = {
      {"ethylenediamine dihydrochloride", "NCCN.Cl.Cl"},
      {"acetone dihydrate", "CC(C)=O.O.O"},
      {"ethanol sesquihydrate", "CCO.CCO.O.O.O"},
      {"ethylamine diacetate", "CCN.CC(O)=O.CC(O)=O"},
      {"ASPIRIN SODIUM SALT", "CC(=O)Oc1ccccc1C(=O)[O-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Whether a name gives ions or one bonded molecule depends on its parts: "hydrogen chloride" is a
// single neutral Cl and "dimethylzinc" has two C-Zn bonds, while "ammonium chloride" is an ion
// pair. In "sodium hydrogen carbonate" the hydrogen takes one of carbonate's two charges and a
// single sodium balances the other.
TEST(ChainRules, OniumAcidNamesBranchedAlkylsAndHydrogen) {
  const NameCase cases[] = {
      {"ammonium chloride", "[NH4+].[Cl-]"},
      {"tetramethylammonium chloride", "C[N+](C)(C)C.[Cl-]"},
      {"sulfuric acid", "OS(=O)(=O)O"},
      {"sulfuric acid dimethyl ester", "COS(=O)(=O)OC"},
      {"isopropyl alcohol", "CC(C)O"},
      {"isobutane", "CC(C)C"},
      {"isopropyl bromide", "CC(C)Br"},
      {"2-isopropoxypropane", "CC(C)OC(C)C"},
      {"hydrogen chloride", "Cl"},
      {"sodium hydrogen carbonate", "[Na+].OC([O-])=O"},
      {"methyl tosylate", "COS(=O)(=O)c1ccc(C)cc1"},
      {"sodium tosylate", "[Na+].Cc1ccc(S([O-])(=O)=O)cc1"},
      {"N-methylcarbamoyl chloride", "CNC(Cl)=O"},
      {"ferric chloride", "[Fe+3].[Cl-].[Cl-].[Cl-]"},  // FeCl3: the ions balanced
      {"dimethylzinc", "C[Zn]C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Locants inside a bracket count from the carbon that attaches the group, not along the outer
// parent. In "[2-(chloromethyl)butyl]cyclohexane" carbon 1 of the butyl sits on the ring and
// carbon 2 carries CH2Cl, giving CCC(CCl)CC1CCCCC1. Two groups may share a carbon, as the OH and
// the hydroxyethyl do on ring carbon 1.
TEST(ChainRules, BracketedSubstituents) {
  const NameCase cases[] = {
      {"1-chloro-2-(chloromethyl)butane", "CCC(CCl)CCl"},
      {"2,2-bis(chloromethyl)propane-1,3-diol", "OCC(CO)(CCl)CCl"},
      {"3-(2-chloroethyl)pentane", "CCC(CC)CCCl"},
      {"1-(2-hydroxyethyl)cyclohexanol", "OCCC1(O)CCCCC1"},
      {"[2-(chloromethyl)butyl]cyclohexane", "CCC(CCl)CC1CCCCC1"},
      {"4-(1-methylethyl)heptane", "CCCC(CCC)C(C)C"},
      {"chloro(methoxy)methane", "COCCl"},
      {"3-ethyl-2,4-dimethylpentane", "CCC(C(C)C)C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same ring serves as parent, as prefix and as a group before a class word. "Thionyl chloride"
// names one chloride but needs two to fill the sulfur, so it expects O=S(Cl)Cl, just as "carbonyl
// dichloride" does with its multiplier written out.
TEST(ChainRules, PhenylLinksAndFunctionalClassCompounds) {
  const NameCase cases[] = {
      {"phenol", "Oc1ccccc1"},
      {"4-chlorophenol", "Oc1ccc(Cl)cc1"},
      {"sodium phenolate", "[Na+].[O-]c1ccccc1"},
      {"phenyl", "*c1ccccc1"},
      {"2-phenylpropane", "CC(C)c1ccccc1"},
      {"triphenylmethane", "C(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"phenoxyethane", "CCOc1ccccc1"},
      {"diphenyl ether", "c1ccc(Oc2ccccc2)cc1"},
      {"phenyl acetate", "CC(=O)Oc1ccccc1"},
      {"carbonyl dichloride", "O=C(Cl)Cl"},
      {"thionyl chloride", "O=S(Cl)Cl"},
      {"2-(methylsulfonyl)propane", "CC(C)S(C)(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The word before an -oate decides its form: an alkyl group makes an ester, a metal makes a salt,
// and with neither the anion stands alone. "Propanoic anhydride" names one acid for both halves,
// so the acyl group appears twice around one oxygen.
TEST(ChainRules, ChainEstersNitrilesIminesAndAcidClassWords) {
  const NameCase cases[] = {
      {"ethyl butanoate", "CCCC(=O)OCC"},
      {"methyl 2-methylpropanoate", "COC(=O)C(C)C"},
      {"sodium propanoate", "[Na+].CCC([O-])=O"},
      {"butanoate", "CCCC([O-])=O"},
      {"butanenitrile", "CCCC#N"},
      {"butan-1-imine", "CCCC=N"},
      {"butanal oxime", "CCCC=NO"},
      {"propanoic anhydride", "CCC(=O)OC(=O)CC"},
      {"butanoic acid amide", "CCCC(N)=O"},
      {"propanoic chloride", "CCC(Cl)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ring group attaches at its locant, which may be the hetero atom: in "1-piperidylethane" it is
// the nitrogen. Methylene attaches by a double bond and adds a carbon outside the parent, so
// "2-methylenebutane" keeps its four-carbon chain and gives CCC(C)=C.
TEST(ChainRules, RingStemSubstituentsAndMethylene) {
  const NameCase cases[] = {
      {"2-pyridyl", "*c1ccccn1"},
      {"3-pyridylmethanol", "OCc1cccnc1"},
      {"2-furylmethanol", "OCc1ccco1"},
      {"2-thienyl", "*c1cccs1"},
      {"1-piperidylethane", "CCN1CCCCC1"},
      {"methylenecyclohexane", "C=C1CCCCC1"},
      {"2-methylenebutane", "CCC(C)=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "Per" replaces each hydrogen of the parent: ethane has six, so "perchloroethane" expects six
// chlorines. "1,2-Dichloroethene" states no configuration, so its expected SMILES carries no
// direction marks.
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

// The star marks the open bond of a group that has no parent. Its bond order is part of the
// expectation: "ethylidene" gives *=CC, a double bond. In "methoxy" the star is on oxygen, and in
// "2-methylbutan-2-yl" on the carbon that also carries the methyl.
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

// The endings change hydrogen count and charge together: -ium adds H+ to ammonia, giving [NH4+],
// and -uide adds a hydride to borane, giving [BH4-]. In "disilane" the multiplier counts bonded
// silicon atoms, not separate molecules.
TEST(ChainRules, ElementHydrides) {
  const NameCase cases[] = {
      {"silane", "[SiH4]"},
      {"azanium", "[NH4+]"},
      {"boranuide", "[BH4-]"},
      {"disilane", "[SiH3][SiH3]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "Bis" with brackets multiplies the suffix over the locants before it, so both carbons get O-. A
// thial group needs an end carbon, which is why "propanedithial" puts one sulfur at each end
// without any locants.
TEST(ChainRules, BracketedSuffixesAndChalcogenAldehydes) {
  const NameCase cases[] = {
      {"ethane-1,2-bis(olate)", "[O-]CC[O-]"},
      {"ethanethial", "CC=S"},
      {"propanedithial", "S=CCC=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A bracket that is not closed, a suffix that may not stand in brackets,
// and a chalcogen aldehyde with the wrong multiplier fail instead of being
// reported as parsed.
TEST(ChainRules, MalformedSuffixesFail) {
  // The second name closes its round bracket with a square one. The last two ask for more end
  // carbons than the chain has: three on ethane, which has two, and two on methane, which has one.
  const char* names[] = {"ethane-1,2-bis(olate", "ethane-1,2-bis(olate]", "ethane-1,2-bis(ol)",
                         "ethanetrithial", "methanedithial"};
  for (const char* name : names) {
    // A fresh molecule for each name keeps atoms left by one failed parse out of the next check.
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    // EXPECT lets the remaining names run after a mismatch. The name is streamed into the message
    // because the loop's checks share one source line.
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    // A failure without a report would leave the user with no reason, so the captured lines must
    // not be empty.
    EXPECT_FALSE(messages.lines.empty()) << name;
  }
}

// "6-Chlorobutane" and "propan-4-ol" point past the end of their chains. "But-3-ene-2-yne" would
// give carbon 3 a triple and a double bond, five bonds in all. "Cyclohexanal" and "cyclopropanoic
// acid" need an end carbon that a ring lacks, and "ethanoic" lacks its class word.
TEST(ChainRules, WrongLocantsAndFormsFail) {
  // In the last name the locant 1 comes to name the methyl group's own
  // carbon: the group would be left unattached, so the name fails.
  const char* names[] = {"1-(1-phenylcyclopentyl)methylamine", "6-chlorobutane", "propan-4-ol", "but-3-ene-2-yne", "cyclohexanal",
                         "cyclopropanoic acid", "ethanoic", "ethan-1,2-diol-"};
  for (const char* name : names) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_FALSE(messages.lines.empty()) << name;
  }
}

// Names on the naphth- and anthra- stems; the expected structures are
// OPSIN's.
TEST(ChainRules, NaphthAndAnthraStems) {
  // Acid-type endings add a carbon outside the ten of the ring system, while -ol and -ylamine bond
  // to the ring directly. With no locants the quinones take fixed positions: "naphthoquinone"
  // expects the 1,4 form and "anthraquinone" the 9,10 form.
  const NameCase cases[] = {
      {"1-naphthol", "C1(=CC=CC2=CC=CC=C12)O"},
      {"naphth-2-ol", "C1=C(C=CC2=CC=CC=C12)O"},
      {"4-chloro-1-naphthol", "ClC1=CC=C(C2=CC=CC=C12)O"},
      {"2-naphthylamine", "C1=C(C=CC2=CC=CC=C12)N"},
      {"2-naphthylmethanol", "C1=C(C=CC2=CC=CC=C12)CO"},
      {"1-naphthylacetic acid", "C1(=CC=CC2=CC=CC=C12)CC(=O)O"},
      {"2-naphthoic acid", "C1=C(C=CC2=CC=CC=C12)C(=O)O"},
      {"1-naphthaldehyde", "C1(=CC=CC2=CC=CC=C12)C=O"},
      {"2-naphthamide", "C1=C(C=CC2=CC=CC=C12)C(=O)N"},
      {"2-naphthonitrile", "C1=C(C=CC2=CC=CC=C12)C#N"},
      {"methyl 2-naphthoate", "C1=C(C=CC2=CC=CC=C12)C(=O)OC"},
      {"2-naphthoic acid ethyl ester", "C(C)OC(=O)C1=CC2=CC=CC=C2C=C1"},
      {"2-naphthoyl chloride", "C1=C(C=CC2=CC=CC=C12)C(=O)Cl"},
      {"sodium 2-naphthoate", "C1=C(C=CC2=CC=CC=C12)C(=O)[O-].[Na+]"},
      {"1,2-naphthoquinone", "C1(C(C=CC2=CC=CC=C12)=O)=O"},
      {"naphthoquinone", "C1(C=CC(C2=CC=CC=C12)=O)=O"},
      {"2-methyl-1,4-naphthoquinone", "CC=1C(C2=CC=CC=C2C(C1)=O)=O"},
      {"anthraquinone", "C1=CC=CC=2C(C3=CC=CC=C3C(C12)=O)=O"},
      {"anthra-9,10-quinone", "C1=CC=CC=2C(=O)C3=CC=CC=C3C(=O)C12"},
      {"2-ethylanthraquinone", "C(C)C1=CC=2C(C3=CC=CC=C3C(C2C=C1)=O)=O"},
      {"2-naphthyloxy", "*Oc1ccc2ccccc2c1"},
      // The anhydride's second half copies the placed acyl group.
      {"1-naphthoic anhydride", "C1(=CC=CC2=CC=CC=C12)C(=O)OC(=O)C1=CC=CC2=CC=CC=C12"},
      {"2-naphthoic anhydride", "C1=C(C=CC2=CC=CC=C12)C(=O)OC(=O)C1=CC2=CC=CC=C2C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The endings other than -yl and -quinone need the ring position.
  for (const char* name : {"naphthol", "naphthoic acid", "9-naphthol", "naphthalene-quinone"}) {
    // Naphthalene's carbons open to a group are numbered 1 to 8, so "9-naphthol" has nowhere to
    // go. The full parent name before "quinone" needs locants: "naphthalene-1,4-quinone" is
    // accepted in ChalcogenAcidQuinoneAndAmidoSuffixes.
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
  }
}

// Trivial acid stems with their other endings and with a replacement word
// before them; the expected structures are OPSIN's.
TEST(ChainRules, AcidStemEndingsAndReplacementWords) {
  // "Thio" before an acid stem swaps the carbonyl oxygen for sulfur, so "thioacetic acid" equals
  // the O-acid, and only an explicit S- moves the sulfur to the hydrogen-bearing place. In
  // "(methylthio)" the same word is a linking sulfur instead. "Peroxy" inserts an oxygen before
  // the acid hydrogen, giving C(C)(=O)OO.
  const NameCase cases[] = {
      {"thioacetamide", "C(C)(=S)N"},
      {"thioacetic acid", "C(C)(=S)O"},
      {"thioacetic S-acid", "C(C)(=O)S"},
      {"thioacetic O-acid", "C(C)(=S)O"},
      {"thiobenzamide", "C(C1=CC=CC=C1)(=S)N"},
      {"potassium thioacetate", "C(C)(=S)[O-].[K+]"},
      {"thioacetyl chloride", "C(C)(=S)Cl"},
      {"O-ethyl thioacetate", "CCOC(C)=S"},
      {"peroxyacetic acid", "C(C)(=O)OO"},
      {"sodium peroxyacetate", "C(C)(=O)O[O-].[Na+]"},
      {"2-(methylthio)ethanol", "CSCCO"},
      {"4-(methylthio)phenol", "CSC1=CC=C(C=C1)O"},
      {"tert-butylperoxy", "*OOC(C)(C)C"},
      {"2-acetamidoethanol", "C(C)(=O)NCCO"},
      {"benzoyloxy", "*OC(=O)c1ccccc1"},
      {"acetimidic acid", "C(C)(O)=N"},
      {"sodium acetimidate", "CC(=N)[O-].[Na+]"},
      {"benzohydroxamic acid", "C(C1=CC=CC=C1)(=O)NO"},
      {"acetohydrazide", "C(C)(=O)NN"},
      {"N'-phenylacetohydrazide", "CC(=O)NNc1ccccc1"},
      {"acetanilide", "C(C)(=O)NC1=CC=CC=C1"},
      {"propiophenone", "C(CC)(=O)C1=CC=CC=C1"},
      {"benzamidine", "C(C1=CC=CC=C1)(=N)N"},
      {"acetamidoxime", "CC(=NO)N"},
      {"benzonitrile oxide", "c1ccc(cc1)C#[N+][O-]"},
      {"benzoic anhydride", "C(C1=CC=CC=C1)(=O)OC(C1=CC=CC=C1)=O"},
      {"benzoyl azide", "C(C1=CC=CC=C1)(=O)N=[N+]=[N-]"},
      {"acetyl cyanide", "C(C)(=O)C#N"},
      {"acetimidoyl chloride", "C(C)(=N)Cl"},
      {"piperonyl alcohol", "C(C1=CC=2OCOC2C=C1)O"},
      {"salicyl alcohol", "C(C=1C(O)=CC=CC1)O"},
      {"salicylidene", "*=Cc1ccccc1O"},
      {"benzil", "C1(=CC=CC=C1)C(=O)C(=O)C1=CC=CC=C1"},
      {"niacin", "OC(=O)c1cccnc1"},
      // A hydrazono or imido word before an acid stem replaces its oxo group.
      {"hydrazonoacetic acid", "CC(=NN)O"},
      {"imidoacetic acid", "CC(=N)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A replacement word needs something to replace: "imidomethane" has no oxo group, and "peroxy"
  // alone has no acid after it. "Se-acid" asks for selenium where the name supplies only sulfur
  // and oxygen.
  for (const char* name : {"thioacetic Se-acid", "imidomethane", "thiobenzil", "peroxy"}) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
  }
}

// Suffix rows after a parent: chalcogen carboxylic acids, quinones,
// amido-type and charged substituent endings; expected structures are
// OPSIN's where it reads the name.
TEST(ChainRules, ChalcogenAcidQuinoneAndAmidoSuffixes) {
  // "Carbothioic" replaces one of the two acid oxygens, so S- or O- is needed to say where the
  // hydrogen sits; "carbodithioic" replaces both. The amido endings attach through nitrogen, which
  // can still carry a group, as in "N-methylbenzenesulfonamido". In "methanidyl" one carbon holds
  // both the charge and the open bond.
  const NameCase cases[] = {
      {"benzenecarbodithioic acid", "C1(=CC=CC=C1)C(=S)S"},
      {"benzenecarbothioic S-acid", "C1(=CC=CC=C1)C(S)=O"},
      {"benzenecarbothioic O-acid", "C1(=CC=CC=C1)C(O)=S"},
      {"benzenecarbothioamide", "C1(=CC=CC=C1)C(N)=S"},
      {"benzene-1,4-dicarbodithioic acid", "C1(=CC=C(C=C1)C(=S)S)C(=S)S"},
      {"anthracene-9,10-quinone", "C1=CC=CC=2C(C3=CC=CC=C3C(C12)=O)=O"},
      {"naphthalene-1,4-quinone", "C1(C=CC(C2=CC=CC=C12)=O)=O"},
      {"4-(benzenesulfonamido)benzoic acid",
       "C1(=CC=CC=C1)S(=O)(=O)NC1=CC=C(C(=O)O)C=C1"},
      {"4-(cyclohexanecarboxamido)phenol", "C1(CCCCC1)C(=O)NC1=CC=C(C=C1)O"},
      {"2-(benzenesulfonamido)ethanol", "C1(=CC=CC=C1)S(=O)(=O)NCCO"},
      {"N-methylbenzenesulfonamido", "*N(C)S(=O)(=O)c1ccccc1"},
      {"methanidyl", "*[CH2-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // After "dithioic" no oxygen is left in the acid group, so an O-acid form contradicts the name.
  for (const char* name : {"benzenecarbodithioic O-acid", "benzene-1,4-bis(sulfonamido)"}) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
  }
}

// Dicarboxylic stems with their amic, anil, hydrazide and imidic endings;
// OPSIN's structures where it reads the name, else built by hand from the
// ring the ending closes.
TEST(ChainRules, DicarboxylicAmicAnilAndHydrazideEndings) {
  // Similar endings act on one end, on both ends or close a ring. "Succinamic acid" is acid at one
  // end and amide at the other, "succinohydrazide" changes both ends, and "succinic hydrazide"
  // closes a six-membered ring through two nitrogens. Likewise "succinanil" is a ring while
  // "succinanilic acid" stays open.
  const NameCase cases[] = {
      {"succinamic acid", "C(CCC(=O)N)(=O)O"},
      {"succinic acid monoamide", "C(CCC(=O)O)(=O)N"},
      {"succinanilic acid", "C(CCC(=O)NC1=CC=CC=C1)(=O)O"},
      {"phthalamic acid", "C(C=1C(C(=O)N)=CC=CC1)(=O)O"},
      {"succinanil", "O=C1CCC(=O)N1c1ccccc1"},
      {"phthalanil", "O=C1c2ccccc2C(=O)N1c1ccccc1"},
      {"succinic hydrazide", "O=C1CCC(=O)NN1"},
      {"succinohydrazide", "C(CCC(=O)NN)(=O)NN"},
      {"succinimidic acid", "C(CCC(O)=N)(O)=N"},
      {"disodium succinimidate", "C(CCC([O-])=N)([O-])=N.[Na+].[Na+]"},
      {"succinamidine", "C(CCC(=N)N)(=N)N"},
      {"succinaldehydic acid", "C(CCC=O)(=O)O"},
      {"succinimidium", "C1(CCC([NH2+]1)=O)=O"},
      {"sodium succinimidide", "O=C1CCC(=O)[N-]1.[Na+]"},
      {"succinimidothioic acid", "C(CCC(=N)S)(=N)S"},
      {"succinohydrazonic acid", "C(CCC(O)=NN)(O)=NN"},
      {"succinohydroxamic acid", "C(CCC(=O)NO)(=O)NO"},
      {"succinohydroximic acid", "C(CCC(O)=NO)(O)=NO"},
      {"succinimidohydrazide", "C(CCC(NN)=N)(NN)=N"},
      {"disodium succinohydroxamate", "C(CCC(=O)N[O-])(=O)N[O-].[Na+].[Na+]"},
      {"diethyl succinohydrazonate", "C(CCC(OCC)=NN)(OCC)=NN"},
      {"disodium succinohydrazonate", "C(CCC([O-])=NN)([O-])=NN.[Na+].[Na+]"},
      // The stems as substituents: by the imide nitrogen, or by C1.
      {"2-succinimidoethanol", "C1(CCC(N1CCO)=O)=O"},
      {"2-phthalimidoethanol", "C1(C=2C(C(N1CCO)=O)=CC=CC2)=O"},
      {"1-(2-phthalimidoethyl)benzene", "C1(C=2C(C(N1CCC1=CC=CC=C1)=O)=CC=CC2)=O"},
      {"4-succinamoylphenol", "C(CCC(=O)N)(=O)C1=CC=C(C=C1)O"},
      {"N-succinamoylglycine", "C(CCC(=O)N)(=O)NCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // "Succinanilate" has a single carboxylate, the other end being the anilide, so its one charge
  // cannot balance two sodium ions.
  for (const char* name : {"succinamic", "succinanil acid", "disodium succinanilate"}) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
  }
}

// Benzidines, semidines, cresidines and the anis- substituents by their o-,
// m-, p- position; structures drawn by hand from the positions (OPSIN reads
// none of these but the anisyl and toluic names).
TEST(ChainRules, OrthoMetaParaBenzidinesAndAnisylNames) {
  // What the letter relates depends on the stem. In benzidine it is the amino group against the
  // bond between the rings, in tolidine the methyl against the amino group, and in cresidine the
  // methyl against the methoxy. The primed locant in "4'-chlorosuccinanilic acid" counts on the
  // aniline ring.
  const NameCase cases[] = {
      {"p-benzidine", "Nc1ccc(-c2ccc(N)cc2)cc1"},
      {"o-benzidine", "Nc1ccccc1-c1ccccc1N"},
      {"m-benzidine", "Nc1cccc(-c2cccc(N)c2)c1"},
      {"o-tolidine", "Cc1cc(-c2ccc(N)c(C)c2)ccc1N"},
      {"m-tolidine", "Cc1cc(N)ccc1-c1ccc(N)cc1C"},
      {"o-dianisidine", "COc1cc(-c2ccc(N)c(OC)c2)ccc1N"},
      {"p-semidine", "Nc1ccc(Nc2ccccc2)cc1"},
      {"o-semidine", "Nc1ccccc1Nc1ccccc1"},
      {"m-semidine", "Nc1cccc(Nc2ccccc2)c1"},
      {"p-cresidine", "COc1ccc(C)cc1N"},
      {"m-cresidine", "COc1ccc(N)c(C)c1"},
      {"p-anisal", "*=Cc1ccc(OC)cc1"},
      {"p-anisylidene", "*=Cc1ccc(OC)cc1"},
      {"p-anisyl alcohol", "C(C1=CC=C(C=C1)OC)O"},
      {"p-anisyl chloride", "C(C1=CC=C(C=C1)OC)Cl"},
      {"p-toluanilide", "C1(=CC=C(C=C1)C(=O)NC1=CC=CC=C1)C"},
      {"p-toluamidine", "C1(=CC=C(C=C1)C(=N)N)C"},
      {"p-tolualdoxime", "C1(=CC=C(C=C1)C=NO)C"},
      {"4'-chlorosuccinanilic acid", "OC(=O)CCC(=O)Nc1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // In tolidine the place para to each amino group is already taken by the bond between the rings,
  // so "p-tolidine" has no structure.
  for (const char* name : {"p-tolidine", "m-dianisidine", "o-cresidine"}) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
  }
}

// Thioketone is a class word like ketone: it needs the groups before it.
TEST(ChainRules, ThioketoneClassWord) {
  // The class word brings its own C=S carbon between the groups: "diethyl thioketone" has five
  // carbons, two from each ethyl and one from the word.
  const NameCase cases[] = {
      {"diethyl thioketone", "C(C)C(=S)CC"},
      {"ethyl methyl thioketone", "CC(=S)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "thioketone"));
}

// Chain suffixes that build an acid-derived group on C1, charges on chain
// atoms and cyclic imides; OPSIN's structures where it reads the name.
TEST(ChainRules, AcidDerivedChainSuffixes) {
  // The stem counts the carbon that the suffix builds on: "butanophenone" has four chain carbons,
  // the first being the C=O that carries the phenyl. A cyclic imide uses both chain ends, so
  // "butanimide" closes a five-membered ring and "pentanimide" a six-membered one. Plain -ide and
  // -ylium only charge a chain carbon.
  const NameCase cases[] = {
      {"butanimidamide", "C(CCC)(N)=N"},
      {"butanamidium", "C(CCC)(=O)[NH3+]"},
      {"propanenitrile oxide", "C(CC)#[N+][O-]"},
      {"propanenitrilium", "C(CC)#[NH+]"},
      {"butanehydrazide", "C(CCC)(=O)NN"},
      {"butanethiohydrazide", "C(CCC)(NN)=S"},
      {"butanimidohydrazide", "C(CCC)(NN)=N"},
      {"butanophenone", "C(CCC)(=O)C1=CC=CC=C1"},
      {"butanehydrazonic acid", "C(CCC)(O)=NN"},
      {"butanehydroxamic acid", "C(CCC)(=O)NO"},
      {"butanehydroximic acid", "C(CCC)(O)=NO"},
      {"butanimidic acid", "C(CCC)(O)=N"},
      {"butanimidothioic acid", "C(CCC)(=N)S"},
      {"sodium butanehydroxamate", "C(CCC)(=O)N[O-].[Na+]"},
      {"methyl butanimidate", "C(CCC)(OC)=N"},
      {"sodium butanimidate", "C(CCC)([O-])=N.[Na+]"},
      {"butanimidoyl chloride", "C(CCC)(=N)Cl"},
      {"butanethioyl chloride", "C(CCC)(=S)Cl"},
      {"butanimidoyl", "*C(=N)CCC"},
      {"butanehydrazonoyl", "*C(=NN)CCC"},
      {"butanimidamido", "*NC(=N)CCC"},
      {"butanimide", "O=C1CCC(=O)N1"},
      {"pentanimide", "O=C1CCCC(=O)N1"},
      {"butanide", "[CH2-]CCC"},
      {"ethylium", "[CH2+]C"},
      // With "di" the group sits at both chain ends.
      {"hexanedihydrazide", "C(CCCCC(=O)NN)(=O)NN"},
      {"hexanedihydroxamic acid", "C(CCCCC(=O)NO)(=O)NO"},
      {"disodium hexanedihydroxamate", "C(CCCCC(=O)N[O-])(=O)N[O-].[Na+].[Na+]"},
      {"diethyl butanediimidate", "CCOC(=N)CCC(=N)OCC"},
      {"propanedihydrazonic acid", "OC(=NN)CC(O)=NN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // An imide or a "di" suffix needs two end carbons and methane has one, while "tri" asks for a
  // third that no unbranched chain has. "Cyclohexanimidamide" has a ring without ends. The two
  // names in -ic lack the word "acid".
  for (const char* name : {"butanimidic", "cyclohexanimidamide", "methanimide", "butanehydroxamic",
                           "methanedihydrazide", "butanetrihydrazide"}) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
  }
}

// Locants that no rule takes, and prefixes left without a parent, fail with
// the syntax-error report instead of giving another molecule.
TEST(ChainRules, UnusedLocantsAndOrphanPrefixesFail) {
  // "1-Benzene" and "2-silane" number a parent that nothing is attached to, and 65535 lies far
  // outside a six-membered ring. "Methyl ethyl" is two groups with no parent to hold them.
  const char* names[] = {"1,4-diazane",     "3-oxepine",     "65535-silacyclohexane",
                         "2-disilane",      "2-silane",      "1-benzene",
                         "methyl ethyl",    "2-methyl ethyl", "3-ethanol; water"};
  for (const char* name : names) {
    XqGraphMol mol;
    XqTest::XqMessageCapture output;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    // The check looks for a caret that ends a line of the report, not for its wording, so the
    // message text can change without breaking this test.
    EXPECT_NE(output.Text().find("^\n"), std::string::npos) << name << ": " << output.Text();
  }
  // The same locants where a rule does take them.
  const NameCase cases[] = {
      {"2-silylpropane", "CC(C)[SiH3]"},
      {"1,2-disilylethane", "[SiH3]CC[SiH3]"},
      {"disilanyl", "*[SiH2][SiH3]"},
      {"1-(2-chloroethyl)benzene", "ClCCc1ccccc1"},
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
      {"2H-pyran", "C1C=CC=CO1"},
  };
  // Locant 1 on benzene is accepted here because it places the chloroethyl group, unlike in
  // "1-benzene". In "2H-pyran" the locant marks the saturated ring carbon next to oxygen, giving
  // C1C=CC=CO1.
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A failing name and a good one in the same process, the molecule cleared
// between them as the conversion loop does.
TEST(ChainRules, ASyntaxErrorNeverStopsTheNextName) {
  // One molecule serves both names on purpose: a fresh one for the second name would hide anything
  // the failed parse left behind.
  XqGraphMol mol;
  {
    // The inner block ends this capture before the second name is converted, so the two runs do
    // not share it.
    XqTest::XqMessageCapture output;
    // The four-carbon succinate chain has no position 9, so the chloro locant cannot be placed.
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "9-chlorosuccinate"));
    EXPECT_NE(output.Text().find("^\n"), std::string::npos) << output.Text();
  }
  // Clear has to come between the two calls, since the failed name may already have added atoms to
  // the molecule.
  mol->Clear();
  EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, "WATER"));
  // Comparing the whole canonical string, not just the return value, also catches leftover atoms:
  // a second component would make it differ from "O".
  EXPECT_EQ(Canonical(*mol), "O");
}

}  // namespace
