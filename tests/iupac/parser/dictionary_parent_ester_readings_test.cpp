// Trivially named parents whose groups or ester groups the name places
// without locants: an "acid ... ester" name on an acid whose prefixes carry
// acid groups (oxalo, carboxy) esterifies all of them with as many copies
// of one group and fails where unlike groups leave the acid groups open;
// unlocated groups on semicarbazide and isourea, whose places are not
// alike, fail; so does carboxy before diphenylamine, a ring place by use,
// and halogens before thymine, its methyl or its ring. Expected structures
// were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(DictionaryParentEsterReadings, CopiesTakeThePrefixAcidGroupsToo) {
  const NameCase cases[] = {
      // Dialkyl 2-oxobutanedioates.
      {"oxaloacetic acid dibenzyl ester", "O=C(OCc1ccccc1)CC(=O)C(=O)OCc1ccccc1"},
      {"oxaloacetic acid diallyl ester", "C=CCOC(=O)CC(=O)C(=O)OCC=C"},
      {"oxaloacetic acid di-tert-butyl ester", "CC(C)(C)OC(=O)CC(=O)C(=O)OC(C)(C)C"},
      // A carboxy prefix on the ring of the acid group, or on its chain.
      {"(4-carboxyphenyl)acetic acid diethyl ester", "CCOC(=O)Cc1ccc(cc1)C(=O)OCC"},
      {"3-carboxypropanoic acid diethyl ester", "CCOC(=O)CCC(=O)OCC"},
      {"4-carboxybenzoic acid dimethyl ester", "COC(=O)c1ccc(cc1)C(=O)OC"},
      // Unchanged readings: every acid group, and one group on acid groups
      // that are alike.
      {"oxalosuccinic acid triisopropyl ester", "CC(C)OC(=O)CC(C(=O)C(=O)OC(C)C)C(=O)OC(C)C"},
      {"carboxymethylsuccinic acid trimethyl ester", "COC(=O)CC(CC(=O)OC)C(=O)OC"},
      {"4-carboxybenzoic acid methyl ester", "COC(=O)c1ccc(cc1)C(=O)O"},
      // No more groups than the name's own acid groups: they are that
      // acid's, as an ester of the acid the name gives.
      {"oxalosuccinic acid dibutyl ester", "CCCCOC(=O)CC(C(=O)C(=O)O)C(=O)OCCCC"},
      {"carboxymethylsuccinic acid dimethyl ester", "COC(=O)CC(CC(=O)O)C(=O)OC"},
      {"oxaloacetic acid monoethyl ester", "CCOC(=O)CC(=O)C(=O)O"},
      {"4-(carboxymethyl)benzoic acid methyl ester", "COC(=O)c1ccc(CC(=O)O)cc1"},
      // An acyl group joined through an amide keeps its own acid group: the
      // ester is the C-terminal one of the peptide.
      {"aspartylphenylalanine methyl ester", "COC(=O)C(Cc1ccccc1)NC(=O)C(N)CC(=O)O"},
      {"glutamylglycine ethyl ester", "CCOC(=O)CNC(=O)C(N)CCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(DictionaryParentEsterReadings, UnlikeGroupsOnUnlikeAcidGroupsFail) {
  const char* const differ = "Groups before \"ester\" on an acid of";
  const FailCase failures[] = {
      // Before, the ethyl went onto the methyl (a propyl ester).
      {"oxaloacetic acid ethyl methyl ester", differ},
      {"oxalosuccinic acid diethyl methyl ester", differ},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(DictionaryParentEsterReadings, SemicarbazideAndIsoureaPlaces) {
  const NameCase cases[] = {
      {"4-ethylsemicarbazide", "CCNC(=O)NN"},
      {"1-methylsemicarbazide", "CNNC(N)=O"},
      {"4-allylthiosemicarbazide", "C=CCNC(=S)NN"},
      {"O-benzylisourea", "NC(=N)OCc1ccccc1"},
      {"O-propylisourea", "CCCOC(N)=N"},
      {"S-propylisothiourea", "CCCSC(N)=N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const semicarbazide = "Unlocated prefix on semicarbazide";
  const char* const isourea = "Unlocated prefix on isourea";
  const FailCase failures[] = {
      // 1-, 2- and 4-substituted compounds are all in use (before, 1-).
      {"ethylsemicarbazide", semicarbazide},
      {"benzylsemicarbazide", semicarbazide},
      {"diethylsemicarbazide", semicarbazide},
      {"phenylthiosemicarbazide", semicarbazide},
      {"methylselenosemicarbazide", semicarbazide},
      // O- or S-alkyl by use, or N- (before, N-).
      {"butylisourea", isourea},
      {"benzylisourea", isourea},
      {"propylisothiourea", isourea},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(DictionaryParentEsterReadings, CarboxyDiphenylamineAndHalothymine) {
  const NameCase cases[] = {
      // The nitrogen named: a carbamic acid as written.
      {"N-carboxydiphenylamine", "OC(=O)N(c1ccccc1)c1ccccc1"},
      {"propanoyldiphenylamine", "CCC(=O)N(c1ccccc1)c1ccccc1"},
      {"6-methylthymine", "Cc1[nH]c(=O)[nH]c(=O)c1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // N-phenylanthranilic acid or its 3- or 4-isomer (before, N-carboxy).
      {"carboxydiphenylamine", "Unlocated prefixes on the phenyl group of an amine"},
      // 5-(trifluoromethyl)uracil by use, or the ring's CH.
      {"difluorothymine", "Unlocated halogens before thymine"},
      {"iodothymine", "Unlocated halogens before thymine"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
