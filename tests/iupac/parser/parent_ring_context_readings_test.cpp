// Ring parents in the contexts that drug and catalogue names put them in: a
// multiplied ring group written with its own locant after the multiplier
// ("di-1-pyrenyl ketone"). Expected structures are OPSIN's unless a comment
// says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// "di-", "bis-" or "tri-", a locant, then a ring word with yl: every copy of
// the ring group is attached at that locant, as in "di(1-pyrenyl)".
TEST(ParentRingContextReadings, MultipliedLocatedRingGroups) {
  const NameCase cases[] = {
      {"di-1-pyrenyl ketone", "O=C(c1ccc2ccc3cccc4ccc1c2c34)c1ccc2ccc3cccc4ccc1c2c34"},
      {"bis-1-pyrenyl ketone", "O=C(c1ccc2ccc3cccc4ccc1c2c34)c1ccc2ccc3cccc4ccc1c2c34"},
      // by hand (OPSIN reads neither): bis(1-pyrenyl)methane and
      // bis(1-naphthyl)methane.
      {"di-1-pyrenylmethane", "C(c1ccc2ccc3cccc4ccc1c2c34)c1ccc2ccc3cccc4ccc1c2c34"},
      {"di-1-naphthalenylmethane", "C(c1cccc2ccccc12)c1cccc2ccccc12"},
      {"1,1-di-1-pyrenylethane", "CC(c1ccc2ccc3cccc4ccc1c2c34)c1ccc2ccc3cccc4ccc1c2c34"},
      {"di-2-pyrenylmethane", "C(c1cc2ccc3cccc4ccc(c1)c2c34)c1cc2ccc3cccc4ccc(c1)c2c34"},
      {"di-2-naphthalenyl ketone", "O=C(c1ccc2ccccc2c1)c1ccc2ccccc2c1"},
      {"tri-2-naphthalenylphosphine", "P(c1ccc2ccccc2c1)(c1ccc2ccccc2c1)c1ccc2ccccc2c1"},
      {"tris-1-naphthalenylphosphine", "P(c1cccc2ccccc12)(c1cccc2ccccc12)c1cccc2ccccc12"},
      {"di-9-phenanthrenyl ketone", "O=C(c1cc2ccccc2c2ccccc12)c1cc2ccccc2c2ccccc12"},
      {"di-9-anthracenyl ketone", "O=C(c1c2ccccc2cc2ccccc12)c1c2ccccc2cc2ccccc12"},
      {"di-2-fluorenyl ketone", "O=C(c1ccc2-c3ccccc3Cc2c1)c1ccc2-c3ccccc3Cc2c1"},
      {"di-1-indenyl ketone", "O=C(C1C=Cc2ccccc12)C1C=Cc2ccccc12"},
      {"di-2-azulenyl ether", "c1ccc2cc(Oc3cc4cccccc4c3)cc2cc1"},
      {"di-3-indolylmethane", "C(c1c[nH]c2ccccc12)c1c[nH]c2ccccc12"},
      {"di-2-imidazolylmethane", "C(c1ncc[nH]1)c1ncc[nH]1"},
      {"di-2-quinolinyl ketone", "O=C(c1ccc2ccccc2n1)c1ccc2ccccc2n1"},
      {"di-2-pyrazinyl ketone", "O=C(c1cnccn1)c1cnccn1"},
      {"di-2-pyridinyl ketone", "O=C(c1ccccn1)c1ccccn1"},
      // The ring stems with their own yl: as before.
      {"di-2-naphthyl ketone", "O=C(c1ccc2ccccc2c1)c1ccc2ccccc2c1"},
      {"di-2-pyridyl ketone", "O=C(c1ccccn1)c1ccccn1"},
      {"di-2-thienyl ketone", "O=C(c1cccs1)c1cccs1"},
      {"di-1-adamantylphosphine", "C1C2CC3CC1CC(C2)(C3)PC12CC3CC(CC(C3)C1)C2"},
      {"di(pyren-1-yl)methanone", "O=C(c1ccc2ccc3cccc4ccc1c2c34)c1ccc2ccc3cccc4ccc1c2c34"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
