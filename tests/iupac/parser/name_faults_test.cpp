// Names that once gave a wrong structure or were not read, against the
// structures OPSIN gives for them (canonicalised by our own writer).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"

namespace {


using XqTest::ExpectStructures;
using XqTest::NameCase;  // smiles: OPSIN's structure for the name

// A multiplier before an alkoxy, alkanoyl or alkenyl prefix (each copy is a
// chain of its own).
TEST(NameFaults, MultipliedAlkoxyAcylAndAlkenylPrefixes) {
  const NameCase cases[] = {
      {"1,2-dimethoxybenzene", "COC1=C(C=CC=C1)OC"},
      {"1,4-diethoxybenzene", "C(C)OC1=CC=C(C=C1)OCC"},
      {"1,4-diethenylbenzene", "C(=C)C1=CC=C(C=C1)C=C"},
      {"1,2-diethynylbenzene", "C(#C)C1=C(C=CC=C1)C#C"},
      {"3,4-dimethoxybenzoic acid", "COC=1C=C(C(=O)O)C=CC1OC"},
      {"dimethoxymethane", "COCOC"},
      {"dibutanoyl peroxide", "C(CCC)(=O)OOC(CCC)=O"},
      {"1,2-dimethylbenzene", "CC1=C(C=CC=C1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Trivial acids whose double bond has a methyl-bearing carbon: that carbon
// keeps no hydrogen, and the bond keeps its configuration.
TEST(NameFaults, MethylSubstitutedCisTransAcids) {
  const NameCase cases[] = {
      {"mesaconic acid", "C(\\C(\\C)=C\\C(=O)O)(=O)O"},
      {"citraconic acid", "C(\\C(\\C)=C/C(=O)O)(=O)O"},
      {"angelic acid", "C(\\C(\\C)=C/C)(=O)O"},
      {"maleic acid", "C(\\C=C/C(=O)O)(=O)O"},
      {"fumaric acid", "C(\\C=C\\C(=O)O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Naphthionic acid is 4-aminonaphthalene-1-sulfonic acid; dansyl is the
// 5-(dimethylamino)naphthalene-1-sulfonyl group.
TEST(NameFaults, NaphthionicAndDansylWords) {
  const NameCase cases[] = {
      {"naphthionic acid", "S(=O)(C1=CC=C(N)C2=CC=CC=C12)(=O)O"},
      {"sodium naphthionate", "NC1=CC=C(C2=CC=CC=C12)S(=O)(=O)[O-].[Na+]"},
      {"naphthionyl chloride", "NC1=CC=C(C2=CC=CC=C12)S(=O)(=O)Cl"},
      {"dansyl chloride", "S(=O)(=O)(C1=CC=CC=2C(N(C)C)=CC=CC12)Cl"},
      {"dansic acid", "CN(C1=C2C=CC=C(C2=CC=C1)S(=O)(=O)O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A multiplied halogen is the dihalogen, not a six-membered ring of two
// halogen atoms; a halogen takes ring bonds only with a bonding number of 3.
TEST(NameFaults, DihalogensAndHalogenRings) {
  const NameCase cases[] = {
      {"dibromine", "BrBr"},
      {"diiodine", "II"},
      {"dichlorine", "ClCl"},
      {"difluorine", "FF"},
      {"bromine", "[Br]"},
      {"1,4-dioxine", "O1C=COC=C1"},
      {"1lambda3-iodole", "[IH]1C=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated prefixes of acetaldehyde go to the methyl carbon, not to the
// aldehyde carbon (which would make a methyl ketone or an acetyl halide).
TEST(NameFaults, AcetaldehydePrefixesOnTheMethyl) {
  const NameCase cases[] = {
      {"chloroacetaldehyde", "ClCC=O"},
      {"(2H-1,3-benzodioxol-5-yl)acetaldehyde", "O1COC2=C1C=CC(=C2)CC=O"},
      {"(4-methoxyphenyl)acetaldehyde", "COC1=CC=C(C=C1)CC=O"},
      {"chloroacetaldehyde oxime", "ClCC=NO"},
      {"trichloroacetaldehyde", "ClC(C=O)(Cl)Cl"},
      {"phenylacetaldehyde", "C1(=CC=CC=C1)CC=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A halogen prefix on sulfuric acid replaces a hydroxy group; an alkyl
// prefix still makes the ester.
TEST(NameFaults, HalosulfuricAcids) {
  const NameCase cases[] = {
      {"chlorosulfuric acid", "S(O)(=O)(=O)Cl"},
      {"fluorosulfuric acid", "S(O)(=O)(=O)F"},
      {"chlorosulfuric acid methyl ester", "COS(=O)(=O)Cl"},
      {"methylsulfuric acid", "COS(O)(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The nitrogen of a retained acid stem takes the N locant: the structure-to-
// name engine writes carbamates so ("ethyl N-methylcarbamate").
TEST(NameFaults, NLocantsOfAcidStems) {
  const NameCase cases[] = {
      {"ethyl N-methylcarbamate", "CNC(OCC)=O"},
      {"N-methylcarbamic acid", "CNC(O)=O"},
      {"ethyl N,N-dimethylcarbamate", "CN(C(OCC)=O)C"},
      {"methyl N-tert-butylcarbamate", "C(C)(C)(C)NC(OC)=O"},
      {"(1-methylpyridin-1-ium-3-yl) N,N-dimethylcarbamate", "CN(C(OC=1C=[N+](C=CC1)C)=O)C"},
      {"N-methyloxamic acid", "CNC(C(=O)O)=O"},
      {"methyl N-methylanthranilate", "CNC=1C(C(=O)OC)=CC=CC1"},
      {"ethyl carbamate", "C(N)(OCC)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Thio and dithio esters of carbamic acid: the ester's group goes on the
// charged chalcogen, not on the nitrogen.
TEST(NameFaults, CarbamothioateEsters) {
  const NameCase cases[] = {
      {"methyl carbamodithioate", "C(N)(=S)SC"},
      {"methyl N-methylcarbamodithioate", "CNC(=S)SC"},
      {"sodium N,N-dimethylcarbamodithioate", "CN(C(=S)[S-])C.[Na+]"},
      {"S-(3-ethylphenyl) N-(methoxymethyl)carbamothioate", "COCNC(SC1=CC(=CC=C1)CC)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An ester word after an acid with three hydroxy groups.
TEST(NameFaults, EsterWordAfterPhosphoricAcid) {
  const NameCase cases[] = {
      {"phosphoric acid tributyl ester", "C(CCC)OP(OCCCC)(OCCCC)=O"},
      {"phosphoric acid triethyl ester", "C(C)OP(OCC)(OCC)=O"},
      {"phosphoric acid dimethyl ester", "COP(OC)(O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The descriptors in front of an ester's alkyl word name atoms of that word,
// not of the acid.
TEST(NameFaults, StereoOfAnEstersAlkylWord) {
  const NameCase cases[] = {
      {"(1R,2S)-1-benzyl-3-(dimethylamino)-2-methyl-1-phenyl-propyl propanoate",
       "C(CC)(=O)O[C@]([C@H](CN(C)C)C)(C1=CC=CC=C1)CC1=CC=CC=C1"},
      {"(1S)-1-phenylethyl acetate", "C(C)(=O)O[C@@H](C)C1=CC=CC=C1"},
      {"(2R)-butan-2-yl acetate", "C(C)(=O)O[C@H](C)CC"},
      {"(2S)-2-methylbutyl propanoate", "C(CC)(=O)OC[C@H](CC)C"},
      {"ethyl (2R)-2-hydroxypropanoate", "O[C@@H](C(=O)OCC)C"},
      {"(2R)-2-hydroxypropyl (2S)-2-aminopropanoate", "N[C@H](C(=O)OC[C@@H](C)O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated R/S at the start of a bracketed prefix names the prefix's
// attachment atom, even where the parent holds another stereocentre.
TEST(NameFaults, UnlocatedDescriptorOfABracketedPrefix) {
  const NameCase cases[] = {
      {"2-[(S)-phenoxy(phenyl)methyl]morpholine", "O(C1=CC=CC=C1)[C@H](C1CNCCO1)C1=CC=CC=C1"},
      {"2-[(R)-phenoxy(phenyl)methyl]morpholine", "O(C1=CC=CC=C1)[C@@H](C1CNCCO1)C1=CC=CC=C1"},
      {"(2S)-2-[(S)-[(2-ethoxyphenyl)oxy]-phenyl-methyl]morpholine",
       "C(C)OC1=C(C=CC=C1)O[C@H]([C@@H]1CNCCO1)C1=CC=CC=C1"},
      {"1-[(R)-1-phenylethyl]piperidine", "C1(=CC=CC=C1)[C@@H](C)N1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Hydrazobenzene names the two phenyls joined by -NH-NH- (1,2-diphenylhydrazine),
// as azobenzene names them joined by -N=N-; not phenylhydrazine.
TEST(NameFaults, HydrazobenzeneIsTheDiphenylHydrazine) {
  const NameCase cases[] = {
      {"hydrazobenzene", "N(NC1=CC=CC=C1)C1=CC=CC=C1"},
      {"azobenzene", "N(=NC1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
