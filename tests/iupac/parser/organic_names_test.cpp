// Organic names that once gave another molecule than the one they mean, or
// none: expected structures are OPSIN's for the name or for a systematic
// name of the same compound, or written by hand (marked).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// Ring names without locants: dioxane is 1,4, trioxane 1,3,5, dioxolane
// 1,3 (OPSIN reads trioxane and trithiane as 1,2,3: those two by hand); names with one
// arrangement keep it; the others fail.
TEST(OrganicNames, RingNamesWithoutLocants) {
  const NameCase cases[] = {
      {"dioxane", "O1CCOCC1"},
      {"trioxane", "C1OCOCO1"},
      {"trithiane", "C1SCSCS1"},
      {"dioxolane", "O1COCC1"},
      {"benzodioxole", "O1COC2=C1C=CC=C2"},
      {"oxazole", "O1C=NC=C1"},
      {"thiazole", "S1C=NC=C1"},
      {"tetrazole", "N1N=NN=C1"},
      {"dioxirane", "O1OC1"},
      {"oxaziridine", "O1NC1"},
      {"1,2-dioxane", "O1OCCCC1"},
      {"1,3,5-triazine", "N1=CN=CN=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"diazine",    "triazine", "tetrazine",  "triazole",
                         "oxadiazole", "dithiane", "oxathiolane"};
  ExpectFailures(std::begin(names), std::end(names));
}

// Silicon cited before oxygen or a chalcogen names a chain of alternating
// atoms, no ring.
TEST(OrganicNames, SiloxaneChains) {
  const NameCase cases[] = {
      {"disiloxane", "[SiH3]O[SiH3]"},
      {"hexamethyldisiloxane", "C[Si](O[Si](C)(C)C)(C)C"},
      {"disilaselenane", "[SiH3][Se][SiH3]"},
      {"disilathiane", "[SiH3]S[SiH3]"},
      {"1,3-dibenzyltetramethyldisiloxane", "C(C1=CC=CC=C1)[Si](O[Si](CC1=CC=CC=C1)(C)C)(C)C"},
      {"octamethyltrisiloxane", "C[Si](O[Si](O[Si](C)(C)C)(C)C)(C)C"},
      {"1,1,3,3-tetramethyldisiloxane", "C[SiH](O[SiH](C)C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Sulfide, sulfoxide, sulfone, disulfide and selenide after a single group
// name the symmetric compound, as ether does.
TEST(OrganicNames, SymmetricChalcogenClassWords) {
  const NameCase cases[] = {
      {"methyl sulfide", "CSC"},
      {"benzyl sulfoxide", "C(C1=CC=CC=C1)S(=O)CC1=CC=CC=C1"},
      {"ethyl sulfone", "C(C)S(=O)(=O)CC"},
      {"methyl disulfide", "CSSC"},
      {"methyl selenide", "C[Se]C"},
      {"phenyl sulfide", "C1(=CC=CC=C1)SC1=CC=CC=C1"},
      {"allyl trisulfide", "C(C=C)SSSCC=C"},
      {"2-chloroethyl sulfide", "ClCCSCCCl"},
      {"ethyl methyl sulfide", "CSCC"},
      {"dimethyl sulfoxide", "CS(=O)C"},
      {"methyl phenyl sulfone", "C1(=CC=CC=C1)S(=O)(=O)C"},
      {"hydrogen sulfide", "S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Phosphoryl is trivalent before a halide word; phospho stays the -PO2
// group of OPSIN's corpus (phosphobenzene).
TEST(OrganicNames, PhosphorylHalides) {
  const NameCase cases[] = {
      {"phosphoryl chloride", "P(=O)(Cl)(Cl)Cl"},
      {"phosphoryl bromide", "P(=O)(Br)(Br)Br"},
      {"thiophosphoryl fluoride", "P(=S)(F)(F)F"},
      {"phosphobenzene", "C1=CC=C(C=C1)P(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A blank between located prefixes and a parent hydride separates nothing;
// before a single substituent group it still closes that group.
TEST(OrganicNames, BlankBeforeParentHydride) {
  const NameCase cases[] = {
      {"1-ethyl-2-methyl benzene", "C(C)C1=C(C=CC=C1)C"},
      {"1-methyl-2-propyl cyclohexane", "CC1C(CCCC1)CCC"},
      {"1-ethenyl-4-ethyl benzene", "C(=C)C1=CC=C(C=C1)CC"},
      {"1-ethenyl-2-methyl benzene", "C(=C)C1=C(C=CC=C1)C"},
      {"2-chloroethyl benzene", "ClCCC1=CC=CC=C1"},
      {"ethyl benzene", "CCC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Oleyl, elaidyl and erucyl are alkyl groups; a fatty stem with "amine" is
// the alkylamine. Expected: OPSIN's for the name, or for the systematic
// name of the amine ((Z)-octadec-9-en-1-amine, N,N-dimethylhexadecan-1-amine,
// octadecan-1-amine, dodecan-1-amine).
TEST(OrganicNames, FattyAlkylGroupsAndAmines) {
  const NameCase cases[] = {
      {"elaidyl alcohol", "C(CCCCCCC\\C=C\\CCCCCCCC)O"},
      {"oleylamine", "C(CCCCCCC\\C=C/CCCCCCCC)N"},
      {"oleyl oleate", "C(CCCCCCC\\C=C/CCCCCCCC)(=O)OCCCCCCCC\\C=C/CCCCCCCC"},
      {"erucyl alcohol", "C(CCCCCCCCCCC\\C=C/CCCCCCCC)O"},
      {"oleamine", "C(CCCCCCC\\C=C/CCCCCCCC)N"},
      {"dimethyl palmitamine", "CN(CCCCCCCCCCCCCCCC)C"},
      {"stearamine", "C(CCCCCCCCCCCCCCCCC)N"},
      {"lauramine", "C(CCCCCCCCCCC)N"},
      {"stearylamine", "C(CCCCCCCCCCCCCCCCC)N"},
      {"oleamide", "C(CCCCCCC\\C=C/CCCCCCCC)(=O)N"},
      {"oleoyl chloride", "C(CCCCCCC\\C=C/CCCCCCCC)(=O)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated group bonded through O, N or S goes to the other carbon of a
// two-carbon parent rather than make a hemiacetal or aminal (OPSIN reads the
// hemiacetals: by hand); on a longer parent its place is open and the name
// fails; a one-carbon parent keeps it.
TEST(OrganicNames, NoHemiacetalFromUnlocatedPrefixes) {
  const NameCase cases[] = {
      {"phenoxyethanol", "C1=CC=C(C=C1)OCCO"},
      {"ethoxyethanol", "CCOCCO"},
      {"dimethylaminoethanol", "CN(C)CCO"},
      {"methylthioethanol", "CSCCO"},
      {"ethanediol", "OCCO"},
      {"methoxymethanol", "COCO"},
      {"ethanesulfonylethoxycarbonyl chloride", "C(C)S(=O)(=O)CCOC(=O)Cl"},
      {"2-methoxyethanol", "COCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"methoxypropanol", "propanediol", "methoxycyclohexanol",
                         "aminomethyl propanediol"};
  ExpectFailures(std::begin(names), std::end(names));
}

// The locant before "yl" names the attachment atom (OPSIN's structures of
// the parent compounds; for the bare groups by hand).
TEST(OrganicNames, LocatedYlEndings) {
  const NameCase cases[] = {
      {"prop-2-yl", "CC(C)*"},
      {"but-2-yl", "CC(CC)*"},
      {"1-(prop-2-yl)benzene", "CC(C)C1=CC=CC=C1"},
      {"2-(prop-2-yl)phenol", "CC(C)C1=C(C=CC=C1)O"},
      {"hex-3-yl acetate", "C(C)(=O)OC(CC)CCC"},
      {"prop-1-yl", "C(CC)*"},
      {"2-hex-1-ynylphenol", "C(#CCCCC)C1=C(C=CC=C1)O"},
      {"but-3-en-2-yl", "CC(C=C)*"},
      {"propyl", "C(CC)*"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Trivial names once misread as systematic ones fail rather than give
// another compound: an oxide of one group, and ring names whose heteroatom
// positions are open (pentazocine, diazolidinyl urea).
TEST(OrganicNames, TrivialNamesMisreadAsSystematicFail) {
  const char* names[] = {"mesityl oxide", "pentazocine", "diazolidinyl urea", "methyl oxide"};
  ExpectFailures(std::begin(names), std::end(names));
}

// A methyl on the histidine nitrogen that has no hydrogen in the parent's
// tautomer takes the other tautomer (no four-bonded neutral nitrogen).
TEST(OrganicNames, MethylhistidineTautomer) {
  const NameCase cases[] = {
      {"3-methylhistidine", "CN1C=NC=C1CC(N)C(=O)O"},  // OPSIN's, without its L
      {"1-methylhistidine", "CN1C=C(CC(N)C(=O)O)N=C1"},
      {"histidine", "NC(CC1=CNC=N1)C(=O)O"},  // OPSIN's, without its L
      {"3-methylimidazole", "CN1C=CN=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Borneol and isoborneol: the bridgeheads of the bicycle have the one
// configuration pair they can have; OPSIN's structures of the systematic
// names (1R,2S,4R)- and (1R,2R,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-ol.
TEST(OrganicNames, BorneolStereo) {
  const NameCase cases[] = {
      {"borneol", "C[C@@]12[C@H](C[C@@H](CC1)C2(C)C)O"},
      {"isoborneol", "C[C@@]12[C@@H](C[C@@H](CC1)C2(C)C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hydrogen isotope with a chalcogenide word is the water-type hydride.
TEST(OrganicNames, HydrogenIsotopeChalcogenides) {
  const NameCase cases[] = {
      // by hand
      {"deuterium oxide", "[2H]O[2H]"},
      {"tritium oxide", "[3H]O[3H]"},
      {"deuterium sulfide", "[2H]S[2H]"},
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// E/Z on a C=NH bond keeps its configuration through an explicit hydrogen.
TEST(OrganicNames, ImineConfiguration) {
  const NameCase cases[] = {
      {"(E)-ethanimine", "C(/C)=N\\[H]"},
      {"(Z)-ethanimine", "C(/C)=N/[H]"},
      {"(1E)-ethanimine", "C(/C)=N\\[H]"},
      {"(E)-propan-1-imine", "C(/CC)=N\\[H]"},
      {"ethanimine", "CC=N"},
      {"(E)-N-methylethanimine", "C/N=C/C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated prefixes of a benzyl group go on its ring when they fill it;
// fewer leave the ring positions open and the name fails. Located ones
// (alpha, 4-, p-) stay where they are named.
TEST(OrganicNames, BenzylRingPrefixes) {
  const NameCase cases[] = {
      {"pentachlorobenzyl acetate", "C(C)(=O)OCC1=C(C(=C(C(=C1Cl)Cl)Cl)Cl)Cl"},
      {"pentafluorobenzyl bromide", "FC1=C(C(=C(C(=C1CBr)F)F)F)F"},
      {"pentamethylbenzyl chloride", "CC1=C(C(=C(C(=C1CCl)C)C)C)C"},
      {"2,4-dichlorobenzyl alcohol", "ClC1=C(CO)C=CC(=C1)Cl"},
      {"alpha-chlorobenzyl chloride", "ClC(C1=CC=CC=C1)Cl"},
      {"4-chlorobenzyl chloride", "ClC1=CC=C(CCl)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"dimethoxybenzyl alcohol", "chlorobenzyl chloride",
                         "trimethoxybenzyl chloride"};
  ExpectFailures(std::begin(names), std::end(names));
}

// "acid chloride" after an acid makes an acyl (or sulfonyl) halide of every
// acid group: one halide word serves all, as does one per group.
TEST(OrganicNames, AcidHalideWords) {
  const NameCase cases[] = {
      {"acetic acid chloride", "C(C)(=O)Cl"},
      {"acetic acid bromide", "C(C)(=O)Br"},
      {"benzene-1,4-dicarboxylic acid chloride", "C1(=CC=C(C=C1)C(=O)Cl)C(=O)Cl"},
      {"terephthalic acid dichloride", "C(C1=CC=C(C(=O)Cl)C=C1)(=O)Cl"},
      {"succinic acid chloride", "C(CCC(=O)Cl)(=O)Cl"},
      {"benzenesulfonic acid chloride", "C1(=CC=CC=C1)S(=O)(=O)Cl"},
      {"citric acid chloride", "C(CC(O)(C(=O)Cl)CC(=O)Cl)(=O)Cl"},
      // Salts stay salts (by hand).
      {"choline chloride", "OCC[N+](C)(C)C.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"terephthalic acid trichloride"};
  ExpectFailures(std::begin(names), std::end(names));
}

// Propiophenone is numbered like acetophenone: chain 1 to 3 from the C=O,
// ring 1' to 6'; plain 4 and o, m, p can only mean the ring.
TEST(OrganicNames, PropiophenoneChainLocants) {
  const NameCase cases[] = {
      {"2-aminopropiophenone", "NC(C(=O)C1=CC=CC=C1)C"},
      {"2-bromopropiophenone", "BrC(C(=O)C1=CC=CC=C1)C"},
      {"3-chloropropiophenone", "ClCCC(=O)C1=CC=CC=C1"},
      {"2'-chloropropiophenone", "ClC1=C(C=CC=C1)C(CC)=O"},
      {"4'-chloropropiophenone", "ClC1=CC=C(C=C1)C(CC)=O"},
      // by hand: the ring, as before
      {"4-methylpropiophenone", "CC1=CC=C(C=C1)C(CC)=O"},
      {"o-chloropropiophenone", "ClC1=C(C=CC=C1)C(CC)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Oxido on a sulfur that has two ring bonds names the S-oxide (S=O); a
// sulfinate keeps its anion.
TEST(OrganicNames, OxidoOnSulfurIsOxide) {
  const NameCase cases[] = {
      {"1,1-dioxidothiolan-3-yl acetate", "C(C)(=O)OC1CS(CC1)(=O)=O"},
      {"2-(1,1-dioxidoisothiazolidin-2-yl)pyridine", "O=S1(N(CCC1)C1=NC=CC=C1)=O"},
      {"sodium methanesulfinate", "CS(=O)[O-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A substituent on the ring nitrogen that is not the NH of the parent's
// tautomer (guanine is drawn 7H): the NH beside the same carbon gives up its
// hydrogen, no ring carbon gains one.
TEST(OrganicNames, SubstitutedPurineNitrogen) {
  const NameCase cases[] = {
      {"9-methylguanine", "CN1C=2N=C(NC(C2N=C1)=O)N"},
      {"9-carboxymethoxymethylguanine", "C(=O)(O)COCN1C=2N=C(NC(C2N=C1)=O)N"},
      {"3-methylguanine", "CN1C(=NC(C=2NC=NC12)=O)N"},
      {"9-methylthioguanine", "CN1C=2N=C(NC(C2N=C1)=S)N"},
      {"9-(2-hydroxyethoxymethyl)guanine", "OCCOCN1C=2N=C(NC(C2N=C1)=O)N"},
      {"9-ethylguanine", "C(C)N1C=2N=C(NC(C2N=C1)=O)N"},
      {"7-methylguanine", "CN1C=NC=2N=C(NC(C12)=O)N"},
      {"guanine", "N1C(N)=NC=2N=CNC2C1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace

// An N-oxide is written N+ beside O- (the nitrogen keeps its hydrogens), not
// as a five-bonded nitrogen.
TEST(OrganicNames, NOxidesAreChargeSeparated) {
  const NameCase cases[] = {
      {"pyridine N-oxide", "[N+]1(=CC=CC=C1)[O-]"},
      {"trimethylamine N-oxide", "C[N+](C)(C)[O-]"},
      {"4-methylmorpholine N-oxide", "C[N+]1(CCOCC1)[O-]"},
      {"quinoline N-oxide", "[N+]1(=CC=CC2=CC=CC=C12)[O-]"},
      {"ethanamine N-oxide", "CC[NH2+][O-]"},  // by hand: N+ keeps its two hydrogens
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}
