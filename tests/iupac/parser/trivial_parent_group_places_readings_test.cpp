// Where unlocated groups go on parents whose names chemists write without
// locants: both nitrogens of piperazine for copies of a small group, the
// imide nitrogen of succinimide for a group on halogen or oxygen, C5 of
// uracil for a halogen or nitro group, N1 of uracil for a nucleoside's sugar
// ring, the nitrogen of amphetamine for a
// benzyl or acyl group, position 4 of aminohippurate; and the names that
// give no place (more groups than a ring's one NH takes, a carbon group on
// succinimide or uracil, a ring group on amphetamine, two copies of a group on an
// ethyl or methyl group before a class word of two groups, acylmethyl before
// choline) fail with a message. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Two copies of a small group take both NH of piperazine or imidazolidine,
// as two alkyl or acyl groups do, not two carbons beside a nitrogen.
TEST(TrivialParentGroupPlaces, CopiesTakeBothRingNitrogens) {
  const NameCase cases[] = {
      {"dinitrosopiperazine", "O=NN1CCN(CC1)N=O"},
      {"dinitropiperazine", "O=N(=O)N1CCN(CC1)N(=O)=O"},
      {"dichloropiperazine", "ClN1CCN(CC1)Cl"},
      {"dihydroxypiperazine", "ON1CCN(CC1)O"},
      {"dinitrosoimidazolidine", "O=NN1CN(CC1)N=O"},
      {"DINITROSOPIPERAZINE", "O=NN1CCN(CC1)N=O"},
      // As before: the alkyl groups, and a located or single group.
      {"dimethylpiperazine", "CN1CCN(CC1)C"},
      {"1,4-dinitrosopiperazine", "O=NN1CCN(CC1)N=O"},
      {"nitrosopiperazine", "O=NN1CCNCC1"},
      // by hand: methyl and nitroso on the two nitrogens (the nitrosamine
      // MNP); OPSIN puts the methyl on C2.
      {"methylnitrosopiperazine", "CN1CCN(CC1)N=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Piperazine, dinitroso-", "O=NN1CCN(CC1)N=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A bare ring of carbons and one NH takes one unlocated group on the
// nitrogen; more name no places on the ring (by hand: 2,6-, 3,5-, 2,2- and
// other dimethylpiperidines are all sold, and the first free places give the
// 1,2-isomer; OPSIN reads 4,4-).
TEST(TrivialParentGroupPlaces, MoreGroupsThanOneRingNitrogenTakesFail) {
  const char* message = "More unlocated groups before a ring with one NH than its nitrogen takes";
  const FailCase failures[] = {
      {"dimethylpiperidine", message},
      {"trimethylpiperidine", message},
      {"tetramethylpiperidine", message},
      {"diethylpiperidine", message},
      {"ethylmethylpiperidine", message},
      {"dichloropiperidine", message},
      {"dimethylpyrrolidine", message},
      {"dimethylazetidine", message},
      {"dimethylpiperidine hydrochloride", message},
      {"Thienyl cyclohexylpiperidine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methylpiperidine", "CN1CCCCC1"},        {"acetylpiperidine", "CC(=O)N1CCCCC1"},
      {"nitrosopiperidine", "O=NN1CCCCC1"},     {"2,6-dimethylpiperidine", "CC1CCCC(C)N1"},
      {"1,2-dimethylpiperidine", "CN1CCCCC1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// by hand: N-hydroxy-, N-bromo-, N-chloro- and N-iodosuccinimide (NHS, NBS,
// NCS, NIS) are what the names without locants mean; OPSIN puts the group
// on C3. A carbon group may be the nitrogen's or the ring's.
TEST(TrivialParentGroupPlaces, SuccinimideNitrogenGroups) {
  const NameCase cases[] = {
      {"hydroxysuccinimide", "ON1C(=O)CCC1=O"},
      {"bromosuccinimide", "BrN1C(=O)CCC1=O"},
      {"chlorosuccinimide", "ClN1C(=O)CCC1=O"},
      {"iodosuccinimide", "IN1C(=O)CCC1=O"},
      {"acetoxysuccinimide", "CC(=O)ON1C(=O)CCC1=O"},
      {"hydroxysulfosuccinimide", "ON1C(=O)CC(C1=O)S(=O)(=O)O"},
      {"HYDROXYSUCCINIMIDE", "ON1C(=O)CCC1=O"},
      // As before (OPSIN).
      {"N-bromosuccinimide", "BrN1C(=O)CCC1=O"},
      {"N-methylsuccinimide", "CN1C(=O)CCC1=O"},
      {"3-methylpyrrolidine-2,5-dione", "CC1CC(=O)NC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Succinimide, hydroxy-", "ON1C(=O)CCC1=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const char* message = "An unlocated carbon group before succinimide";
  const FailCase failures[] = {
      {"methylsuccinimide", message},
      {"ethylsuccinimide", message},
      {"phenylsuccinimide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A halogen, nitro or trifluoromethyl group without a locant on uracil is
// the 5-substituted base, not an N-halogen; an amino or hydroxy group names
// no place (by hand: 5- and 6-aminouracil are both in use; OPSIN reads 5-).
TEST(TrivialParentGroupPlaces, UracilGroupsWithoutLocant) {
  const NameCase cases[] = {
      {"Fluoro Uracil", "FC1=CNC(=O)NC1=O"},
      {"fluoro-uracil", "FC1=CNC(=O)NC1=O"},
      {"chlorouracil", "ClC1=CNC(=O)NC1=O"},
      {"iodouracil", "IC1=CNC(=O)NC1=O"},
      {"nitrouracil", "O=N(=O)C1=CNC(=O)NC1=O"},
      {"trifluoromethyluracil", "FC(F)(F)C1=CNC(=O)NC1=O"},
      // As before.
      {"fluorouracil", "FC1=CNC(=O)NC1=O"},
      {"5-fluorouracil", "FC1=CNC(=O)NC1=O"},
      {"1-methyl uracil", "Cn1ccc(=O)[nH]c1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Uracil, fluoro-", "FC1=CNC(=O)NC1=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  const char* message = "An unlocated amino or hydroxy group before uracil";
  const FailCase failures[] = {
      {"aminouracil", message},
      {"hydroxyuracil", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Any other unlocated group before uracil names no place either: the
// carbon, cyano and alkoxy uracils are in use on N1 and on C5 or C6
// ("methyluracil" is sold as 6-methyluracil, thymine is 5-methyluracil,
// "ethynyluracil" is 5-ethynyluracil; by hand). The sugar ring of a
// nucleoside, joined beside its ring oxygen, keeps N1, as tegafur's
// oxolanyl group does (by hand; OPSIN puts it on C5).
TEST(TrivialParentGroupPlaces, UracilOtherGroupsWithoutLocantFail) {
  const char* message = "An unlocated group before uracil names no place";
  const FailCase failures[] = {
      {"methyluracil", message},  {"ethynyluracil", message}, {"hydroxymethyluracil", message},
      {"benzyluracil", message},  {"phenyluracil", message},  {"cyanouracil", message},
      {"methoxyuracil", message}, {"carboxyuracil", message}, {"(thiophen-2-yl)uracil", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Uracil, methyl-").c_str(), message);
  // The same on the thiouracils written with their locant: a carbon group
  // names no place ("propylthiouracil" is the 6-propyl compound), a halogen
  // takes C5 (OPSIN).
  const FailCase thio[] = {
      {"methyl-2-thiouracil", message},
      {"propyl-2-thiouracil", message},
      {"benzyl-4-thiouracil", message},
  };
  ExpectFailures(std::begin(thio), std::end(thio));
  const NameCase cases[] = {
      {"chloro-2-thiouracil", "ClC=1C(NC(NC1)=S)=O"},
      {"(oxolan-2-yl)uracil", "O=C1C=CN(C2CCCO2)C(=O)N1"},
      {"1-methyluracil", "Cn1ccc(=O)[nH]c1=O"},
      {"6-methyluracil", "CC1=CC(=O)NC(=O)N1"},
      {"5-ethynyluracil", "C#CC1=CNC(=O)NC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A benzyl or acyl group takes amphetamine's nitrogen, as an alkyl does;
// any other unlocated group names no ring position (by hand: 2-, 3- and
// 4-fluoroamphetamine are all in use; OPSIN puts the group on the nitrogen).
TEST(TrivialParentGroupPlaces, AmphetamineGroups) {
  const NameCase cases[] = {
      {"benzylamphetamine", "C(c1ccccc1)NC(C)Cc1ccccc1"},
      {"Benzylamphetamine", "C(c1ccccc1)NC(C)Cc1ccccc1"},
      {"benzylamphetamine hydrochloride", "Cl.C(c1ccccc1)NC(C)Cc1ccccc1"},
      {"acetylamphetamine", "CC(=O)NC(C)Cc1ccccc1"},
      {"formylamphetamine", "O=CNC(C)Cc1ccccc1"},
      {"benzoylamphetamine", "O=C(c1ccccc1)NC(C)Cc1ccccc1"},
      // As before.
      {"methylamphetamine", "CNC(C)Cc1ccccc1"},
      {"4-fluoroamphetamine", "Fc1ccc(CC(N)C)cc1"},
      {"hydroxyamphetamine", "CC(N)Cc1ccc(O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "Unlocated prefixes on amphetamine's ring";
  const FailCase failures[] = {
      {"fluoroamphetamine", message},
      {"chloroamphetamine", message},
      {"methoxyamphetamine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// by hand: aminohippuric acid is 4-aminohippuric acid, and so are its anion,
// salts and esters named with the stem (OPSIN puts the amino group on the
// glycine carbon).
TEST(TrivialParentGroupPlaces, AminohippurateIsParaAmino) {
  const NameCase cases[] = {
      {"Aminohippurate", "Nc1ccc(cc1)C(=O)NCC(=O)[O-]"},
      {"sodium aminohippurate", "[Na+].Nc1ccc(cc1)C(=O)NCC(=O)[O-]"},
      {"Aminohippurate Sodium", "[Na+].Nc1ccc(cc1)C(=O)NCC(=O)[O-]"},
      {"ethyl aminohippurate", "CCOC(=O)CNC(=O)c1ccc(N)cc1"},
      {"aminohippuric acid", "Nc1ccc(cc1)C(=O)NCC(=O)O"},
      {"4-aminohippuric acid", "Nc1ccc(cc1)C(=O)NCC(=O)O"},
      {"2-aminohippuric acid", "Nc1ccccc1C(=O)NCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two copies of a group on an ethyl or methyl group before a class word of
// two groups may count the groups (by hand: "dichloroethyl ether" is sold as
// bis(2-chloroethyl) ether, "dihydroxyethyl sulfide" is thiodiglycol) or the
// prefix; two OH on the far carbon of an ethyl group make a gem-diol no one
// means. OPSIN reads bis(2,2-dichloroethyl) ether.
TEST(TrivialParentGroupPlaces, CopiesOnEthylBeforeClassWord) {
  const char* counted = "Two unlocated copies of a group on a methyl or ethyl group";
  const FailCase failures[] = {
      {"dihydroxyethyl sulfide", counted},
      {"dichloroethyl ether", counted},
      {"dichloroethyl sulfide", counted},
      {"dihydroxyethyl disulfide", counted},
      {"dichloromethyl ether", counted},
      {"dichloroethyl ketone", counted},
      {"dihydroxyethylamine", "would share its far carbon"},
      {"dihydroxyethylbenzene", "would share its far carbon"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"chloroethyl ether", "ClCCOCCCl"},
      {"bis(2-hydroxyethyl) sulfide", "OCCSCCO"},
      {"bis(2-chloroethyl) ether", "ClCCOCCCl"},
      {"dichloromethyl methyl ether", "COC(Cl)Cl"},
      {"1-chloro-2,2,2-trifluoroethyl difluoromethyl ether", "FC(F)OC(Cl)C(F)(F)F"},
      // by hand: three copies cannot count the two groups of an ether.
      {"trichloroethyl ether", "ClC(Cl)(Cl)COCC(Cl)(Cl)Cl"},
      // by hand: 2,3-dihydroxypropyl, as before (OPSIN reads 3,3-).
      {"dihydroxypropyl acrylate", "C=CC(=O)OCC(O)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "acetylmethylcholine" is methacholine by usage and an acetonyl ether by
// its words (by hand; OPSIN puts the acetyl on a carbon): it fails. The
// acyl cholines read as before (OPSIN).
TEST(TrivialParentGroupPlaces, AcylmethylBeforeCholineFails) {
  const char* message = "An acyl group run together with methyl before choline";
  const FailCase failures[] = {
      {"acetylmethylcholine", message},
      {"Acetylmethylcholine", message},
      {"benzoylmethylcholine chloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"acetylcholine", "CC(=O)OCC[N+](C)(C)C"},
      {"acetylcholine chloride", "CC(=O)OCC[N+](C)(C)C.[Cl-]"},
      {"benzoylcholine", "O=C(OCC[N+](C)(C)C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
