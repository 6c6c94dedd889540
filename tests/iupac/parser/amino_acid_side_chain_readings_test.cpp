// The side chains of amino acids reached by the locants chemists write: O-
// and S- for the hydroxy and sulfanyl groups of serine, threonine,
// homoserine and homocysteine, and primed numbers for the outer ring of
// thyronine and thyroxine. Expected structures are OPSIN's with its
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

}  // namespace
