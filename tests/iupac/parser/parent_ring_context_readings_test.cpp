// Ring parents in the contexts that drug and catalogue names put them in: a
// multiplied ring group written with its own locant after the multiplier
// ("di-1-pyrenyl ketone"), and unlocated hydro prefixes that saturate a
// fused ring system with lettered atoms after "a" (4b of fluorene and
// phenanthrene, 10b and 10c of pyrene). Expected structures are OPSIN's
// unless a comment says otherwise; names whose meaning is not clear must fail
// with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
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

// Unlocated hydro prefixes that saturate every atom of a fused ring system
// reach the lettered atoms after "a" as well.
TEST(ParentRingContextReadings, UnlocatedHydroSaturatesFusedRings) {
  const NameCase cases[] = {
      {"dodecahydro-1H-fluorene", "C1CCCC2C3CCCCC3CC12"},
      {"dodecahydro-9H-fluorene", "C1CCCC2C3CCCCC3CC12"},
      {"tetradecahydrophenanthrene", "C1CCCC2C3CCCCC3CCC12"},
      {"dodecahydro-9H-carbazole", "C1CCCC2C3CCCCC3NC12"},
      {"hexadecahydropyrene", "C1CCC2CCC3CCCC4CCC1C2C34"},
      {"octadecahydrochrysene", "C1CCCC2C3CCC4CCCCC4C3CCC12"},
      {"octadecahydrotriphenylene", "C1CCCC2C3CCCCC3C3CCCCC3C12"},
      {"hexadecahydrofluoranthene", "C1CCC2CCCC3C4CCCCC4C1C23"},
      {"dodecahydrodibenzofuran", "C1CCCC2OC3C(C21)CCCC3"},
      {"dodecahydrobiphenylene", "C1CCCC2C3CCCCC3C12"},
      {"tetradecahydrophenanthridine", "C1CCCC2NCC3CCCCC3C12"},
      // Ring systems lettered with "a" only, an indicated hydrogen left out,
      // a located group on an atom the prefixes reach: as before.
      {"decahydronaphthalene", "C1CCCC2CCCCC12"},
      {"tetradecahydroanthracene", "C1CCCC2CC3CCCCC3CC12"},
      {"tetrahydropyran", "C1CCOCC1"},
      {"octahydro-1H-indene", "C1CCC2CCCCC12"},
      {"octahydro-2(1H)-naphthalenone", "O=C1CCC2CCCCC2C1"},
      {"octahydro-4a(2H)-naphthalenol", "OC12CCCCC1CCCC2"},
      {"hexahydro-2H-thieno[3,4-d]imidazol-2-one", "O=C1NC2CSCC2N1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Fewer unlocated hydro prefixes than the ring has atoms to saturate, where
// the first free atoms leave two carbons apart: the name does not say which
// double bond stays (OPSIN keeps one in some and fills the ring in others).
// Read as they stand, the ring's settling filled both carbons with a
// hydrogen, and "decahydro-9H-fluorene" became the dodecahydro compound.
TEST(ParentRingContextReadings, UnlocatedHydroLeavingCarbonsApartFails) {
  const char* message = "Unlocated hydro prefixes leave a ring atom without a partner";
  const FailCase failures[] = {
      {"decahydro-9H-fluorene", message},       {"decahydro-1H-fluorene", message},
      {"decahydro-9H-carbazole", message},      {"decahydro-9H-xanthene", message},
      {"decahydro-10H-phenothiazine", message}, {"decahydrobiphenylene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Twelve on phenanthrene fit its rings more than one way first.
  XqTest::ExpectFailureWithText("dodecahydrophenanthrene",
                                "which atoms take the hydrogens is not named");
}

}  // namespace
