// Replacement names and lambda marks in the forms names use beside the
// plain parent: a replaced chain named as a group without its locant
// ("3-oxapentyl acetate" is 3-oxapentan-1-yl acetate), the suffix's locants
// written before the stem ("3-oxa-1,5-pentanediol"), and a lambda mark before
// a ring word that names its heteroatoms itself ("1lambda6-thiophene-1,1-
// dione", "1,1-dioxo-1lambda6-thiomorpholine"); unlocated carbon groups,
// which on a replaced chain would lengthen it, fail ("methyl-3-oxapentane").
// Expected structures are OPSIN's readings of the names, checked by hand
// against their meaning.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The group's free valence on C1, in esters, as a substituent and copied.
TEST(ReplacementLambdaContextReadings, ReplacedChainGroupBondsAtItsFirstCarbon) {
  const NameCase cases[] = {
      {"3-oxapentyl acetate", "CCOCCOC(C)=O"},
      {"3,6-dioxaheptyl acetate", "COCCOCCOC(C)=O"},
      {"3,6,9-trioxaundecyl acetate", "CCOCCOCCOCCOC(C)=O"},
      {"3,6,9-trioxadecyl methanesulfonate", "COCCOCCOCCOS(C)(=O)=O"},
      {"2,2-dimethyl-2-silapropyl acetate", "C[Si](C)(C)COC(C)=O"},
      {"2-(3-oxapentyl)benzoic acid", "CCOCCc1ccccc1C(=O)O"},
      {"1-(3,6-dioxaheptyl)piperidine", "COCCOCCN1CCCCC1"},
      {"1-(3-oxapentyl)-1H-pyrazole", "CCOCCn1cccn1"},
      {"bis(3-oxapentyl) ether", "CCOCCOCCOCC"},
      // Prefixes on the group keep the chain's numbering.
      {"1,5-dichloro-3-oxapentyl acetate", "ClCCOCC(Cl)OC(C)=O"},
      // The forms that were read already.
      {"3-oxapentan-1-yl acetate", "CCOCCOC(C)=O"},
      {"2-(3-oxapentan-1-yl)benzoic acid", "CCOCCc1ccccc1C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A replaced first carbon leaves no carbon for the free valence.
TEST(ReplacementLambdaContextReadings, ReplacedFirstPositionGroupFails) {
  const char* names[] = {"1-oxabutyl acetate", "oxapentyl acetate"};
  ExpectFailures(std::begin(names), std::end(names));
}

// An unlocated carbon group on a replaced chain would take an end carbon
// and lengthen the chain; the name places it nowhere else.
TEST(ReplacementLambdaContextReadings, UnlocatedCarbonGroupOnReplacedChainFails) {
  const char* message = "Unlocated alkyl groups on the chain: their positions are not defined";
  const FailCase failures[] = {
      {"methyl-3-oxapentane", message},
      {"ethyl-3-oxapentane", message},
      {"hydroxymethyl-3-oxapentane", message},
      {"dimethyl-2-silapropane", message},
      {"hexamethyl-3-oxa-2,4-disilapentane", message},
      {"methyl-3-oxapentane-1,5-diol", message},
      {"methyl-3-oxapentyl acetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Located groups, groups on a heteroatom and alkyl words of their own stay.
  const NameCase cases[] = {
      {"2-methyl-3-oxapentane", "CC(C)OCC"},
      {"2,2-dimethyl-2-silapropane", "C[Si](C)(C)C"},
      {"N-methyl-3,6-dioxaoctane-1,8-diamine", "CNCCOCCOCCN"},
      {"ethyl 3-oxapentyl ether", "CCOCCOCC"},
      {"methyl 3,6-dioxaheptanoate", "COCCOCC(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Locants before the stem belong to the suffix when the ending takes as many.
TEST(ReplacementLambdaContextReadings, SuffixLocantsBeforeTheStem) {
  const NameCase cases[] = {
      {"3-oxa-1,5-pentanediol", "OCCOCCO"},
      {"3,6-dioxa-1,8-octanediol", "OCCOCCOCCO"},
      {"3,6,9-trioxa-1,11-undecanediol", "OCCOCCOCCOCCO"},
      {"3,6-dioxa-1,8-octanediamine", "NCCOCCOCCN"},
      {"3-thia-1,5-pentanediamine", "NCCSCCN"},
      {"3-aza-1,5-pentanediol", "OCCNCCO"},
      {"3-oxa-1-pentanol", "OCCOCC"},
      {"3-oxa-1,5-pentanedioic acid", "OC(=O)COCC(=O)O"},
      {"3,6-dioxa-1,8-octanedioic acid", "OC(=O)COCCOCC(=O)O"},
      // The usual order stays.
      {"3-oxapentane-1,5-diol", "OCCOCCO"},
      {"3,6-dioxaoctane-1,8-diamine", "NCCOCCOCCN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A locant count the ending does not take is no suffix locant list.
TEST(ReplacementLambdaContextReadings, SuffixLocantCountMismatchFails) {
  const char* names[] = {"3-oxa-1,5-pentanol", "3-oxa-1-pentanediol", "3-oxa-1,5-pentane"};
  ExpectFailures(std::begin(names), std::end(names));
}

// The lambda atom takes the hydrogens of its bonding number, which the oxo
// groups and ketone suffixes replace.
TEST(ReplacementLambdaContextReadings, LambdaBeforeRingWord) {
  const NameCase cases[] = {
      {"1lambda6-thiophene-1,1-dione", "O=S1(=O)C=CC=C1"},
      {"tetrahydro-1lambda6-thiophene-1,1-dione", "O=S1(=O)CCCC1"},
      {"2,3-dihydro-1lambda6-thiophene-1,1-dione", "O=S1(=O)CCC=C1"},
      {"1lambda6-thiomorpholine-1,1-dione", "O=S1(=O)CCNCC1"},
      {"1,1-dioxo-1lambda6-thiomorpholine", "O=S1(=O)CCNCC1"},
      {"1-oxo-1lambda4-thiomorpholine", "O=S1CCNCC1"},
      {"1lambda4-thiomorpholin-1-one", "O=S1CCNCC1"},
      {"4-(1,1-dioxo-1lambda6-thiomorpholin-4-yl)aniline", "Nc1ccc(cc1)N1CCS(=O)(=O)CC1"},
      {"1lambda6-benzothiophene-1,1-dione", "O=S1(=O)C=Cc2ccccc12"},
      {"1,1-dioxo-1lambda6-benzothiophen-3-one", "O=C1CS(=O)(=O)c2ccccc12"},
      {"1lambda6-thiopyran-1,1-dione", "O=S1(=O)CC=CC=C1"},
      {"3,4-dihydro-2H-1lambda6-thiochromene-1,1-dione", "O=S1(=O)CCCc2ccccc12"},
      // Without a group to take them the hydrogens stay.
      {"1lambda4-thiophene", "[SH2]1C=CC=C1"},
      {"1lambda6-thiophene", "[SH4]1C=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A mark on a carbon, or a number the atom cannot reach in steps of two.
TEST(ReplacementLambdaContextReadings, LambdaOnNoFittingAtomFails) {
  const char* message =
      "The lambda bonding number before the ring name names no ring heteroatom that can take it";
  const FailCase failures[] = {
      {"2lambda4-thiophene", message},
      {"1lambda6-pyridine", message},
      {"1lambda3-thiophene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
