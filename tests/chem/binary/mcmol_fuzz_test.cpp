// Random and mutated inputs through the multi-conformer record readers: the same
// checks as the libFuzzer target, run briefly by every test build. This
// program's operator new also watches the largest single allocation, which
// no length or count field of the input may inflate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "mcmol_fuzz_checks.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestcapture.h"

namespace {

std::atomic<std::size_t> g_largest{0};

void* Allocate(std::size_t size) {
  std::size_t seen = g_largest.load(std::memory_order_relaxed);
  while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

const std::uint8_t* Data(const std::string& s) {
  return reinterpret_cast<const std::uint8_t*>(s.data());
}

// The checks, and no single allocation beyond the fixed cost of a few
// stream buffers plus a small multiple of the input.
std::string Check(const std::uint8_t* data, std::size_t size) {
  g_largest = 0;
  std::string failure = XqTest::CheckMCMolReaders(data, size);
  const std::size_t limit = (256u << 10) + 16 * size;
  if (failure.empty() && g_largest > limit)
    failure = "allocation of " + std::to_string(g_largest.load()) + " bytes";
  return failure;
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
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes = seeds[static_cast<std::size_t>(round) % seeds.size()];
    const int edits = 1 + round % 4;
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = static_cast<std::size_t>(random() % bytes.size());
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(anyByte(random)); break;
        case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
        case 2: bytes.insert(at, 1, static_cast<char>(0x7F)); break;
        default: bytes.erase(at, 1 + random() % 3); break;
      }
      if (bytes.empty()) bytes = "x";
    }
    ASSERT_EQ(Check(Data(bytes), bytes.size()), "") << round;
  }
}

TEST(MCMolFuzz, RandomBytes) {
  XqTest::XqStderrRedirect quiet;  // the gzip reader reports corrupt data itself
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (int round = 0; round < 10000; ++round) {
    std::string bytes(1 + random() % 48, '\0');
    for (char& b : bytes) {
      const int r = anyByte(random);
      b = static_cast<char>(r < 64 ? 0x0A + r % 31 : r);
    }
    ASSERT_EQ(Check(Data(bytes), bytes.size()), "") << round;
  }
}

}  // namespace
