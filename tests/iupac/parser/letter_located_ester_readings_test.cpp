// Groups of the class word "ester" located by a letter. A number names the
// acid group that takes the group, and a chalcogen letter the acid group's
// own chalcogen; a Greek letter or N names a carbon or the nitrogen of the
// acid's skeleton, where the group would become the acid's prefix and the
// ester word make no ester ("glycine alpha-methyl ester" is no alanine),
// save the letters of glutamic and aspartic acid's two carboxyl groups.
// Expected structures are OPSIN's or worked by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(LetterLocatedEsterReadings, NumberedAndChalcogenGroupsStay) {
  const NameCase cases[] = {
      // The acid group's number (by hand: C5 and C4 carry the side-chain
      // carboxyl of glutamic and aspartic acid).
      {"glutamic acid 5-methyl ester", "COC(=O)CCC(N)C(=O)O"},
      {"glutamic acid 1-methyl ester", "COC(=O)C(N)CCC(=O)O"},
      {"aspartic acid 4-tert-butyl ester", "CC(C)(C)OC(=O)CC(N)C(=O)O"},
      {"butanedioic acid 1-methyl ester", "COC(=O)CCC(=O)O"},
      // The acid group's own chalcogen.
      {"ethanethioic acid S-ethyl ester", "CCSC(C)=O"},
      {"ethanethioic acid O-ethyl ester", "CCOC(C)=S"},
      {"propanethioic acid S-propyl ester", "CCCSC(=O)CC"},
      {"carbamothioic acid S-ethyl ester", "CCSC(N)=O"},
      // A letter inside the group word is the group's own.
      {"acetic acid alpha-methylbenzyl ester", "CC(=O)OC(C)c1ccccc1"},
      {"acetic acid beta-phenylethyl ester", "CC(=O)OCCc1ccccc1"},
      // Inverted names keep the acid's prefixes apart from the ester group.
      {"Glycine, N-methyl-, ethyl ester", "CCOC(=O)CNC"},
      {"Glycine, N-acetyl-, ethyl ester", "CCOC(=O)CNC(C)=O"},
      {"glycine ethyl ester", "CCOC(=O)CN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(LetterLocatedEsterReadings, SkeletonLettersFail) {
  const char* message = "The letter locant before the group of \"ester\" names an atom of the acid";
  const FailCase failures[] = {
      // Greek letters: the alpha or beta carbon, or a letter the acid lacks.
      // (On glutamic and aspartic acid the letters of the carbons that bear
      // the two carboxyl groups name those groups by long usage and read:
      // amino_acid_ester_side_readings_test.cpp.)
      {"glycine alpha-methyl ester", message},
      {"glutamic acid beta-methyl ester", message},
      {"propanoic acid alpha-methyl ester", message},
      {"malonic acid alpha-ethyl ester", message},
      // N and the chalcogens of the side chain.
      {"glycine N-methyl ester", message},
      {"serine O-methyl ester", message},
      {"cysteine S-benzyl ester", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
