// "-amine" after a trivial acid stem: the ending names an amine, so the
// acid's amide ("benzamine" read as benzamide) is another molecule than
// written. Where the stem names an alkyl group (the fatty stems, piperonyl)
// the amine is that alkyl's; after any other acid stem the name fails.
// Expected structures are OPSIN's readings of the same names, except for
// the fatty and piperonyl amines, which OPSIN does not read: there they are
// OPSIN's readings of the systematic names in the comment.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Drug names and others that end in "-amine" after an acid stem; none of
// them means the amide.
TEST(AcidStemAmineReadings, AmineAfterAcidStemFails) {
  const char* message = "\"-amine\" after a trivial acid stem";
  const FailCase failures[] = {
      {"benzamine", message},
      {"phenoxybenzamine", message},
      {"gallamine", message},
      {"4-chlorobenzamine", message},
      {"N-methylbenzamine", message},
      {"N,N-diethylbenzamine", message},
      {"benzamine hydrochloride", message},
      {"acetamine", message},
      {"formamine", message},
      {"propionamine", message},
      {"butyramine", message},
      {"cinnamamine", message},
      {"vanillamine", message},
      {"nicotinamine", message},
      {"veratramine", message},
      {"cumamine", message},
      // With a replacement word the ending would build the thioamide, the
      // hydrazonamide or the amidine.
      {"thiobenzamine", message},
      {"thioacetamine", message},
      {"thiostearamine", message},
      {"hydrazonoacetamine", message},
      {"imidoacetamine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The amide, amidine and other endings of the same stems, the amine of the
// benzene ring, and the alkylamines of the stems that name an alkyl group:
// as before.
TEST(AcidStemAmineReadings, OtherEndingsAndAlkylStemsRead) {
  const NameCase cases[] = {
      {"benzamide", "C(C1=CC=CC=C1)(=O)N"},
      {"4-chlorobenzamide", "ClC1=CC=C(C(=O)N)C=C1"},
      {"N-methylbenzamide", "CNC(C1=CC=CC=C1)=O"},
      {"thiobenzamide", "C(C1=CC=CC=C1)(=S)N"},
      {"gallamide", "C(C1=CC(O)=C(O)C(O)=C1)(=O)N"},
      {"salicylamide", "C(C=1C(O)=CC=CC1)(=O)N"},
      {"cinnamamide", "C(C=CC1=CC=CC=C1)(=O)N"},
      {"acetamide", "C(C)(=O)N"},
      {"benzamidine", "C(C1=CC=CC=C1)(=N)N"},
      {"benzenamine", "C1(=CC=CC=C1)N"},
      // OPSIN's octadecan-1-amine, (Z)-octadec-9-en-1-amine,
      // N,N-dimethyloctadecan-1-amine and 1,3-benzodioxol-5-ylmethanamine.
      {"stearamine", "C(CCCCCCCCCCCCCCCCC)N"},
      {"oleamine", "C(CCCCCCC\\C=C/CCCCCCCC)N"},
      {"N,N-dimethylstearamine", "CN(CCCCCCCCCCCCCCCCCC)C"},
      {"piperonylamine", "O1COC2=C1C=CC(=C2)CN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
