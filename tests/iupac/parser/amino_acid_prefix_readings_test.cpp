// Groups without a locant on an amino acid: alkyl, aryl and acyl groups are
// the amino nitrogen's, as many as it has hydrogens; a group bonded through
// a heteroatom names a side-chain position that the name does not give, and
// the name fails rather than put it on the nitrogen. Expected structures
// are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Hydroxyproline is 4-hydroxyproline, chlorophenylalanine mostly the
// 4-chloro compound, nitrotyrosine 3-nitrotyrosine: no chemist means the
// group on the amino nitrogen (before, all of these were read so, or, for a
// multiplied group, on the first ring positions: 2,3-diiodotyrosine).
TEST(AminoAcidPrefixReadings, HeteroatomGroupsNameNoPlace) {
  const char* const kText = "A group without a locant on an amino acid";
  const FailCase cases[] = {
      {"hydroxyproline", kText},
      {"hydroxylysine", kText},
      {"chlorophenylalanine", kText},
      {"fluorophenylalanine methyl ester", kText},
      {"aminophenylalanine", kText},
      {"nitrotyrosine", kText},
      {"iodotyrosine", kText},
      {"diiodotyrosine", kText},
      {"dibromotyrosine", kText},
      {"triiodothyronine", kText},
      {"dihydroxyphenylalanine", kText},
      {"methoxyphenylalanine", kText},
      {"acetoxyproline", kText},
      {"methylthioalanine", kText},
      {"sulfoalanine", kText},
      {"cyanoalanine", kText},
      {"carboxyglutamic acid", kText},
      {"N-acetylhydroxyproline", kText},
      {"hydroxyproline hydrochloride", kText},
      {"boronophenylalanine", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// More carbon groups than the amino nitrogen has hydrogens: the last ones
// would land on the alpha carbon (trimethylglycine read as
// N,N-dimethylalanine, glycyl-N,N-dimethylglycine as a ketone).
TEST(AminoAcidPrefixReadings, NitrogenWithoutHydrogenForTheGroup) {
  const char* const kText = "go to its amino nitrogen, which has no hydrogen left";
  const FailCase cases[] = {
      {"trimethylglycine", kText},
      {"trimethylalanine", kText},
      {"dimethylproline", kText},
      {"glycyl-N,N-dimethylglycine", kText},
      {"acetyl-N,N-dimethylglycine", kText},
      {"methyl-N,N-dimethylglycine", kText},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Unchanged readings: carbon and acyl groups on the nitrogen, the N-nitroso
// and sulfonyl groups, aryl groups on glycine's alpha carbon, and every
// located group.
TEST(AminoAcidPrefixReadings, NitrogenGroupsAndLocatedGroupsKept) {
  const NameCase cases[] = {
      {"methylglycine", "CNCC(=O)O"},
      {"dimethylalanine", "CC(C(=O)O)N(C)C"},
      {"dibenzylglycine", "O=C(O)CN(Cc1ccccc1)Cc1ccccc1"},
      {"diacetylglycine", "CC(=O)N(CC(=O)O)C(C)=O"},
      {"acetylsarcosine", "CC(=O)N(C)CC(=O)O"},
      {"methylsarcosine ethyl ester", "CCOC(=O)CN(C)C"},
      {"acetylcysteine", "CC(=O)NC(CS)C(=O)O"},
      {"formylmethionine", "CSCCC(NC=O)C(=O)O"},
      {"tosylproline", "Cc1ccc(cc1)S(=O)(=O)N1CCCC1C(=O)O"},
      {"nitrosoproline", "O=NN1CCCC1C(=O)O"},
      {"nitrososarcosine", "CN(CC(=O)O)N=O"},
      {"(tert-butoxycarbonyl)alanine", "CC(NC(=O)OC(C)(C)C)C(=O)O"},
      {"carbamoylglycine", "NC(=O)NCC(=O)O"},
      {"phenylglycine", "NC(C(=O)O)c1ccccc1"},
      {"4-hydroxyphenylglycine", "NC(C(=O)O)c1ccc(O)cc1"},
      {"acetylproline methyl ester", "COC(=O)C1CCCN1C(C)=O"},
      {"4-hydroxyproline", "OC1CNC(C1)C(=O)O"},
      {"3,5-diiodotyrosine", "NC(Cc1cc(I)c(O)c(I)c1)C(=O)O"},
      {"4-boronophenylalanine", "NC(Cc1ccc(cc1)B(O)O)C(=O)O"},
      {"N-hydroxyglycine", "ONCC(=O)O"},
      {"N-chloroglycine", "ClNCC(=O)O"},
      {"alpha-methylproline", "CC1(CCCN1)C(=O)O"},
      {"N,2-dimethylalanine", "CNC(C)(C)C(=O)O"},
      // A name of the dictionary: O-phospho-L-serine.
      {"phosphoserine", "N[C@@H](COP(=O)(O)O)C(=O)O"},
      // Worked by hand: the fourth group on the nitrogen makes the betaine.
      {"N,N,N-trimethylglycine", "C[N+](C)(C)CC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same groups before the acyl word of an amino acid, in a peptide or on
// another parent (before, hydroxyprolylglycine and chlorophenylalanylglycine
// put the group on the amino nitrogen, trimethylglycylglycine gave
// N,N-dimethylalanylglycine).
TEST(AminoAcidPrefixReadings, HeteroatomGroupsOnAcylWordsNameNoPlace) {
  const char* const kSideChain = "A group without a locant on an amino acid";
  const char* const kNoHydrogen = "go to its amino nitrogen, which has no hydrogen left";
  const FailCase cases[] = {
      {"hydroxyprolylglycine", kSideChain},
      {"hydroxy-prolyl-glycine", kSideChain},
      {"chlorophenylalanylglycine", kSideChain},
      {"diiodotyrosylglycine", kSideChain},
      {"nitroarginylglycine", kSideChain},
      {"cyanophenylalanylglycine", kSideChain},
      {"glycylhydroxyprolylglycine", kSideChain},
      {"hydroxyprolyl-4-hydroxyproline", kSideChain},
      {"hydroxyprolylglycine hydrochloride", kSideChain},
      {"hydroxyprolylglycine ethyl ester", kSideChain},
      {"hydroxyprolyl chloride", kSideChain},
      {"N-(hydroxyprolyl)aniline", kSideChain},
      {"N-(chlorophenylalanyl)glycine", kSideChain},
      {"prolylhydroxyproline", kSideChain},
      {"trimethylglycylglycine", kNoHydrogen},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Unchanged readings of acyl words: carbon and acyl groups on the nitrogen,
// the N-nitroso and sulfonyl groups, groups already on an acyl group
// (chloroacetyl) and every located group.
TEST(AminoAcidPrefixReadings, AcylWordNitrogenGroupsAndLocatedGroupsKept) {
  const NameCase cases[] = {
      {"glycylglycine", "NCC(=O)NCC(=O)O"},
      {"methylglycylglycine", "CNCC(=O)NCC(=O)O"},
      {"N-methylglycylglycine", "CNCC(=O)NCC(=O)O"},
      {"dimethylglycylglycine", "CN(C)CC(=O)NCC(=O)O"},
      {"acetylglycylglycine", "CC(=O)NCC(=O)NCC(=O)O"},
      {"N-acetyl-glycyl-alanine", "CC(=O)NCC(=O)NC(C)C(=O)O"},
      {"benzylprolylglycine", "O=C(O)CNC(=O)C1CCCN1Cc1ccccc1"},
      {"N-benzylcysteinylglycine", "O=C(O)CNC(=O)C(CS)NCc1ccccc1"},
      {"chloroacetylprolylglycine", "O=C(O)CNC(=O)C1CCCN1C(=O)CCl"},
      {"tosylprolylglycine", "Cc1ccc(S(=O)(=O)N2CCCC2C(=O)NCC(=O)O)cc1"},
      {"nitrosoprolylglycine", "O=NN1CCCC1C(=O)NCC(=O)O"},
      {"N-hydroxyglycylglycine", "O=C(O)CNC(=O)CNO"},
      {"4-hydroxyprolylglycine", "O=C(O)CNC(=O)C1CC(O)CN1"},
      {"4-hydroxy-prolyl-glycine", "O=C(O)CNC(=O)C1CC(O)CN1"},
      {"prolyl-4-hydroxyproline", "O=C(O)C1CC(O)CN1C(=O)C1CCCN1"},
      {"3,5-diiodotyrosylglycine", "NC(Cc1cc(I)c(O)c(I)c1)C(=O)NCC(=O)O"},
      {"4-chlorophenylalanylglycine", "NC(Cc1ccc(Cl)cc1)C(=O)NCC(=O)O"},
      {"S-benzylcysteinylglycine", "NC(CSCc1ccccc1)C(=O)NCC(=O)O"},
      // Worked by hand: the fourth group on the nitrogen makes the betaine.
      {"N,N,N-trimethylglycylglycine", "C[N+](C)(C)CC(=O)NCC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
