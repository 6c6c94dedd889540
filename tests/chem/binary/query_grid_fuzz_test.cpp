// Random and mutated inputs through the grid, expression and query-molecule
// readers: the same checks as the libFuzzer target, run briefly by every
// test build. The largest single allocation is watched as well: no length or
// count field of the input may inflate it.
#include <gtest/gtest.h>

#include <random>

#include "query_grid_fuzz_checks.h"
#include "xqchem/xqbgridrecords.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestallocwatch.h"
#include "xqtestmutate.h"

namespace {

const std::uint8_t* Data(const std::string& s) {
  return reinterpret_cast<const std::uint8_t*>(s.data());
}

// The checks, and no single allocation beyond the fixed cost of a few
// stream buffers plus a small multiple of the input.
std::string Check(const std::string& bytes) {
  return XqTest::CheckWithinAllocation((256u << 10) + 16 * bytes.size(), [&] {
    return XqTest::CheckQueryGridReaders(Data(bytes), bytes.size());
  });
}

TEST(QueryGridFuzz, SeedFilesAndAllTheirPrefixes) {
  const auto seeds = XqTest::QueryGridSeedFiles();
  ASSERT_EQ(seeds.size(), 11u);
  for (const std::string& seed : seeds) {
    ASSERT_FALSE(seed.empty());
    for (std::size_t n = 0; n <= seed.size(); ++n)
      ASSERT_EQ(Check(seed.substr(0, n)), "") << n;
  }
}

TEST(QueryGridFuzz, LengthAndCountFieldsClaimingTooMuch) {
  // A grid whose geometry asks for a billion points, a value record that
  // claims 4 GB, and a text length of 2^31 in an expression.
  std::string geometry = std::string("\x01\x3F\x00", 3);
  for (int i = 0; i < 3; ++i) geometry += std::string("\x00\x04\x00\x00", 4);  // 1024
  geometry += std::string(16, '\0') + "\x80";
  const std::string inner = std::string("\x00\x8AXqGridBase", 12) +
                            static_cast<char>(0x80 | geometry.size()) + geometry;
  const std::string cases[] = {
      std::string("\x00\x89XqIntGrid", 11) + static_cast<char>(0x80 | inner.size()) + inner,
      std::string("\x00\x92XqIntMultiGridData\x7F\x7F\x7F\x7F\x8F", 25) + "abcd",
      std::string("\x00\x8AXqExprBase\x86\x1C\x00\x00\x00\x00\x88", 18),
  };
  for (const std::string& bytes : cases) EXPECT_EQ(Check(bytes), "");
}

TEST(QueryGridFuzz, DeepNestingIsRefused) {
  // "XqBase" groups nested thousands deep inside a grid record and inside
  // the molecule of a query record: a status, not a stack overflow.
  std::string group = std::string("\x01\x82\x01\x3F", 4);
  std::string mol = std::string("\x19\x81x", 3);
  for (int i = 0; i < 5000; ++i) {
    XqPlatform::xqosstream g, m;
    XqSystem::XqBWriteRecord(g, "XqBase", group);
    XqSystem::XqBWriteRecord(m, "XqMolBase", mol);
    group = g.str();
    mol = m.str();
  }
  XqPlatform::xqosstream grid, query;
  XqSystem::XqBWriteRecord(grid, "XqIntGrid", group);
  XqSystem::XqBWriteRecord(query, "XqQMolBase", mol);
  EXPECT_EQ(Check(grid.str()), "");
  EXPECT_EQ(Check(query.str()), "");
  XqSystem::XqBinaryIOHandler h;
  XqChem::XqRegisterXqBFunctions(h, false);
  XqSystem::XqGrid<int> g;
  XqPlatform::xqisstream in(grid.str());
  EXPECT_EQ(XqSystem::XqBReadTypedObject<XqSystem::XqGrid<int>>(in, g, h), 4);
}

TEST(QueryGridFuzz, MutatedSeeds) {
  std::mt19937 random(20261213);
  const auto seeds = XqTest::QueryGridSeedFiles();
  for (int round = 0; round < 4000; ++round) {
    const std::string bytes =
        XqTest::MutateRecordBytes(seeds[static_cast<std::size_t>(round) % seeds.size()], random,
                                  1 + round % 4, 0x15, /*copies=*/true);
    ASSERT_EQ(Check(bytes), "") << round;
  }
}

TEST(QueryGridFuzz, RandomBytes) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> anyByte(0, 255);
  const std::string tags[] = {std::string("\x00\x8AXqExprBase", 12),
                              std::string("\x00\x8AXqGridBase", 12),
                              std::string("\x00\x89XqIntGrid", 11), std::string("\x0A", 1)};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = tags[round % 4];
    for (int n = 1 + random() % 40; n > 0; --n) bytes.push_back(static_cast<char>(anyByte(random)));
    ASSERT_EQ(Check(bytes), "") << round;
  }
}

}  // namespace
