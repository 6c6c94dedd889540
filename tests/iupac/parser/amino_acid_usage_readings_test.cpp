// Groups without a locant on an amino acid where usage names another place
// than the amino nitrogen: glycine's alpha carbon for the side chains of the
// non-standard amino acids (tert-butylglycine is tert-leucine, allylglycine
// 2-aminopent-4-enoic acid), the alpha carbon or the ring of an aromatic
// side chain (methyltyrosine is metirosine, alpha-methyltyrosine), and the
// SH, OH or NH of a side chain (benzylcysteine is S-benzylcysteine). These
// names fail rather than put the group on the nitrogen, as they did before.
// Aryl groups before glycine and glycyl take the alpha carbon. Expected
// structures are OPSIN's (its L-configuration left out) unless a comment
// says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kNoPlace = "A group without a locant on an amino acid: the amino nitrogen";

// Cycloalkyl, tert-alkyl, vinyl, allyl and propargyl groups on glycine name
// an amino acid's side chain on the alpha carbon by usage; OPSIN reads
// some on the alpha carbon and some on the nitrogen.
TEST(AminoAcidUsageReadings, GlycineSideChainGroupsNameNoPlace) {
  const FailCase cases[] = {
      {"tert-butylglycine", kNoPlace},
      {"TERT-BUTYLGLYCINE", kNoPlace},
      {"allylglycine", kNoPlace},
      {"propargylglycine", kNoPlace},
      {"vinylglycine", kNoPlace},
      {"cyclohexylglycine", kNoPlace},
      {"cyclopropylglycine", kNoPlace},
      {"cyclopentylglycine", kNoPlace},
      {"tert-butylglycine methyl ester", kNoPlace},
      {"allylglycine hydrochloride", kNoPlace},
      {"cyclohexylglycyl-alanine", kNoPlace},
      {"tert-butylglycylglycine", kNoPlace},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A carbon group on an acid whose side chain has a ring or an SH, OH or NH:
// the nitrogen, the alpha carbon and the side chain each take it in usage
// (N-methyltyrosine, metirosine; 1-methyltryptophan; S-benzylcysteine,
// S-carboxymethylcysteine; NG,NG-dimethylarginine).
TEST(AminoAcidUsageReadings, SideChainWithOtherPlacesNamesNoPlace) {
  const FailCase cases[] = {
      {"methyltyrosine", kNoPlace},
      {"methyltyrosine methyl ester", kNoPlace},
      {"methyltyrosylglycine", kNoPlace},
      {"methylphenylalanine", kNoPlace},
      {"methyltryptophan", kNoPlace},
      {"methylhistidine", kNoPlace},
      {"benzylcysteine", kNoPlace},
      {"methylcysteine", kNoPlace},
      {"methylcysteine hydrochloride", kNoPlace},
      {"tritylcysteine", kNoPlace},
      {"carboxymethylcysteine", kNoPlace},
      {"benzylcysteinylglycine", kNoPlace},
      {"methylserine", kNoPlace},
      {"methyllysine", kNoPlace},
      {"dimethylarginine", kNoPlace},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Unlocated groups on the aryl group of an arylglycine: by usage
// hydroxyphenylglycine is the 4-hydroxy compound and dihydroxyphenylglycine
// the 3,5-dihydroxy one; before, both took the first ring positions.
TEST(AminoAcidUsageReadings, UnlocatedGroupsOnArylglycineRingNameNoPlace) {
  const char* const kText = "Unlocated prefixes before a phenyl group and a chain parent";
  const FailCase cases[] = {
      {"hydroxyphenylglycine", kText}, {"dihydroxyphenylglycine", kText},
      {"methoxyphenylglycine", kText}, {"chlorophenylglycine", kText},
      {"methylphenylglycine", kText},  {"hydroxyphenylglycyl chloride", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// The acyl group of an arylglycine carries the aryl group on its alpha
// carbon, as the acid does (before, it went to the nitrogen).
TEST(AminoAcidUsageReadings, ArylglycylGroupsCarryTheArylOnTheAlphaCarbon) {
  const NameCase cases[] = {
      {"phenylglycyl chloride", "NC(c1ccccc1)C(=O)Cl"},
      {"phenylglycylglycine", "NC(c1ccccc1)C(=O)NCC(=O)O"},
      {"4-hydroxyphenylglycyl chloride", "NC(c1ccc(O)cc1)C(=O)Cl"},
      {"3-chloro-4-hydroxyphenylglycyl chloride", "NC(c1ccc(O)c(Cl)c1)C(=O)Cl"},
      {"N-(phenylglycyl)aniline", "NC(c1ccccc1)C(=O)Nc1ccccc1"},
      // Worked by hand: the N locant names the nitrogen (OPSIN puts the
      // phenyl on the alpha carbon).
      {"N-phenylglycylglycine", "c1ccccc1NCC(=O)NCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unchanged readings: plain alkyl and arylmethyl groups on glycine's
// nitrogen (sarcosine, N,N-dimethylglycine, the peptoid glycines), acyl
// groups, every located group and the CAS inverted forms.
TEST(AminoAcidUsageReadings, NitrogenAndLocatedGroupsKept) {
  const NameCase cases[] = {
      {"methylglycine", "CNCC(=O)O"},
      {"dimethylglycine", "CN(C)CC(=O)O"},
      {"benzylglycine", "OC(=O)CNCc1ccccc1"},
      {"ethylglycine", "CCNCC(=O)O"},
      {"isopropylglycine", "CC(C)NCC(=O)O"},
      {"butylglycine", "CCCCNCC(=O)O"},
      {"tritylglycine", "OC(=O)CNC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"N-tert-butylglycine", "CC(C)(C)NCC(=O)O"},
      {"N-allylglycine", "C=CCNCC(=O)O"},
      {"N-cyclohexylglycine", "OC(=O)CNC1CCCCC1"},
      {"2-cyclohexylglycine", "NC(C1CCCCC1)C(=O)O"},
      {"alpha-methyltyrosine", "CC(N)(Cc1ccc(O)cc1)C(=O)O"},
      {"N-methyltyrosine", "CNC(Cc1ccc(O)cc1)C(=O)O"},
      {"O-methyltyrosine", "COc1ccc(CC(N)C(=O)O)cc1"},
      {"1-methyltryptophan", "Cn1cc(CC(N)C(=O)O)c2ccccc21"},
      {"S-benzylcysteine", "NC(CSCc1ccccc1)C(=O)O"},
      {"S-methylcysteine", "CSCC(N)C(=O)O"},
      {"N-methylcysteine hydrochloride", "CNC(CS)C(=O)O.Cl"},
      {"N-benzylcysteinylglycine", "OC(=O)CNC(=O)C(CS)NCc1ccccc1"},
      {"acetyltyrosine", "CC(=O)NC(Cc1ccc(O)cc1)C(=O)O"},
      {"acetylphenylalanine", "CC(=O)NC(Cc1ccccc1)C(=O)O"},
      {"4-hydroxyphenylglycine", "NC(C(=O)O)c1ccc(O)cc1"},
      {"3,5-dihydroxyphenylglycine", "NC(C(=O)O)c1cc(O)cc(O)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The CAS index forms, put back in reading order as the program does.
TEST(AminoAcidUsageReadings, CasIndexFormsKept) {
  const NameCase cases[] = {
      {"Glycine, N-tert-butyl-", "CC(C)(C)NCC(=O)O"},
      {"Tyrosine, alpha-methyl-", "CC(N)(Cc1ccc(O)cc1)C(=O)O"},
      {"Glycine, N-methyl-", "CNCC(=O)O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
