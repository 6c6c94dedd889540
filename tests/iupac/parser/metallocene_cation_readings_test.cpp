// "-ium" after an unlocated metallocene word ("ferrocenium", "cobaltocenium")
// names the metallocene with its metal oxidized by one, as chemists use these
// words: [Fe(C5H5)2]+, not ferrocene with a hydron on a ring carbon.
// Expected structures are worked out by hand, written as the reader builds a
// metallocene (the centre bonded to the ten ring carbons); OPSIN puts the
// hydron on a ring carbon.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(MetalloceneCationReadings, UnlocatedIumOxidizesTheMetal) {
  const NameCase cases[] = {
      {"ferrocenium",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Fe+]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"cobaltocenium",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Co+]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"ferrocenium hexafluorophosphate",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Fe+]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"
       ".F[P-](F)(F)(F)(F)F"},
      {"ferrocenium tetrafluoroborate",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Fe+]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"
       ".F[B-](F)(F)F"},
      {"cobaltocenium hexafluorophosphate",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Co+]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"
       ".F[P-](F)(F)(F)(F)F"},
      {"FERROCENIUM HEXAFLUOROPHOSPHATE",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Fe+]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"
       ".F[P-](F)(F)(F)(F)F"},
      {"acetylferrocenium",
       "CC(=O)[C]12[CH]3[CH]4[CH]5[CH]1[Fe+]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"1,1'-dimethylferrocenium",
       "C[C]12[CH]3[CH]4[CH]5[CH]1[Fe+]2345%11%12%13%14[C]1(C)[CH]%11[CH]%12[CH]%13[CH]1%14"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The neutral metallocenes and the ring cations whose "-ium" adds a hydron
// read as before (pyridinium: OPSIN).
TEST(MetalloceneCationReadings, OtherIumWordsAndNeutralMetallocenes) {
  const NameCase cases[] = {
      {"ferrocene",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Fe]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"acetylferrocene",
       "CC(=O)[C]12[CH]3[CH]4[CH]5[CH]1[Fe]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"pyridinium chloride", "c1cc[nH+]cc1.[Cl-]"},
      {"1-methylpyridinium iodide", "C[n+]1ccccc1.[I-]"},
      {"quinolinium chloride", "c1ccc2[nH+]cccc2c1.[Cl-]"},
      {"2-methylisoquinolinium iodide", "C[n+]1ccc2ccccc2c1.[I-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
