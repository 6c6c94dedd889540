// Configurations on the retained terpene parents: a descriptor list that
// contradicts the bridgeheads a parent is built with names its enantiomer
// ("(1S)-borneol"), and so does the other rotation sign ("(-)-borneol");
// menthol's descriptors on the numbering of 5-methyl-2-(propan-2-yl)-
// cyclohexan-1-ol ("(1R,2S,5R)-menthol"); and the message for a suffix after a retained name of a
// whole compound
// ("coumarin-3-carboxylic acid"). Expected structures are OPSIN's readings
// of the systematic names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Borneol is (1R,2S,4R), isoborneol (1R,2R,4R): a bridgehead written with
// the other letter turns every centre of the bicycle, the endo or exo
// hydroxy with it; lists that agree stay as they are.
TEST(TerpeneParentStereoReadings, ContradictedBridgeheadNamesEnantiomer) {
  const char* borneol = "C[C@@]12[C@H](C[C@@H](CC1)C2(C)C)O";
  const char* entBorneol = "C[C@]12[C@@H](C[C@H](CC1)C2(C)C)O";
  const char* isoborneol = "C[C@@]12[C@@H](C[C@@H](CC1)C2(C)C)O";
  const char* entIsoborneol = "C[C@]12[C@H](C[C@H](CC1)C2(C)C)O";
  const NameCase cases[] = {
      {"(1S)-borneol", entBorneol},
      {"(4S)-borneol", entBorneol},
      {"(1S,4S)-borneol", entBorneol},
      {"(1S,2R)-borneol", entBorneol},
      {"(1S,2R,4S)-borneol", entBorneol},
      {"(1R)-borneol", borneol},
      {"(1R,2S,4R)-borneol", borneol},
      {"borneol", borneol},
      {"(1S)-isoborneol", entIsoborneol},
      {"(1S,2S,4S)-isoborneol", entIsoborneol},
      {"(1R)-isoborneol", isoborneol},
      {"isoborneol", isoborneol},
      // Borneol is built as the dextrorotatory isomer: (-) names the other.
      {"(-)-borneol", entBorneol},
      {"(+)-borneol", borneol},
      {"(1S,2R,4S)-(-)-borneol", entBorneol},
      {"(1R,2S,4R)-(+)-borneol", borneol},
      // A group named on the other numbering changes nothing of the
      // bicycle's reading: the systematic name sets all three centres.
      {"(1S,2R,4S)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-ol", entBorneol},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Menthol is built on p-menthan-3-ol; its descriptors are written on either
// numbering. Positions 2 and 5 carry no configuration on p-menthane, so a
// list of 1, 2 and 5 is the cyclohexanol's.
TEST(TerpeneParentStereoReadings, MentholDescriptorsOnEitherNumbering) {
  const char* levo = "C[C@@H]1CC[C@H]([C@@H](C1)O)C(C)C";
  const char* dextro = "C[C@H]1CC[C@@H]([C@H](C1)O)C(C)C";
  const NameCase cases[] = {
      {"(1R,2S,5R)-menthol", levo},   {"(1R,2S,5R)-(-)-menthol", levo},
      {"(1S,2R,5S)-menthol", dextro}, {"(1S,2S,5R)-menthol", "C[C@@H]1CC[C@H]([C@H](C1)O)C(C)C"},
      {"(1R,3R,4S)-menthol", levo},   {"(1R,2S,5R)-5-methyl-2-(propan-2-yl)cyclohexan-1-ol", levo},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The retained names read as whole compounds take groups before them; a
// suffix after a locant says how to write it.
TEST(TerpeneParentStereoReadings, SuffixAfterWholeCompoundName) {
  const char* message = "takes no suffix after a locant";
  const FailCase failures[] = {
      {"coumarin-3-carboxylic acid", message}, {"ethyl coumarin-3-carboxylate", message},
      {"chromone-3-carbaldehyde", message},    {"chromone-2-carboxylic acid", message},
      {"flavone-8-acetic acid", message},      {"isoflavone-7-ol", message},
      {"camphor-10-sulfonic acid", message},   {"(1S)-(+)-camphor-10-sulfonic acid", message},
  };
  XqTest::ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"3-acetylcoumarin", "CC(=O)c1cc2ccccc2oc1=O"},
      {"7-hydroxy-4-methylcoumarin", "Cc1cc(=O)oc2cc(O)ccc12"},
      {"2-oxo-2H-chromene-3-carboxylic acid", "OC(=O)c1cc2ccccc2oc1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
