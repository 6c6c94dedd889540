// Random and mutated inputs through the binary record readers: the same
// checks as the libFuzzer target, run briefly by every test build.
#include <gtest/gtest.h>

#include <random>

#include "binary_fuzz_checks.h"
#include "xqtestmutate.h"

namespace {

const std::uint8_t* Data(const std::string& s) {
  return reinterpret_cast<const std::uint8_t*>(s.data());
}

TEST(BinaryFuzz, SeedFilesAndAllTheirPrefixes) {
  for (const std::string& seed : XqTest::BinarySeedFiles())
    for (std::size_t n = 0; n <= seed.size(); ++n)
      EXPECT_EQ(XqTest::CheckBinaryReaders(Data(seed), n), "") << n;
}

TEST(BinaryFuzz, MutatedSeeds) {
  std::mt19937 random(20261212);
  const auto seeds = XqTest::BinarySeedFiles();
  for (int round = 0; round < 20000; ++round) {
    const std::string bytes = XqTest::MutateRecordBytes(
        seeds[static_cast<std::size_t>(round) % seeds.size()], random, 1 + round % 4, 0x7F);
    ASSERT_EQ(XqTest::CheckBinaryReaders(Data(bytes), bytes.size()), "") << round;
  }
}

TEST(BinaryFuzz, RandomBytes) {
  std::mt19937 random(7);
  for (int round = 0; round < 10000; ++round) {
    const std::string bytes = XqTest::RandomRecordBytes(random);
    ASSERT_EQ(XqTest::CheckBinaryReaders(Data(bytes), bytes.size()), "") << round;
  }
}

}  // namespace
