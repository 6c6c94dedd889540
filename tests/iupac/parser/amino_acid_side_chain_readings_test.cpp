// The side chains of amino acids reached by the locants chemists write: O-
// and S- for the hydroxy and sulfanyl groups of serine, threonine,
// homoserine and homocysteine, primed numbers for the outer ring of
// thyronine and thyroxine, and the acid-group locants of the ester words of
// aspartic and glutamic acid. Expected structures are OPSIN's with its
// L-configuration dropped (the names give none).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// O- and S- name the side chain's chalcogen, as for tyrosine and cysteine;
// before, these names failed ("Locant O of a prefix names no position").
TEST(AminoAcidSideChainReadings, ChalcogenLocantsOfTheSideChain) {
  const NameCase cases[] = {
      {"O-methylserine", "COCC(N)C(=O)O"},
      {"O-benzylserine", "OC(=O)C(N)COCc1ccccc1"},
      {"O-phosphoserine", "OP(=O)(O)OCC(N)C(=O)O"},
      {"N,O-diacetylserine", "CC(=O)NC(COC(C)=O)C(=O)O"},
      {"O-methylserine methyl ester", "COCC(N)C(=O)OC"},
      {"O-tert-butylthreonine", "CC(OC(C)(C)C)C(N)C(=O)O"},
      {"O-acetylthreonine", "CC(OC(C)=O)C(N)C(=O)O"},
      {"O-acetylhomoserine", "CC(=O)OCCC(N)C(=O)O"},
      {"S-methylhomocysteine", "CSCCC(N)C(=O)O"},
      {"S-benzylhomocysteine", "OC(=O)C(N)CCSCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// 3,3',5-triiodothyronine is liothyronine, 3,3',5'-triiodothyronine reverse
// T3: the primed locants name the outer ring.
TEST(AminoAcidSideChainReadings, PrimedLocantsOfThyronine) {
  const NameCase cases[] = {
      {"3'-iodothyronine", "NC(Cc1ccc(Oc2ccc(O)c(I)c2)cc1)C(=O)O"},
      {"3,3',5-triiodothyronine", "NC(Cc1cc(I)c(Oc2ccc(O)c(I)c2)c(I)c1)C(=O)O"},
      {"3,5,3'-triiodothyronine", "NC(Cc1cc(I)c(Oc2ccc(O)c(I)c2)c(I)c1)C(=O)O"},
      {"3,3',5'-triiodothyronine", "NC(Cc1ccc(Oc2cc(I)c(O)c(I)c2)c(I)c1)C(=O)O"},
      {"3',5'-diiodothyronine", "NC(Cc1ccc(Oc2cc(I)c(O)c(I)c2)cc1)C(=O)O"},
      {"3'-isopropyl-3,5-diiodothyronine", "CC(C)c1cc(Oc2c(I)cc(CC(N)C(=O)O)cc2I)ccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Locants that name no atom of the side chain still fail: alanine has no
// side-chain oxygen, serine no sulfur, tyrosine no second ring, and the
// iodinated 3' carbon of thyroxine no hydrogen.
TEST(AminoAcidSideChainReadings, LocantsWithoutTheirAtomFail) {
  const char* const kText = "names no position of its parent that can take the group";
  const FailCase cases[] = {
      {"O-methylalanine", kText},
      {"S-methylserine", kText},
      {"3'-iodotyrosine", kText},
      {"3'-chlorothyroxine", "has no hydrogen left for it"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// The ester word after aspartic or glutamic acid: two groups take both acid
// groups, a located group the acid group of its locant (1 the alpha acid, 4
// or 5 the side chain's).
TEST(AminoAcidSideChainReadings, EstersOfTheAminoDiacids) {
  const NameCase cases[] = {
      {"glutamic acid diethyl ester", "CCOC(=O)CCC(N)C(=O)OCC"},
      {"glutamic acid 5-methyl ester", "COC(=O)CCC(N)C(=O)O"},
      {"glutamic acid 1-methyl ester", "COC(=O)C(N)CCC(=O)O"},
      {"glutamic acid 5-benzyl ester", "NC(CCC(=O)OCc1ccccc1)C(=O)O"},
      {"glutamic acid 1-tert-butyl 5-methyl ester", "COC(=O)CCC(N)C(=O)OC(C)(C)C"},
      {"N-acetylglutamic acid diethyl ester", "CCOC(=O)CCC(NC(C)=O)C(=O)OCC"},
      {"aspartic acid dimethyl ester", "COC(=O)CC(N)C(=O)OC"},
      {"aspartic acid 4-tert-butyl ester", "CC(C)(C)OC(=O)CC(N)C(=O)O"},
      {"aspartic acid 1-methyl ester", "COC(=O)C(N)CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One group, or two different ones, without locants: which acid group takes
// which is not named.
TEST(AminoAcidSideChainReadings, UnlocatedEsterGroupsOfTheAminoDiacidsFail) {
  const FailCase cases[] = {
      {"glutamic acid methyl ester", "which of them carries the ester is not named"},
      {"aspartic acid ethyl ester", "which of them carries the ester is not named"},
      {"glutamic acid ethyl methyl ester", "which acid group carries which group is not named"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
