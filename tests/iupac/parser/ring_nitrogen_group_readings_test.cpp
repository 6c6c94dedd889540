// Unlocated groups on saturated rings whose NH the names mean. On morpholine
// and its chalcogen analogues the ring's first atom with hydrogens is C2,
// beside the oxygen, but the names mean the N-substituted ring
// ("acetylmorpholine", "methylmorpholine"); more groups than the nitrogen
// takes, and a suffix without a locant right after the ring word, name no
// places and fail. Two groups on piperazine or imidazolidine take both
// nitrogens ("diacetylpiperazine"), not N1 and C2. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingNitrogenGroupReadings, OneUnlocatedGroupTakesTheNitrogen) {
  const NameCase cases[] = {
      {"acetylmorpholine", "CC(=O)N1CCOCC1"},
      {"formylmorpholine", "O=CN1CCOCC1"},
      {"methylmorpholine", "CN1CCOCC1"},
      {"ethylmorpholine", "CCN1CCOCC1"},
      {"phenylmorpholine", "c1ccc(cc1)N1CCOCC1"},
      {"benzylmorpholine", "C(c1ccccc1)N1CCOCC1"},
      {"acryloylmorpholine", "C=CC(=O)N1CCOCC1"},
      {"tosylmorpholine", "Cc1ccc(cc1)S(=O)(=O)N1CCOCC1"},
      {"nitrosomorpholine", "O=NN1CCOCC1"},
      {"aminomorpholine", "NN1CCOCC1"},
      {"ACETYLMORPHOLINE", "CC(=O)N1CCOCC1"},
      {"methylmorpholine hydrochloride", "Cl.CN1CCOCC1"},
      {"methylmorpholinium chloride", "[Cl-].C[NH+]1CCOCC1"},
      {"methylmorpholine-3-one", "CN1C(=O)COCC1"},
      {"acetylmorpholine-2-carboxylic acid", "CC(=O)N1CC(OCC1)C(=O)O"},
      {"methyl-2,6-dimethylmorpholine", "CN1CC(C)OC(C)C1"},
      {"acetylthiomorpholine", "CC(=O)N1CCSCC1"},
      {"benzoylthiomorpholine", "O=C(c1ccccc1)N1CCSCC1"},
      {"methylthiomorpholine 1,1-dioxide", "CN1CCS(=O)(=O)CC1"},
      {"methylselenomorpholine", "CN1CC[Se]CC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Morpholine, methyl-", "CN1CCOCC1"},
      {"Morpholine, acetyl-", "CC(=O)N1CCOCC1"},
      {"Thiomorpholine, 4-acetyl-", "CC(=O)N1CCSCC1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Located groups, the oxide rule, morpholino groups and the other rings with
// an NH read as before (OPSIN); on thiazolidine, whose C2 lies between the
// two heteroatoms, an unlocated group names no place (see
// saturated_ring_prefix_readings_test.cpp).
TEST(RingNitrogenGroupReadings, OtherReadingsStay) {
  const NameCase cases[] = {
      {"4-methylmorpholine", "CN1CCOCC1"},
      {"2-methylmorpholine", "CC1CNCCO1"},
      {"2,6-dimethylmorpholine", "CC1CNCC(C)O1"},
      {"N-acetylmorpholine", "CC(=O)N1CCOCC1"},
      {"methyl morpholine oxide", "C[N+]1([O-])CCOCC1"},
      {"morpholine-4-carbaldehyde", "O=CN1CCOCC1"},
      {"morpholine-4-carbonyl chloride", "ClC(=O)N1CCOCC1"},
      {"2-morpholinoethanol", "OCCN1CCOCC1"},
      {"4,4'-methylenedimorpholine", "C(N1CCOCC1)N1CCOCC1"},
      {"acetylpiperidine", "CC(=O)N1CCCCC1"},
      {"2-methylthiazolidine", "CC1NCCS1"},
      {"methylisoxazolidine", "CN1CCCO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "3-morpholinone", the locant before the ring word with the ketone run on
// (4-(4-aminophenyl)-3-morpholinone): morpholin-3-one, as with
// "2-piperidinone".
TEST(RingNitrogenGroupReadings, LocatedSuffixRunOn) {
  const NameCase cases[] = {
      {"3-morpholinone", "O=C1COCCN1"},
      {"2-morpholinone", "O=C1CNCCO1"},
      {"4-methyl-3-morpholinone", "CN1CCOCC1=O"},
      {"4-(4-aminophenyl)-3-morpholinone", "Nc1ccc(cc1)N1CCOCC1=O"},
      {"3-thiomorpholinone", "O=C1CSCCN1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingNitrogenGroupReadings, UnnamedPlacesFail) {
  const char* groups = "More unlocated groups before morpholine than its nitrogen takes";
  const char* suffix = "A suffix without a locant after morpholine leaves open";
  const FailCase failures[] = {
      // by hand: sold as the 2,6-, 2,5-, 3,5- and 2,2-isomers
      {"dimethylmorpholine", groups},
      {"trimethylmorpholine", groups},
      {"dimethylthiomorpholine", groups},
      // by hand: the 2- or 3-one; a carbonyl or sulfonyl group on the
      // nitrogen (the reagents) or on C2
      {"morpholinone", suffix},
      {"morpholinol", suffix},
      {"morpholinecarboxaldehyde", suffix},
      {"morpholinecarbonyl chloride", suffix},
      {"morpholinesulfonyl chloride", suffix},
      {"thiomorpholinecarboxamide", suffix},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingNitrogenGroupReadings, TwoGroupsTakeBothNitrogens) {
  const NameCase cases[] = {
      {"diacetylpiperazine", "CC(=O)N1CCN(CC1)C(C)=O"},
      {"dibenzylpiperazine", "C(c1ccccc1)N1CCN(CC1)Cc1ccccc1"},
      {"diformylpiperazine", "O=CN1CCN(CC1)C=O"},
      {"diethylpiperazine", "CCN1CCN(CC1)CC"},
      {"bis(2-hydroxyethyl)piperazine", "OCCN1CCN(CC1)CCO"},
      {"dibenzoylpiperazine", "O=C(c1ccccc1)N1CCN(CC1)C(=O)c1ccccc1"},
      {"dimethylpiperazine", "CN1CCN(C)CC1"},
      {"diphenylpiperazine", "c1ccc(cc1)N1CCN(CC1)c1ccccc1"},
      {"dimethylpiperazine dihydrochloride", "Cl.Cl.CN1CCN(C)CC1"},
      {"DIBENZYLPIPERAZINE", "C(c1ccccc1)N1CCN(CC1)Cc1ccccc1"},
      {"dimethylimidazolidine", "CN1CCN(C)C1"},
      {"diacetylimidazolidine", "CC(=O)N1CCN(C1)C(C)=O"},
      // As before: one group, located groups, adjacent nitrogens.
      {"methylpiperazine", "CN1CCNCC1"},
      {"2,5-dimethylpiperazine", "CC1CNC(C)CN1"},
      {"dimethylpyrazolidine", "CN1CCCN1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Piperazine, dimethyl-", "CN1CCN(C)CC1"},
      {"Piperazine, 1,4-dibenzoyl-", "O=C(c1ccccc1)N1CCN(CC1)C(=O)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
