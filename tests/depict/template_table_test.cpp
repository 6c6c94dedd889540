// The built-in template table: order, keys written by our own canonical
// writer, coordinate blocks, and the telling rows' auxiliary bytes.
#include <gtest/gtest.h>

#include <cstring>

#include "depict_test_util.h"
#include "xqchem/xqrings.h"
#include "xqdepict/xqdepict.h"
#include "xqdepict/xqringtemplates.h"

namespace {

using namespace XqChem;
using namespace XqDepictTest;
using XqDepict::XqBuiltinRingTemplates;
using XqDepict::XqFindRingTemplate;

// Comparing each key strictly with its predecessor proves both sorting and uniqueness, since equal
// neighbours would give 0.
TEST(TemplateTable, SortedUniqueAndBlocksInsideThePools) {
  const auto& t = XqBuiltinRingTemplates();
  ASSERT_GT(t.count, 0);
  EXPECT_LE(t.count, 2048);
  for (int i = 0; i < t.count; ++i) {
    const auto& row = t.rows[i];
    if (i > 0) {
      EXPECT_LT(std::strcmp(t.rows[i - 1].key, row.key), 0) << row.key;
    }
    // The block sizes follow from the key's atom count: "C1CCCCC1" has 6 atoms, hence 12
    // coordinates and, where present, 6 auxiliary bytes.
    const int atoms = static_cast<int>(XqDepict::XqCountDepictSmilesAtoms(row.key));
    EXPECT_GE(atoms, 3) << row.key;
    EXPECT_GE(row.coordStart, 0);
    EXPECT_LE(row.coordStart + 2 * atoms, t.coordCount) << row.key;
    // A negative start marks a row without auxiliary bytes, so there is no block to check.
    if (row.auxStart >= 0) {
      EXPECT_LE(row.auxStart + atoms, t.auxCount) << row.key;
    }
    EXPECT_EQ(XqFindRingTemplate(t, row.key), i);
  }
  EXPECT_EQ(XqFindRingTemplate(t, "C1CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC1C"), -1);
}

// Rows are looked up by key text, so a key spelled differently from the canonical writer's output
// would not match the text written for a molecule.
TEST(TemplateTable, EveryKeyIsItsOwnCanonicalText) {
  const auto& t = XqBuiltinRingTemplates();
  for (int i = 0; i < t.count; ++i) {
    auto mol = FromSmiles(t.rows[i].key);
    EXPECT_EQ(XqSmilesOf(**mol, XqSmilesWriteFlag::Canonical), t.rows[i].key);
  }
}

TEST(TemplateTable, OurWriterGivesTheFixedKeys) {
  // The inputs differ from their keys in aromaticity, double bonds, atom order or element:
  // thiophene's sulphur becomes O, while pyridine keeps its N.
  const struct {
    const char* molecule;
    const char* key;
  } cases[] = {
      {"c1ccccc1", "C1CCCCC1"},
      {"C1=CC=C1", "C1CCC1"},
      {"c1ccc2ccccc2c1", "C1CCC2CCCCC2C1"},
      {"C(CCCCC1)CCCCCC1", "C1CCCCCCCCCCC1"},
      {"C12CC3CC(CC(C1)C3)C2", "C1C2CC3CC1CC(C2)C3"},
      {"C1CC2C3CCCCC3CCC2C2C1CCC2", "C1CCC2C(C1)CCC3C2CCC4C3CCC4"},
      {"c1ccncc1", "C1CCNCC1"},
      {"c1ccsc1", "C1CCOC1"},
      {"C1CC23C4C5CCCC4CC2CCCC3C(C5)C1", "C1CC2CC3CCCC45C3CCCC4CC(C52)C1"},
  };
  for (const auto& c : cases) {
    auto mol = FromSmiles(c.molecule);
    XqPerceiveRings(**mol);
    // The skeleton is rewritten in place, so the text written next describes the normalised rings
    // and no longer the input molecule.
    XqDepict::XqNormaliseRingSkeleton(**mol);
    EXPECT_EQ(XqSmilesOf(**mol, XqSmilesWriteFlag::Canonical), c.key) << c.molecule;
  }
}

// An empty result stands for a missing row as well as one without bytes, but only the missing row
// also records a test failure. EXPECT is used because a gtest ASSERT cannot return from a function
// with a result.
std::vector<int> AuxOf(const char* key) {
  const auto& t = XqBuiltinRingTemplates();
  const int row = XqFindRingTemplate(t, key);
  EXPECT_GE(row, 0) << key;
  if (row < 0 || t.rows[row].auxStart < 0) return {};
  const unsigned n = XqDepict::XqCountDepictSmilesAtoms(key);
  // The two pointers select the vector's range constructor, which widens each byte to int, so a
  // stored -1 reads as 255.
  return {t.aux + t.rows[row].auxStart, t.aux + t.rows[row].auxStart + n};
}

TEST(TemplateTable, TellingRowsCarryTheirBytes) {
  // The bytes follow the key's canonical atom order, so a change in that order would shift them to
  // other atoms.
  EXPECT_EQ(AuxOf("C1CCCCC1"), (std::vector<int>{0, 2, 2, 4, 6, 0}));
  EXPECT_EQ(AuxOf("C1CCC2CCCCC2C1"), (std::vector<int>{0, 2, 2, 6, 0, 2, 2, 6, 0, 2}));
  EXPECT_TRUE(AuxOf("C1CCC1").empty());
  EXPECT_TRUE(AuxOf("C1CCC2C(C1)CCC3C2CCC4C3CCC4").empty());
  const std::vector<int> twelve = AuxOf("C1CCCCCCCCCCC1");
  ASSERT_EQ(twelve.size(), 12u);
  EXPECT_EQ(std::count(twelve.begin(), twelve.end(), 255), 4);
  // Together with the four 255s this accounts for all 12 entries, so no other value can occur.
  EXPECT_EQ(std::count(twelve.begin(), twelve.end(), 0), 8);
  const std::vector<int> cage = AuxOf("C1C2CC3CC1CC(C2)C3");
  ASSERT_EQ(cage.size(), 10u);
  EXPECT_EQ(std::count(cage.begin(), cage.end(), 254), 2);  // weight -2
  EXPECT_EQ(std::count(cage.begin(), cage.end(), 0), 8);
  EXPECT_GE(XqFindRingTemplate(XqBuiltinRingTemplates(), "C1CCNCC1"), 0);
  EXPECT_GE(XqFindRingTemplate(XqBuiltinRingTemplates(), "C1CCOC1"), 0);
}

// The twelve-membered ring's inward corners: the flagged atoms lie closer to
// the ring centre than the others.
TEST(TemplateTable, TwelveRingInwardCorners) {
  const auto& t = XqBuiltinRingTemplates();
  const int row = XqFindRingTemplate(t, "C1CCCCCCCCCCC1");
  // The fatal check must precede the indexing below, because a failed lookup gives -1.
  ASSERT_GE(row, 0);
  const float* xy = t.coords + t.rows[row].coordStart;
  const std::vector<int> aux = AuxOf("C1CCCCCCCCCCC1");
  double cx = 0, cy = 0;
  // Each atom adds a twelfth of its position, which makes the sum the ring's centre.
  for (int k = 0; k < 12; ++k) cx += xy[2 * k] / 12.0, cy += xy[2 * k + 1] / 12.0;
  double inMax = 0, outMin = 1e9;
  for (int k = 0; k < 12; ++k) {
    const double r = std::hypot(xy[2 * k] - cx, xy[2 * k + 1] - cy);
    if (aux[k] == 255)
      inMax = std::max(inMax, r);
    else
      outMin = std::min(outMin, r);
  }
  // Comparing the farthest flagged atom with the nearest unflagged one demands full separation,
  // not just a smaller average radius.
  EXPECT_LT(inMax, outMin);
}

}  // namespace
