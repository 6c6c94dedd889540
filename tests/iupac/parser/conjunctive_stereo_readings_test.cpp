// Stereo descriptors with numbers before a conjunctive name name atoms of
// its ring, the chain taking Greek letters: "(1R,2S)-2-methylcyclohexane-
// methanol" sets ring carbons 1 and 2 (locant 1 is not the chain's CH2);
// Greek and unlocated descriptors keep their readings. Expected structures
// are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(ConjunctiveStereoReadings, NumberedDescriptorsNameRingAtoms) {
  const NameCase cases[] = {
      {"(1R,2S)-2-methylcyclohexanemethanol", "C[C@@H]1[C@@H](CCCC1)CO"},
      {"(1S,2S)-2-methylcyclohexane-1-methanol", "C[C@@H]1[C@H](CCCC1)CO"},
      {"(1R,2S)-2-phenylcyclopropanemethanol", "C1(=CC=CC=C1)[C@@H]1[C@@H](C1)CO"},
      {"(1R,3S)-3-aminocyclopentanemethanol", "N[C@@H]1C[C@@H](CC1)CO"},
      {"(1S,5R)-6,6-dimethylbicyclo[3.1.1]hept-2-ene-2-methanol", "CC1(C)[C@@H]2CC=C(CO)[C@H]1C2"},
      // The trivial acid stems joined the same way.
      {"(1R,2S)-2-methylcyclohexaneacetic acid", "C[C@@H]1[C@H](CCCC1)CC(=O)O"},
      {"(1S,2R)-2-methylcyclohexaneacetonitrile", "C[C@H]1[C@@H](CCCC1)CC#N"},
      // Read before too: a ring locant the chain lacks, unlocated and Greek.
      {"(2S)-2-pyrrolidinemethanol", "N1[C@@H](CCC1)CO"},
      {"(R)-cyclohex-3-ene-1-methanol", "[C@@H]1(CC=CCC1)CO"},
      {"(αS)-α-methylbenzeneacetic acid", "C[C@H](C(=O)O)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
