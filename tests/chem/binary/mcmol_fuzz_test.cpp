// Random and mutated inputs through the multi-conformer record readers: the same
// checks as the libFuzzer target, run briefly by every test build. The
// largest single allocation is watched as well: no length or count field of
// the input may inflate it.
#include <gtest/gtest.h>

#include <random>

#include "mcmol_fuzz_checks.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestallocwatch.h"
#include "xqtestcapture.h"
#include "xqtestmutate.h"

namespace {

const std::uint8_t* Data(const std::string& s) {
  return reinterpret_cast<const std::uint8_t*>(s.data());
}

// The checks, and no single allocation beyond the fixed cost of a few
// stream buffers plus a small multiple of the input.
std::string Check(const std::uint8_t* data, std::size_t size) {
  return XqTest::CheckWithinAllocation((256u << 10) + 16 * size,
                                       [&] { return XqTest::CheckMCMolReaders(data, size); });
}

// The seeds themselves are good files: the mutations start from records
// that every reader takes.
TEST(MCMolFuzz, SeedFilesReadCleanly) {
  XqSystem::XqBinaryIOHandler standard;
  XqChem::XqRegisterXqBFunctions(standard, false);
  for (const std::string& seed : XqTest::MCMolSeedFiles()) {
    XqPlatform::xqisstream is(seed);
    int records = 0;
    for (;;) {
      const int first = is.get();
      if (first < 0) break;
      is.seek(static_cast<int64_t>(is.tell()) - 1);
      XqChem::XqMol mol;
      ASSERT_EQ(XqSystem::XqBReadTypedObject<XqChem::XqMCMolBase>(is, *mol, standard), 0);
      ++records;
    }
    EXPECT_GE(records, 1);
  }
}

TEST(MCMolFuzz, SeedFilesAndAllTheirPrefixes) {
  XqTest::XqStderrRedirect quiet;  // the gzip reader reports corrupt data itself
  for (const std::string& seed : XqTest::MCMolSeedFiles())
    for (std::size_t n = 0; n <= seed.size(); ++n)
      EXPECT_EQ(Check(Data(seed), n), "") << n;
}

TEST(MCMolFuzz, MutatedSeeds) {
  XqTest::XqStderrRedirect quiet;  // the gzip reader reports corrupt data itself
  std::mt19937 random(20261212);
  const auto seeds = XqTest::MCMolSeedFiles();
  for (int round = 0; round < 20000; ++round) {
    const std::string bytes = XqTest::MutateRecordBytes(
        seeds[static_cast<std::size_t>(round) % seeds.size()], random, 1 + round % 4, 0x7F);
    ASSERT_EQ(Check(Data(bytes), bytes.size()), "") << round;
  }
}

TEST(MCMolFuzz, RandomBytes) {
  XqTest::XqStderrRedirect quiet;  // the gzip reader reports corrupt data itself
  std::mt19937 random(7);
  for (int round = 0; round < 10000; ++round) {
    const std::string bytes = XqTest::RandomRecordBytes(random);
    ASSERT_EQ(Check(Data(bytes), bytes.size()), "") << round;
  }
}

}  // namespace
